// The drawing object the core's canvas surface calls (web/core/CanvasSurface.cpp): lines,
// rectangles, polygons and texts in logical pixels onto one canvas at a time. The desktop draws
// with hinted fonts whose glyph advances are whole pixels, so a text here is laid out glyph by
// glyph on rounded advances: its width is the one the desktop measures, and it ends where the
// core expects it to end.

const css = (colour: number): string => '#' + (colour & 0xffffff).toString(16).padStart(6, '0');

// The pixels of a line from (x1, y1) towards (x2, y2), the end point left out: one pixel a step
// along the longer axis, the nearest one across it.
export function linePixels(x1: number, y1: number, x2: number, y2: number): [number, number][] {
  const steps = Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1));
  const pixels: [number, number][] = [];
  for (let k = 0; k < steps; k++)
    pixels.push([x1 + Math.round(((x2 - x1) * k) / steps), y1 + Math.round(((y2 - y1) * k) / steps)]);
  return pixels;
}

// The rows of pixels whose centres lie inside the polygon (x, y pairs at pixel corners): for each
// row, [y, first x, x after the last], even-odd.
export function polygonSpans(xy: number[]): [number, number, number][] {
  const ys = xy.filter((_, k) => k % 2 === 1);
  const spans: [number, number, number][] = [];
  for (let y = Math.min(...ys); y < Math.max(...ys); y++) {
    const centre = y + 0.5;
    const xs: number[] = [];
    for (let k = 0; k < xy.length; k += 2) {
      const next = (k + 2) % xy.length;
      const [ax, ay, bx, by] = [xy[k], xy[k + 1], xy[next], xy[next + 1]];
      if (ay <= centre === by <= centre) continue;
      xs.push(ax + ((centre - ay) * (bx - ax)) / (by - ay));
    }
    xs.sort((a, b) => a - b);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const from = Math.ceil(xs[k] - 0.5);
      const to = Math.ceil(xs[k + 1] - 0.5);
      if (to > from) spans.push([y, from, to]);
    }
  }
  return spans;
}

interface Font {
  css: string;
  underline: boolean;
  colour: string;
  ascent: number;
  height: number;
  pixels: number;
}

export class CanvasDrawing {
  private ctx: CanvasRenderingContext2D | null = null;
  private penColour = '#000000';
  private brushColour = '#ffffff';
  private current: Font = { css: 'bold 11px Arial', underline: false, colour: '#000000', ascent: 10, height: 13, pixels: 11 };
  private readonly advances = new Map<string, number>();
  private readonly metrics = new Map<string, { ascent: number; height: number }>();

  // Drawing goes to `ctx` from now on, its transform already scaled to the screen's pixels.
  target(ctx: CanvasRenderingContext2D): void {
    this.ctx = ctx;
    ctx.imageSmoothingEnabled = false;
  }

  private get c(): CanvasRenderingContext2D {
    if (!this.ctx) throw new Error('no canvas to draw on');
    return this.ctx;
  }

  pen(colour: number): void {
    this.penColour = css(colour);
  }

  brush(colour: number): void {
    this.brushColour = css(colour);
  }

  font(family: string, pixels: number, bold: boolean, underline: boolean, colour: number): void {
    const spec = `${bold ? 'bold ' : ''}${pixels}px "${family}"`;
    let m = this.metrics.get(spec);
    if (!m) {
      this.c.font = spec;
      // The font's own ascent and descent; a browser that does not give them gets the
      // proportions of the drawing fonts.
      const t = this.c.measureText('Hg');
      const ascent = Math.round(t.fontBoundingBoxAscent ?? pixels * 0.905);
      m = { ascent, height: ascent + Math.round(t.fontBoundingBoxDescent ?? pixels * 0.212) };
      this.metrics.set(spec, m);
    }
    this.current = { css: spec, underline, colour: css(colour), ascent: m.ascent, height: m.height, pixels };
  }

  // Lines are whole pixels, the end point left out, as the desktop draws them without smoothing.
  line(x1: number, y1: number, x2: number, y2: number): void {
    if (x1 === x2 && y1 === y2) return;
    const c = this.c;
    c.fillStyle = this.penColour;
    if (x1 === x2) c.fillRect(x1, Math.min(y1, y2 + 1), 1, Math.abs(y2 - y1));
    else if (y1 === y2) c.fillRect(Math.min(x1, x2 + 1), y1, Math.abs(x2 - x1), 1);
    else for (const [x, y] of linePixels(x1, y1, x2, y2)) c.fillRect(x, y, 1, 1);
  }

  // The outline runs through the first and last pixels of (left, top)-(right, bottom).
  rectangle(left: number, top: number, right: number, bottom: number): void {
    const c = this.c;
    c.fillStyle = this.brushColour;
    c.fillRect(left, top, right - left, bottom - top);
    c.strokeStyle = this.penColour;
    c.lineWidth = 1;
    c.strokeRect(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
  }

  // Filled without smoothing: the pixels whose centres lie inside, then the outline's pixels.
  polygon(xy: number[]): void {
    const c = this.c;
    c.fillStyle = this.brushColour;
    for (const [y, from, to] of polygonSpans(xy)) c.fillRect(from, y, to - from, 1);
    c.fillStyle = this.penColour;
    for (let k = 0; k < xy.length; k += 2) {
      const next = (k + 2) % xy.length;
      for (const [x, y] of linePixels(xy[k], xy[k + 1], xy[next], xy[next + 1])) c.fillRect(x, y, 1, 1);
    }
  }

  fillRect(left: number, top: number, right: number, bottom: number, colour: number): void {
    this.c.fillStyle = css(colour);
    this.c.fillRect(left, top, right - left, bottom - top);
  }

  private advance(ch: string): number {
    const key = this.current.css + '\u0000' + ch;
    let a = this.advances.get(key);
    if (a === undefined) {
      this.c.font = this.current.css;
      a = Math.round(this.c.measureText(ch).width);
      this.advances.set(key, a);
    }
    return a;
  }

  textWidth(text: string): number {
    let width = 0;
    for (const ch of text) width += this.advance(ch);
    return width;
  }

  textHeight(): number {
    return this.current.height;
  }

  // The text on a box of the brush colour, its line's top at y.
  text(x: number, y: number, text: string): void {
    const c = this.c;
    const f = this.current;
    const width = this.textWidth(text);
    c.fillStyle = this.brushColour;
    c.fillRect(x, y, width, f.height);
    c.font = f.css;
    c.fillStyle = f.colour;
    c.textBaseline = 'alphabetic';
    const baseline = y + f.ascent;
    let at = x;
    for (const ch of text) {
      c.fillText(ch, at, baseline);
      at += this.advance(ch);
    }
    if (f.underline) c.fillRect(x, baseline + Math.max(1, Math.round(f.pixels / 10)), width, Math.max(1, Math.round(f.pixels / 14)));
  }

  clip(left: number, top: number, right: number, bottom: number): void {
    const c = this.c;
    c.save();
    c.beginPath();
    c.rect(left, top, right - left, bottom - top);
    c.clip();
  }

  unclip(): void {
    this.c.restore();
  }

  beginTile(x: number, y: number, width: number, height: number): void {
    const c = this.c;
    c.save();
    c.translate(x, y);
    c.beginPath();
    c.rect(0, 0, width, height);
    c.clip();
  }

  endTile(): void {
    this.c.restore();
  }
}

// The drawing object the core's canvas surface calls (web/core/CanvasSurface.cpp): lines,
// rectangles, polygons and texts in logical pixels onto one canvas at a time. The desktop draws
// with hinted fonts whose glyph advances are whole pixels, so a text here is laid out glyph by
// glyph on rounded advances: its width is the one the desktop measures, and it ends where the
// core expects it to end.

const css = (colour: number): string => '#' + (colour & 0xffffff).toString(16).padStart(6, '0');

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
      const t = this.c.measureText('Hg');
      const ascent = Math.round(t.fontBoundingBoxAscent);
      m = { ascent, height: ascent + Math.round(t.fontBoundingBoxDescent) };
      this.metrics.set(spec, m);
    }
    this.current = { css: spec, underline, colour: css(colour), ascent: m.ascent, height: m.height, pixels };
  }

  // Vertical and horizontal lines are whole pixels, the end point left out, as on the desktop.
  line(x1: number, y1: number, x2: number, y2: number): void {
    if (x1 === x2 && y1 === y2) return;
    const c = this.c;
    c.fillStyle = this.penColour;
    if (x1 === x2) c.fillRect(x1, Math.min(y1, y2 + 1), 1, Math.abs(y2 - y1));
    else if (y1 === y2) c.fillRect(Math.min(x1, x2 + 1), y1, Math.abs(x2 - x1), 1);
    else {
      c.strokeStyle = this.penColour;
      c.lineWidth = 1;
      c.lineCap = 'butt';
      c.beginPath();
      c.moveTo(x1 + 0.5, y1 + 0.5);
      c.lineTo(x2 + 0.5, y2 + 0.5);
      c.stroke();
    }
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

  polygon(xy: number[]): void {
    const c = this.c;
    c.beginPath();
    for (let k = 0; k < xy.length; k += 2) c.lineTo(xy[k] + 0.5, xy[k + 1] + 0.5);
    c.closePath();
    c.fillStyle = this.brushColour;
    c.fill();
    c.strokeStyle = this.penColour;
    c.lineWidth = 1;
    c.lineJoin = 'miter';
    c.stroke();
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

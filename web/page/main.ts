// The page: the window of the course's program in the browser. The chooser of the course's
// examples by section, the problem field, the scheme with its trace panel, the guidance field
// and the run buttons with their keys; the engine's windows are modal dialogs.
import { Core, Outcome, PageState } from './Core';
import { base64Bytes, bySection, course, CourseExample } from './Course';
import { Designer } from './Design';
import { element, showWindow, typeValue, windowContent } from './Dialogs';
import { EventLine } from './EventLine';

const CellHeight = 70;
const TraceWidth = 141;
const MainBack = 0xe0e0e0; // the main scheme's background; a procedure's differs
const TraceColours: Record<string, number> = { maroon: 0x800000, green: 0x008000, red: 0xff0000 };

// The kinds of the blocks a screen reader names, by the palette's names of the desktop; the
// lines and turns between them are left out.
const NamedKinds = new Set([1, 2, 3, 4, 5, 6, 7, 8, 11, 15, 17, 18]);

const $ = <T extends HTMLElement>(id: string): T => document.getElementById(id) as T;

// A canvas of `width` by `height` logical pixels, sharp at the screen's pixel ratio.
function sizeCanvas(canvas: HTMLCanvasElement, width: number, height: number): CanvasRenderingContext2D {
  const ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const ctx = canvas.getContext('2d') as CanvasRenderingContext2D;
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  return ctx;
}

class Page {
  private busy = false;
  // A run to the end under way, which "Прервать исполнение" may abort at the page's next turn.
  private toEnd = false;
  private abortAsked = false;
  private exampleFile: string | null = null; // the worked example open
  private readonly design: Designer;
  private traceBack = MainBack;
  private mainTrace: ImageData | null = null;
  private traceCtx: CanvasRenderingContext2D;
  private schemeCtx: CanvasRenderingContext2D;
  private readonly buttons: Record<string, HTMLButtonElement>;

  constructor(private readonly core: Core) {
    this.schemeCtx = sizeCanvas($('scheme'), 1, 1);
    this.traceCtx = sizeCanvas($('trace'), TraceWidth, 1);
    this.buttons = {
      start: $('start'),
      run: $('run'),
      step: $('step'),
      toEnd: $('to-end'),
      abort: $('abort'),
      choose: $('choose'),
      controlTest: $('control-test'),
    };
    const commands: [HTMLButtonElement, () => Outcome | Promise<Outcome>][] = [
      [this.buttons.start, core.start],
      [this.buttons.run, core.run],
      [this.buttons.step, core.step],
      [this.buttons.toEnd, () => this.runToEnd()],
      [this.buttons.abort, core.abort],
    ];
    for (const [button, command] of commands) button.addEventListener('click', () => void this.command(command));
    this.buttons.abort.addEventListener('click', () => (this.abortAsked = this.toEnd));
    this.buttons.choose.addEventListener('click', () => void this.choose());
    this.design = new Designer({
      core,
      exampleFile: () => this.exampleFile,
      isBusy: () => this.busy,
      command: (command) => this.command(command),
      drawScheme: () => this.drawScheme(),
      clearTrace: () => this.clearTraceLines(),
      guidance: (text) => ($('guidance').textContent = text),
      refresh: () => this.enable(this.core.state()),
    });
    this.hints();
    document.addEventListener('keydown', (ev) => this.key(ev));
    core.nameChooser(true);
    // A value-entry form shows what came before it, the block that asks green, and waits for the
    // value typed; a run to the end shows where it stands, the block executed last green, lets
    // the page repaint and take a click, and goes on unless aborted.
    core.waitForPage({
      value: async (events, entry) => {
        this.drawScheme(await this.show(events));
        return typeValue(entry);
      },
      turn: async (events) => {
        this.drawScheme(await this.show(events));
        await nextFrame();
        return this.abortAsked;
      },
    });
    this.enable(PageState.Closed);
  }

  // The hint of a button with a key is its name and the key in brackets, as on the desktop.
  private hints(): void {
    for (const b of Object.values(this.buttons)) {
      const name = b.getAttribute('aria-label') ?? b.textContent ?? '';
      const key = b.dataset.key;
      b.title = key ? `${name}  (${key})` : name;
      if (key) b.setAttribute('aria-keyshortcuts', key);
    }
  }

  private key(ev: KeyboardEvent): void {
    const button = Object.values(this.buttons).find((b) => b.dataset.key === ev.key || (b.dataset.key === 'Esc' && ev.key === 'Escape'));
    // The run keys are the page's own, never the browser's (F5 would reload the page): with a
    // window open they do nothing, as on the desktop. Esc is left to the window it closes.
    if (button && ev.key !== 'Escape') ev.preventDefault();
    if (document.querySelector('dialog[open]')) return;
    if (this.design.key(ev)) return;
    if (!button) return;
    ev.preventDefault();
    if (!button.disabled) button.click();
  }

  private enable(state: PageState): void {
    // While the learner builds, the scheme is no demonstration's to start or run.
    const designing = this.design.designing();
    const on: Record<string, boolean> = {
      start: state === PageState.Opened && !designing,
      run: (state === PageState.Ready || state === PageState.BetweenTests) && !designing,
      step: state === PageState.Running,
      toEnd: state === PageState.Running,
      abort: state === PageState.Running || state === PageState.Halted,
      choose: true,
      controlTest: state !== PageState.Closed && this.design.hasScheme(),
    };
    for (const [name, b] of Object.entries(this.buttons))
      b.disabled = (this.busy && !(name === 'abort' && this.toEnd && !this.abortAsked)) || !on[name];
    this.design.enable(this.busy, state);
    document.body.dataset.state = PageState[state];
    document.body.dataset.busy = this.busy ? '1' : '';
  }

  // A command of the core, its events shown in order: every window it opened waits for its OK,
  // and a value-entry form for its value while the command waits.
  private async command(command: () => Outcome | Promise<Outcome>): Promise<void> {
    if (this.busy) return;
    this.busy = true;
    this.enable(this.core.state());
    try {
      const outcome = await command();
      // Every run starts on an empty trace, as the engine clears it.
      if (command === this.core.run) this.clearTraceLines();
      this.followScheme();
      this.enable(outcome.state);
      await this.show(outcome.events);
    } finally {
      this.busy = false;
      this.drawScheme();
      this.enable(this.core.state());
    }
  }

  private async runToEnd(): Promise<Outcome> {
    this.toEnd = true;
    this.abortAsked = false;
    this.enable(PageState.Running);
    try {
      return await this.core.runToEnd();
    } finally {
      this.toEnd = false;
    }
  }

  // The events in order. The scheme shows the block of the last "exec" while a window waits,
  // also when a run to the end has gone on past it; that block is returned.
  private async show(events: EventLine[]): Promise<{ row: number; col: number } | null> {
    let executed: { row: number; col: number } | null = null;
    for (const e of events) {
      switch (e.kind) {
        case 'problem':
          this.problem(e.fields[0] ?? '');
          break;
        case 'guidance':
          $('guidance').textContent = e.fields[0] ?? '';
          break;
        case 'exec':
          executed = { row: Number(e.fields[0]), col: Number(e.fields[1]) };
          this.clearTraceBand(executed.row);
          break;
        case 'trace':
          this.traceLine(e.fields);
          break;
        default: {
          const content = windowContent(e);
          if (!content) break;
          if (executed) this.drawScheme(executed);
          await showWindow(content);
        }
      }
    }
    return executed;
  }

  private problem(text: string): void {
    const field = $('problem');
    const match = /^(\S+:)(.*)$/s.exec(text);
    field.replaceChildren(...(match ? [element('u', {}, match[1]), match[2]] : [text]));
  }

  // --- the pictures ---------------------------------------------------------------------------

  private drawScheme(shown: { row: number; col: number } | null = null): void {
    const { width, height } = this.core.pictureSize();
    const canvas = $<HTMLCanvasElement>('scheme');
    if (canvas.width !== Math.round(width * (window.devicePixelRatio || 1)) || canvas.style.height !== `${height}px`) {
      this.schemeCtx = sizeCanvas(canvas, width, height);
      this.resizeTrace(height);
    }
    this.core.drawScheme(this.schemeCtx, shown);
    const back = '#' + this.core.backColour().toString(16).padStart(6, '0');
    $('scheme-box').style.background = back;
    const current = shown ?? this.core.currentBlock();
    canvas.setAttribute('aria-label', current ? `Схема алгоритма: исполняется блок ${current.row}, ${current.col}` : 'Схема алгоритма');
    this.nameBlocks(width, height, current);
    if (current) this.scrollTo(current.row);
    this.design.decorate(this.schemeCtx, canvas);
  }

  // The blocks as a list beside the canvas for a screen reader, the current one marked.
  private nameBlocks(width: number, height: number, current: { row: number; col: number } | null): void {
    const items: HTMLElement[] = [];
    for (let col = 1; col <= Math.floor(width / 180); col++)
      for (let row = 1; row <= Math.floor(height / CellHeight); row++) {
        const { kind, text } = this.core.block(row, col);
        if (!NamedKinds.has(kind)) continue;
        const name = this.design.kindName(kind);
        const content = text.replace(/\s+/g, ' ').trim();
        const item = element('li', {}, content ? `${name}: ${content}` : name);
        if (current && current.row === row && current.col === col) item.setAttribute('aria-current', 'step');
        items.push(item);
      }
    $('block-list').replaceChildren(...items);
  }

  private scrollTo(row: number): void {
    const box = $('scheme-box');
    const top = CellHeight * (row - 1);
    if (top < box.scrollTop || top + CellHeight > box.scrollTop + box.clientHeight) box.scrollTop = Math.max(0, top - CellHeight);
  }

  // The trace panel keeps its lines when it grows with the scheme.
  private resizeTrace(height: number): void {
    const canvas = $<HTMLCanvasElement>('trace');
    const old = document.createElement('canvas');
    old.width = canvas.width;
    old.height = canvas.height;
    old.getContext('2d')?.drawImage(canvas, 0, 0);
    this.traceCtx = sizeCanvas(canvas, TraceWidth, height);
    this.clearTrace();
    this.traceCtx.save();
    this.traceCtx.setTransform(1, 0, 0, 1, 0, 0);
    this.traceCtx.drawImage(old, 0, 0);
    this.traceCtx.restore();
  }

  // A procedure's scheme has a trace of its own on its own background: the main scheme's trace
  // is kept while a procedure is shown and comes back with the main scheme.
  private followScheme(): void {
    const back = this.core.backColour();
    if (back === this.traceBack) return;
    const canvas = $<HTMLCanvasElement>('trace');
    const leaving = this.traceBack;
    this.traceBack = back;
    if (leaving === MainBack) {
      this.mainTrace = this.traceCtx.getImageData(0, 0, canvas.width, canvas.height);
      this.clearTrace();
    } else if (back === MainBack && this.mainTrace) {
      this.clearTrace();
      this.traceCtx.putImageData(this.mainTrace, 0, 0);
      this.mainTrace = null;
    } else {
      this.clearTrace();
    }
  }

  private clearTraceLines(): void {
    $('trace-lines').replaceChildren();
    this.clearTrace();
  }

  private clearTrace(): void {
    this.traceCtx.fillStyle = '#' + this.core.backColour().toString(16).padStart(6, '0');
    this.traceCtx.fillRect(0, 0, TraceWidth, 100000);
  }

  private clearTraceBand(row: number): void {
    this.traceCtx.fillStyle = '#' + this.core.backColour().toString(16).padStart(6, '0');
    this.traceCtx.fillRect(0, CellHeight * (row - 1), TraceWidth, CellHeight);
  }

  private traceLine([row, dy, colour, kind, text = '']: string[]): void {
    const y = CellHeight * (Number(row) - 1) + Number(dy);
    this.core.drawTraceLine(this.traceCtx, y, TraceColours[colour] ?? 0x800000, text, kind === 'title');
    const lines = $('trace-lines');
    lines.append(element('li', {}, text));
  }

  // --- the chooser ----------------------------------------------------------------------------

  async choose(): Promise<void> {
    const example = await chooseExample(this.core);
    if (!example) return;
    for (const [name, bytes] of Object.entries(course().files)) this.core.putFile(name, base64Bytes(bytes));
    this.traceBack = MainBack;
    this.mainTrace = null;
    this.clearTraceLines();
    this.exampleFile = example.file;
    await this.command(() => this.core.openExampleFile(example.file, example.text));
    $('start').focus();
  }
}

// The next frame painted, or a moment when the page is not shown and paints none.
function nextFrame(): Promise<void> {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    setTimeout(resolve, 100);
  });
}

// The chooser: the sections as groups of a list box, the problem of the example chosen beside.
function chooseExample(core: Core): Promise<CourseExample | null> {
  const dialog = $<HTMLDialogElement>('chooser');
  const list = $<HTMLSelectElement>('example-list');
  const examples = course().examples;
  if (list.options.length === 0) {
    for (const [section, items] of bySection(examples)) {
      const group = element('optgroup', { label: core.sectionHeading(section) });
      items.forEach((e) => group.append(element('option', { value: String(examples.indexOf(e)) }, e.title)));
      list.append(group);
    }
    list.selectedIndex = 0;
  }
  const preview = () => {
    const e = examples[Number(list.value)];
    $('chooser-problem').textContent = e ? problemOf(e.text) : '';
  };
  list.onchange = preview;
  preview();
  return new Promise((resolve) => {
    const done = (e: CourseExample | null) => {
      dialog.close();
      resolve(e);
    };
    $('chooser-open').onclick = () => done(examples[Number(list.value)] ?? null);
    list.ondblclick = () => done(examples[Number(list.value)] ?? null);
    list.onkeydown = (ev) => {
      // The key is used up here: it must not press the button the focus moves to.
      if (ev.key !== 'Enter') return;
      ev.preventDefault();
      done(examples[Number(list.value)] ?? null);
    };
    $('chooser-exit').onclick = () => done(null);
    dialog.oncancel = (ev) => {
      ev.preventDefault();
      done(null);
    };
    dialog.showModal();
    list.focus();
  });
}

// The problem line of a worked-example file, for the chooser's preview.
function problemOf(text: string): string {
  const m = /^problem\s+"(.*)"\s*$/m.exec(text);
  return m ? m[1].replace(/\s+/g, ' ').trim() : '';
}

async function main(): Promise<void> {
  const core = await Core.load();
  const page = new Page(core);
  (window as unknown as { schemePage: Page }).schemePage = page;
  document.body.dataset.ready = '1';
  await page.choose();
}

void main();

// The core in WebAssembly (build-web/schemecore.js, inlined into the page before this script):
// the page's commands, each giving back the state and the events it caused. A step or a run to
// the end that reaches a value-entry form waits for the page's answer; meanwhile the page may
// ask and draw, but gives no other command.
import { CanvasDrawing } from './CanvasDrawing';
import { EventLine, parseEventLines } from './EventLine';

// What the page may do next: web/core/PageSession.h.
export enum PageState {
  Closed = 0,
  Opened = 1,
  Ready = 2,
  Running = 3,
  BetweenTests = 4,
  Halted = 5,
}

// A value-entry form as the core asks the page for its value: the caption, the label, the text
// the field offers; not `enabled` after an index error (nothing to type).
export type ValueEntry = { caption: string; label: string; field: string; enabled: boolean };

// What the page does while a command waits for it, given the events that came before: the text
// typed in a value-entry form; the page's turn during a run to the end, shown where it stands,
// with whether "Прервать исполнение" was clicked.
export type PageAnswers = {
  value: (events: EventLine[], entry: ValueEntry) => Promise<string>;
  turn: (events: EventLine[]) => Promise<boolean>;
};

interface CoreModule {
  HEAPU8: Uint8Array;
  HEAP32: Int32Array;
  onEvents?: (bytes: Uint8Array) => void;
  askValue?: (entry: ValueEntry) => Promise<string>;
  letPageRun?: () => Promise<boolean>;
  ccall(name: string, returns: string, args: string[], values: number[], options: { async: boolean }): number | Promise<number>;
  drawing?: CanvasDrawing;
  UTF8ToString(ptr: number): string;
  _malloc(size: number): number;
  _free(ptr: number): void;
  [name: string]: unknown;
}

declare const SchemeCore: (options: object) => Promise<CoreModule>;

// The most blocks each run of a control test executes, as the runner's default.
export const MaxSteps = 100000;

export type Outcome = { state: PageState; events: EventLine[] };

export class Core {
  private pending: Uint8Array[] = [];
  private readonly utf8 = new TextEncoder();
  private readonly decoder = new TextDecoder('utf-8');

  private constructor(readonly m: CoreModule, readonly drawing: CanvasDrawing) {
    m.onEvents = (bytes) => this.pending.push(bytes);
    m.drawing = drawing;
  }

  // The core waits for the page: each value-entry form for the value typed, and a run to the
  // end now and then for the page's turn, while the command waits too.
  waitForPage(answers: PageAnswers): void {
    this.m.askValue = (entry) => answers.value(this.takeEvents(), entry);
    this.m.letPageRun = () => answers.turn(this.takeEvents());
    this.fn('wait_for_page')(1);
  }

  static async load(): Promise<Core> {
    const drawing = new CanvasDrawing();
    return new Core(await SchemeCore({}), drawing);
  }

  fn(name: string): (...args: number[]) => number {
    return this.m['_scheme_' + name] as (...args: number[]) => number;
  }

  // Calls `name` with the texts or bytes as pointer and size pairs in the module's memory.
  withBytes<T>(data: (string | Uint8Array)[], use: (args: number[]) => T): T {
    const ptrs: number[] = [];
    const args: number[] = [];
    try {
      for (const d of data) {
        const bytes = typeof d === 'string' ? this.utf8.encode(d) : d;
        const p = this.m._malloc(bytes.length + 1);
        ptrs.push(p);
        this.m.HEAPU8.set(bytes, p);
        this.m.HEAPU8[p + bytes.length] = 0;
        args.push(p, bytes.length);
      }
      return use(args);
    } finally {
      ptrs.forEach((p) => this.m._free(p));
    }
  }

  private takeEvents(): EventLine[] {
    const text = this.pending.map((b) => this.decoder.decode(b)).join('');
    this.pending = [];
    return parseEventLines(text);
  }

  outcome(state: number): Outcome {
    return { state: state as PageState, events: this.takeEvents() };
  }

  // A run command that may wait for the page's answers to value-entry forms.
  private async waiting(name: string, ...args: number[]): Promise<Outcome> {
    const state = await this.m.ccall('scheme_' + name, 'number', args.map(() => 'number'), args, { async: true });
    return this.outcome(state);
  }

  putFile(name: string, bytes: Uint8Array): void {
    this.withBytes([name, bytes], ([n, , b, size]) => this.fn('put_file')(n, b, size));
  }

  openExampleFile(name: string, text: string): Outcome {
    return this.outcome(this.withBytes([name, text], ([n, , b, size]) => this.fn('open_example_file')(n, b, size)));
  }

  // "Контрольный тест" of a learner's task file against the example open: the report and
  // whether every test line passed.
  controlTest(name: string, bytes: Uint8Array): { report: string; passed: boolean } {
    return this.withBytes([name, bytes, new Uint8Array(4)], ([n, , b, size, passed]) => {
      const report = this.m.UTF8ToString(this.fn('control_test')(n, b, size, MaxSteps, passed));
      return { report, passed: this.m.HEAP32[passed >> 2] === 1 };
    });
  }

  nameChooser(on: boolean): void {
    this.fn('name_chooser')(on ? 1 : 0);
  }

  start = (): Outcome => this.outcome(this.fn('start')());
  run = (): Outcome => this.outcome(this.fn('run')());
  step = (): Promise<Outcome> => this.waiting('step');
  // The page shows a run to the end where it stops: before each window and at its end.
  // It runs until its end or an abort, as in the window: the page stays alive meanwhile.
  runToEnd = (): Promise<Outcome> => this.waiting('run_to_end', Number.MAX_SAFE_INTEGER, 1);
  abort = (): Outcome => this.outcome(this.fn('abort')());
  state = (): PageState => this.fn('state')() as PageState;

  // The whole scheme picture's size in logical pixels.
  pictureSize(): { width: number; height: number } {
    const size = this.fn('picture_size')();
    return { width: Math.floor(size / 65536), height: size % 65536 };
  }

  // The current block, or null when none.
  currentBlock(): { row: number; col: number } | null {
    const at = this.fn('current_block')();
    return at ? { row: Math.floor(at / 65536), col: at % 65536 } : null;
  }

  // A block's kind (0: no block) and its content.
  block(row: number, col: number): { kind: number; text: string } {
    return { kind: this.fn('block_kind')(row, col), text: this.m.UTF8ToString(this.fn('block_text')(row, col)) };
  }

  sectionHeading(section: number): string {
    return this.m.UTF8ToString(this.fn('section_heading')(section));
  }

  backColour = (): number => this.fn('back_colour')();

  // The scheme with `current` green, or the core's current block.
  drawScheme(ctx: CanvasRenderingContext2D, current: { row: number; col: number } | null = null): void {
    this.drawing.target(ctx);
    this.fn('draw_scheme')(current?.row ?? 0, current?.col ?? 0);
  }

  drawTraceLine(ctx: CanvasRenderingContext2D, y: number, colour: number, text: string, title: boolean): void {
    this.drawing.target(ctx);
    this.withBytes([text], ([t, size]) => this.fn('draw_trace_line')(y, colour, t, size, title ? 1 : 0));
  }
}

// The core in WebAssembly (build-web/schemecore.js, inlined into the page before this script):
// the page's commands, each giving back the state and the events it caused.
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

interface CoreModule {
  HEAPU8: Uint8Array;
  HEAP32: Int32Array;
  onEvents?: (bytes: Uint8Array) => void;
  drawing?: CanvasDrawing;
  UTF8ToString(ptr: number): string;
  _malloc(size: number): number;
  _free(ptr: number): void;
  [name: string]: unknown;
}

declare const SchemeCore: (options: object) => Promise<CoreModule>;

// The most blocks a run to the end executes before it is aborted, as the runner's default.
export const MaxSteps = 100000;

export type Outcome = { state: PageState; events: EventLine[] };

export class Core {
  private pending: Uint8Array[] = [];
  private readonly utf8 = new TextEncoder();
  private readonly decoder = new TextDecoder('utf-8');

  private constructor(private readonly m: CoreModule, readonly drawing: CanvasDrawing) {
    m.onEvents = (bytes) => this.pending.push(bytes);
    m.drawing = drawing;
  }

  static async load(): Promise<Core> {
    const drawing = new CanvasDrawing();
    return new Core(await SchemeCore({}), drawing);
  }

  private fn(name: string): (...args: number[]) => number {
    return this.m['_scheme_' + name] as (...args: number[]) => number;
  }

  // Calls `name` with the texts or bytes as pointer and size pairs in the module's memory.
  private withBytes<T>(data: (string | Uint8Array)[], use: (args: number[]) => T): T {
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

  private outcome(state: number): Outcome {
    const text = this.pending.map((b) => this.decoder.decode(b)).join('');
    this.pending = [];
    return { state: state as PageState, events: parseEventLines(text) };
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
  step = (): Outcome => this.outcome(this.fn('step')());
  runToEnd = (): Outcome => this.outcome(this.fn('run_to_end')(MaxSteps));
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

// The core's side of the learner's own scheme (web/core/PageDesignInterface.cpp): the editor's
// commands over the worked example open, and the design's texts, all composed by the core.
import { Core, Outcome } from './Core';

// The design's texts by number: DesignText in web/core/PageDesignInterface.cpp.
export enum DesignText {
  Guidance = 0,
  EditCaption = 1,
  EditPrompt = 2,
  KindName = 3,
  RemoveCompound = 4,
  ContinueKept = 5,
  OpenScheme = 6,
  SaveScheme = 7,
  SuggestedName = 8,
  ControlTestHint = 9,
  Description = 10,
  LoopNote = 11,
  LoopBodyMark = 12,
  WhileWord = 13,
  UntilWord = 14,
  ForWord = 15,
  FromWord = 16,
  ToWord = 17,
  StepWord = 18,
  LoopKindName = 19,
  LoopChoiceCaption = 20,
  LoopChoicePrompt = 21,
  RemoveProcedure = 22,
  ProceduresMenu = 23,
  MainSchemeItem = 24,
  NewProcedureItem = 25,
  ProcedureItem = 26,
  HeaderFormCaption = 27,
  ProcNameLabel = 28,
  InputsLabel = 29,
  OutputsLabel = 30,
  IntsLabel = 31,
  RealsLabel = 32,
  HeaderFormNote = 33,
  CallFormCaption = 34,
  CallProcLabel = 35,
  CallFormNote = 36,
  NoProceduresYet = 37,
  OwnDataItem = 38,
  OwnDataCaption = 39,
  InputsHeading = 40,
  OutputsHeading = 41,
  NoInputs = 42,
  NewSchemeItem = 43,
  NewSchemeQuestion = 44,
  SaveSchemeAsItem = 45,
  DesignItem = 46,
  DebugItem = 47,
  RemoveBlockHint = 48,
  EditBlockHint = 49,
  ControlTestItem = 50,
}

// The kinds of loop as the core numbers them.
export enum LoopType {
  While = 1,
  Until = 2,
  For = 3,
}

// A loop's form: the condition of a "ПОКА" or "ДО" loop, or the counter, start, end and step
// of a "ДЛЯ" loop.
export type LoopFields = { cond: string; counter: string; from: string; to: string; step: string };

// The block kinds of the palette, as the core numbers them (core/model/SchemeData.h).
export enum BlockKind {
  Input = 3,
  Output = 4,
  Assign = 5,
  TableDecl = 6,
  VarDecl = 7,
  ProcCall = 8,
  Fork = 11,
  Loop = 15,
  ProcBegin = 17,
}

// A procedure a call may name: its name and the labels of its formal parameters.
export type Callable = { name: string; ins: string[]; outs: string[] };

// A field of the learner's own data: its label («A  (цел)  =») and the value given last.
export type OwnField = { label: string; value: string };

export type Cell = { row: number; col: number };
// The selected cell: the kind its text is edited as (0: none), whether it can be taken out,
// whether it goes with all inside it, whether it is a procedure's header (the procedure goes).
export type CellInfo = { kind: number; removable: boolean; compound: boolean; header: boolean };

// A form's check: the message that refused it and the form's field it is about, or ''.
export type Fault = { message: string; field: number };

export class DesignCore {
  constructor(private readonly core: Core) {}

  private text(ptr: number): string {
    return this.core.m.UTF8ToString(ptr);
  }

  // Calls the core with one text or byte string; the message it gives back.
  private withText(name: string, data: string | Uint8Array): string {
    return this.core.withBytes([data], ([p, size]) => this.text(this.core.fn(name)(p, size)));
  }

  designText(which: DesignText, kind = 0): string {
    return this.text(this.core.fn('design_text')(which, kind));
  }

  // Design mode on the example open, with the kept task file or an empty scheme: the message
  // of a kept scheme that could not be read, or ''.
  begin(kept: Uint8Array | null): string {
    return this.withText('design_begin', kept ?? new Uint8Array());
  }

  resume = (): boolean => this.core.fn('design_resume')() === 1;
  end = (): void => void this.core.fn('design_end')();
  designing = (): boolean => this.core.fn('design_on')() === 1;
  begun = (): boolean => this.core.fn('design_begun')() === 1;
  section = (): number => this.core.fn('design_section')();

  worthOffering(kept: Uint8Array): boolean {
    return this.core.withBytes([kept], ([p, size]) => this.core.fn('design_worth_offering')(p, size)) === 1;
  }

  // Selects a cell where the scheme has one; the cell selected.
  select(cell: Cell | null): Cell {
    const at = this.core.fn('design_select')(cell?.row ?? 0, cell?.col ?? 0);
    return { row: Math.floor(at / 65536), col: at % 65536 };
  }

  selected = (): Cell => this.select(null);

  cell(): CellInfo {
    const c = this.core.fn('design_cell')();
    return { kind: c & 255, removable: (c & 256) !== 0, compound: (c & 512) !== 0, header: (c & 1024) !== 0 };
  }

  cellText = (): string => this.text(this.core.fn('design_cell_text')());

  // The edits: each gives back the message that refused it, or ''.
  insert = (kind: number, above: boolean, loopType: LoopType): string =>
    this.text(this.core.fn('design_insert')(kind, above ? 1 : 0, loopType));
  checkText = (text: string): string => this.withText('design_check_text', text);
  setText = (text: string): string => this.withText('design_set_text', text);
  // The selected loop's kind (0: no loop selected) and its fields: 0 the condition, 1 the
  // counter, 2 its start, 3 its end, 4 its step.
  loopType = (): LoopType | 0 => this.core.fn('design_loop_type')() as LoopType | 0;
  loopField = (k: number): string => this.text(this.core.fn('design_loop_field')(k));

  // The selected loop's form set: the message that refused it and the form's field it is about
  // (0 the condition or the counter, 1 the start, 2 the end, 3 the step), or ''.
  setLoop(f: LoopFields): Fault {
    return this.withFault('design_set_loop', [], [f.cond, f.counter, f.from, f.to, f.step]);
  }

  // Calls a form's setter with `numbers`, then the texts, then where to put the field: its fault.
  private withFault(name: string, numbers: number[], texts: string[]): Fault {
    return this.core.withBytes([...texts, new Uint8Array(4)], (args) => {
      const fieldAt = args[args.length - 2];
      const message = this.text(this.core.fn(name)(...numbers, ...args.slice(0, -2), fieldAt));
      return { message, field: this.core.m.HEAP32[fieldAt >> 2] };
    });
  }

  // The schemes being built (the main one and the procedures), the one shown (0 the main
  // scheme, k procedure k), another shown, and a new procedure shown with its header selected
  // (false when there is no room for one).
  schemes = (): number => this.core.fn('design_schemes')();
  shownScheme = (): number => this.core.fn('design_shown')();
  showScheme = (k: number): void => void this.core.fn('design_show')(k);
  procedureRoom = (): boolean => this.core.fn('design_procedure_room')() === 1;
  addProcedure = (): boolean => this.core.fn('design_add_procedure')() === 1;

  // The selected header's form by field (0 the name, 1 and 2 the integer and real inputs, 3
  // and 4 the outputs), and the form set from its fields.
  headerField = (k: number): string => this.text(this.core.fn('design_header_field')(k));
  setHeader = (fields: string[]): Fault => this.withFault('design_set_header', [], fields);

  // The selected call's form: the procedures it may name, the one it names (-1: none of them),
  // its actual parameters (side 0 the inputs, 1 the outputs), and the call set.
  callables(): Callable[] {
    const formals = (k: number, side: number) =>
      Array.from({ length: this.core.fn('design_call_formals')(k, side) }, (_, j) => this.text(this.core.fn('design_call_formal')(k, side, j)));
    return Array.from({ length: this.core.fn('design_call_procedures')() }, (_, k) => ({
      name: this.text(this.core.fn('design_call_procedure')(k)),
      ins: formals(k, 0),
      outs: formals(k, 1),
    }));
  }

  callChosen = (): number => this.core.fn('design_call_chosen')();
  callActual = (side: number, j: number): string => this.text(this.core.fn('design_call_actual')(side, j));
  setCall = (k: number, ins: string[], outs: string[]): Fault => this.withFault('design_set_call', [k], [ins.join('\n'), outs.join('\n')]);

  withdraw = (): void => void this.core.fn('design_withdraw')();
  remove = (): string => this.text(this.core.fn('design_remove')());

  // What can be done next: undo, redo.
  history(): { undo: boolean; redo: boolean } {
    const code = this.core.fn('design_history')();
    return { undo: (code & 1) !== 0, redo: (code & 2) !== 0 };
  }

  undo = (): void => void this.core.fn('design_undo')();
  redo = (): void => void this.core.fn('design_redo')();

  // A task file read in place of the scheme: why it cannot be, or ''.
  open(name: string, bytes: Uint8Array): string {
    return this.core.withBytes([name, bytes], ([n, , b, size]) => this.text(this.core.fn('design_open')(n, b, size)));
  }

  // The scheme as a task file, Windows-1251 as the window saves it.
  taskFile(): Uint8Array {
    return this.core.withBytes([new Uint8Array(4)], ([size]) => {
      const p = this.core.fn('design_task_file')(size);
      return this.core.m.HEAPU8.slice(p, p + this.core.m.HEAP32[size >> 2]);
    });
  }

  // The block the last control test named first for its first failed line, with the scheme it
  // is in (0 the main scheme, k procedure k), or null.
  blockToShow(): { scheme: number; cell: Cell } | null {
    const at = this.core.fn('design_block_to_show')();
    const scheme = this.core.fn('design_block_to_show_scheme')();
    return at ? { scheme, cell: { row: Math.floor(at / 65536), col: at % 65536 } } : null;
  }

  // " Свои данные ": the fields of the inputs and of the outputs; the values given (the message
  // that refuses them, or ''); the scheme run on them.
  ownFields(): { inputs: OwnField[]; outputs: OwnField[] } {
    const side = (n: number) =>
      Array.from({ length: this.core.fn('design_own_count')(n) }, (_, k) => ({
        label: this.text(this.core.fn('design_own_field')(n, k, 0)),
        value: this.text(this.core.fn('design_own_field')(n, k, 1)),
      }));
    return { inputs: side(0), outputs: side(1) };
  }

  setOwn = (ins: string[], outs: string[]): string => this.core.withBytes([ins.join('\n'), outs.join('\n')], (args) => this.text(this.core.fn('design_set_own')(...args)));
  debugOwn = (): Outcome => this.core.outcome(this.core.fn('design_debug_own')());

  // "Новая схема": an empty scheme in place of the one being built, undone as any change.
  newScheme = (): void => void this.core.fn('design_new')();

  // " Отладка ": the scheme run with the whole demonstration.
  debug = (): Outcome => this.core.outcome(this.core.fn('design_debug')());
}

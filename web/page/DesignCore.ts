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
  Fork = 11,
  Loop = 15,
}

export type Cell = { row: number; col: number };
// The selected cell: the kind its text is edited as (0: none), whether it can be taken out,
// whether it goes with all inside it.
export type CellInfo = { kind: number; removable: boolean; compound: boolean };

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
    return { kind: c & 255, removable: (c & 256) !== 0, compound: (c & 512) !== 0 };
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
  setLoop(f: LoopFields): { message: string; field: number } {
    return this.core.withBytes([f.cond, f.counter, f.from, f.to, f.step, new Uint8Array(4)], (args) => {
      const fieldAt = args[10];
      const message = this.text(this.core.fn('design_set_loop')(...args.slice(0, 10), fieldAt));
      return { message, field: this.core.m.HEAP32[fieldAt >> 2] };
    });
  }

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

  // The block the last control test named first for its first failed line, or null.
  blockToShow(): Cell | null {
    const at = this.core.fn('design_block_to_show')();
    return at ? { row: Math.floor(at / 65536), col: at % 65536 } : null;
  }

  // " Отладка ": the scheme run with the whole demonstration.
  debug = (): Outcome => this.core.outcome(this.core.fn('design_debug')());
}

// The learner's own scheme in the page, as the window's design mode builds it: " Разработка "
// shows it on the scheme's canvas with the palette beside; a cell is selected with a click or
// the arrow keys, a palette button puts a block below it (above it with Shift) and opens the
// block's text dialog (a loop's form), which refuses a text with the engine's message; a double
// click or Enter opens the dialog of a block, Delete takes it out, Ctrl+Z and Ctrl+Y (and their buttons) undo
// and redo. In the section of procedures, " Процедуры " lists the learner's procedures beside
// the main scheme, to be shown for editing, and makes a new one, whose header's form opens at
// once; a call block's form names one of them. " Отладка " runs the scheme, "Контрольный тест"
// checks it, " Свои данные " runs it on data the learner gives in a form. The scheme is kept in
// the browser's storage for each worked example on every change and offered again; "Новая
// схема" starts again (undone with Ctrl+Z), "Сохранить схему" downloads it as a task file,
// "Сохранить схему как..." under a name the learner types, "Открыть схему..." reads one. Every
// text comes from the core.
import { Core, Outcome, PageState } from './Core';
import { base64Bytes } from './Course';
import { BlockKind, Cell, DesignCore, DesignText, LoopType, OwnField } from './DesignCore';
import { element, showWindow } from './Dialogs';
import { messageLines } from './EventLine';
import { formDialog, textField } from './FormDialog';
import { callDialog, headerDialog } from './ProcedureForms';
import { popupMenu } from './PopupMenu';

// What the design asks of the page it works in.
export interface DesignHost {
  readonly core: Core;
  // The worked example open, by its file's name; null when none is.
  exampleFile(): string | null;
  isBusy(): boolean;
  // A command of the core with its events shown, as the run buttons' commands.
  command(command: () => Outcome): Promise<void>;
  drawScheme(): void;
  clearTrace(): void;
  guidance(text: string): void;
  // The buttons enabled again as the state allows.
  refresh(): void;
}

const CellWidth = 180;
const CellHeight = 70;

// The palette's blocks in the window's order, each from the section that first has it, with
// its picture.
const Palette: { kind: BlockKind; section: number; picture: string }[] = [
  { kind: BlockKind.VarDecl, section: 1, picture: '<rect x="3" y="6" width="18" height="12" fill="none" stroke="#335"/><path d="M6 10h12M6 14h8" stroke="#33a"/>' },
  { kind: BlockKind.TableDecl, section: 3, picture: '<rect x="3" y="6" width="18" height="12" fill="none" stroke="#335"/><path d="M9 6v12M15 6v12M3 12h18" stroke="#33a"/>' },
  { kind: BlockKind.Input, section: 1, picture: '<path d="M7 8h14l-4 10H3z" fill="none" stroke="#335"/><path d="M12 1v6" stroke="#335"/>' },
  { kind: BlockKind.Output, section: 1, picture: '<path d="M7 6h14l-4 10H3z" fill="none" stroke="#335"/><path d="M12 16v7" stroke="#335"/>' },
  { kind: BlockKind.Assign, section: 1, picture: '<rect x="3" y="6" width="18" height="12" fill="none" stroke="#335"/><path d="M8 10h1M8 14h1M11 12h6M11 10h6M11 14h6" stroke="#33a"/>' },
  { kind: BlockKind.Fork, section: 2, picture: '<path d="M12 4l9 8-9 8-9-8z" fill="none" stroke="#335"/><path d="M8 12h8" stroke="#33a"/>' },
  { kind: BlockKind.Loop, section: 3, picture: '<path d="M6 3h12l3 4v3H3V7zM3 14h18v3l-3 4H6l-3-4z" fill="none" stroke="#335"/><path d="M2 12h3" stroke="#33a"/>' },
  { kind: BlockKind.ProcCall, section: 7, picture: '<rect x="3" y="6" width="18" height="12" fill="none" stroke="#335"/><path d="M6 6v12M18 6v12" stroke="#335"/>' },
];

// The section whose learners build procedures.
const ProceduresSection = 7;

// The learner's scheme of a worked example as the browser keeps it: the task file's name and bytes.
type KeptScheme = { name: string; bytes: Uint8Array };

const keptKey = (example: string) => `schemes.learner.${example}`;

function keep(example: string, scheme: KeptScheme): void {
  try {
    const bytes = Array.from(scheme.bytes, (b) => String.fromCharCode(b)).join('');
    localStorage.setItem(keptKey(example), JSON.stringify({ name: scheme.name, bytes: btoa(bytes) }));
  } catch {
    // A browser that keeps nothing (storage off or full) still builds and runs the scheme.
  }
}

// An earlier page kept one scheme for whichever example was open, under a key of its own: the
// first example opened that has nothing kept takes it over (it is offered again there as any
// kept scheme is), and the old key goes; until then it stays where it is.
const OldKey = 'schemes.learner';

function kept(example: string): KeptScheme | null {
  try {
    const key = keptKey(example);
    const old = localStorage.getItem(OldKey);
    if (old !== null && localStorage.getItem(key) === null) {
      localStorage.setItem(key, old);
      localStorage.removeItem(OldKey);
    }
    const k = JSON.parse(localStorage.getItem(key) ?? 'null') as { name: string; bytes: string } | null;
    return k ? { name: k.name, bytes: base64Bytes(k.bytes) } : null;
  } catch {
    return null;
  }
}

const $ = <T extends HTMLElement>(id: string): T => document.getElementById(id) as T;

// A message box of the design: its text's lines, "OK".
const showMessage = (text: string) =>
  showWindow({ title: '', kind: 'message', body: messageLines(text).map((l) => element('p', {}, l || '\u00a0')) });

// A question with "Да" and "Нет"; Escape answers "Нет".
function ask(question: string): Promise<boolean> {
  const back = document.activeElement as HTMLElement | null;
  const yes = element('button', { type: 'button' }, 'Да');
  const no = element('button', { type: 'button' }, 'Нет');
  const text = element('p', {}, question);
  const dialog = element('dialog', { className: 'window question' }, element('div', { className: 'panel' }, text), element('div', { className: 'buttons' }, yes, no));
  dialog.setAttribute('aria-label', question);
  document.body.append(dialog);
  return new Promise((resolve) => {
    const done = (answer: boolean) => {
      dialog.close();
      dialog.remove();
      back?.focus();
      resolve(answer);
    };
    yes.onclick = () => done(true);
    no.onclick = () => done(false);
    dialog.oncancel = (ev) => {
      ev.preventDefault();
      done(false);
    };
    dialog.showModal();
    yes.focus();
  });
}

export class Designer {
  private readonly d: DesignCore;
  private readonly buttons: Record<string, HTMLButtonElement>;
  private readonly palette: { kind: BlockKind; section: number; button: HTMLButtonElement }[];

  constructor(private readonly host: DesignHost) {
    this.d = new DesignCore(host.core);
    this.buttons = {
      design: $('design'),
      debug: $('debug'),
      ownData: $('own-data'),
      procedures: $('procedures'),
      newScheme: $('new-scheme'),
      saveScheme: $('save-scheme'),
      saveSchemeAs: $('save-scheme-as'),
      openScheme: $('open-scheme'),
      remove: $('remove-block'),
      edit: $('edit-block'),
      undo: $('undo'),
      redo: $('redo'),
    };
    const texts: [string, DesignText][] = [
      ['design', DesignText.DesignItem],
      ['control-test', DesignText.ControlTestItem],
      ['debug', DesignText.DebugItem],
      ['own-data', DesignText.OwnDataItem],
      ['procedures', DesignText.ProceduresMenu],
      ['new-scheme', DesignText.NewSchemeItem],
      ['open-scheme', DesignText.OpenScheme],
      ['save-scheme', DesignText.SaveScheme],
      ['save-scheme-as', DesignText.SaveSchemeAsItem],
    ];
    for (const [id, text] of texts) $(id).textContent = this.d.designText(text);
    $('remove-block').setAttribute('aria-label', this.d.designText(DesignText.RemoveBlockHint));
    $('edit-block').setAttribute('aria-label', this.d.designText(DesignText.EditBlockHint));
    const controlTest = $('control-test');
    controlTest.title = this.d.designText(DesignText.ControlTestHint);
    controlTest.setAttribute('aria-description', controlTest.title);
    this.palette = Palette.map((p) => {
      const name = this.d.designText(DesignText.KindName, p.kind);
      const button = element('button', { type: 'button', className: 'tool', title: name });
      button.innerHTML = `<svg viewBox="0 0 24 24" aria-hidden="true">${p.picture}</svg>`;
      button.setAttribute('aria-label', name);
      button.addEventListener('click', (ev) => void this.place(p.kind, ev.shiftKey));
      // From the keyboard, Shift with Enter or Space puts the block above the selected cell.
      button.addEventListener('keydown', (ev) => {
        if ((ev.key !== 'Enter' && ev.key !== ' ') || !ev.shiftKey) return;
        ev.preventDefault();
        void this.place(p.kind, true);
      });
      $('palette').append(button);
      return { ...p, button };
    });
    // The hint of a button with a key is its name and the key in brackets, as on the desktop.
    for (const b of Object.values(this.buttons)) {
      const name = b.getAttribute('aria-label') ?? b.textContent ?? '';
      const key = b.dataset.key;
      b.title = key ? `${name}  (${key})` : name;
      if (key) b.setAttribute('aria-keyshortcuts', key.replace('Ctrl', 'Control'));
    }
    const on = (name: string, act: () => unknown) => this.buttons[name].addEventListener('click', () => void act());
    on('design', () => this.beginDesign());
    on('debug', () => this.debug());
    on('ownData', () => this.ownData());
    on('newScheme', () => this.newScheme());
    on('saveSchemeAs', () => this.saveAs());
    on('procedures', () => this.proceduresMenu());
    on('saveScheme', () => this.save());
    on('openScheme', () => $('scheme-file').click());
    on('remove', () => this.remove());
    on('edit', () => this.edit());
    on('undo', () => this.undo());
    on('redo', () => this.redo());
    $<HTMLInputElement>('scheme-file').addEventListener('change', () => void this.openFile());
    controlTest.addEventListener('click', () => void this.controlTest());
    // A screen reader hears the cell selected whenever it changes.
    const spoken = element('p', { id: 'design-cell', className: 'reader-only' });
    spoken.setAttribute('aria-live', 'polite');
    $('scheme-box').after(spoken);
    const canvas = $('scheme');
    canvas.addEventListener('click', (ev) => this.pick(ev));
    canvas.addEventListener('dblclick', (ev) => {
      if (this.pick(ev)) void this.edit();
    });
  }

  designing = (): boolean => this.d.designing();

  // A kind of block by name, as the palette names it.
  kindName = (kind: number): string => this.d.designText(DesignText.KindName, kind);

  // A scheme of the learner's to check: kept for the example open.
  hasScheme(): boolean {
    const example = this.host.exampleFile();
    return example !== null && kept(example) !== null;
  }

  // The design's buttons as the state allows: while designing the palette and the block
  // buttons, at any time " Разработка " and the files, " Отладка " once a scheme is begun.
  enable(busy: boolean, state: PageState): void {
    const designing = this.designing();
    const example = state !== PageState.Closed && this.host.exampleFile() !== null;
    const cell = designing ? this.d.cell() : { kind: 0, removable: false, compound: false, header: false };
    const history = designing ? this.d.history() : { undo: false, redo: false };
    const section = designing ? this.d.section() : 0;
    const on: Record<string, boolean> = {
      design: example,
      debug: example && this.d.begun(),
      ownData: example && this.d.begun(),
      procedures: section === ProceduresSection,
      newScheme: example,
      saveScheme: example && this.hasScheme(),
      saveSchemeAs: example && this.hasScheme(),
      openScheme: example,
      remove: cell.removable,
      edit: cell.kind !== 0,
      undo: history.undo,
      redo: history.redo,
    };
    for (const [name, b] of Object.entries(this.buttons)) b.disabled = busy || !on[name];
    this.buttons.procedures.hidden = section !== ProceduresSection;
    for (const p of this.palette) {
      p.button.hidden = section > 0 && p.section > section;
      p.button.disabled = busy || !designing || p.section > section;
    }
    document.body.dataset.designing = designing ? '1' : '';
    if (!designing) $('design-cell').textContent = '';
  }

  // The keys of design mode; true when the key was one.
  key(ev: KeyboardEvent): boolean {
    if (!this.designing()) return false;
    const target = ev.target as HTMLElement | null;
    const typing = target instanceof HTMLInputElement || target instanceof HTMLSelectElement;
    const onButton = target instanceof HTMLButtonElement;
    const ctrl = ev.ctrlKey || ev.metaKey;
    const moves: Record<string, [number, number]> = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
    let act: (() => unknown) | null = null;
    if (moves[ev.key] && !typing && !ctrl) {
      const [dr, dc] = moves[ev.key];
      act = () => this.select({ row: this.d.selected().row + dr, col: this.d.selected().col + dc });
    } else if (ev.key === 'Enter' && !typing && !onButton && !ctrl) {
      act = () => this.edit();
    } else if (ev.key === 'Delete' && !typing) {
      act = () => this.remove();
    } else if (ctrl && !typing && (ev.key === 'z' || ev.key === 'Z' || ev.key === 'я' || ev.key === 'Я')) {
      act = () => this.undo();
    } else if (ctrl && !typing && (ev.key === 'y' || ev.key === 'Y' || ev.key === 'н' || ev.key === 'Н')) {
      act = () => this.redo();
    }
    if (!act) return false;
    ev.preventDefault();
    if (!this.host.isBusy()) void act();
    return true;
  }

  // While designing, the selected cell is framed on the scheme, so that a line or an empty
  // place shows selected as well as a block, and named for a screen reader.
  decorate(ctx: CanvasRenderingContext2D, canvas: HTMLCanvasElement): void {
    if (!this.designing()) return;
    const { row, col } = this.d.selected();
    const left = 1 + (col - 1) * CellWidth;
    const top = 1 + (row - 1) * CellHeight;
    ctx.save();
    ctx.strokeStyle = '#0000ff';
    ctx.lineWidth = 1;
    ctx.setLineDash([3, 3]);
    ctx.strokeRect(left + 2.5, top + 2.5, CellWidth - 5, CellHeight - 5);
    ctx.restore();
    const description = this.d.designText(DesignText.Description);
    canvas.setAttribute('aria-label', description);
    const spoken = $('design-cell');
    if (spoken.textContent !== description) spoken.textContent = description;
  }

  // --- design mode ----------------------------------------------------------------------------

  // " Разработка ": a run in progress aborted; the scheme begun on this example goes on as it
  // was left, or the kept one is offered again, or an empty one begins.
  private async beginDesign(): Promise<void> {
    const example = this.host.exampleFile();
    if (!example || this.host.isBusy()) return;
    await this.endRun();
    if (!this.d.resume()) {
      let scheme = kept(example);
      if (scheme && this.d.worthOffering(scheme.bytes) && !(await ask(this.d.designText(DesignText.ContinueKept)))) scheme = null;
      const why = this.d.begin(scheme?.bytes ?? null);
      if (why) await showMessage(why);
      this.keepScheme(why || !scheme ? null : scheme.name);
    }
    this.showDesign();
  }

  // A run in progress is aborted before the scheme is built.
  private async endRun(): Promise<void> {
    const state = this.host.core.state();
    if (state === PageState.Running || state === PageState.Halted) await this.host.command(this.host.core.abort);
  }

  private showDesign(): void {
    this.host.clearTrace();
    this.host.guidance(this.d.designText(DesignText.Guidance));
    this.shown();
    $('scheme-box').focus();
  }

  private shown(): void {
    this.host.drawScheme();
    this.host.refresh();
  }

  // The scheme kept on every change, under the name of the file it came from.
  private keepScheme(name: string | null = null): void {
    const example = this.host.exampleFile();
    if (!example) return;
    const suggested = this.d.designText(DesignText.SuggestedName);
    keep(example, { name: name ?? kept(example)?.name ?? suggested, bytes: this.d.taskFile() });
  }

  private select(cell: Cell): void {
    this.d.select(cell);
    this.shown();
  }

  // The cell under the mouse selected; false when not designing.
  private pick(ev: MouseEvent): boolean {
    if (!this.designing() || this.host.isBusy()) return false;
    const canvas = ev.currentTarget as HTMLCanvasElement;
    const box = canvas.getBoundingClientRect();
    const x = ev.clientX - box.left - 1;
    const y = ev.clientY - box.top - 1;
    if (x < 0 || y < 0) return false;
    this.select({ row: Math.floor(y / CellHeight) + 1, col: Math.floor(x / CellWidth) + 1 });
    return true;
  }

  // After every change: the scheme kept and shown.
  private afterEdit(): void {
    this.keepScheme();
    this.shown();
  }

  private undo(): void {
    this.d.undo();
    this.afterEdit();
  }

  private redo(): void {
    this.d.redo();
    this.afterEdit();
  }

  // A palette button: the block put in (a loop of the kind chosen first), then its dialog;
  // giving the dialog up takes the block out again.
  private async place(kind: BlockKind, above: boolean): Promise<void> {
    if (!this.designing() || this.host.isBusy()) return;
    const loopType = kind === BlockKind.Loop ? await this.chooseLoop() : LoopType.While;
    if (loopType === null) return;
    const refused = this.d.insert(kind, above, loopType);
    if (refused) {
      await showMessage(refused);
      return;
    }
    this.afterEdit();
    if (!(await this.edit())) {
      this.d.withdraw();
      this.afterEdit();
    }
    $('scheme-box').focus();
  }

  // The dialog of the selected block, or the form of the selected loop; false when it was
  // given up.
  private async edit(): Promise<boolean> {
    const { kind } = this.d.cell();
    if (!this.designing() || kind === 0 || this.host.isBusy()) return false;
    const loopType = this.d.loopType();
    const accepted =
      kind === BlockKind.ProcBegin
        ? await headerDialog(this.d)
        : kind === BlockKind.ProcCall
          ? await callDialog(this.d)
          : loopType
            ? await this.loopDialog(loopType)
            : await this.textDialog(kind);
    this.afterEdit();
    return accepted;
  }

  // " Процедуры " while building: the main scheme and each procedure, the one shown checked,
  // to be shown for editing, and "Новая процедура".
  private async proceduresMenu(): Promise<void> {
    if (!this.designing() || this.host.isBusy()) return;
    const shown = this.d.shownScheme();
    const schemes = Array.from({ length: this.d.schemes() }, (_, k) => ({
      text: this.d.designText(k === 0 ? DesignText.MainSchemeItem : DesignText.ProcedureItem, k),
      checked: k === shown,
      act: () => this.showScheme(k),
    }));
    const added = { text: this.d.designText(DesignText.NewProcedureItem), disabled: !this.d.procedureRoom(), act: () => this.addProcedure() };
    await popupMenu(this.buttons.procedures, [schemes.slice(0, 1), schemes.slice(1), [added]]);
  }

  private showScheme(k: number): void {
    this.d.showScheme(k);
    this.shown();
    $('scheme-box').focus();
  }

  // A new procedure, shown with its header's form open; given up, the procedure stays without one.
  private async addProcedure(): Promise<void> {
    if (!this.d.addProcedure()) return;
    this.afterEdit();
    await this.edit();
    $('scheme-box').focus();
  }

  // The text of a block: "OK" sets it when the engine finds nothing wrong in it.
  private textDialog(kind: number): Promise<boolean> {
    const field = textField(this.d.cellText());
    const label = element('label', { htmlFor: field.id }, this.d.designText(DesignText.EditPrompt, kind));
    return formDialog(this.d.designText(DesignText.EditCaption), [label, field], [field], () => ({
      message: this.d.setText(field.value),
      field: 0,
    }));
  }

  // The form of a loop, laid out as the loop reads: the condition above the body of a "ПОКА"
  // loop and below it for a "ДО" loop; the counter, its start, end and step above the body of
  // a "ДЛЯ" loop.
  private loopDialog(type: LoopType): Promise<boolean> {
    const t = (which: DesignText) => this.d.designText(which, type);
    const values = [0, 1, 2, 3, 4].map((k) => this.d.loopField(k));
    const body = element('p', { className: 'loop-body' }, `      … ${t(DesignText.LoopBodyMark)} …`);
    const row = (words: DesignText[], fields: HTMLInputElement[]) => {
      const line = element('div', { className: 'loop-row' });
      words.forEach((w, k) => {
        const label = element('label', {}, element('b', {}, t(w)));
        label.htmlFor = fields[k].id;
        fields[k].setAttribute('aria-label', t(w));
        line.append(label, fields[k]);
      });
      return line;
    };
    const note = element('p', { className: 'note' }, t(DesignText.LoopNote));
    if (type === LoopType.For) {
      const fields = values.slice(1).map((v) => textField(v));
      const words = [DesignText.ForWord, DesignText.FromWord, DesignText.ToWord, DesignText.StepWord];
      const [counter, from, to, step] = fields.map((f) => () => f.value);
      return formDialog(t(DesignText.LoopKindName), [note, row(words, fields), body], fields, () =>
        this.d.setLoop({ cond: '', counter: counter(), from: from(), to: to(), step: step() }),
      );
    }
    const cond = textField(values[0]);
    const until = type === LoopType.Until;
    const condition = row([until ? DesignText.UntilWord : DesignText.WhileWord], [cond]);
    const parts = until ? [note, body, condition] : [note, condition, body];
    return formDialog(t(DesignText.LoopKindName), parts, [cond], () =>
      this.d.setLoop({ cond: cond.value, counter: '', from: '', to: '', step: '' }),
    );
  }

  // " Цикл ": the kind of loop asked for, as the window asks; null when given up.
  private chooseLoop(): Promise<LoopType | null> {
    const name = `loop-kind-${Date.now()}`;
    const choices = [LoopType.While, LoopType.Until, LoopType.For].map((type, k) => {
      const radio = element('input', { type: 'radio', name, value: String(type), checked: k === 0, id: `${name}-${type}` });
      const label = element('label', {}, radio, ` ${this.d.designText(DesignText.LoopKindName, type)}`);
      return { type, radio, label };
    });
    const group = element('div', { className: 'loop-kinds' }, ...choices.map((c) => c.label));
    group.setAttribute('role', 'radiogroup');
    const prompt = element('p', {}, this.d.designText(DesignText.LoopChoicePrompt));
    group.setAttribute('aria-label', prompt.textContent ?? '');
    let chosen: LoopType | null = null;
    const radios = choices.map((c) => c.radio);
    return formDialog(this.d.designText(DesignText.LoopChoiceCaption), [prompt, group], radios, () => {
      chosen = choices.find((c) => c.radio.checked)?.type ?? null;
      return { message: '', field: 0 };
    }).then((accepted) => (accepted ? chosen : null));
  }

  // "Удалить блок": a fork or loop goes with all inside it after a question, a procedure's
  // header with the whole procedure after another.
  private async remove(): Promise<void> {
    const cell = this.d.cell();
    if (!this.designing() || !cell.removable || this.host.isBusy()) return;
    const question = cell.header ? DesignText.RemoveProcedure : cell.compound ? DesignText.RemoveCompound : null;
    if (question !== null && !(await ask(this.d.designText(question)))) return;
    const refused = this.d.remove();
    if (refused) await showMessage(refused);
    this.afterEdit();
  }

  // --- runs and files -------------------------------------------------------------------------

  // " Отладка ": the scheme begun on this example run with the whole demonstration.
  private async debug(): Promise<void> {
    if (!this.d.begun() || this.host.isBusy()) return;
    this.host.clearTrace();
    await this.host.command(this.d.debug);
    this.host.refresh();
  }

  // " Свои данные ": the scheme begun run on data of the learner's own, given in a form with a
  // field for each value its first input block reads and for each value it puts out; the
  // form refuses data that make no test line with the engine's message.
  private async ownData(): Promise<void> {
    if (!this.d.begun() || this.host.isBusy()) return;
    const { inputs, outputs } = this.d.ownFields();
    if (inputs.length === 0) {
      await showMessage(this.d.designText(DesignText.NoInputs));
      return;
    }
    const side = (heading: DesignText, values: OwnField[]) => {
      const fields = values.map((v) => {
        const field = textField(v.value);
        field.setAttribute('aria-label', v.label);
        return { field, label: element('label', { htmlFor: field.id }, v.label) };
      });
      const grid = element('div', { className: 'own-data' }, ...fields.flatMap((f) => [f.label, f.field]));
      const parts = values.length > 0 ? [element('h3', {}, this.d.designText(heading)), grid] : [];
      return { parts, fields: fields.map((f) => f.field) };
    };
    const ins = side(DesignText.InputsHeading, inputs);
    const outs = side(DesignText.OutputsHeading, outputs);
    const given = await formDialog(this.d.designText(DesignText.OwnDataCaption), [...ins.parts, ...outs.parts], [...ins.fields, ...outs.fields], () => ({
      message: this.d.setOwn(
        ins.fields.map((f) => f.value),
        outs.fields.map((f) => f.value),
      ),
      field: 0,
    }));
    if (!given) return;
    this.host.clearTrace();
    await this.host.command(this.d.debugOwn);
    this.host.refresh();
  }

  // "Новая схема": an empty scheme in place of the learner's, after a question where it holds
  // blocks; the scheme built is back with Ctrl+Z.
  private async newScheme(): Promise<void> {
    const example = this.host.exampleFile();
    if (!example || this.host.isBusy()) return;
    await this.endRun();
    if (!this.d.resume()) {
      const why = this.d.begin(kept(example)?.bytes ?? null);
      if (why) await showMessage(why);
    }
    if (this.d.worthOffering(this.d.taskFile()) && !(await ask(this.d.designText(DesignText.NewSchemeQuestion)))) {
      this.showDesign();
      return;
    }
    this.d.newScheme();
    this.keepScheme(this.d.designText(DesignText.SuggestedName));
    this.showDesign();
  }

  // "Сохранить схему как...": the scheme downloaded under a name the learner types, which
  // "Сохранить схему" gives it from then on.
  private async saveAs(): Promise<void> {
    const example = this.host.exampleFile();
    const scheme = example ? kept(example) : null;
    if (!example || !scheme || this.host.isBusy()) return;
    const caption = this.d.designText(DesignText.SaveSchemeAsItem);
    const field = textField(scheme.name);
    field.setAttribute('aria-label', caption);
    if (!(await formDialog(caption, [field], [field], () => ({ message: '', field: 0 })))) return;
    keep(example, { name: field.value.trim() || this.d.designText(DesignText.SuggestedName), bytes: scheme.bytes });
    this.save();
  }

  // "Контрольный тест" of the scheme kept for the example open: the report in a window; when
  // it closes, the block it names first is shown selected in the learner's scheme.
  private async controlTest(): Promise<void> {
    const example = this.host.exampleFile();
    const scheme = example ? kept(example) : null;
    if (!scheme || this.host.isBusy()) return;
    const { report } = this.host.core.controlTest(scheme.name, scheme.bytes);
    await showWindow({ title: this.d.designText(DesignText.ControlTestItem), kind: 'control', body: [element('pre', {}, report)] });
    const block = this.d.blockToShow();
    if (block) await this.showBlock(scheme, block);
  }

  // The learner's scheme in design mode with `block` selected in the main scheme or the
  // procedure that holds it: the scheme begun on this example, or the one just checked.
  private async showBlock(scheme: KeptScheme, block: { scheme: number; cell: Cell }): Promise<void> {
    await this.endRun();
    if (!this.d.resume() && this.d.begin(scheme.bytes)) return;
    this.d.showScheme(block.scheme);
    this.d.select(block.cell);
    this.showDesign();
  }

  // "Сохранить схему": the scheme downloaded as a task file under its name.
  private save(): void {
    const example = this.host.exampleFile();
    const scheme = example ? kept(example) : null;
    if (!scheme) return;
    const link = element('a', { href: URL.createObjectURL(new Blob([new Uint8Array(scheme.bytes)], { type: 'application/octet-stream' })), download: scheme.name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  // "Открыть схему...": a task file is the learner's scheme of the example open; in place of
  // one begun, as a change that can be undone.
  private async openFile(): Promise<void> {
    const input = $<HTMLInputElement>('scheme-file');
    const file = input.files?.[0];
    input.value = '';
    const example = this.host.exampleFile();
    if (!file || !example) return;
    const scheme = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    if (this.d.begun()) {
      await this.beginDesign();
      const why = this.d.open(scheme.name, scheme.bytes);
      if (why) {
        await showMessage(why);
        return;
      }
      this.shown();
    }
    keep(example, scheme);
    this.host.refresh();
  }
}

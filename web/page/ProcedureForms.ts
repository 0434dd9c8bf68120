// The forms of the learner's procedures, as the window's: a procedure's header (its name, and
// the integer and real lists of its inputs and of its outputs) and a call (the procedure chosen
// among the learner's, and an actual parameter for each of its formal parameters). Each is set
// once the core's check finds nothing wrong in it; every text comes from the core.
import { DesignCore, DesignText } from './DesignCore';
import { element } from './Dialogs';
import { fieldLabel, formDialog, formId, textField } from './FormDialog';

// A grid of the form's rows: each a side's label (or nothing), a label, its field.
function formGrid(rows: [string, HTMLElement, HTMLElement][]): HTMLElement {
  const grid = element('div', { className: 'form-grid' });
  for (const [side, label, field] of rows) grid.append(element('b', {}, side), label, field);
  return grid;
}

// The header of the selected procedure: "OK" sets it when the check finds nothing wrong (the
// procedure's name must be another than the other procedures' names).
export function headerDialog(d: DesignCore): Promise<boolean> {
  const text = (which: DesignText) => d.designText(which);
  const fields = [0, 1, 2, 3, 4].map((k) => textField(d.headerField(k)));
  const types = [text(DesignText.IntsLabel), text(DesignText.RealsLabel)];
  const sides = [text(DesignText.InputsLabel), text(DesignText.OutputsLabel)];
  const name = element('div', { className: 'form-name' }, fieldLabel(text(DesignText.ProcNameLabel), fields[0]), fields[0]);
  const rows = fields.slice(1).map((field, k): [string, HTMLElement, HTMLElement] => {
    const side = sides[Math.floor(k / 2)];
    field.setAttribute('aria-label', `${side} ${types[k % 2]}`);
    return [k % 2 === 0 ? side : '', fieldLabel(types[k % 2], field), field];
  });
  const note = element('p', { className: 'note' }, text(DesignText.HeaderFormNote));
  return formDialog(text(DesignText.HeaderFormCaption), [name, formGrid(rows), note], fields, () =>
    d.setHeader(fields.map((f) => f.value)),
  );
}

// The selected call: the procedure chosen from a list of the learner's procedures, then a
// field for the actual parameter of each formal one, filled from the call where it names the
// procedure chosen.
export function callDialog(d: DesignCore): Promise<boolean> {
  const text = (which: DesignText) => d.designText(which);
  const procedures = d.callables();
  const named = d.callChosen();
  const choice = element('select', { id: formId('call-procedure') });
  procedures.forEach((p, k) => choice.append(element('option', { value: String(k) }, p.name)));
  choice.selectedIndex = procedures.length === 0 ? -1 : Math.max(named, 0);
  choice.setAttribute('aria-label', text(DesignText.CallProcLabel));
  const params = element('div');
  const fields: HTMLElement[] = [choice];
  let ins: HTMLInputElement[] = [];
  let outs: HTMLInputElement[] = [];
  const showParams = () => {
    const k = choice.selectedIndex;
    const proc = procedures[k] ?? { name: '', ins: [], outs: [] };
    const side = (label: string, formals: string[], n: number) =>
      formals.map((formal, j) => {
        const field = textField(k === named ? d.callActual(n, j) : '');
        field.setAttribute('aria-label', `${label} ${formal}`);
        const row: [string, HTMLElement, HTMLElement] = [j === 0 ? label : '', element('label', { htmlFor: field.id }, formal), field];
        return { field, row };
      });
    const inside = side(text(DesignText.InputsLabel), proc.ins, 0);
    const outside = side(text(DesignText.OutputsLabel), proc.outs, 1);
    ins = inside.map((s) => s.field);
    outs = outside.map((s) => s.field);
    fields.splice(1, fields.length, ...ins, ...outs);
    params.replaceChildren(formGrid([...inside, ...outside].map((s) => s.row)));
  };
  choice.addEventListener('change', showParams);
  showParams();
  const chooser = element('div', { className: 'form-name' }, fieldLabel(text(DesignText.CallProcLabel), choice), choice);
  const note = element('p', { className: 'note' }, text(procedures.length === 0 ? DesignText.NoProceduresYet : DesignText.CallFormNote));
  return formDialog(text(DesignText.CallFormCaption), [chooser, params, note], fields, () =>
    d.setCall(
      choice.selectedIndex,
      ins.map((f) => f.value),
      outs.map((f) => f.value),
    ),
  );
}

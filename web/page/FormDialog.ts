// The forms of the design as HTML dialogs, as the window's: a block's text, a loop's form, a
// procedure's header, a call; each with the message of its check under its fields.
import { Fault } from './DesignCore';
import { element } from './Dialogs';
import { messageLines } from './EventLine';

let fieldCount = 0;

// A unique id for an element of a form.
export const formId = (what: string): string => `${what}-${++fieldCount}`;

// A line field of a form.
export function textField(value: string): HTMLInputElement {
  return element('input', { type: 'text', value, id: formId('form-field'), className: 'form-field', spellcheck: false });
}

// A bold label of a form for `field`.
export function fieldLabel(text: string, field?: HTMLElement): HTMLLabelElement {
  const label = element('label', {}, element('b', {}, text));
  if (field) label.htmlFor = field.id;
  return label;
}

// A form of the design as the window's: its fields above, the message of its check under them,
// "OK" and "Отмена". "OK" (or Enter in a field) gives the fields to `accept`; while it gives
// back a message, the message shows (with its "?" at the fault), the field it is about takes
// the focus and the form stays open. "Отмена" or Escape gives the form up. True when accepted.
// `fields` may change while the form is open (a call's fields follow the procedure chosen).
export function formDialog(caption: string, parts: HTMLElement[], fields: HTMLElement[], accept: () => Fault): Promise<boolean> {
  const back = document.activeElement as HTMLElement | null;
  const id = formId('form');
  const message = element('div', { className: 'form-message', id: `${id}-message` });
  message.setAttribute('role', 'alert');
  message.hidden = true;
  const ok = element('button', { type: 'button', className: 'ok' }, 'OK');
  const cancel = element('button', { type: 'button' }, 'Отмена');
  const dialog = element(
    'dialog',
    { className: 'window block-form' },
    element('h2', { id: `${id}-title` }, caption),
    ...parts,
    message,
    element('div', { className: 'buttons' }, ok, cancel),
  );
  dialog.setAttribute('aria-labelledby', `${id}-title`);
  document.body.append(dialog);
  return new Promise((resolve) => {
    const done = (accepted: boolean) => {
      dialog.close();
      dialog.remove();
      back?.focus();
      resolve(accepted);
    };
    const tryAccept = () => {
      const fault = accept();
      if (!fault.message) return done(true);
      message.replaceChildren(...messageLines(fault.message).map((l) => element('p', {}, l || '\u00a0')));
      message.hidden = false;
      const field = fields[fault.field] ?? fields[0];
      field?.setAttribute('aria-describedby', message.id);
      field?.focus();
    };
    ok.onclick = tryAccept;
    cancel.onclick = () => done(false);
    dialog.addEventListener('keydown', (ev) => {
      const target = ev.target as HTMLElement;
      if (ev.key !== 'Enter' || !(target instanceof HTMLInputElement || target instanceof HTMLSelectElement)) return;
      ev.preventDefault();
      tryAccept();
    });
    dialog.oncancel = (ev) => {
      ev.preventDefault();
      done(false);
    };
    dialog.showModal();
    fields[0]?.focus();
  });
}

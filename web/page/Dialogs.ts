// The modal windows the engine opens, as HTML dialogs: the value entry where the learner types
// the value (the test line's offered), the memory views of the variables and of a vector or a matrix, the procedures'
// parameter tables and the message boxes. Each waits for "OK" (Enter, or Esc) and gives the focus
// back to where it was.
import { ValueEntry } from './Core';
import { EventLine, messageLines } from './EventLine';

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  props: Partial<HTMLElementTagNameMap[K]> = {},
  ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
}

export { element };

// A grid with a header row; its cells are texts.
function grid(label: string, headers: string[], rows: string[][]): HTMLTableElement {
  const table = element('table', { className: 'grid' });
  table.setAttribute('aria-label', label);
  if (headers.length > 0) {
    const head = element('tr');
    headers.forEach((h) => head.append(element('th', { scope: 'col' }, h)));
    table.append(element('thead', {}, head));
  }
  const body = element('tbody');
  rows.forEach((cells) => {
    const tr = element('tr');
    cells.forEach((c, k) => tr.append(k === 0 && headers.length > 0 ? element('th', { scope: 'row' }, c) : element('td', {}, c)));
    body.append(tr);
  });
  table.append(body);
  return table;
}

const namedValue = (pair: string): string[] => {
  const at = pair.indexOf('=');
  return [pair.slice(0, at), pair.slice(at + 1)];
};

// A vector's or matrix's cells as the log gives them: rows split by " / ", cells by blanks.
export function tableCells(text: string): string[][] {
  return text.split(' / ').map((row) => row.trim().split(/\s+/));
}

// The window's content for an event that opens one, or null for an event that does not.
export function windowContent(e: EventLine): { title: string; kind: string; body: HTMLElement[] } | null {
  const [first = '', ...rest] = e.fields;
  switch (e.kind) {
    case 'message':
      return { title: '', kind: 'message', body: messageLines(first).map((l) => element('p', {}, l || '\u00a0')) };
    case 'vars': {
      // The integers, then the reals: "name=value" pairs between blanks.
      const groups = ['Целые', 'Вещественные'].map((label, k) => ({ label, pairs: (rest[k] ?? '').split(' ').filter(Boolean) }));
      const body = groups
        .filter((g) => g.pairs.length > 0)
        .flatMap((g) => [element('h3', {}, g.label), grid(g.label, ['Имя', 'Значение'], g.pairs.map(namedValue))]);
      return { title: first.trim(), kind: 'vars', body };
    }
    case 'table': {
      const [name = '', cells = ''] = rest;
      const rows = tableCells(cells);
      const cols = rows.reduce((n, r) => Math.max(n, r.length), 0);
      const headers = cols > 1 ? ['', ...Array.from({ length: cols }, (_, k) => String(k + 1))] : [];
      const numbered = rows.map((r, k) => [String(k + 1), ...r]);
      const g = grid(name, headers, numbered);
      return { title: first.trim(), kind: 'table', body: [element('p', { className: 'table-name' }, name), g] };
    }
    case 'params': {
      // The parameters between "; ", each as actual|formal|value.
      const rows = (rest[0] ?? '').split('; ').filter(Boolean).map((r) => r.split('|'));
      return { title: first.trim(), kind: 'params', body: [grid(first.trim(), ['Фактические', 'Формальные', 'Значения'], rows)] };
    }
    default:
      return null;
  }
}

// The value-entry form in which the learner types the value: the value the test line offers
// in the field, selected, to be confirmed or typed over; Enter in the field is "OK". After an
// index error the field is empty and disabled and "OK" only closes the form. Resolves with the
// text in the field.
export async function typeValue(entry: ValueEntry): Promise<string> {
  const label = element('label', {}, entry.label);
  const field = element('input', { type: 'text', value: entry.field, className: 'entry', disabled: !entry.enabled, autocomplete: 'off' });
  field.setAttribute('aria-label', entry.label || entry.caption.trim());
  field.spellcheck = false;
  await showWindow({ title: entry.caption.trim(), kind: 'input', body: [label, field], focus: entry.enabled ? field : undefined });
  return field.value;
}

// Shows the window and resolves when it is closed. The focus goes to `focus` (a field, whose
// Enter is "OK"), or to "OK".
export function showWindow(content: { title: string; kind: string; body: HTMLElement[]; focus?: HTMLInputElement }): Promise<void> {
  const back = document.activeElement as HTMLElement | null;
  const dialog = element('dialog', { className: `window ${content.kind}` });
  const titleId = `window-title-${Date.now()}`;
  if (content.title) {
    dialog.append(element('h2', { id: titleId }, content.title));
    dialog.setAttribute('aria-labelledby', titleId);
  } else {
    dialog.setAttribute('aria-label', content.body.map((b) => b.textContent).join(' '));
  }
  const panel = element('div', { className: 'panel' }, ...content.body);
  const ok = element('button', { type: 'button', className: 'ok' }, 'OK');
  dialog.append(panel, element('div', { className: 'buttons' }, ok));
  document.body.append(dialog);
  return new Promise((resolve) => {
    const close = () => {
      dialog.close();
      dialog.remove();
      back?.focus();
      resolve();
    };
    ok.addEventListener('click', close);
    dialog.addEventListener('cancel', (ev) => {
      ev.preventDefault();
      close();
    });
    const field = content.focus;
    field?.addEventListener('keydown', (ev) => {
      if (ev.key !== 'Enter') return;
      ev.preventDefault();
      close();
    });
    dialog.showModal();
    if (field) {
      field.focus();
      field.select();
    } else ok.focus();
  });
}

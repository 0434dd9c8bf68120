// The hints of the tool buttons as the desktop window shows them: the button's hint (its name,
// unless data-hint says more) and its key in brackets. A screen reader hears the key, and a hint
// that says more than the name as the button's description.
export function showHints(buttons: Iterable<HTMLButtonElement>): void {
  for (const b of buttons) {
    const hint = b.dataset.hint ?? b.getAttribute('aria-label') ?? b.textContent ?? '';
    const key = b.dataset.key;
    b.title = key ? `${hint}  (${key})` : hint;
    if (key) b.setAttribute('aria-keyshortcuts', key.replace('Ctrl', 'Control').replace(/^Esc$/, 'Escape'));
    if (b.dataset.hint) b.setAttribute('aria-description', b.title);
  }
}

// A menu of the page's menu bar, as the window's: its items in groups between separators, under
// the button that opened it. The arrows walk the items, Enter or a click chooses one, Escape, Tab
// or a click elsewhere closes the menu; the focus goes back to the button.
import { element } from './Dialogs';

export type MenuItem = { text: string; act: () => unknown; checked?: boolean; disabled?: boolean };

// Resolves once the menu is closed, after the item chosen (if any) has done its part.
export function popupMenu(anchor: HTMLElement, groups: MenuItem[][]): Promise<void> {
  const menu = element('div', { className: 'popup-menu' });
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', anchor.textContent?.trim() ?? '');
  const buttons: HTMLButtonElement[] = [];
  return new Promise((resolve) => {
    let open = true;
    const close = (then?: () => unknown) => {
      if (!open) return;
      open = false;
      menu.remove();
      anchor.setAttribute('aria-expanded', 'false');
      anchor.focus();
      Promise.resolve(then?.()).finally(resolve);
    };
    for (const group of groups.filter((g) => g.length > 0)) {
      if (menu.childElementCount > 0) menu.append(element('div', { className: 'separator', role: 'separator' }));
      for (const item of group) {
        const button = element('button', { type: 'button', disabled: item.disabled ?? false, tabIndex: -1 }, item.text);
        button.setAttribute('role', item.checked === undefined ? 'menuitem' : 'menuitemradio');
        if (item.checked !== undefined) button.setAttribute('aria-checked', String(item.checked));
        button.addEventListener('click', () => close(item.act));
        menu.append(button);
        buttons.push(button);
      }
    }
    menu.addEventListener('keydown', (ev) => {
      ev.stopPropagation(); // the page's keys are not the menu's
      const enabled = buttons.filter((b) => !b.disabled);
      const at = enabled.indexOf(document.activeElement as HTMLButtonElement);
      const moves: Record<string, number> = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: enabled.length - 1 };
      if (ev.key in moves) {
        ev.preventDefault();
        enabled[(moves[ev.key] + enabled.length) % enabled.length]?.focus();
      } else if (ev.key === 'Escape' || ev.key === 'Tab') {
        ev.preventDefault();
        close();
      }
    });
    menu.addEventListener('focusout', (ev) => {
      if (!menu.contains(ev.relatedTarget as Node | null)) close();
    });
    const box = anchor.getBoundingClientRect();
    menu.style.left = `${box.left + window.scrollX}px`;
    menu.style.top = `${box.bottom + window.scrollY}px`;
    document.body.append(menu);
    anchor.setAttribute('aria-expanded', 'true');
    (buttons.find((b) => b.getAttribute('aria-checked') === 'true') ?? buttons.find((b) => !b.disabled))?.focus();
  });
}

// What the page's tests in Chromium and in Firefox share, through what both drivers offer alike
// (goto, evaluate, $eval, $$eval, waitForFunction, focus, the keyboard): the page's file from
// the command line, opening it on its chooser, choosing an example, the window open, waiting
// until a command has shown its events, and the page's state, guidance, trace and sections.
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// The command line: the page's file, as a URL, and the folder for screenshots (none: no shots).
export function pageArguments() {
  const [pagePath, shotsDir] = process.argv.slice(2).map((p) => path.resolve(p));
  return { pageUrl: pathToFileURL(pagePath).href, shotsDir };
}

// Opens the page, which opens on its chooser.
export async function openPage(page, pageUrl) {
  await page.goto(pageUrl);
  await page.waitForSelector('#chooser[open]');
}

// The sections of the chooser, as its groups are labelled.
export const chooserSections = (page) => page.$$eval('#example-list optgroup', (gs) => gs.map((g) => g.label));

// Chooses the example titled `title` in the chooser with the keyboard and opens it; the
// chooser is opened first with " Выбор примера " when it is not open.
export async function chooseExample(page, title) {
  if (!(await page.$('#chooser[open]'))) {
    await page.focus('#choose');
    await page.keyboard.press('Enter');
  }
  await page.waitForSelector('#chooser[open]');
  const chosen = await page.$eval('#example-list', (list, t) => {
    const option = [...list.options].find((o) => o.text === t);
    if (!option) return false;
    list.value = option.value;
    list.dispatchEvent(new Event('input', { bubbles: true }));
    list.dispatchEvent(new Event('change', { bubbles: true }));
    return true;
  }, title);
  assert.ok(chosen, `the chooser has no example "${title}"`);
  await page.focus('#example-list');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.body.dataset.state === 'Opened');
}

// The window the page has open, as the dialog shows it: its kind, title and the texts of its
// grid's rows (or its paragraphs and field); null when none is open.
export function openWindow(page) {
  return page.evaluate(() => {
    const d = document.querySelector('dialog.window[open]');
    if (!d) return null;
    const rows = [...d.querySelectorAll('tr')].map((tr) => [...tr.children].map((c) => c.textContent));
    const field = d.querySelector('input');
    return {
      kind: [...d.classList].find((c) => c !== 'window'),
      title: d.querySelector('h2')?.textContent ?? '',
      label: d.querySelector('label')?.textContent ?? '',
      rows,
      text: d.querySelector('.panel')?.textContent ?? '',
      value: field ? field.value : null,
    };
  });
}

// Waits until the command pressed has shown its events: a window is open or the page is idle.
export async function settled(page) {
  await page.waitForFunction(() => document.querySelector('dialog.window[open]') || !document.body.dataset.busy);
}

export const pageState = (page) => page.evaluate(() => document.body.dataset.state);
export const guidance = (page) => page.$eval('#guidance', (g) => g.textContent);
export const traceTexts = (page) => page.$$eval('#trace-lines li', (items) => items.map((i) => i.textContent));

// Runs the scheme's test lines on from where the run stands to the last one's end: F5 within a
// line, F9 between lines, Enter for every window. Returns the windows in the order they opened.
export async function runTestLinesToTheEnd(page) {
  const windows = [];
  for (let presses = 0; presses < 400; presses++) {
    const state = await pageState(page);
    const open = await openWindow(page);
    if (open) {
      windows.push(open);
      await page.keyboard.press('Enter');
    } else if (state === 'Running') await page.keyboard.press('F5');
    else if (state === 'BetweenTests') await page.keyboard.press('F9');
    else break;
    await settled(page);
  }
  return windows;
}

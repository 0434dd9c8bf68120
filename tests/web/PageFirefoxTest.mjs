// The page in Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver BiDi: the
// same file, opened from disk with no request beyond it, used with the keyboard as in Chromium.
// The chooser by section; a worked example stepped to its end with every window answered, a
// value typed in the value-entry form, the trace and the guidance written, the end green.
//
//   node tests/web/PageFirefoxTest.mjs build-web/schemes.html [SHOTS_DIR]
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import puppeteer from '../../web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js';

const [pagePath, shotsDir] = process.argv.slice(2).map((p) => path.resolve(p));
const pageUrl = pathToFileURL(pagePath).href;
const requested = [];
let browser;
let page;

const state = () => page.evaluate(() => document.body.dataset.state);
const openWindow = () =>
  page.evaluate(() => {
    const d = document.querySelector('dialog.window[open]');
    if (!d) return null;
    const field = d.querySelector('input');
    return {
      kind: [...d.classList].find((c) => c !== 'window'),
      label: d.querySelector('label')?.textContent ?? '',
      value: field ? field.value : null,
      rows: [...d.querySelectorAll('tr')].map((tr) => [...tr.children].map((c) => c.textContent)),
    };
  });
const settled = () => page.waitForFunction(() => document.querySelector('dialog.window[open]') || !document.body.dataset.busy);

before(async () => {
  browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 960 });
  page.on('pageerror', (e) => assert.fail(`the page failed: ${e.message}`));
  page.on('request', (r) => r.url() !== pageUrl && !r.url().startsWith('data:') && requested.push(r.url()));
  await page.goto(pageUrl);
  await page.waitForSelector('#chooser[open]');
});

after(async () => {
  await browser?.close();
});

describe('the page in Firefox', () => {
  test('opens on the chooser of the course by section, asking for nothing beyond its file', async () => {
    const groups = await page.$$eval('#example-list optgroup', (gs) => gs.map((g) => g.label));
    assert.equal(groups.length, 7);
    assert.match(groups[0], /^Раздел 1\. /);
    assert.deepEqual(requested, []);
  });

  test('a linear example stepped to its end: a typed value taken, every window answered, the end green', async () => {
    const value = await page.$eval('#example-list', (list) => [...list.options].find((o) => o.text === 'Сумма и произведение двух чисел')?.value);
    await page.select('#example-list', value);
    await page.focus('#example-list');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.state === 'Opened');
    await page.focus('#start');
    await page.keyboard.press('Enter');
    await settled();
    let typed = false;
    const memoryViews = [];
    for (let presses = 0; presses < 200; presses++) {
      const open = await openWindow();
      if (open?.rows.length) memoryViews.push(open.rows.slice(1));
      if (open?.kind === 'input' && !typed) {
        assert.deepEqual([open.label, open.value], ['Введите значение переменной A:', '5']);
        await page.keyboard.type('21'); // the value offered stands selected: typing replaces it
        typed = true;
      }
      const now = await state();
      if (!open && now === 'Ready' && typed) break;
      await page.keyboard.press(open ? 'Enter' : now === 'Running' ? 'F8' : 'F9');
      await settled();
    }
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web-firefox-end.png') });
    // The first test line runs on the value typed, the second on its own.
    const shown = memoryViews.map((rows) => JSON.stringify(rows));
    const typedRun = shown.indexOf(JSON.stringify([['A', '21'], ['B', '13'], ['S', '34'], ['P', '273']]));
    const ownRun = shown.indexOf(JSON.stringify([['A', '-4'], ['B', '7'], ['S', '3'], ['P', '-28']]));
    assert.ok(typedRun >= 0 && ownRun > typedRun, shown.join('\n'));
    const trace = await page.$$eval('#trace-lines li', (items) => items.map((i) => i.textContent));
    assert.deepEqual(trace.slice(0, 4), ['A = -4', 'B = 7', 'S = 3', 'P = -28']);
    assert.match(await page.$eval('#guidance', (g) => g.textContent), /завершена/);
    assert.match(await page.$eval('#scheme', (c) => c.getAttribute('aria-label')), /исполняется блок/);
  });
});

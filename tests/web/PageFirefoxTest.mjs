// The page in Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver BiDi: the
// same file, opened from disk with no request beyond it, used with the keyboard as in Chromium.
// The chooser by section; a worked example stepped to its end with every window answered, a
// value typed in the value-entry form, the trace and the guidance written, the end green.
//
//   node tests/web/PageFirefoxTest.mjs build-web/schemes.html [SHOTS_DIR]
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import puppeteer from '../../web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js';
import { chooseExample, chooserSections, guidance, openPage, openWindow, pageArguments, pageState, settled, traceTexts } from './PageDriving.mjs';

const { pageUrl, shotsDir } = pageArguments();
const requested = [];
let browser;
let page;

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
  await openPage(page, pageUrl);
});

after(async () => {
  await browser?.close();
});

describe('the page in Firefox', () => {
  test('opens on the chooser of the course by section, asking for nothing beyond its file', async () => {
    const groups = await chooserSections(page);
    assert.equal(groups.length, 7);
    assert.match(groups[0], /^Раздел 1\. /);
    assert.deepEqual(requested, []);
  });

  test('a linear example stepped to its end: a typed value taken, every window answered, the end green', async () => {
    await chooseExample(page, 'Сумма и произведение двух чисел');
    await page.focus('#start');
    await page.keyboard.press('Enter');
    await settled(page);
    let typed = false;
    const memoryViews = [];
    for (let presses = 0; presses < 200; presses++) {
      const open = await openWindow(page);
      if (open?.rows.length) memoryViews.push(open.rows.slice(1));
      if (open?.kind === 'input' && !typed) {
        assert.deepEqual([open.label, open.value], ['Введите значение переменной A:', '5']);
        await page.keyboard.type('21'); // the value offered stands selected: typing replaces it
        typed = true;
      }
      const now = await pageState(page);
      if (!open && now === 'Ready' && typed) break;
      await page.keyboard.press(open ? 'Enter' : now === 'Running' ? 'F8' : 'F9');
      await settled(page);
    }
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, 'web-firefox-end.png') });
    // The first test line runs on the value typed, the second on its own.
    const shown = memoryViews.map((rows) => JSON.stringify(rows));
    const typedRun = shown.indexOf(JSON.stringify([['A', '21'], ['B', '13'], ['S', '34'], ['P', '273']]));
    const ownRun = shown.indexOf(JSON.stringify([['A', '-4'], ['B', '7'], ['S', '3'], ['P', '-28']]));
    assert.ok(typedRun >= 0 && ownRun > typedRun, shown.join('\n'));
    const trace = await traceTexts(page);
    assert.deepEqual(trace.slice(0, 4), ['A = -4', 'B = 7', 'S = 3', 'P = -28']);
    assert.match(await guidance(page), /завершена/);
    assert.match(await page.$eval('#scheme', (c) => c.getAttribute('aria-label')), /исполняется блок/);
  });
});

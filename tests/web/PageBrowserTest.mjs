// The page in a real browser: Debian's Chromium, headless, driven by playwright-core. The page
// is opened from its file with every other request refused, and used with the keyboard alone:
// a course example chosen by section, started and stepped to its end with every window it opens
// answered, the current block green on the scheme's canvas at every step; the memory views of a
// matrix and a vector and a procedure's parameter table as the windows show them; a learner's
// scheme opened from its file, its "Контрольный тест" reported as the runner reports it
// (SCHEMERUN, build/schemerun by default), and kept in the browser's storage over a reload.
//
//   node tests/web/PageBrowserTest.mjs build-web/schemes.html [SHOTS_DIR]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { spawnSync } from 'node:child_process';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from '../../web/node_modules/playwright-core/index.mjs';

const [pagePath, shotsDir] = process.argv.slice(2).map((p) => path.resolve(p));
const pageUrl = pathToFileURL(pagePath).href;
const Lime = [0, 255, 0];
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const schemerun = path.resolve(process.env.SCHEMERUN ?? path.join(root, 'build', 'schemerun'));

let context;
let page;
let refused = [];
let profile;
const madeDirs = [];

// Every window the page opens, as the dialog shows it: its kind, title and the texts of its
// grid's rows (or its paragraphs and field).
async function openWindow() {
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
      text: d.querySelector('.panel').textContent,
      value: field ? field.value : null,
    };
  });
}

const pageState = () => page.evaluate(() => document.body.dataset.state);

// Waits until the command pressed has shown its events: a window is open or the page is idle.
async function settled() {
  await page.waitForFunction(() => document.querySelector('dialog.window[open]') || !document.body.dataset.busy);
}

// The places of the lime pixels of the scheme's canvas in logical pixels: their bounding box.
async function limeBox() {
  return page.evaluate((lime) => {
    const canvas = document.getElementById('scheme');
    const ratio = canvas.width / canvas.clientWidth;
    const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let box = null;
    for (let y = 0; y < height; y++)
      for (let x = 0; x < width; x++) {
        const k = 4 * (y * width + x);
        if (data[k] !== lime[0] || data[k + 1] !== lime[1] || data[k + 2] !== lime[2]) continue;
        box ??= { left: x, top: y, right: x, bottom: y };
        box.left = Math.min(box.left, x);
        box.right = Math.max(box.right, x);
        box.top = Math.min(box.top, y);
        box.bottom = Math.max(box.bottom, y);
      }
    return box && Object.fromEntries(Object.entries(box).map(([k, v]) => [k, v / ratio]));
  }, Lime);
}

// The block the page names as current, from the canvas's accessible name.
async function namedBlock() {
  const label = await page.getAttribute('#scheme', 'aria-label');
  const m = /блок (\d+), (\d+)/.exec(label);
  return m ? { row: Number(m[1]), col: Number(m[2]) } : null;
}

// The lime pixels lie inside the current block's tile, and there are some.
async function checkCurrentBlockGreen() {
  const block = await namedBlock();
  if (!block) return;
  const box = await limeBox();
  assert.ok(box, `no green on the scheme for block ${block.row}, ${block.col}`);
  const left = 180 * (block.col - 1) + 1;
  const top = 70 * (block.row - 1) + 1;
  assert.ok(box.left >= left && box.right < left + 180 && box.top >= top && box.bottom < top + 70,
    `the green ${JSON.stringify(box)} is outside block ${block.row}, ${block.col}`);
}

// Chooses the example titled `title` in the chooser with the keyboard and opens it.
async function chooseExample(title) {
  if (!(await page.$('#chooser[open]'))) {
    await page.focus('#choose');
    await page.keyboard.press('Enter');
  }
  await page.waitForSelector('#chooser[open]');
  const value = await page.$eval('#example-list', (list, t) => [...list.options].find((o) => o.text === t)?.value, title);
  assert.ok(value !== undefined, `the chooser has no example "${title}"`);
  await page.selectOption('#example-list', value);
  await page.focus('#example-list');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.body.dataset.state === 'Opened');
}

// Starts the example open and runs every test line to its end, a block at a time (F8) or to
// the end (F5), answering every window with Enter: the windows in order, and the current block
// checked green after every step.
async function runToItsEnd({ key = 'F8' } = {}) {
  const windows = [];
  await page.focus('#start');
  await page.keyboard.press('Enter');
  await settled();
  for (let presses = 0; presses < 5000; presses++) {
    const open = await openWindow();
    if (open) {
      // A window of a run to the end too shows its block green behind it.
      await checkCurrentBlockGreen();
      const spoken = await page.$$eval('#block-list [aria-current]', (items) => items.map((i) => i.textContent));
      windows.push({ ...open, block: await namedBlock(), spoken });
      await page.keyboard.press('Enter');
      await settled();
      continue;
    }
    const state = await pageState();
    if (state === 'Running') {
      await checkCurrentBlockGreen();
      await page.keyboard.press(key);
    } else if (state === 'Ready' && windows.length > 0 && (await guidance()).includes('завершена')) {
      return windows;
    } else if (state === 'Ready' || state === 'BetweenTests') {
      await page.keyboard.press('F9');
    } else {
      assert.fail(`the page is ${state}`);
    }
    await settled();
  }
  assert.fail('the run did not end');
}

const guidance = () => page.textContent('#guidance');
const traceTexts = () => page.$$eval('#trace-lines li', (items) => items.map((i) => i.textContent));

async function shot(name) {
  if (shotsDir) await page.screenshot({ path: path.join(shotsDir, `web-${name}.png`) });
}

before(async () => {
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'page-chromium-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1280, height: 960 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--disable-sync'],
  });
  // The page needs nothing but its own file.
  await context.route('**/*', (route) => {
    if (route.request().url() === pageUrl) return route.continue();
    refused.push(route.request().url());
    return route.abort();
  });
  page = await context.newPage();
  page.on('pageerror', (e) => assert.fail(`the page failed: ${e.message}`));
  await page.goto(pageUrl);
  await page.waitForSelector('#chooser[open]');
});

after(async () => {
  await context?.close();
  for (const dir of [profile, ...madeDirs]) fs.rmSync(dir, { recursive: true, force: true });
});

describe('the page from its file, offline', () => {
  test('asks for nothing beyond its file and opens on the chooser of the course by section', async () => {
    await shot('chooser');
    assert.deepEqual(refused, []);
    const groups = await page.$$eval('#example-list optgroup', (gs) => gs.map((g) => g.label));
    assert.equal(groups.length, 7);
    assert.match(groups[0], /^Раздел 1\. /);
    assert.match(groups[6], /^Раздел 7\. /);
  });

  test('a linear example stepped to its end with the keyboard: every window answered, the current block green, the trace and guidance written', async () => {
    await chooseExample('Сумма и произведение двух чисел');
    assert.match(await page.textContent('#problem'), /Найти\s+их\s+сумму/);
    const windows = await runToItsEnd();
    // Both test lines: each enters its values as the test line offers them and shows the memory.
    const entries = windows.filter((w) => w.kind === 'input').map((w) => [w.label, w.value]);
    assert.deepEqual(entries, [
      ['Введите значение переменной A:', '5'], ['Введите значение переменной B:', '13'],
      ['Введите значение переменной A:', '-4'], ['Введите значение переменной B:', '7'],
    ]);
    // A screen reader hears which block is current by its kind and content.
    assert.deepEqual([...new Set(windows.filter((w) => w.kind === 'input').flatMap((w) => w.spoken))], ['Ввод данных: A, B']);
    const shown = windows.filter((w) => w.kind === 'vars').at(-1);
    assert.deepEqual(shown.rows.slice(1), [['A', '-4'], ['B', '7'], ['S', '3'], ['P', '-28']]);
    // The trace is the last run's: each run starts on an empty one.
    assert.deepEqual(await traceTexts(), ['A = -4', 'B = 7', 'S = 3', 'P = -28', 'S = 3', 'P = -28']);
    assert.match(await guidance(), /Демонстрация завершена/);
    await checkCurrentBlockGreen();
    await shot('linear-end');
  });

  test('the memory views of a matrix and a vector show their elements', async () => {
    await chooseExample('Главная диагональ матрицы');
    const windows = await runToItsEnd({ key: 'F5' });
    const tables = windows.filter((w) => w.kind === 'table');
    const matrix = tables.find((w) => /матрица\s+M/.test(w.text) && /Ввод/.test(w.title));
    assert.ok(matrix, 'no view of the matrix entered');
    assert.deepEqual(matrix.block, { row: 4, col: 1 }, 'the matrix is entered by the fourth block');
    assert.deepEqual(matrix.rows, [['', '1', '2', '3'], ['1', '2', '7', '1'], ['2', '4', '5', '9'], ['3', '8', '3', '6']]);
    const vector = tables.find((w) => /вектор\s+D/.test(w.text) && /Вывод/.test(w.title));
    assert.ok(vector, 'no view of the vector shown');
    assert.deepEqual(vector.rows, [['1', '2'], ['2', '5'], ['3', '6']]);
  });

  test("a procedure's parameter tables show the actual and formal parameters with their values", async () => {
    await chooseExample('Процедура суммирования вектора');
    const windows = await runToItsEnd(); // a run to the end opens no parameter table
    await shot('params');
    const params = windows.filter((w) => w.kind === 'params');
    assert.ok(params.length >= 2, `no parameter tables among ${windows.map((w) => w.kind)}`);
    for (const p of params) assert.deepEqual(p.rows[0], ['Фактические', 'Формальные', 'Значения']);
    const output = params.find((p) => /Выходные/.test(p.title));
    assert.ok(output.rows.some((r) => r[2] === '11'), 'the output parameter is not 11');
    // Back in the main scheme, its trace is shown again, none of the procedure's.
    const procedureBack = await page.evaluate(() => {
      const canvas = document.getElementById('trace');
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      for (let k = 0; k < data.length; k += 4) if (data[k] === 0xe0 && data[k + 1] === 0xf0 && data[k + 2] === 0xff) return true;
      return false;
    });
    assert.equal(procedureBack, false, "the procedure's trace is left on the main scheme's");
  });
});

// A learner's task file of the runner's tests (UTF-8 text with LF line ends) as the programs
// save it, Windows-1251 with CR LF, in a fresh folder: its path.
function programTaskFile(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'page-control-'));
  madeDirs.push(dir);
  const text = fs.readFileSync(path.join(root, 'tests', 'programs', 'control', `${name}.task`), 'utf8');
  const r = spawnSync('iconv', ['-f', 'UTF-8', '-t', 'WINDOWS-1251'], { input: text.replace(/\n/g, '\r\n') });
  assert.equal(r.status, 0, `iconv failed: ${r.stderr}`);
  const file = path.join(dir, `${name}.task`);
  fs.writeFileSync(file, r.stdout);
  return file;
}

// The report of `schemerun --control` for a task file against a course example, in the file's
// folder, without the runner's heading line (the file's name), and whether every line passed.
function runnerReport(task, example) {
  const r = spawnSync(schemerun, ['--control', path.basename(task), path.join(root, 'course', example)], { cwd: path.dirname(task) });
  assert.ok(r.status === 0 || r.status === 4, `schemerun --control failed (${r.status}): ${r.stderr}`);
  return { report: r.stdout.toString().split('\n').slice(1).join('\n'), passed: r.status === 0 };
}

// Presses "Контрольный тест" with the keyboard: the report its window shows, closed again.
async function controlReport(shotName) {
  await page.focus('#control-test');
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog.window.control[open]');
  const report = await page.textContent('dialog.window.control[open] pre');
  if (shotName) await shot(shotName);
  await page.keyboard.press('Enter');
  await settled();
  return report;
}

describe("the learner's scheme", () => {
  const sumToN = { title: 'Сумма чисел от 1 до N', file: '3-while/1-sum-to-n.example' };
  // A scheme that passes, and wrong ones that fail on different test lines with their departures.
  const cases = ['right-sum', 'wrong-operator', 'off-by-one', 'loop-never-ends'];

  for (const name of cases) {
    test(`${name}.task opened from its file: the control test reports as the runner`, async () => {
      const task = programTaskFile(name);
      await chooseExample(sumToN.title);
      await page.setInputFiles('#scheme-file', task);
      await page.waitForFunction(() => !document.getElementById('control-test').disabled);
      const expected = runnerReport(task, sumToN.file);
      assert.equal(await controlReport(), expected.report);
    });
  }

  test('is kept in the browser and offered again after the page is opened anew', async () => {
    const task = programTaskFile('wrong-operator');
    await chooseExample(sumToN.title);
    await page.setInputFiles('#scheme-file', task);
    await page.reload();
    await page.waitForSelector('#chooser[open]');
    await chooseExample(sumToN.title);
    assert.equal(await page.isDisabled('#control-test'), false);
    assert.equal(await controlReport('control-report'), runnerReport(task, sumToN.file).report);
  });
});

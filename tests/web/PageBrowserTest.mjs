// The page in a real browser: Debian's Chromium, headless, driven by playwright-core. The page
// is opened from its file with every other request refused, and used with the keyboard alone:
// a course example chosen by section, started and stepped to its end with every window it opens
// answered, the current block green on the scheme's canvas at every step; a value typed in the
// value-entry form, refused by the engine and typed again; a loop stepped and run to its end,
// and a long run to the end that keeps the page alive until Esc aborts it; the memory views of a
// matrix and a vector and a procedure's parameter table as the windows show them; a learner's
// scheme opened from its file, its "Контрольный тест" reported as the runner reports it
// (SCHEMERUN, build/schemerun by default), and kept in the browser's storage over a reload; and
// a learner's scheme built in the page with the keyboard, through the palette and the text
// dialog, checked against the runner's report of the file it saves, right and with one wrong
// condition, kept, offered again and debugged; a procedure built from " Процедуры " with its
// header's form and called through the call's form, saved byte for byte as the window saves it,
// passing the control test and debugged, taken out and undone; " Свои данные ", "Новая схема"
// and "Сохранить схему как..."; a scheme an earlier page kept under its single key taken over;
// and the scheme's picture against the desktop window's (DESKTOP_PICTURE, build/desktop_picture
// by default).
//
//   node tests/web/PageBrowserTest.mjs build-web/schemes.html [SHOTS_DIR]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from '../../web/node_modules/playwright-core/index.mjs';
import { chooseExample, chooserSections, guidance, openPage, openWindow, pageArguments, pageState, runTestLinesToTheEnd, settled, traceTexts } from './PageDriving.mjs';

const { pageUrl, shotsDir } = pageArguments();
const Lime = [0, 255, 0];
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const schemerun = path.resolve(process.env.SCHEMERUN ?? path.join(root, 'build', 'schemerun'));

let context;
let page;
let refused = [];
let profile;
const madeDirs = [];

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

// Starts the example open and runs every test line to its end, a block at a time (F8) or to
// the end (F5), answering every window with Enter: the windows in order, and the current block
// checked green after every step.
async function runToItsEnd({ key = 'F8' } = {}) {
  const windows = [];
  await page.focus('#start');
  await page.keyboard.press('Enter');
  await settled(page);
  for (let presses = 0; presses < 5000; presses++) {
    const open = await openWindow(page);
    if (open) {
      // A window of a run to the end too shows its block green behind it.
      await checkCurrentBlockGreen();
      const spoken = await page.$$eval('#block-list [aria-current]', (items) => items.map((i) => i.textContent));
      windows.push({ ...open, block: await namedBlock(), spoken });
      await page.keyboard.press('Enter');
      await settled(page);
      continue;
    }
    const state = await pageState(page);
    if (state === 'Running') {
      await checkCurrentBlockGreen();
      await page.keyboard.press(key);
    } else if (state === 'Ready' && windows.length > 0 && (await guidance(page)).includes('завершена')) {
      return windows;
    } else if (state === 'Ready' || state === 'BetweenTests') {
      await page.keyboard.press('F9');
    } else {
      assert.fail(`the page is ${state}`);
    }
    await settled(page);
  }
  assert.fail('the run did not end');
}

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
  await openPage(page, pageUrl);
});

after(async () => {
  await context?.close();
  for (const dir of [profile, ...madeDirs]) fs.rmSync(dir, { recursive: true, force: true });
});

describe('the page from its file, offline', () => {
  test('asks for nothing beyond its file and opens on the chooser of the course by section', async () => {
    await shot('chooser');
    assert.deepEqual(refused, []);
    const groups = await chooserSections(page);
    assert.equal(groups.length, 7);
    assert.match(groups[0], /^Раздел 1\. /);
    assert.match(groups[6], /^Раздел 7\. /);
  });

  test('a linear example stepped to its end with the keyboard: every window answered, the current block green, the trace and guidance written', async () => {
    await chooseExample(page, 'Сумма и произведение двух чисел');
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
    assert.deepEqual(await traceTexts(page), ['A = -4', 'B = 7', 'S = 3', 'P = -28', 'S = 3', 'P = -28']);
    assert.match(await guidance(page), /Демонстрация завершена/);
    await checkCurrentBlockGreen();
    await shot('linear-end');
  });

  test('a value typed in the value-entry form: a wrong one shows the engine\'s message and the form again, a right one goes on', async () => {
    await chooseExample(page, 'Сумма и произведение двух чисел');
    await page.focus('#start');
    await page.keyboard.press('Enter');
    await settled(page);
    await page.keyboard.press('F9');
    await settled(page);
    for (let presses = 0; presses < 20 && (await openWindow(page))?.kind !== 'input'; presses++) {
      await page.keyboard.press((await openWindow(page)) ? 'Enter' : 'F8');
      await settled(page);
    }
    // The value offered stands selected in the field, which has the focus: typing replaces it.
    const offered = await openWindow(page);
    assert.deepEqual([offered.title, offered.label, offered.value], ['Ввод данных', 'Введите значение переменной A:', '5']);
    assert.equal(await page.evaluate(() => document.activeElement.classList.contains('entry')), true);
    // A run key while the window waits is kept from the browser, whose F5 would reload the page.
    const f5Left = await page.evaluate(() =>
      document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'F5', bubbles: true, cancelable: true })));
    assert.equal(f5Left, false);
    assert.deepEqual((await openWindow(page))?.label, 'Введите значение переменной A:');
    await shot('run-entry');
    await page.keyboard.type('2,5');
    await page.keyboard.press('Enter');
    await settled(page);
    const refusal = await openWindow(page);
    assert.equal(refusal.kind, 'message');
    assert.match(refusal.text, /^Ошибка ввода в позиции: +2$/);
    await shot('run-entry-refused');
    await page.keyboard.press('Enter');
    await settled(page);
    const again = await openWindow(page);
    assert.deepEqual([again.kind, again.label, again.value], ['input', 'Введите значение переменной A:', '2,5']);
    await page.keyboard.type('21');
    await page.keyboard.press('Enter');
    await settled(page);
    const next = await openWindow(page);
    assert.deepEqual([next.label, next.value], ['Введите значение переменной B:', '13']);
    await page.keyboard.press('Enter');
    await settled(page);
    // On to the end: the sum and product of what was typed.
    for (let presses = 0; presses < 20 && !(await openWindow(page))?.rows.some((r) => r[0] === 'P'); presses++) {
      await page.keyboard.press((await openWindow(page)) ? 'Enter' : 'F5');
      await settled(page);
    }
    const shown = await openWindow(page);
    assert.deepEqual(shown.rows.slice(1), [['A', '21'], ['B', '13'], ['S', '34'], ['P', '273']]);
    await page.keyboard.press('Enter');
    await settled(page);
    assert.ok((await traceTexts(page)).includes('A = 21'));
  });

  test('a loop stepped, then run to its end: the end shows the last windows and guidance, the green block where it stopped', async () => {
    await chooseExample(page, 'Произведение чисел от 1 до N');
    await page.focus('#start');
    await page.keyboard.press('Enter');
    await settled(page);
    await page.keyboard.press('F9');
    await settled(page);
    for (let presses = 0; presses < 16; presses++) {
      await page.keyboard.press((await openWindow(page)) ? 'Enter' : 'F8');
      await settled(page);
    }
    if (await openWindow(page)) {
      await page.keyboard.press('Enter');
      await settled(page);
    }
    assert.equal(await pageState(page), 'Running');
    await checkCurrentBlockGreen();
    await shot('run-loop');
    const windows = [];
    await page.keyboard.press('F5');
    await settled(page);
    for (let open = await openWindow(page); open; open = await openWindow(page)) {
      await checkCurrentBlockGreen();
      windows.push(open);
      await page.keyboard.press('Enter');
      await settled(page);
    }
    assert.ok(windows.some((w) => w.kind === 'vars' && /Выходные/.test(w.title)), `no output view among ${windows.map((w) => w.title)}`);
    assert.match(await guidance(page), /Исполнение алгоритма завершено/);
    await shot('run-loop-end');
  });

  test('a long run to the end leaves the page alive: the block executed shown green as it goes, Esc aborts it', async () => {
    // A scheme of a loop that never ends, opened through the page's core, as no example of the
    // course runs long enough.
    const text = '#LastBlRow = 5\n#LastBlCol = 1\n1\\ \\ 0\\ 0\\\\\n7\\ Цел  I;  Вещ  ;\\ 0\\ 0\\\\\n' +
      '15\\ 1;L;1 = 1\\ 0\\ 1\\\\\n16\\ 1;L;\\ 0\\ 1\\\\\n2\\ \\ 0\\ 0\\\\\n!\n';
    const loopBytes = spawnSync('iconv', ['-f', 'UTF-8', '-t', 'WINDOWS-1251'], { input: text.replace(/\n/g, '\r\n') }).stdout;
    const opened = await page.evaluate(async (bytes) => {
      const page = window.schemePage;
      const m = page.core.m;
      const put = (data) => {
        const p = m._malloc(data.length + 1);
        m.HEAPU8.set(data, p);
        m.HEAPU8[p + data.length] = 0;
        return p;
      };
      const state = m._scheme_open_task_file(put(new TextEncoder().encode('loop.task')), put(Uint8Array.from(bytes)), bytes.length, put(new Uint8Array(0)), 0);
      m._scheme_start();
      page.core.pending = [];
      await page.command(page.core.run);
      return state;
    }, [...loopBytes]);
    assert.equal(opened, 1);
    assert.equal(await pageState(page), 'Running');
    await page.keyboard.press('F5');
    // The memory view of the declarations opens first, the run waiting behind it.
    await page.waitForSelector('dialog.window.vars[open]');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    assert.equal(await openWindow(page), null);
    const during = await page.evaluate(() => ({
      busy: document.body.dataset.busy,
      abort: document.getElementById('abort').disabled,
      step: document.getElementById('step').disabled,
    }));
    assert.deepEqual(during, { busy: '1', abort: false, step: true });
    await checkCurrentBlockGreen();
    assert.ok(await limeBox(), 'no block green during the run');
    await shot('run-long');
    await page.keyboard.press('Escape');
    await settled(page);
    assert.equal(await pageState(page), 'Ready');
    assert.match(await guidance(page), /Исполнение алгоритма прервано/);
  });

  test('the memory views of a matrix and a vector show their elements', async () => {
    await chooseExample(page, 'Главная диагональ матрицы');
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
    await chooseExample(page, 'Процедура суммирования вектора');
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

// The scheme panel of the desktop window (DESKTOP_PICTURE, build/desktop_picture by default)
// against the page's canvas, for one course example before its run, at one pixel to a pixel.
// The two are drawn by the same code with the same fonts, and their fills, boxes, straight
// lines and arrows are equal pixel for pixel. Two things are each rasterizer's own: the glyphs
// (Qt's font engine against Chromium's, each with its own hinting and smoothing), and the
// stair steps of a slanted edge (a fork's diamond, a parallelogram, a rounded end), which each
// rounds to pixels its own way; a glyph's hinting may put its middle bar two pixels apart. So
// every pixel that differs must lie on the ink of both pictures or at most two pixels beside
// it: a shape or a text missing, moved or drawn in another colour on either side would leave
// differing pixels away from the other's ink.
async function comparedWithDesktop(exampleFile) {
  const program = path.resolve(process.env.DESKTOP_PICTURE ?? path.join(root, 'build', 'desktop_picture'));
  const png = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'desktop-picture-')), 'scheme.png');
  madeDirs.push(path.dirname(png));
  const made = spawnSync(program, [path.join(root, 'course', exampleFile), png], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    encoding: 'utf8',
  });
  assert.equal(made.status, 0, `${program}: ${made.stderr}`);
  const desktopUrl = 'data:image/png;base64,' + fs.readFileSync(png).toString('base64');
  return page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.getElementById('scheme');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const copy = document.createElement('canvas');
    copy.width = image.width;
    copy.height = image.height;
    copy.getContext('2d').drawImage(image, 0, 0);
    const desktop = copy.getContext('2d').getImageData(0, 0, image.width, image.height);
    const { width, height } = shown;
    const result = { page: [width, height], desktop: [image.width, image.height], differing: 0, apart: [] };
    if (width !== image.width || height !== image.height) return result;
    // Ink: neither the background, nor a block's white, nor the current block's green.
    const plain = new Set([0xe0e0e0, 0xffffff, 0x00ff00]);
    const ink = (data, k) => !plain.has((data[k] << 16) | (data[k + 1] << 8) | data[k + 2]);
    const inkNear = (data, x, y) => {
      for (let dy = -2; dy <= 2; dy++)
        for (let dx = -2; dx <= 2; dx++) {
          const [nx, ny] = [x + dx, y + dy];
          if (nx >= 0 && ny >= 0 && nx < width && ny < height && ink(data, 4 * (ny * width + nx))) return true;
        }
      return false;
    };
    for (let y = 0; y < height; y++)
      for (let x = 0; x < width; x++) {
        const k = 4 * (y * width + x);
        if (shown.data[k] === desktop.data[k] && shown.data[k + 1] === desktop.data[k + 1] && shown.data[k + 2] === desktop.data[k + 2]) continue;
        result.differing++;
        if (!(inkNear(shown.data, x, y) && inkNear(desktop.data, x, y)) && result.apart.length < 10) result.apart.push([x, y]);
      }
    return result;
  }, desktopUrl);
}

describe('the scheme as the desktop window draws it', () => {
  test('a course example with forks: the same picture, differing only on the glyphs and slanted edges', async () => {
    await chooseExample(page, 'Наибольшее из трёх величин: два ветвления подряд');
    await shot('scheme-compared');
    const compared = await comparedWithDesktop('2-branching/4-largest-of-three-sequential.example');
    assert.deepEqual(compared.page, compared.desktop);
    assert.deepEqual(compared.apart, [], `pixels differing away from the ink: ${JSON.stringify(compared.apart)}`);
    // The differing pixels are a small share of the picture: the texts' and edges' only.
    assert.ok(compared.differing < (compared.page[0] * compared.page[1]) / 20, `${compared.differing} pixels differ`);
  });
});

// Presses "Контрольный тест" with the keyboard, on the button or with its key from wherever the
// focus is: the report its window shows, closed again.
async function controlReport(shotName, { key } = {}) {
  if (key) {
    await page.keyboard.press(key);
  } else {
    await page.focus('#control-test');
    await page.keyboard.press('Enter');
  }
  await page.waitForSelector('dialog.window.control[open]');
  const report = await page.textContent('dialog.window.control[open] pre');
  if (shotName) await shot(shotName);
  await page.keyboard.press('Enter');
  await settled(page);
  return report;
}

describe("the learner's scheme", () => {
  const sumToN = { title: 'Сумма чисел от 1 до N', file: '3-while/1-sum-to-n.example' };
  // A scheme that passes, and wrong ones that fail on different test lines with their departures.
  const cases = ['right-sum', 'wrong-operator', 'off-by-one', 'loop-never-ends'];

  for (const name of cases) {
    test(`${name}.task opened from its file: the control test reports as the runner`, async () => {
      const task = programTaskFile(name);
      await chooseExample(page, sumToN.title);
      await page.setInputFiles('#scheme-file', task);
      await page.waitForFunction(() => !document.getElementById('control-test').disabled);
      const expected = runnerReport(task, sumToN.file);
      assert.equal(await controlReport(), expected.report);
    });
  }

  test('the tool buttons\' hints are the desktop\'s, naming only keys the page answers; F2 gives "Контрольный тест"', async () => {
    const task = programTaskFile('right-sum');
    await chooseExample(page, sumToN.title);
    await page.setInputFiles('#scheme-file', task);
    await page.waitForFunction(() => !document.getElementById('control-test').disabled);
    // Every hint that names a key, with the key a screen reader hears. Ctrl+T, the window's key
    // of the control test, and Ctrl+1..8 of the palette are the browsers' own (a new tab, a tab
    // by number): the page names none of them.
    const keyed = await page.$$eval('button[title*="("]', (bs) => bs.map((b) => [b.id, b.title, b.getAttribute('aria-keyshortcuts')]));
    assert.deepEqual(keyed.sort(), [
      ['abort', 'Прервать исполнение  (Esc)', 'Escape'],
      ['control-test', 'Проверить свою схему на всех тестах примера  (F2)', 'F2'],
      ['edit-block', 'Редактировать блок  (Enter)', 'Enter'],
      ['redo', 'Вернуть  (Ctrl+Y)', 'Control+Y'],
      ['remove-block', 'Удалить блок  (Delete)', 'Delete'],
      ['run', 'Исполнить алгоритм  (F9)', 'F9'],
      ['step', 'Исполнить следующий блок  (F8)', 'F8'],
      ['to-end', 'Исполнить до конца  (F5)', 'F5'],
      ['undo', 'Отменить  (Ctrl+Z)', 'Control+Z'],
    ]);
    assert.equal(await page.getAttribute('#control-test', 'aria-description'), 'Проверить свою схему на всех тестах примера  (F2)');
    const palette = await page.$$eval('#palette button', (bs) => bs.map((b) => [b.title, b.getAttribute('aria-label'), b.getAttribute('aria-keyshortcuts')]));
    for (const [hint, name, key] of palette) assert.deepEqual([hint, key], [name, null]);
    await page.focus('#start');
    assert.equal(await controlReport(undefined, { key: 'F2' }), runnerReport(task, sumToN.file).report);
  });

  test('is kept in the browser and offered again after the page is opened anew', async () => {
    const task = programTaskFile('wrong-operator');
    await chooseExample(page, sumToN.title);
    await page.setInputFiles('#scheme-file', task);
    await page.reload();
    await page.waitForSelector('#chooser[open]');
    await chooseExample(page, sumToN.title);
    assert.equal(await page.isDisabled('#control-test'), false);
    assert.equal(await controlReport('control-report'), runnerReport(task, sumToN.file).report);
  });
});

// The blocks as a screen reader hears them, from the list beside the scheme.
const spokenBlocks = () => page.$$eval('#block-list li', (items) => items.map((i) => i.textContent));

// A palette button pressed from the keyboard (with Shift: the block above the selected cell),
// its text typed into the dialog that opens and given with Enter: the dialog's message, or ''
// once the dialog has closed.
async function placeBlock(name, text, { above = false } = {}) {
  await page.focus(`#palette button[aria-label="${name}"]`);
  await page.keyboard.press(above ? 'Shift+Enter' : 'Enter');
  return typeIntoTextDialog(text);
}

async function typeIntoTextDialog(text) {
  await page.waitForSelector('dialog.block-form[open]');
  await page.fill('dialog.block-form[open] input', '');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog.block-form[open]') ||
    !document.querySelector('dialog.block-form[open] .form-message').hidden);
  return (await page.$('dialog.block-form[open]')) ? page.textContent('dialog.block-form[open] .form-message') : '';
}

// Arrow keys on the scheme.
async function move(...keys) {
  await page.focus('#scheme-box');
  for (const key of keys) await page.keyboard.press(key);
}

// "Сохранить схему": the file downloaded, in a fresh folder: its path.
async function savedScheme() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'page-saved-'));
  madeDirs.push(dir);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-scheme')]);
  const file = path.join(dir, download.suggestedFilename());
  await download.saveAs(file);
  return file;
}

describe("the learner's own scheme built in the page", () => {
  const largest = { title: 'Наибольшее из трёх величин: вложенные ветвления', file: '2-branching/6-largest-of-three-nested.example' };

  test('built with the keyboard alone through the palette and the text dialog, which refuses a wrong text with the engine\'s message; it passes the control test', async () => {
    await chooseExample(page, largest.title);
    await page.focus('#design');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.designing === '1');
    assert.match(await guidance(page), /^Выделите блок схемы/);
    // The section of branching has no tables and no loops on its palette.
    const palette = await page.$$eval('#palette button:not([hidden])', (bs) => bs.map((b) => b.getAttribute('aria-label')));
    assert.deepEqual(palette, ['Описание переменных', 'Ввод данных', 'Вывод данных', 'Присваивание', 'Ветвление']);
    assert.equal(await page.isDisabled('#start'), true);
    assert.equal(await page.isDisabled('#run'), true);

    assert.match(await placeBlock('Описание переменных', 'цел A, B, C, D;'), /Описание начинается словом\s+Цел\s+или\s+Вещ/);
    assert.match(await page.textContent('dialog.block-form[open] label'), /^Описание переменных, например:/);
    await shot('3-text-error');
    assert.equal(await typeIntoTextDialog('Цел  A, B, C, D;'), '');
    assert.equal(await placeBlock('Ввод данных', 'A, B, C'), '');
    assert.equal(await placeBlock('Ветвление', 'A > B'), '');
    assert.equal(await placeBlock('Ветвление', 'A > C'), '');
    assert.match(await placeBlock('Присваивание', 'D := A +'), /\?/);
    assert.equal(await typeIntoTextDialog('D := A'), '');
    await move('ArrowUp', 'ArrowRight'); // the turn of the inner fork's "нет" line
    assert.equal(await placeBlock('Присваивание', 'D := C'), '');
    await move('ArrowUp', 'ArrowUp', 'ArrowRight'); // the turn of the outer fork's "нет" line
    assert.equal(await placeBlock('Ветвление', 'B > C'), '');
    assert.equal(await placeBlock('Присваивание', 'D := B'), '');
    await move('ArrowUp', 'ArrowRight');
    assert.equal(await placeBlock('Присваивание', 'D := C'), '');
    await move('ArrowDown', 'ArrowDown', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft'); // the end block
    assert.equal(await page.getAttribute('#scheme', 'aria-label'), 'Строка 8, столбец 1: Конец схемы алгоритма');
    assert.equal(await placeBlock('Вывод данных', 'D', { above: true }), '');
    assert.deepEqual(await spokenBlocks(), [
      'Начало схемы алгоритма', 'Описание переменных: Цел A, B, C, D;', 'Ввод данных: A, B, C', 'Ветвление: A > B',
      'Ветвление: A > C', 'Присваивание: D := A', 'Вывод данных: D', 'Конец схемы алгоритма', 'Присваивание: D := C',
      'Ветвление: B > C', 'Присваивание: D := B', 'Присваивание: D := C',
    ]);

    // Undo and redo, from the keys and from the buttons.
    await page.keyboard.press('Control+z');
    assert.ok((await spokenBlocks()).includes('Вывод данных'), 'the output\'s text is not undone');
    await page.keyboard.press('Control+y');
    assert.ok((await spokenBlocks()).includes('Вывод данных: D'), 'the output\'s text is not redone');
    await page.click('#undo');
    await page.click('#redo');
    assert.ok((await spokenBlocks()).includes('Вывод данных: D'));

    const file = await savedScheme();
    assert.equal(path.basename(file), 'Моя схема.task');
    const expected = runnerReport(file, largest.file);
    assert.equal(expected.passed, true);
    assert.equal(await controlReport('3-control-passed'), expected.report);
  });

  test('one condition changed by a double click on its block: the control test fails on the lines the runner names, at the first departure', async () => {
    // The inner fork of the "нет" branch: row 5, column 3.
    await page.dblclick('#scheme', { position: { x: 180 * 2 + 90, y: 70 * 4 + 35 } });
    assert.equal(await page.inputValue('dialog.block-form[open] input'), 'B > C');
    assert.equal(await typeIntoTextDialog('B < C'), '');
    const file = await savedScheme();
    const expected = runnerReport(file, largest.file);
    assert.equal(expected.passed, false);
    const report = await controlReport('3-control-report');
    assert.equal(report, expected.report);
    assert.match(report, /^Тест 1:.*НЕ ПРОЙДЕН\.\n(.*\n)*?.*Первое расхождение.*«Если B < C», строка 5, столбец 3/);
    assert.match(report, /Тест 2:.*пройден\./);
    // Once the report is closed, the block where the scheme first parted is the one selected.
    assert.equal(await page.getAttribute('#scheme', 'aria-label'), 'Строка 5, столбец 3: Ветвление  B < C');
  });

  test('is kept in the browser, offered again on the next visit, and runs with " Отладка "', async () => {
    await page.reload();
    await page.waitForSelector('#chooser[open]');
    await chooseExample(page, largest.title);
    await page.focus('#design');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.question[open]');
    assert.equal(await page.textContent('dialog.question[open] p'), 'Продолжить схему, построенную в прошлый раз?');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.designing === '1');
    assert.ok((await spokenBlocks()).includes('Ветвление: B < C'));
    await page.focus('#debug');
    await page.keyboard.press('Enter');
    await settled(page);
    assert.equal(await page.evaluate(() => document.body.dataset.designing), '');
    assert.equal(await pageState(page), 'Ready');
    await page.keyboard.press('F9');
    await settled(page);
    await runTestLinesToTheEnd(page);
    assert.match(await guidance(page), /завершена/);
    // The last test line's run: the learner's D is B's 6, not the largest 11.
    assert.ok((await traceTexts(page)).includes('D = 6'), `the trace is ${JSON.stringify(await traceTexts(page))}`);
  });

  test('a "ПОКА" loop put in from the palette: its kind chosen, its form refusing a wrong condition; the scheme passes', async () => {
    const sumToN = { title: 'Сумма чисел от 1 до N', file: '3-while/1-sum-to-n.example' };
    await chooseExample(page, sumToN.title);
    await page.focus('#design');
    await page.keyboard.press('Enter');
    // The scheme kept for this example is offered again; a new one is begun instead.
    await page.waitForSelector('dialog.question[open]');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.body.dataset.designing === '1');
    assert.deepEqual(await spokenBlocks(), ['Начало схемы алгоритма', 'Конец схемы алгоритма']);
    assert.equal(await placeBlock('Описание переменных', 'Цел  N, I, S;'), '');
    assert.equal(await placeBlock('Ввод данных', 'N'), '');
    assert.equal(await placeBlock('Присваивание', 'S := 0'), '');
    assert.equal(await placeBlock('Присваивание', 'I := 1'), '');
    await page.focus('#palette button[aria-label="Цикл"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.block-form[open] input[type=radio]');
    assert.deepEqual(await page.$$eval('dialog.block-form[open] .loop-kinds label', (ls) => ls.map((l) => l.textContent.trim())),
      ['Цикл ПОКА', 'Цикл ДО', 'Цикл ДЛЯ']);
    await page.keyboard.press('Enter'); // "ПОКА", the first
    await page.waitForFunction(() => document.querySelector('dialog.block-form[open] h2')?.textContent === 'Цикл ПОКА');
    assert.match(await typeIntoTextDialog('I <= '), /\?/);
    await shot('3-loop-error');
    assert.equal(await typeIntoTextDialog('I <= N'), '');
    assert.equal(await placeBlock('Присваивание', 'S := S + I'), '');
    assert.equal(await placeBlock('Присваивание', 'I := I + 1'), '');
    await move('ArrowDown'); // the loop's end
    assert.match(await page.getAttribute('#scheme', 'aria-label'), /^Строка 9, столбец 1: Конец цикла/);
    assert.equal(await placeBlock('Вывод данных', 'S'), '');
    const file = await savedScheme();
    const expected = runnerReport(file, sumToN.file);
    assert.equal(expected.passed, true);
    assert.equal(await controlReport(), expected.report);
  });

  test('Delete takes a loop out with its body after a question, undone with Ctrl+Z; a file opened replaces the scheme, undone too', async () => {
    const built = await spokenBlocks();
    await page.click('#scheme', { position: { x: 90, y: 70 * 5 + 35 } }); // the loop's head
    assert.match(await page.getAttribute('#scheme', 'aria-label'), /^Строка 6, столбец 1: Цикл/);
    await page.keyboard.press('Delete');
    await page.waitForSelector('dialog.question[open]');
    assert.equal(await page.textContent('dialog.question[open] p'), 'Удалить блок вместе со всеми блоками внутри него?');
    await page.keyboard.press('Escape'); // "Нет"
    assert.deepEqual(await spokenBlocks(), built);
    await page.keyboard.press('Delete');
    await page.waitForSelector('dialog.question[open]');
    await page.keyboard.press('Enter'); // "Да"
    await page.waitForFunction(() => !document.querySelector('dialog.question[open]'));
    const left = await spokenBlocks();
    assert.ok(!left.some((b) => /Цикл|S := S \+ I|I := I \+ 1/.test(b)), `left: ${left}`);
    await page.keyboard.press('Control+z');
    assert.deepEqual(await spokenBlocks(), built);

    await page.setInputFiles('#scheme-file', programTaskFile('off-by-one'));
    await page.waitForFunction((before) => JSON.stringify([...document.querySelectorAll('#block-list li')].map((i) => i.textContent)) !== before || document.querySelector('dialog[open]'), JSON.stringify(built));
    const opened = await spokenBlocks();
    assert.notDeepEqual(opened, built);
    assert.equal(await controlReport(), runnerReport(programTaskFile('off-by-one'), '3-while/1-sum-to-n.example').report);
    await page.focus('#scheme-box');
    await page.keyboard.press('Control+z');
    assert.deepEqual(await spokenBlocks(), built);
  });
});


// The items of the menu open: their texts, the checked one marked "✓ ".
const menuItems = () =>
  page.$$eval('.popup-menu button', (bs) => bs.map((b) => (b.getAttribute('aria-checked') === 'true' ? '✓ ' : '') + b.textContent));

// " Процедуры " opened from the keyboard, its item `text` chosen with the arrows and Enter.
async function chooseProcedureItem(text) {
  await page.focus('#procedures');
  await page.keyboard.press('Enter');
  await page.waitForSelector('.popup-menu');
  for (let presses = 0; presses < 10 && (await page.evaluate(() => document.activeElement.textContent)) !== text; presses++)
    await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('.popup-menu'));
}

// The fields of the form open typed in order from its first (Tab between them; null leaves a
// field as it is) and given with Enter: the form's message, or '' once it has closed.
async function fillForm(values) {
  await page.waitForSelector('dialog.block-form[open]');
  await page.focus('dialog.block-form[open] :is(input, select)');
  for (const [k, value] of values.entries()) {
    if (k > 0) await page.keyboard.press('Tab');
    if (value === null) continue;
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Delete');
    await page.keyboard.type(value);
  }
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog.block-form[open]') ||
    !document.querySelector('dialog.block-form[open] .form-message').hidden);
  return (await page.$('dialog.block-form[open]')) ? page.textContent('dialog.block-form[open] .form-message') : '';
}

describe("the learner's procedures built in the page", () => {
  const vectorSum = { title: 'Процедура суммирования вектора', file: '7-procedures/1-vector-sum-procedure.example' };

  test('a procedure from " Процедуры ", its header\'s form, a call\'s form naming it: the file saved is the window\'s, and it passes the control test', async () => {
    await chooseExample(page, vectorSum.title);
    await page.focus('#design');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.designing === '1');
    const palette = await page.$$eval('#palette button:not([hidden])', (bs) => bs.map((b) => b.getAttribute('aria-label')));
    assert.equal(palette.at(-1), 'Вызов процедуры');
    assert.equal(await placeBlock('Описание переменных', 'Вещ  S;'), '');
    assert.equal(await placeBlock('Описание таблиц', 'Вещ  X[1..4];'), '');
    assert.equal(await placeBlock('Ввод данных', 'X'), '');
    // A call before any procedure: its form says how to build one; given up, the block goes.
    await page.focus('#palette button[aria-label="Вызов процедуры"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.block-form[open]');
    assert.match(await page.textContent('dialog.block-form[open] .note'), /^Процедур ещё нет/);
    await page.keyboard.press('Escape');
    assert.ok(!(await spokenBlocks()).includes('Вызов процедуры'));

    await page.focus('#procedures');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.popup-menu');
    assert.deepEqual(await menuItems(), ['✓ Главный алгоритм', 'Новая процедура']);
    await page.keyboard.press('Escape');
    await chooseProcedureItem('Новая процедура');
    await page.waitForSelector('dialog.block-form[open]');
    assert.equal(await page.textContent('dialog.block-form[open] h2'), 'Заголовок процедуры');
    assert.match(await fillForm(['Summa', 'N', 'V[1..N', '', 'S']), /\?|Ошибка/);
    await shot('4-header-form');
    assert.equal(await fillForm(['Summa', 'N', 'V[1..N]', '', 'S']), '');
    assert.deepEqual(await spokenBlocks(), ['Начало процедуры: Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)', 'Конец процедуры']);
    assert.equal(await placeBlock('Описание переменных', 'Цел  I;'), '');
    assert.equal(await placeBlock('Присваивание', 'S := 0'), '');
    await page.focus('#palette button[aria-label="Цикл"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.block-form[open] input[type=radio]');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('dialog.block-form[open] h2')?.textContent === 'Цикл ДЛЯ');
    assert.equal(await fillForm(['I', '1', 'N', '1']), '');
    assert.equal(await placeBlock('Присваивание', 'S := S + V[I]'), '');

    await page.focus('#procedures');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.popup-menu');
    assert.deepEqual(await menuItems(), ['Главный алгоритм', '✓ Summa', 'Новая процедура']);
    await page.keyboard.press('Escape');
    await chooseProcedureItem('Главный алгоритм');
    await move('ArrowDown', 'ArrowDown', 'ArrowDown'); // the input block
    await page.focus('#palette button[aria-label="Вызов процедуры"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.block-form[open] select');
    assert.equal(await page.textContent('dialog.block-form[open] h2'), 'Вызов процедуры');
    assert.deepEqual(await page.$$eval('dialog.block-form[open] .form-grid label', (ls) => ls.map((l) => l.textContent)),
      ['N (цел)', 'V[N] (вещ)', 'S (вещ)']);
    // The procedure's choice first, then a field for each formal parameter.
    assert.match(await fillForm([null, '4', 'X', '']), /S/);
    await shot('4-call-form');
    assert.equal(await fillForm([null, '4', 'X', 'S']), '');
    assert.equal(await placeBlock('Вывод данных', 'S'), '');

    const file = await savedScheme();
    assert.deepEqual(fs.readFileSync(file), fs.readFileSync(path.join(root, 'tests', 'web', 'control', 'vector-sum-procedure.task')));
    const expected = runnerReport(file, vectorSum.file);
    assert.equal(expected.passed, true);
    assert.equal(await controlReport(), expected.report);
  });

  test('" Отладка " runs the main scheme with the learner\'s procedure; a procedure taken out with its header goes after a question, and comes back with Ctrl+Z; a wrong procedure fails the control test, its block shown in the procedure', async () => {
    await page.focus('#debug');
    await page.keyboard.press('Enter');
    await settled(page);
    await page.keyboard.press('F9');
    await settled(page);
    const windows = await runTestLinesToTheEnd(page);
    assert.match(await guidance(page), /завершена/);
    // The learner's procedure summed each test line's vector: 11, then 10.
    const outputs = windows.filter((w) => w.kind === 'vars' && /Выходные/.test(w.title)).map((w) => w.rows.slice(1));
    assert.deepEqual(outputs, [[['S', '11']], [['S', '10']]]);
    assert.ok((await traceTexts(page)).includes('S = 10'), `the trace is ${JSON.stringify(await traceTexts(page))}`);

    await page.focus('#design');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.designing === '1');
    await chooseProcedureItem('Summa');
    assert.match(await page.getAttribute('#scheme', 'aria-label'), /^Строка 1, столбец 1: Начало процедуры/);
    await page.focus('#scheme-box');
    await page.keyboard.press('Delete');
    await page.waitForSelector('dialog.question[open]');
    assert.equal(await page.textContent('dialog.question[open] p'), 'Удалить процедуру со всеми её блоками?');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog.question[open]'));
    assert.ok((await spokenBlocks()).includes('Начало схемы алгоритма'));
    await page.focus('#procedures');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.popup-menu');
    assert.deepEqual(await menuItems(), ['✓ Главный алгоритм', 'Новая процедура']);
    await page.keyboard.press('Escape');
    await page.focus('#scheme-box');
    await page.keyboard.press('Control+z');
    await page.focus('#procedures');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.popup-menu');
    assert.deepEqual(await menuItems(), ['Главный алгоритм', '✓ Summa', 'Новая процедура']);
    await page.keyboard.press('Escape');

    // A wrong sum in the procedure: the control test fails as the runner's, and the block where
    // the scheme first parted is shown selected in the procedure.
    await page.click('#scheme', { position: { x: 90, y: 70 * 4 + 35 } });
    await page.keyboard.press('Enter');
    assert.equal(await typeIntoTextDialog('S := S + 2 * V[I]'), '');
    await chooseProcedureItem('Главный алгоритм');
    const expected = runnerReport(await savedScheme(), vectorSum.file);
    assert.equal(expected.passed, false);
    const report = await controlReport();
    assert.equal(report, expected.report);
    assert.match(report, /Первое расхождение.*«S := S \+ 2 \* V\[I\]», строка 5 процедуры Summa/);
    assert.equal(await page.getAttribute('#scheme', 'aria-label'), 'Строка 5, столбец 1: Присваивание  S := S + 2 * V[I]');
    await page.focus('#procedures');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.popup-menu');
    assert.deepEqual(await menuItems(), ['Главный алгоритм', '✓ Summa', 'Новая процедура']);
    await page.keyboard.press('Escape');
  });
});

describe("the learner's menu items beside " + '" Отладка "', () => {
  const sumToN = { title: 'Сумма чисел от 1 до N', file: '3-while/1-sum-to-n.example' };

  test('" Свои данные ": a field for each input and output, data that make no test line refused with the engine\'s message, the scheme run on the data given', async () => {
    await chooseExample(page, sumToN.title);
    await page.setInputFiles('#scheme-file', programTaskFile('right-sum'));
    await page.waitForFunction(() => !document.getElementById('control-test').disabled);
    await page.focus('#design');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.question[open]');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.designing === '1');
    assert.equal(await page.textContent('#own-data'), ' Свои данные ');
    await page.focus('#own-data');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.block-form[open]');
    assert.equal(await page.textContent('dialog.block-form[open] h2'), 'Свои данные для отладки');
    assert.deepEqual(await page.$$eval('dialog.block-form[open] .own-data label', (ls) => ls.map((l) => l.textContent)), ['N  (цел)  =', 'S  (цел)  =']);
    assert.notEqual(await fillForm(['', '10']), '');
    assert.notEqual(await fillForm(['4', '']), '');
    await shot('4-own-data');
    assert.equal(await fillForm(['4', '10']), '');
    await settled(page);
    assert.equal(await page.evaluate(() => document.body.dataset.designing), '');
    await page.keyboard.press('F9');
    await settled(page);
    await runTestLinesToTheEnd(page);
    assert.match(await guidance(page), /завершена/);
    assert.ok((await traceTexts(page)).includes('S = 10'), `the trace is ${JSON.stringify(await traceTexts(page))}`);
    // The form offers the data given last.
    await page.focus('#own-data');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.block-form[open]');
    assert.deepEqual(await page.$$eval('dialog.block-form[open] input', (is) => is.map((i) => i.value)), ['4', '10']);
    await page.keyboard.press('Escape');
  });

  test('"Новая схема" after a question, undone with Ctrl+Z; "Сохранить схему как..." downloads under the name typed, which "Сохранить схему" keeps', async () => {
    await page.focus('#design');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.designing === '1');
    const built = await spokenBlocks();
    await page.focus('#new-scheme');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.question[open]');
    assert.equal(await page.textContent('dialog.question[open] p'), 'Начать новую схему? Построенную схему можно будет вернуть клавишами Ctrl+Z.');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog.question[open]'));
    assert.deepEqual(await spokenBlocks(), ['Начало схемы алгоритма', 'Конец схемы алгоритма']);
    await page.focus('#scheme-box');
    await page.keyboard.press('Control+z');
    assert.deepEqual(await spokenBlocks(), built);

    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'page-saved-'));
    madeDirs.push(dir);
    const [download] = await Promise.all([page.waitForEvent('download'), (async () => {
      await page.focus('#save-scheme-as');
      await page.keyboard.press('Enter');
      assert.equal(await page.textContent('dialog.block-form[open] h2'), 'Сохранить схему как...');
      assert.equal(await fillForm(['Сумма до N.task']), '');
    })()]);
    assert.equal(download.suggestedFilename(), 'Сумма до N.task');
    await download.saveAs(path.join(dir, 'saved.task'));
    assert.equal(runnerReport(path.join(dir, 'saved.task'), sumToN.file).passed, true);
    assert.equal(path.basename(await savedScheme()), 'Сумма до N.task');
  });
});

describe('a scheme an earlier page kept under its single key', () => {
  const sumToN = { title: 'Сумма чисел от 1 до N', file: '3-while/1-sum-to-n.example' };
  const key = `schemes.learner.${path.basename(sumToN.file)}`; // each example's, by its file's name
  const storedKeys = () => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('schemes.learner')).sort());

  test('is taken over by the first example opened that has nothing kept, checked and shown there; left where it was while the example has its own', async () => {
    const task = programTaskFile('wrong-operator');
    const old = JSON.stringify({ name: 'wrong-operator.task', bytes: fs.readFileSync(task).toString('base64') });
    await page.evaluate(([own, scheme]) => {
      localStorage.removeItem(own);
      localStorage.setItem('schemes.learner', scheme);
    }, [key, old]);
    await page.reload();
    await page.waitForSelector('#chooser[open]');
    await chooseExample(page, sumToN.title);
    assert.ok(!(await storedKeys()).includes('schemes.learner'), 'the old key is still there');
    assert.ok((await storedKeys()).includes(key));
    assert.equal(await controlReport(), runnerReport(task, sumToN.file).report);
    // The report's block is shown in the scheme taken over, for building on.
    assert.equal(await page.evaluate(() => document.body.dataset.designing), '1');
    assert.ok((await spokenBlocks()).length > 2);

    // An example with a scheme of its own leaves the old one for another.
    await page.evaluate((scheme) => localStorage.setItem('schemes.learner', scheme), old);
    await chooseExample(page, sumToN.title);
    assert.ok((await storedKeys()).includes('schemes.learner'));
    await page.evaluate(() => localStorage.removeItem('schemes.learner'));
  });
});

// The browser edition's figures in Debian's Chromium, headless, the page opened from its file:
//   open  the file opened to the chooser's first paint (ms from the navigation's start),
//   step  one "Исполнить следующий блок" of a course example's loop with its repaint (ms),
//   loop  the million-turn loop of the task file given, run to its end by the core in the page
//         as the page runs it (its events only where the run stops, a turn for the page every
//         few frames), the events delivered to the page's script and decoded (ms).
// Prints the three medians on one line: open step loop; with PARTS (a comma-separated list of
// them) only those, in that order.
//
//   node bench/PageBench.mjs build-web/schemes.html LOOP.task [RUNS] [PARTS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from '../web/node_modules/playwright-core/index.mjs';

const [pagePath, loopPath, runsArg, partsArg] = process.argv.slice(2);
const parts = (partsArg ?? 'open,step,loop').split(',');
if (parts.some((p) => !['open', 'step', 'loop'].includes(p))) throw new Error(`unknown part in ${partsArg}`);
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;
const runs = Number(runsArg ?? 5);
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const m = Math.floor((s.length - 1) / 2);
  return s.length % 2 ? s[m] : (s[m] + s[m + 1]) / 2;
};

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'page-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  viewport: { width: 1280, height: 960 },
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--no-first-run', '--disable-sync'],
});
// Each part gives its median.
const measure = {
  async open() {
    // Opening: a fresh tab a run; the chooser's first paint is the frame after it is shown.
    const opens = [];
    for (let r = 0; r <= runs; r++) {
      const page = await context.newPage();
      await page.goto(pageUrl, { waitUntil: 'commit' });
      const ms = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const painted = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0));
            const wait = () => (document.querySelector('#chooser[open]') ? painted() : requestAnimationFrame(wait));
            wait();
          }),
      );
      if (r > 0) opens.push(ms); // the first load warms the browser's caches up
      await page.close();
    }
    return median(opens);
  },

  async step() {
    // Stepping: the factorial's loop, each step timed from the button to the page idle again with
    // the scheme's canvas rasterised (a pixel read back); steps that open a window are left out.
    const page = await context.newPage();
    await page.goto(pageUrl);
    await page.waitForSelector('#chooser[open]');
    const value = await page.$eval('#example-list', (list) => [...list.options].find((o) => o.text === 'Произведение чисел от 1 до N').value);
    await page.selectOption('#example-list', value);
    await page.focus('#example-list');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.state === 'Opened');
    const settle = () => page.waitForFunction(() => document.querySelector('dialog.window[open]') || !document.body.dataset.busy);
    await page.click('#start');
    await settle();
    await page.click('#run');
    await settle();
    const steps = [];
    for (let presses = 0; presses < 200 && steps.length < 25 * runs; presses++) {
      if (await page.$('dialog.window[open]')) {
        await page.keyboard.press('Enter');
        await settle();
        continue;
      }
      const state = await page.evaluate(() => document.body.dataset.state);
      if (state !== 'Running') {
        await page.click(state === 'Opened' ? '#start' : '#run');
        await settle();
        continue;
      }
      const step = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const t0 = performance.now();
            document.getElementById('step').click();
            setTimeout(() => {
              document.getElementById('scheme').getContext('2d').getImageData(0, 0, 1, 1);
              resolve({ ms: performance.now() - t0, window: !!document.querySelector('dialog.window[open]') });
            }, 0);
          }),
      );
      if (!step.window) steps.push(step.ms);
      await settle();
    }
    await page.close();
    return median(steps);
  },

  async loop() {
    // The loop: a second instance of the page's core module, fed the task file as the page feeds
    // it files, its events collected and decoded as the page's script does.
    const page = await context.newPage();
    await page.goto(pageUrl);
    await page.waitForSelector('#chooser[open]');
    const loopBytes = [...fs.readFileSync(loopPath)];
    const loops = await page.evaluate(
      async ({ bytes, runs }) => {
        const m = await globalThis.SchemeCore({});
        const chunks = [];
        m.onEvents = (b) => chunks.push(b);
        m.letPageRun = () => new Promise((resolve) => setTimeout(() => resolve(false), 0));
        m._scheme_wait_for_page(1);
        const put = (data) => {
          const p = m._malloc(data.length + 1);
          m.HEAPU8.set(data, p);
          m.HEAPU8[p + data.length] = 0;
          return p;
        };
        const name = put(new TextEncoder().encode('loop.task'));
        const task = put(Uint8Array.from(bytes));
        const none = put(new Uint8Array(0));
        const times = [];
        for (let r = 0; r <= runs; r++) {
          chunks.length = 0;
          const t0 = performance.now();
          m._scheme_open_task_file(name, task, bytes.length, none, 0);
          m._scheme_start();
          m._scheme_run();
          const state = await m.ccall('scheme_run_to_end', 'number', ['number', 'number'], [1e8, 1], { async: true });
          if (state === 3 || state === 5) throw new Error(`the loop did not run to its end (state ${state})`);
          const decoder = new TextDecoder('utf-8');
          let length = 0;
          for (const c of chunks) length += decoder.decode(c, { stream: true }).length;
          if (length === 0) throw new Error('the loop gave no events');
          if (r > 0) times.push(performance.now() - t0);
        }
        return times;
      },
      { bytes: loopBytes, runs },
    );
    await page.close();
    return median(loops);
  },
};

try {
  const figures = [];
  for (const part of parts) figures.push(await measure[part]());
  console.log(figures.map((x) => x.toFixed(3)).join(' '));
} finally {
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

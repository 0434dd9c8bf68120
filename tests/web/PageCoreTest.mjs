// The WebAssembly core as the page drives it, in node, against the native runner: the event log
// of every recorded run, every built-in example and every worked example of the course is the
// runner's byte for byte, and so is the report of "Контрольный тест" for the learners' mistakes
// kept beside the runner's tests. One module serves all cases in turn, as one page opens scheme
// after scheme. Then what the page's interface does with commands out of turn and with input it
// cannot use.
//
//   node tests/web/PageCoreTest.mjs SCHEMERUN MODULE.js
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const [schemerun, modulePath] = process.argv.slice(2).map((p) => path.resolve(p));
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const runsDir = path.join(root, 'tests', 'core', 'run', 'runs');
const controlDir = path.join(root, 'tests', 'programs', 'control');
const courseDir = path.join(root, 'course');

// What the page may do next: web/core/PageSession.h.
const State = { Closed: 0, Opened: 1, Ready: 2, Running: 3, BetweenTests: 4, Halted: 5 };
const MaxSteps = 100000; // the runner's default

// --- text in the program's form ------------------------------------------------------------------

const cp1251Bytes = (() => {
  const decoder = new TextDecoder('windows-1251');
  const table = new Map();
  for (let b = 0; b < 256; b++) table.set(decoder.decode(Uint8Array.of(b)), b);
  return table;
})();

// UTF-8 text with LF line ends as the programs keep their files: Windows-1251 with CR LF.
function programFile(utf8Text) {
  const bytes = [];
  for (const ch of utf8Text.replace(/\n/g, '\r\n')) bytes.push(cp1251Bytes.get(ch) ?? 0x3f);
  return Buffer.from(bytes);
}

const programFileOf = (file) => programFile(fs.readFileSync(file, 'utf8'));

// --- the native runner -----------------------------------------------------------------------

// The page's folder, where the module keeps its files and working files (PageSession::Folder).
const PageFolder = '/scheme';

// Runs schemerun with `args` in a fresh folder holding `files` (name -> bytes). Its folder is
// named in its messages as the page's folder, so that a message naming a working file compares.
function runNative(args, files = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pagecore-'));
  try {
    for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
    const r = spawnSync(schemerun, args, { cwd: dir, maxBuffer: 1 << 30 });
    const inPageFolder = (text) => text.split(fs.realpathSync(dir)).join(PageFolder);
    return { log: Buffer.from(inPageFolder(r.stdout.toString('latin1')), 'latin1'), code: r.status,
             stderr: inPageFolder(r.stderr.toString()) };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// --- the module --------------------------------------------------------------------------------

let core; // the module, its events gathered in `events`
let events = [];

function takeEvents() {
  const log = Buffer.concat(events);
  events = [];
  return log;
}

// Calls `fn` with copies of `texts` (strings, UTF-8, or Buffers) in the module's memory, each as
// a pointer and a size, and frees them after.
function withBytes(texts, fn) {
  const held = texts.map((t) => {
    const bytes = typeof t === 'string' ? Buffer.from(t + '\0', 'utf8') : t;
    const ptr = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, ptr);
    return { ptr, size: typeof t === 'string' ? bytes.length - 1 : bytes.length };
  });
  try {
    return fn(...held);
  } finally {
    for (const h of held) core._free(h.ptr);
  }
}

const putFile = (name, bytes) => withBytes([name, bytes], (n, b) => core._scheme_put_file(n.ptr, b.ptr, b.size));
const openExampleFile = (name, bytes) =>
  withBytes([name, bytes], (n, b) => core._scheme_open_example_file(n.ptr, b.ptr, b.size));
const openTaskFile = (name, bytes, testLines = '', course = 0) =>
  withBytes([name, bytes, testLines], (n, b, t) => core._scheme_open_task_file(n.ptr, b.ptr, b.size, t.ptr, course));

// The run as the runner makes it: " Начать ", "Исполнить алгоритм", then "Исполнить следующий
// блок" until the run ends or `maxSteps` steps were taken, "Исполнить алгоритм" again after each
// test line but the last. Returns the state it ends in.
function runLikeTheRunner(maxSteps = MaxSteps) {
  core._scheme_start();
  let state = core._scheme_run();
  for (let step = 0; ; ) {
    if (state === State.BetweenTests) {
      state = core._scheme_run();
      continue;
    }
    if (state !== State.Running || step++ === maxSteps) return state;
    state = core._scheme_step();
  }
}

// The state a run ends in for each of the runner's exit codes.
const StateOfExit = { 0: [State.Ready, State.Halted], 2: [State.Closed], 3: [State.Running] };

// The first line where two logs part, for the message of a failed comparison.
function firstDifference(got, expected) {
  const a = got.toString().split('\n');
  const b = expected.toString().split('\n');
  const k = a.findIndex((line, i) => line !== b[i]);
  const at = k < 0 ? a.length : k;
  return `line ${at + 1}:\n  module: ${JSON.stringify(a[at])}\n  runner: ${JSON.stringify(b[at])}`;
}

function assertSameLog(got, expected) {
  assert.ok(got.equals(expected), `the logs part at ${firstDifference(got, expected)}`);
}

before(async () => {
  const require = createRequire(import.meta.url);
  core = await require(modulePath)();
  core.onEvents = (bytes) => events.push(Buffer.from(bytes));
});

// --- the event logs ----------------------------------------------------------------------------

const recordedRuns = fs
  .readdirSync(runsDir)
  .filter((f) => f.endsWith('.task'))
  .map((f) => f.slice(0, -'.task'.length));

function recordedRunCase(name) {
  const task = `${name}.task`;
  const testFile = path.join(runsDir, `${name}.test`);
  const testLine = fs.existsSync(testFile) ? fs.readFileSync(testFile, 'utf8').replace(/\n$/, '') : '';
  const files = { [task]: programFileOf(path.join(runsDir, task)), 'v.tab': programFileOf(path.join(runsDir, 'v.tab')) };
  return {
    name: `recorded run ${name}`,
    native: () => runNative([...(testLine ? ['--test', testLine] : []), task], files),
    page: () => {
      putFile('v.tab', files['v.tab']);
      return openTaskFile(task, files[task], testLine);
    },
  };
}

const builtInCase = (n) => ({
  name: `built-in example ${n}`,
  native: () => runNative(['--example', String(n)]),
  page: () => core._scheme_open_example(n),
});

const courseExamples = fs
  .readdirSync(courseDir)
  .sort()
  .flatMap((section) =>
    fs
      .readdirSync(path.join(courseDir, section))
      .filter((f) => f.endsWith('.example'))
      .sort()
      .map((f) => path.join(section, f)),
  );

function courseCase(example) {
  const file = path.join(courseDir, example);
  const folder = path.dirname(file);
  return {
    name: `course ${example}`,
    native: () => runNative([file]),
    page: () => {
      for (const f of fs.readdirSync(folder).filter((f) => f.endsWith('.tab')))
        putFile(f, fs.readFileSync(path.join(folder, f)));
      return openExampleFile(path.basename(file), fs.readFileSync(file));
    },
  };
}

// Schemes that cannot be set up or do not end, beside those that run well.
const troubleCases = [
  {
    name: 'a task file of no scheme',
    native: () => runNative(['empty.task'], { 'empty.task': Buffer.alloc(0) }),
    page: () => openTaskFile('empty.task', Buffer.alloc(0)),
  },
  {
    name: 'a loop that never ends, to the step limit',
    native: () => runNative(['--max-steps', '500', 'loop.task'], { 'loop.task': neverEndingLoop() }),
    page: () => openTaskFile('loop.task', neverEndingLoop()),
    maxSteps: 500,
  },
  {
    name: 'three test lines, with LF and CR LF line ends',
    native: () => runNative(['--test', 'A(цел) = 2;', '--test', 'A(цел) = -3;', '--test', 'A(цел) = 0;', 'p.task'], {
      'p.task': programFileOf(path.join(runsDir, 'proc_call.task')),
    }),
    page: () => openTaskFile('p.task', programFileOf(path.join(runsDir, 'proc_call.task')), 'A(цел) = 2;\nA(цел) = -3;\r\nA(цел) = 0;\n'),
  },
];

// A "ПОКА" loop whose condition stays true.
function neverEndingLoop() {
  return programFile('#LastBlRow = 5\n#LastBlCol = 1\n1\\ \\ 0\\ 0\\\\\n7\\ Цел  I;  Вещ  ;\\ 0\\ 0\\\\\n' +
    '15\\ 1;L;1 = 1\\ 0\\ 1\\\\\n16\\ 1;L;\\ 0\\ 1\\\\\n2\\ \\ 0\\ 0\\\\\n!\n');
}

describe('the event log is the runner\'s', () => {
  const cases = [
    ...recordedRuns.map(recordedRunCase),
    ...[3, 4, 5, 6].map(builtInCase),
    ...courseExamples.map(courseCase),
    ...troubleCases,
  ];
  for (const c of cases) {
    test(c.name, () => {
      const expected = c.native();
      takeEvents();
      const opened = c.page();
      const state = opened === State.Closed ? opened : runLikeTheRunner(c.maxSteps);
      assertSameLog(takeEvents(), expected.log);
      assert.ok(StateOfExit[expected.code]?.includes(state), `state ${state} after the runner's exit ${expected.code}`);
    });
  }
});

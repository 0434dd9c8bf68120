// The WebAssembly core as the page drives it, in node, against the native runner: the event log
// of every recorded run, every built-in example and every worked example of the course is the
// runner's byte for byte, and so is the report of "Контрольный тест" for the learners' mistakes
// kept beside the runner's tests. One module serves all cases in turn, as one page opens scheme
// after scheme. Then what the page's interface does with commands out of turn and with input it
// cannot use.
//
//   node tests/web/PageCoreTest.mjs SCHEMERUN MODULE.js
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const [schemerun, modulePath] = process.argv.slice(2).map((p) => path.resolve(p));
const webTestDir = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(webTestDir, '..', '..');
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
// test line but the last; or from where a run `underWay` is. Returns the state it ends in.
function runLikeTheRunner(maxSteps = MaxSteps, { underWay = false } = {}) {
  if (!underWay) core._scheme_start();
  let state = underWay ? core._scheme_state() : core._scheme_run();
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
  const files = {
    [task]: programFileOf(path.join(runsDir, task)),
    'v.tab': programFileOf(path.join(runsDir, 'v.tab')),
  };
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

// Opens a worked example of the course with the table files beside it.
function openCourseExample(example) {
  const file = path.join(courseDir, example);
  const folder = path.dirname(file);
  for (const f of fs.readdirSync(folder).filter((f) => f.endsWith('.tab')))
    putFile(f, fs.readFileSync(path.join(folder, f)));
  return openExampleFile(path.basename(file), fs.readFileSync(file));
}

const courseCase = (example) => ({
  name: `course ${example}`,
  native: () => runNative([path.join(courseDir, example)]),
  page: () => openCourseExample(example),
});

// A scheme of no blocks, one that never ends, a test line that does not parse, and the test lines
// of a task file as the page gives them, beside the schemes that run well.
const procCall = () => programFileOf(path.join(runsDir, 'proc_call.task'));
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
    name: 'a test line that does not parse',
    native: () => runNative(['--test', 'A(цел) = ;', 'p.task'], { 'p.task': procCall() }),
    page: () => openTaskFile('p.task', procCall(), 'A(цел) = ;'),
  },
  {
    name: 'three test lines, with LF and CR LF line ends',
    native: () =>
      runNative(['--test', 'A(цел) = 2;', '--test', 'A(цел) = -3;', '--test', 'A(цел) = 0;', 'p.task'], {
        'p.task': procCall(),
      }),
    page: () => openTaskFile('p.task', procCall(), 'A(цел) = 2;\nA(цел) = -3;\r\nA(цел) = 0;\n'),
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

// --- the control test --------------------------------------------------------------------------

// The learners' mistakes kept beside the runner's tests and here (a mean of a vector read from
// a table file), each with the worked example it is checked against, a scheme that passes, and
// a file that is no scheme.
const sumToN = '3-while/1-sum-to-n.example';
const largerOfTwo = '2-branching/1-larger-of-two-full.example';
const orderTwo = '7-procedures/2-order-two.example';
const controlCases = [
  ...['swapped', 'off-by-one', 'wrong-initial-value', 'wrong-operator', 'missing-statement', 'extra-statement',
    'loop-never-ends', 'right-sum'].map((name) => [name, sumToN]),
  ['wrong-condition', largerOfTwo],
  ['wrong-branch', largerOfTwo],
  ['wrong-argument', orderTwo],
  ['swapped-in-procedure', orderTwo],
  ['until-never-ends', '4-until/1-digit-count.example'],
].map(([name, example]) => ({
  file: `${name}.task`,
  bytes: programFileOf(path.join(controlDir, `${name}.task`)),
  example,
}));
controlCases.push(
  {
    file: 'wrong-mean.task',
    bytes: programFileOf(path.join(webTestDir, 'control', 'wrong-mean.task')),
    example: '6-tables/1-vector-sum.example',
  },
  { file: 'empty.task', bytes: Buffer.alloc(0), example: sumToN },
);

// The report of "Контрольный тест" from the module, and whether every test line passed.
function controlTest(name, bytes, maxSteps = MaxSteps) {
  return withBytes([name, bytes, Buffer.alloc(4)], (n, b, passed) => {
    const report = core.UTF8ToString(core._scheme_control_test(n.ptr, b.ptr, b.size, maxSteps, passed.ptr));
    return { report, passed: core.HEAP32[passed.ptr >> 2] === 1 };
  });
}

describe('the control test reports as the runner', () => {
  for (const c of controlCases) {
    test(`${c.file} against ${c.example}`, () => {
      const example = path.join(courseDir, c.example);
      const expected = runNative(['--control', c.file, example], { [c.file]: c.bytes });
      // The runner heads the report with the file's name.
      const report = expected.log.toString().split('\n').slice(1).join('\n');
      assert.equal(openCourseExample(c.example), State.Opened);
      const got = controlTest(c.file, c.bytes);
      assert.equal(got.report, report);
      assert.equal(got.passed, expected.code === 0);
    });
  }
});

// --- the interface -----------------------------------------------------------------------------

const lastLine = (log) => log.toString().trimEnd().split('\n').at(-1);

// A worked example with a line that is no statement.
const brokenExample = () =>
  Buffer.concat([fs.readFileSync(path.join(courseDir, sumToN)), Buffer.from('\nНечто\n')]);

// Opens the course example of a sum (three test lines) and brings it to `state`.
function broughtTo(state) {
  const example = path.join(courseDir, sumToN);
  openExampleFile('sum.example', fs.readFileSync(example));
  if (state === State.Opened) return;
  core._scheme_start();
  if (state === State.Ready) return;
  let s = core._scheme_run();
  while (s !== state && s === State.Running) s = core._scheme_step();
  assert.equal(s, state);
}

describe('the interface', () => {
  // Each command where the window has its button disabled: nothing happens, nothing is shown.
  const outOfTurn = [
    [State.Opened, ['run', 'step', 'run_to_end', 'abort']],
    [State.Ready, ['start', 'step', 'run_to_end', 'abort']],
    [State.Running, ['start', 'run']],
    [State.BetweenTests, ['start', 'step', 'run_to_end', 'abort']],
  ];
  for (const [state, commands] of outOfTurn) {
    for (const command of commands) {
      test(`${command} in state ${state} does nothing`, () => {
        broughtTo(state);
        takeEvents();
        assert.equal(core[`_scheme_${command}`](MaxSteps), state);
        assert.equal(takeEvents().length, 0);
      });
    }
  }

  test('nothing runs where nothing could be opened', () => {
    assert.equal(openExampleFile('broken.example', brokenExample()), State.Closed);
    takeEvents();
    for (const command of ['start', 'run', 'step', 'run_to_end', 'abort']) {
      assert.equal(core[`_scheme_${command}`](MaxSteps), State.Closed, command);
    }
    assert.equal(takeEvents().length, 0);
    assert.equal(controlTest('right-sum.task', Buffer.alloc(0)).report, '');
  });

  test('a control test in the middle of a run leaves the run as it was', () => {
    const expected = runNative([path.join(courseDir, sumToN)]).log;
    openCourseExample(sumToN);
    core._scheme_start();
    core._scheme_run();
    for (let k = 0; k < 12; k++) core._scheme_step();
    const before = takeEvents();
    assert.equal(controlTest('swapped.task', programFileOf(path.join(controlDir, 'swapped.task'))).passed, false);
    assert.equal(takeEvents().length, 0);
    assert.equal(runLikeTheRunner(MaxSteps, { underWay: true }), State.Ready);
    assertSameLog(Buffer.concat([before, takeEvents()]), expected);
  });

  test('run to the end ends as the run step by step', () => {
    const stepwise = runNative(['--example', '6']).log;
    core._scheme_open_example(6);
    core._scheme_start();
    core._scheme_run();
    takeEvents();
    assert.equal(core._scheme_run_to_end(MaxSteps), State.Ready);
    assert.equal(lastLine(takeEvents()), lastLine(stepwise));
  });

  // The chooser is named in the message at the end once the page says it has one, in every
  // scheme opened after.
  test('the end names the chooser in a page that has one', () => {
    const ended = lastLine(runNative(['--example', '6']).log);
    const lastOfARun = () => {
      core._scheme_open_example(6);
      runLikeTheRunner();
      return lastLine(takeEvents());
    };
    core._scheme_name_chooser(1);
    const withChooser = lastOfARun();
    core._scheme_name_chooser(0);
    assert.equal(lastOfARun(), ended);
    assert.notEqual(withChooser, ended);
    assert.match(withChooser, /"Выбор примера"/);
  });

  // A run to the end that would not end is aborted after its steps, as "Прервать исполнение".
  test('run to the end is aborted after its steps', () => {
    openTaskFile('loop.task', neverEndingLoop());
    core._scheme_start();
    core._scheme_run();
    core._scheme_step();
    assert.equal(core._scheme_abort(), State.Ready);
    const aborted = lastLine(takeEvents());
    core._scheme_run();
    assert.equal(core._scheme_run_to_end(1000), State.Ready);
    const log = takeEvents().toString();
    assert.equal(lastLine(log), aborted);
    const executed = log.split('\n').filter((line) => line.startsWith('exec\t'));
    assert.equal(executed.length, 1000, 'a block a step, as many steps as allowed');
  });

  test('a worked-example file with a fault is refused with the runner\'s message', () => {
    const broken = brokenExample();
    const expected = runNative(['broken.example'], { 'broken.example': broken });
    assert.equal(expected.code, 2);
    assert.equal(openExampleFile('broken.example', broken), State.Closed);
    const log = takeEvents().toString();
    assert.equal(log.replace(/^message\t/, '').replace(/\\r/g, '\n'), expected.stderr);
  });

  test('a number that is no built-in example opens nothing', () => {
    assert.equal(core._scheme_open_example(6), State.Opened);
    takeEvents();
    for (const n of [0, 2, 7, -1]) assert.equal(core._scheme_open_example(n), State.Closed, String(n));
    assert.equal(takeEvents().length, 0);
  });

  // A file is kept in the page's folder only: a name that leads elsewhere is refused.
  const names = [
    ['v.tab', 0],
    ['вектор.tab', 0],
    ['', 1],
    ['.', 1],
    ['..', 1],
    ['../v.tab', 1],
    ['sub/v.tab', 1],
    ['/tmp/v.tab', 1],
  ];
  for (const [name, refused] of names) {
    test(`the file name ${JSON.stringify(name)} is ${refused ? 'refused' : 'kept'}`, () => {
      assert.equal(putFile(name, Buffer.from('@ vector V\r\n1\r\n@\r\n')), refused);
    });
  }
});

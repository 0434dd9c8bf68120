// The WebAssembly core as the page drives it, in node, against the native runner: the event log
// of every recorded run, every built-in example and every worked example of the course is the
// runner's byte for byte, and so is the report of "Контрольный тест" for the learners' mistakes
// kept beside the runner's tests. One module serves all cases in turn, as one page opens scheme
// after scheme. Then what the page's interface does with commands out of turn and with input it
// cannot use; and the learner's own scheme built in the page by the editor's commands, checked,
// debugged and kept as the runner and the window would have it.
//
//   node tests/web/PageCoreTest.mjs SCHEMERUN MODULE.js
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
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

const runCases = [
  ...recordedRuns.map(recordedRunCase),
  ...[3, 4, 5, 6].map(builtInCase),
  ...courseExamples.map(courseCase),
  ...troubleCases,
];

describe('the event log is the runner\'s', () => {
  for (const c of runCases) {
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

// --- a run to the end as the page shows it ------------------------------------------------------

// The scheme run to its end, test line after test line: the events of each "Исполнить до конца",
// every one or only where it stops, and the state it all ends in.
function runToEndLogs(c, whereStopped) {
  takeEvents();
  if (c.page() === State.Closed) return { logs: [], state: State.Closed };
  core._scheme_start();
  let state = core._scheme_run();
  const logs = [];
  while (state === State.Running || state === State.BetweenTests) {
    takeEvents();
    if (state === State.BetweenTests) state = core._scheme_run();
    else {
      state = core._scheme_run_to_end(c.maxSteps ?? MaxSteps, whereStopped ? 1 : 0);
      logs.push(takeEvents().toString());
    }
  }
  return { logs, state };
}

// What a page shows of a whole log where the run stops: the first thousand blocks in full (web/core/
// PageSession.h's FullyShownBlocks), then before every window or message, and at the end, the
// rows whose trace bands were cleared since (in the order first cleared, each with the column
// executed last, the block executed last the last of them) and the guidance field as it then
// stands; the problem field as it comes; no trace line.
const Windows = new Set(['message', 'input', 'vars', 'table', 'params']);
const FullyShownBlocks = 1000;
function whereStopped(log) {
  const shown = [];
  let blocks = 0;
  let rows = new Map();
  let last = null;
  let guidance = null;
  const catchUp = () => {
    for (const [row, col] of rows) if (row !== last) shown.push(`exec\t${row}\t${col}`);
    if (last !== null) shown.push(`exec\t${last}\t${rows.get(last)}`);
    if (guidance !== null) shown.push(guidance);
    rows = new Map();
    last = null;
    guidance = null;
  };
  for (const line of log.split('\n').filter(Boolean)) {
    const [kind, ...fields] = line.split('\t');
    if (kind === 'exec') ++blocks;
    if (blocks <= FullyShownBlocks) shown.push(line);
    else if (kind === 'exec') {
      rows.set(fields[0], fields[1]);
      last = fields[0];
    } else if (kind === 'guidance') guidance = line;
    else if (kind === 'problem') shown.push(line);
    else if (Windows.has(kind)) {
      catchUp();
      shown.push(line);
    }
  }
  catchUp();
  return shown.map((line) => `${line}\n`).join('');
}

// Runs long enough to be shown where they stop: a "ДЛЯ" loop of 1500 turns summing squares, its
// result in the variables view, and a loop that never ends, aborted after its steps.
function sumOfSquares(turns) {
  return programFile('#LastBlRow = 8\n#LastBlCol = 2\n1\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\n' +
    '7\\ Цел  I;  Вещ  S;\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\n5\\ S := 0\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\n' +
    `15\\ 3;L;I;1;${turns};1\\ 0\\ 1\\\\  19\\ \\ 0\\ 0\\\\\n5\\ S := S + I*I\\ 0\\ 1\\\\  21\\ \\ 0\\ 0\\\\\n` +
    '16\\ 3;L;\\ 0\\ 1\\\\  20\\ \\ 0\\ 0\\\\\n4\\ S\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\n' +
    '2\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\n!\n');
}
const longRunCases = [
  { name: 'a loop of 1500 turns', page: () => openTaskFile('loop.task', sumOfSquares(1500)) },
  { name: 'a loop that never ends, to 5000 steps', page: () => openTaskFile('loop.task', neverEndingLoop()), maxSteps: 5000 },
];

describe('a run to the end shown where it stops', () => {
  for (const c of [...runCases, ...longRunCases]) {
    test(c.name, () => {
      const every = runToEndLogs(c, false);
      const stops = runToEndLogs(c, true);
      assert.deepEqual(stops.logs, every.logs.map(whereStopped));
      assert.equal(stops.state, every.state);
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

// --- values typed in the page ------------------------------------------------------------------

describe('the module waiting for the page', () => {
  // The page's answers in turn, and what each value-entry form showed with the events before it;
  // the page's turns during a run to the end, the run aborted at the turn `abortAt`.
  let answers = [];
  let asked = [];
  let turns = [];
  let abortAt = Infinity;
  before(() => {
    core.askValue = async (entry) => {
      asked.push({ ...entry, before: takeEvents().toString() });
      return answers.shift() ?? entry.field;
    };
    core.letPageRun = async () => {
      turns.push(takeEvents().toString());
      await new Promise((resolve) => setTimeout(resolve, 0));
      return turns.length >= abortAt;
    };
    core._scheme_wait_for_page(1);
  });
  after(() => core._scheme_wait_for_page(0));
  const waiting = (name, ...args) =>
    core.ccall(`scheme_${name}`, 'number', args.map(() => 'number'), args, { async: true });

  // Worked example 6 up to its input block "A, B, C", with `typed` answered in turn; the events
  // of the command, those before each form among them.
  async function inputsOfExample6(typed, command) {
    answers = [...typed];
    asked = [];
    assert.equal(core._scheme_open_example(6), State.Opened);
    core._scheme_start();
    core._scheme_run();
    takeEvents();
    let state = State.Running;
    if (command === 'run_to_end') state = await waiting('run_to_end', MaxSteps, 1);
    else while (asked.length === 0 && state === State.Running) state = await waiting('step');
    return { state, log: asked.map((a) => a.before).join('') + takeEvents().toString() };
  }

  test('a value the engine refuses shows its message and the form again; a right one goes on', async () => {
    const { log } = await inputsOfExample6(['5x', '7', '13.6', '2.5']);
    assert.deepEqual(
      asked.map((a) => [a.caption, a.label, a.field, a.enabled]),
      [
        ['   Ввод данных', 'Введите значение переменной A:', '5', true],
        ['   Ввод данных', 'Введите значение переменной A:', '5x', true],
        ['   Ввод данных', 'Введите значение переменной B:', '13', true],
        ['   Ввод данных', 'Введите значение переменной C:', '9', true],
      ],
    );
    assert.match(asked[1].before, /^message\tОшибка ввода в позиции: +2\n$/);
    assert.equal(asked[2].before, 'trace\t3\t1\tmaroon\ttext\tA = 7\n');
    // Each integer as typed, rounded half to even where it is not whole.
    assert.match(log, /\tA = 7\n.*\tB = 14\n.*\tC = 2\n/s);
  });

  test('a run to the end waits at each form, what came before it shown, and ends with the values typed', async () => {
    const { state, log } = await inputsOfExample6(['1', '2', '3'], 'run_to_end');
    assert.equal(state, State.Ready);
    assert.equal(asked.length, 3);
    assert.match(asked[0].before, /exec\t3\t1\n(guidance\t[^\n]*\n)+$/);
    assert.match(log, /^vars\t[^\n]*Выходные значения/m);
  });

  test('a long run to the end gives the page turns, showing where it stands, and is aborted at the one that says so', async () => {
    turns = [];
    abortAt = 3;
    try {
      assert.equal(openTaskFile('loop.task', neverEndingLoop()), State.Opened);
      core._scheme_start();
      core._scheme_run();
      takeEvents();
      const state = await waiting('run_to_end', 1e12, 1);
      assert.equal(state, State.Ready);
      assert.equal(turns.length, 3);
      // The loop's head and end stand where the run stopped, the guidance as it then stood.
      for (const turn of turns.slice(1)) assert.match(turn, /^exec\t[34]\t1\nexec\t[34]\t1\nguidance\t/);
      assert.match(takeEvents().toString(), /^guidance\tИсполнение алгоритма прервано\./m);
    } finally {
      abortAt = Infinity;
    }
  });

  test('a value taken at once again when the page types none', async () => {
    core._scheme_wait_for_page(0);
    const { log } = await inputsOfExample6([]);
    core._scheme_wait_for_page(1);
    assert.equal(asked.length, 0);
    assert.match(log, /^input\tВведите значение переменной A:\t5\n/m);
  });
});

// --- the learner's own scheme --------------------------------------------------------------------

const largestOfThree = '2-branching/6-largest-of-three-nested.example';
const Kind = { Begin: 1, End: 2, Input: 3, Output: 4, Assign: 5, VarDecl: 7, Fork: 11, ForkTurn: 12, Loop: 15, ProcBegin: 17 };
const LoopType = { While: 1, Until: 2, For: 3 };

const design = {
  begin: (kept = Buffer.alloc(0)) => withBytes([kept], (k) => core.UTF8ToString(core._scheme_design_begin(k.ptr, k.size))),
  select(row, col) {
    const at = core._scheme_design_select(row, col);
    return [Math.floor(at / 65536), at % 65536];
  },
  selected: () => design.select(0, 0),
  insert: (kind, above = false) => core.UTF8ToString(core._scheme_design_insert(kind, above ? 1 : 0, 1)),
  setText: (text) => withBytes([text], (t) => core.UTF8ToString(core._scheme_design_set_text(t.ptr, t.size))),
  remove: () => core.UTF8ToString(core._scheme_design_remove()),
  insertLoop: (type) => core.UTF8ToString(core._scheme_design_insert(Kind.Loop, 0, type)),
  // The selected loop's form set: its message and the field it is about.
  setLoop: ({ cond = '', counter = '', from = '', to = '', step = '' }) =>
    withBytes([cond, counter, from, to, step, Buffer.alloc(4)], (c, n, f, t, s, field) => ({
      message: core.UTF8ToString(core._scheme_design_set_loop(c.ptr, c.size, n.ptr, n.size, f.ptr, f.size, t.ptr, t.size, s.ptr, s.size, field.ptr)),
      field: core.HEAP32[field.ptr >> 2],
    })),
  loopField: (k) => core.UTF8ToString(core._scheme_design_loop_field(k)),
  // The selected header's form set from its five fields: its message and the field it is about.
  setHeader: (fields) =>
    withBytes([...fields, Buffer.alloc(4)], (n, ii, ir, oi, or, field) => ({
      message: core.UTF8ToString(core._scheme_design_set_header(n.ptr, n.size, ii.ptr, ii.size, ir.ptr, ir.size, oi.ptr, oi.size, or.ptr, or.size, field.ptr)),
      field: core.HEAP32[field.ptr >> 2],
    })),
  taskFile() {
    return withBytes([Buffer.alloc(4)], (size) => {
      const p = core._scheme_design_task_file(size.ptr);
      return Buffer.from(core.HEAPU8.slice(p, p + core.HEAP32[size.ptr >> 2]));
    });
  },
};

// The grid the data module holds: each used cell as "row,col kind text".
function schemeCells() {
  const size = core._scheme_picture_size();
  const cells = [];
  for (let row = 1; row <= Math.floor((size % 65536) / 70); row++)
    for (let col = 1; col <= Math.floor(size / 65536 / 180); col++) {
      const kind = core._scheme_block_kind(row, col);
      if (kind) cells.push(`${row},${col} ${kind} ${core.UTF8ToString(core._scheme_block_text(row, col))}`.trim());
    }
  return cells;
}

// A block of `kind` with `text` below the selected cell, selected then.
function put(kind, text) {
  assert.equal(design.insert(kind), '');
  assert.equal(design.setText(text), '');
}

// The scheme of the largest of three with nested forks, block by block as a learner builds it,
// with `inner` as the condition of the fork of the "нет" branch.
function buildLargestOfThree(inner = 'B > C') {
  assert.equal(openCourseExample(largestOfThree), State.Opened);
  assert.equal(design.begin(), '');
  design.select(1, 1);
  put(Kind.VarDecl, 'Цел  A, B, C, D;');
  put(Kind.Input, 'A, B, C');
  put(Kind.Fork, 'A > B');
  put(Kind.Fork, 'A > C'); // its "да" branch
  put(Kind.Assign, 'D := A');
  design.select(5, 2); // the turn of the inner fork's "нет" line
  put(Kind.Assign, 'D := C');
  design.select(4, 3); // the turn of the outer fork's "нет" line
  put(Kind.Fork, inner);
  put(Kind.Assign, 'D := B');
  design.select(5, 4);
  put(Kind.Assign, 'D := C');
  design.select(8, 1); // the end block: the output goes above it
  assert.equal(design.insert(Kind.Output, true), '');
  assert.equal(design.setText('D'), '');
}

describe("the learner's scheme built in the page", () => {
  test('built block by block, it is the example\'s own scheme and passes the control test as the runner says', () => {
    const example = path.join(courseDir, largestOfThree);
    const correct = (() => {
      openCourseExample(largestOfThree);
      return schemeCells();
    })();
    buildLargestOfThree();
    // The example's scheme keeps no text in the cells of its declaration's empty "Вещ" part.
    assert.deepEqual(schemeCells(), correct.map((c) => c.replace(/;\s+Вещ\s+;$/, ';')));
    const task = design.taskFile();
    const expected = runNative(['--control', 'mine.task', example], { 'mine.task': task });
    assert.equal(expected.code, 0);
    const got = controlTest('mine.task', task);
    assert.equal(got.report, expected.log.toString().split('\n').slice(1).join('\n'));
    assert.equal(got.passed, true);
  });

  test('with one condition changed it fails on the lines the runner names, at its first departure', () => {
    buildLargestOfThree('B < C');
    const task = design.taskFile();
    const expected = runNative(['--control', 'mine.task', path.join(courseDir, largestOfThree)], { 'mine.task': task });
    assert.equal(expected.code, 4);
    const got = controlTest('mine.task', task);
    assert.equal(got.report, expected.log.toString().split('\n').slice(1).join('\n'));
    assert.equal(got.passed, false);
    assert.match(got.report, /^Тест 1:.*НЕ ПРОЙДЕН\.\n(.*\n)*?.*Первое расхождение.*«Если B < C», строка 5, столбец 3/);
    assert.match(got.report, /Тест 2:.*пройден\./);
  });

  test('" Отладка " runs the scheme on the example\'s test lines, block for block as the runner runs its file', () => {
    buildLargestOfThree();
    const task = design.taskFile();
    const tests = fs.readFileSync(path.join(courseDir, largestOfThree), 'utf8').match(/^test\s+(.*)$/gm).map((l) => l.replace(/^test\s+/, ''));
    const native = runNative([...tests.flatMap((t) => ['--test', t]), '--events', 'exec', 'mine.task'], { 'mine.task': task });
    takeEvents();
    assert.equal(core._scheme_design_debug(), State.Ready);
    assert.equal(core._scheme_design_on(), 0);
    core._scheme_run();
    assert.equal(runLikeTheRunner(MaxSteps, { underWay: true }), State.Ready);
    const executed = takeEvents().toString().split('\n').filter((l) => l.startsWith('exec\t'));
    assert.deepEqual(executed, native.log.toString().split('\n').filter((l) => l.startsWith('exec\t')));
  });

  // A text the engine could not run is refused with its message, and the block keeps its text.
  const wrongTexts = [
    [Kind.VarDecl, 'цел A;', /Описание начинается словом {2}Цел {2}или {2}Вещ/],
    [Kind.Assign, 'D = A', /нет знака {2}:=/],
    [Kind.Assign, 'D := A +', /\?/],
    [Kind.Fork, 'A >> B', /\?/],
    [Kind.Input, 'A, Q', /Q/],
  ];
  for (const [kind, text, message] of wrongTexts) {
    test(`the text ${JSON.stringify(text)} is refused with the engine's message`, () => {
      openCourseExample(largestOfThree);
      design.begin();
      design.select(1, 1);
      put(Kind.VarDecl, 'Цел  A, B, C, D;');
      if (kind !== Kind.VarDecl) assert.equal(design.insert(kind), '');
      const before = schemeCells();
      const history = core._scheme_design_history();
      assert.match(design.setText(text), message);
      assert.deepEqual(schemeCells(), before);
      assert.equal(core._scheme_design_history(), history);
    });
  }

  test('undo and redo walk the changes back and forth; a new change ends what could be redone', () => {
    openCourseExample(largestOfThree);
    design.begin();
    design.select(1, 1);
    put(Kind.VarDecl, 'Цел  A, B, D;');
    const steps = [schemeCells()];
    put(Kind.Fork, 'A > B'); // two changes: the fork, then its text
    steps.push(schemeCells());
    put(Kind.Assign, 'D := A');
    steps.push(schemeCells());
    assert.equal(core._scheme_design_undo(), 3);
    assert.equal(core._scheme_design_undo(), 3);
    assert.deepEqual(schemeCells(), steps[1]);
    core._scheme_design_undo();
    core._scheme_design_undo();
    assert.deepEqual(schemeCells(), steps[0]);
    core._scheme_design_redo();
    core._scheme_design_redo();
    assert.deepEqual(schemeCells(), steps[1]);
    design.select(1, 1);
    put(Kind.Input, 'A');
    assert.equal(core._scheme_design_history(), 1);
  });

  test('a fork goes with its branches; the begin and end blocks stay', () => {
    openCourseExample(largestOfThree);
    design.begin();
    design.select(1, 1);
    put(Kind.VarDecl, 'Цел  A, B, D;');
    const empty = schemeCells();
    put(Kind.Fork, 'A > B');
    put(Kind.Assign, 'D := A');
    design.select(3, 1);
    assert.equal(core._scheme_design_cell(), Kind.Fork + 256 + 512);
    assert.equal(design.remove(), '');
    assert.deepEqual(schemeCells(), empty);
    for (const [row, col] of [[1, 1], [3, 1]]) {
      design.select(row, col);
      assert.equal(core._scheme_design_cell(), 0);
      assert.equal(design.remove(), '');
      assert.deepEqual(schemeCells(), empty);
    }
  });

  test('nothing goes below the end block, and a kept scheme comes back as it was written', () => {
    buildLargestOfThree();
    const kept = design.taskFile();
    const built = schemeCells();
    assert.equal(withBytes([kept], (k) => core._scheme_design_worth_offering(k.ptr, k.size)), 1);
    design.select(9, 1); // the end block
    design.select(10, 1); // outside the scheme: the selection stays
    assert.deepEqual(design.selected(), [9, 1]);
    assert.match(design.insert(Kind.Assign), /нельзя вставить/);
    openCourseExample(largestOfThree);
    assert.equal(core._scheme_design_on(), 0, 'a new opening ends design mode');
    assert.equal(design.begin(kept), '');
    assert.deepEqual(schemeCells(), built);
    assert.match(design.begin(Buffer.from('no scheme')), /прочитать не удалось/);
    assert.deepEqual(schemeCells(), ['1,1 1', '2,1 2']);
  });

  test('a "ПОКА" loop built from its form, a wrong form refused at its field; the scheme passes as the runner says', () => {
    const sum = '3-while/1-sum-to-n.example';
    openCourseExample(sum);
    design.begin();
    design.select(1, 1);
    put(Kind.VarDecl, 'Цел  N, I, S;');
    put(Kind.Input, 'N');
    put(Kind.Assign, 'S := 0');
    put(Kind.Assign, 'I := 1');
    assert.equal(design.insertLoop(LoopType.While), '');
    assert.equal(core._scheme_design_loop_type(), LoopType.While);
    // A condition is needed, and it must parse.
    assert.notEqual(design.setLoop({ cond: '' }).message, '');
    assert.match(design.setLoop({ cond: 'I <= ' }).message, /\?/);
    assert.equal(design.setLoop({ cond: 'I <= N' }).message, '');
    assert.equal(design.loopField(0), 'I <= N');
    put(Kind.Assign, 'S := S + I'); // the body's first block
    put(Kind.Assign, 'I := I + 1');
    design.select(9, 1); // the loop's end: the output goes after the loop
    assert.equal(core._scheme_design_cell() & 255, 16);
    assert.equal(core._scheme_design_loop_type(), LoopType.While, "the end's form is its loop's");
    put(Kind.Output, 'S');
    const built = schemeCells();
    const task = design.taskFile();
    openCourseExample(sum);
    assert.deepEqual(built, schemeCells(), "the example's own scheme");
    const expected = runNative(['--control', 'mine.task', path.join(courseDir, sum)], { 'mine.task': task });
    assert.equal(expected.code, 0);
    assert.equal(controlTest('mine.task', task).report, expected.log.toString().split('\n').slice(1).join('\n'));
  });

  test('a "ДЛЯ" loop\'s form is refused at the field its check names', () => {
    openCourseExample('5-for/1-factorial.example');
    design.begin();
    design.select(1, 1);
    put(Kind.VarDecl, 'Цел  N, K, F;');
    assert.equal(design.insertLoop(LoopType.For), '');
    const cases = [
      [{ counter: 'Q', from: '1', to: 'N', step: '1' }, 0],
      [{ counter: 'K', from: '', to: 'N', step: '1' }, 1],
      [{ counter: 'K', from: '1', to: 'N +', step: '1' }, 2],
      [{ counter: 'K', from: '1', to: 'N', step: '' }, 3],
    ];
    for (const [form, field] of cases) {
      const got = design.setLoop(form);
      assert.notEqual(got.message, '', JSON.stringify(form));
      assert.equal(got.field, field, JSON.stringify(form));
    }
    assert.equal(design.setLoop({ counter: 'K', from: '1', to: 'N', step: '1' }).message, '');
    assert.deepEqual([1, 2, 3, 4].map(design.loopField), ['K', '1', 'N', '1']);
  });

  test("procedures: each header's name another than the others', a header kept under its own name, undo going back to the scheme the change was in", () => {
    openCourseExample('7-procedures/1-vector-sum-procedure.example');
    design.begin();
    const header = (name) => [name, 'N', '', '', 'S'];
    assert.equal(core._scheme_design_add_procedure(), 1);
    assert.equal(core._scheme_design_shown(), 1);
    assert.equal(core._scheme_design_cell(), Kind.ProcBegin + 256 + 1024, "the new procedure's header is selected");
    assert.equal(design.setHeader(header('Summa')).message, '');
    assert.equal(design.setHeader(header('Summa')).message, '', 'its own name');
    assert.equal(core._scheme_design_add_procedure(), 1);
    const used = design.setHeader(header('Summa'));
    assert.match(used.message, /уже использовано/);
    assert.equal(used.field, 0);
    assert.equal(design.setHeader(header('Total')).message, '');
    assert.deepEqual([1, 2].map((k) => core.UTF8ToString(core._scheme_design_text(26, k))), ['Summa', 'Total']);
    assert.equal(core._scheme_design_show(0), 1);
    core._scheme_design_undo(); // the second header: shown again
    assert.equal(core._scheme_design_shown(), 2);
    assert.equal(core.UTF8ToString(core._scheme_design_text(26, 2)), 'Процедура 2');
    // Room for as many procedures as a scheme may call, and no more.
    while (core._scheme_design_procedure_room()) assert.equal(core._scheme_design_add_procedure(), 1);
    assert.equal(core._scheme_design_add_procedure(), 0);
    assert.equal(core._scheme_design_schemes(), 5);
  });
});

// Whole runs of schemes through the engine and the recording view. Each run in tests/core/run/runs
// is a task file NAME.task (with its test data line in NAME.test, if any) and the expected
// event log NAME.log; the worked examples are exampleN.log. The files are UTF-8 text with LF line
// ends, so that a change to them reads as a diff; a run gets its task file and the table file
// v.tab written into its temporary directory in the program's form (Windows-1251, CR LF).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "TestSupport.h"
#include "core/examples/Examples.h"
#include "core/files/SchemeFile.h"
#include "core/files/TaskFile.h"
#include "core/run/Engine.h"
#include "core/run/HeadlessRun.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"

namespace {

const std::filesystem::path RunsDir = std::filesystem::path(SCHEME_TEST_DATA) / "core" / "run" / "runs";

// The task file of run `name`, written into `dir` as the program keeps its files.
std::string TaskFileOf(const TempDir& dir, const std::string& name) {
  return dir.WriteProgramFile(name + ".task", FileBytes(RunsDir / (name + ".task")));
}

// The test data line of run `name`, empty when it has none.
std::string TestLineOf(const std::string& name) { return Cp1251(FileBytes(RunsDir / (name + ".test"))); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0, end;
  while ((end = text.find('\n', start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A log field with its "\r" written back as a carriage return.
std::string Unescaped(std::string s) {
  for (size_t p; (p = s.find("\\r")) != std::string::npos;) s.replace(p, 2, "\r");
  return s;
}

// Run `name` set up in `dir`: a worked example, or a task file with its test data line, and the
// table file v.tab beside it.
HeadlessRun RecordedRunIn(const TempDir& dir, const std::string& name) {
  dir.WriteProgramFile("v.tab", FileBytes(RunsDir / "v.tab"));
  HeadlessRun run;
  run.WorkingDir = dir.Path();
  if (name.rfind("example", 0) == 0) {
    run.Example = FindExample(name.back() - '0');
  } else {
    run.TaskFile = TaskFileOf(dir, name);
    if (const std::string line = TestLineOf(name); !line.empty()) run.TestLines = {line};
  }
  return run;
}

class RecordedRun : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedRun, LogIsAsExpected) {
  const std::string name = GetParam();
  TempDir dir;
  CurrentDirScope inDir(dir.Path());  // table files are named relative to it
  std::vector<std::string> log = Utf8Lines(RunHeadless(RecordedRunIn(dir, name)));

  EXPECT_EQ(log, SplitLines(FileBytes(RunsDir / (name + ".log"))));
  EXPECT_FALSE(dir.Exists("$$HelpSch.txt"));
}

// A view that composes its trace texts as the window's view does, through the engine view's own
// calls, and keeps them.
class ComposingView : public RecordingView {
 public:
  std::vector<std::string> Texts;
  void DrawTraceLine(int, int, TraceColour, bool, std::string_view text) override { Texts.emplace_back(text); }
  void DrawTraceValue(int row, int dy, std::string_view name, std::string_view value) override {
    EngineView::DrawTraceValue(row, dy, name, value);
  }
  void DrawTraceNumber(int row, int dy, std::string_view name, const Real& value, int digits,
                       int minExpDigits) override {
    EngineView::DrawTraceNumber(row, dy, name, value, digits, minExpDigits);
  }
};

// The text of a trace line of the log: its sixth field.
std::string TraceText(const std::string& line) {
  size_t at = 0;
  for (int field = 0; field < 5; ++field) at = line.find('\t', at) + 1;
  return Unescaped(line.substr(at));
}

// The texts the window writes in the trace are those of the log's trace lines, whichever way a
// line reaches the view.
TEST_P(RecordedRun, TheWindowsTraceTextsAreTheLogs) {
  const std::string name = GetParam();
  std::vector<std::string> logged;
  {
    TempDir dir;
    CurrentDirScope inDir(dir.Path());
    for (const std::string& line : RunHeadless(RecordedRunIn(dir, name)))
      if (line.starts_with("trace\t")) logged.push_back(TraceText(line));
  }
  TempDir dir;
  CurrentDirScope inDir(dir.Path());
  ComposingView view;
  RunHeadless(RecordedRunIn(dir, name), view);
  EXPECT_EQ(view.Texts, logged);
}

INSTANTIATE_TEST_SUITE_P(Runs, RecordedRun,
                         ::testing::Values("example3", "example4", "example5", "example6", "while_false", "until_once",
                                           "for_1_3", "tables", "proc_call", "errors"));

// A recording view whose event pump can act, as a click between two steps would.
class ClickingView : public RecordingView {
 public:
  using RecordingView::RecordingView;
  std::function<void()> OnEvents;
  void ProcessEvents() override {
    if (OnEvents) OnEvents();
  }
  std::vector<std::string> Summaries;
  void ShowSummary(const std::string&, const std::string& text) override { Summaries.push_back(Utf8(text)); }
};

// A scheme of its own, loaded into a fresh data module with an engine over it.
struct EngineRun : ::testing::Test {
  ClickingView view;
  SchemeData d{view};
  Engine engine{d, view};
  TempDir dir;

  void Load(const std::vector<std::string>& utf8Lines, const std::string& testLine = "") {
    std::string text;
    for (const std::string& l : utf8Lines) text += l + "\n";
    ActivateTaskFile(d, Cp1251(testLine), dir.WriteProgramFile("task.txt", text), dir.Path());
  }
  // The task file and the test data line of a recorded run.
  void LoadRun(const std::string& name) { ActivateTaskFile(d, TestLineOf(name), TaskFileOf(dir, name), dir.Path()); }
  void LoadExample(int n, const std::string& testLine) {
    std::vector<std::string> lines;
    for (const std::string& l : TaskFileLines(*FindExample(n))) lines.push_back(Utf8(l));
    Load(lines, testLine);
  }
  // The cells executed by the events recorded so far, as "r,c".
  std::vector<std::string> Executed() const {
    std::vector<std::string> cells;
    for (const std::string& l : view.Lines())
      if (l.rfind("exec\t", 0) == 0)
        cells.push_back(l.substr(5, l.find('\t', 5) - 5) + "," + l.substr(l.rfind('\t') + 1));
    return cells;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const std::string& l : view.Lines())
      if (l.rfind("message\t", 0) == 0) m.push_back(Unescaped(Utf8(l.substr(8))));
    return m;
  }
  std::string LastGuidance() const {
    for (auto it = view.Lines().rbegin(); it != view.Lines().rend(); ++it)
      if (it->rfind("guidance\t", 0) == 0) return Utf8(it->substr(9));
    return {};
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.NextBlockCommand();
  }
};

TEST_F(EngineRun, FalseForkWalksToItsBranchAndBackInOneStep) {
  LoadExample(4, "A(цел) = 13; B(цел) = 5; -> C(цел) = 13;");
  engine.RunProgram();
  Steps(5);
  // From "B > A" false: right to the turn, down to the empty cell with ArrowKind::BranchEnd, left and
  // down to the output, all in one step.
  EXPECT_EQ(Executed(), (std::vector<std::string>{"2,1", "3,1", "4,1", "5,1", "7,1"}));
  EXPECT_EQ(d.CurRow, 7);
}

TEST_F(EngineRun, StartCellIsNeverExecutedAndRerunStartsAfresh) {
  LoadExample(6, "A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;");
  engine.RunProgram();
  EXPECT_TRUE(Executed().empty());
  engine.ToEndCommand();
  EXPECT_FALSE(engine.Running());
  EXPECT_EQ(d.CurRow, 9);  // the end block stays current
  EXPECT_EQ(LastGuidance().rfind("Демонстрация завершена.", 0), 0u);
  engine.RunProgram();
  EXPECT_TRUE(engine.Running());
  EXPECT_EQ(d.CurRow, 1);
  engine.NextBlockCommand();
  EXPECT_EQ(Executed().back(), "2,1");
}

TEST_F(EngineRun, AbortDuringRunToEndEndsAfterTheStepInProgress) {
  LoadExample(6, "A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;");
  engine.RunProgram();
  view.OnEvents = [this] {
    if (Executed().size() == 3) engine.AbortCommand();
  };
  engine.ToEndCommand();
  EXPECT_EQ(Executed().size(), 3u);
  EXPECT_FALSE(engine.Running());
  EXPECT_FALSE(engine.RunToEnd());
  EXPECT_EQ(d.CurRow, 0);
  EXPECT_EQ(LastGuidance(),
            "Исполнение алгоритма прервано.  Если хотите посмотреть снова, щёлкните по кнопке "
            "\"Исполнить алгоритм\", иначе щёлкните пункт меню \"Выход\".");
}

// A scheme with procedures: their files go to the working directory, made the scheme's own
// temporary directory.
struct ProcedureRun : EngineRun {
  CurrentDirScope inDir{dir.Path()};
};

TEST_F(ProcedureRun, AbortInsideAProcedureRestoresTheMainScheme) {
  LoadRun("proc_call");
  engine.RunProgram();
  Steps(3);  // declaration, input, call
  EXPECT_TRUE(d.InProcedure);
  EXPECT_EQ(d.LastBlRow, 3);
  EXPECT_EQ(d.BackColor, ProcBackColor);
  engine.AbortCommand();
  EXPECT_FALSE(d.InProcedure);
  EXPECT_EQ(d.LastBlRow, 6);
  EXPECT_EQ(d.Blocks.Cell(4, 1).Kind, BlockKind::ProcCall);
  EXPECT_EQ(d.BackColor, MainBackColor);
  EXPECT_EQ(d.Vars[0].Value, 7.0L);
  EXPECT_FALSE(engine.Running());
}

TEST_F(ProcedureRun, RunToEndSkipsTheParameterTables) {
  LoadRun("proc_call");
  engine.RunProgram();
  engine.ToEndCommand();
  for (const std::string& l : view.Lines()) EXPECT_NE(l.rfind("params\t", 0), 0u) << Utf8(l);
  EXPECT_EQ(d.Vars[1].Value, 49.0L);
}

TEST_F(ProcedureRun, CallFromAProcedureIsRefusedOnceAndTheProcedureGoesOn) {
  Load({"#LastBlRow = 3", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "8\\ P\\ 0\\ 0\\\\", "2\\ \\ 0\\ 0\\\\",
        "#LastBlRow = 3", "#LastBlCol = 1", "17\\ P\\ 0\\ 0\\\\", "8\\ P\\ 0\\ 0\\\\", "18\\ \\ 0\\ 0\\\\", "!"});
  engine.RunProgram();
  engine.ToEndCommand();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ошибка !\r\rВызов процедуры из процедуры не допускается:\rпроцедуру "
                                                 "можно вызвать только из главного алгоритма."});
  EXPECT_EQ(Executed(), (std::vector<std::string>{"2,1", "2,1", "3,1", "3,1"}));
  EXPECT_FALSE(engine.Running());
  EXPECT_FALSE(d.InProcedure);
}

struct StopCase {
  const char* name;
  std::vector<std::string> task;
  std::vector<std::string> executed;
  std::vector<std::string> messages;
};

class EngineStops : public EngineRun, public ::testing::WithParamInterface<StopCase> {};

// Schemes that end nowhere: the run stays within the grid and every further step does nothing.
TEST_P(EngineStops, StaysInsideTheGrid) {
  Load(GetParam().task);
  engine.RunProgram();
  Steps(10);
  EXPECT_EQ(Executed(), GetParam().executed);
  EXPECT_EQ(Messages(), GetParam().messages);
}

std::vector<std::string> FiftyRows() {
  std::vector<std::string> t = {"#LastBlRow = 50", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\"};
  for (int r = 2; r <= 50; ++r) t.push_back("10\\ \\ 0\\ 0\\\\");
  t.back() = "5\\ A := 1\\ 0\\ 0\\\\";
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineStops,
    ::testing::Values(
        StopCase{"PastTheLastRow",
                 {"#LastBlRow = 2", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "5\\ A := 1\\ 0\\ 0\\\\"},
                 {"2,1", "3,1"},
                 {"Ошибка !\r\rНет описания переменной\rс именем A."}},
        StopCase{"DownFromRowFifty", FiftyRows(), {"50,1"}, {"Ошибка !\r\rНет описания переменной\rс именем A."}},
        StopCase{"ForkWithoutTurn",
                 {"#LastBlRow = 3", "#LastBlCol = 2", "1\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                  "11\\ 1 > 2\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\", "2\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\"},
                 {"2,1"},
                 {}},
        StopCase{"LoopEndWithoutType",
                 {"#LastBlRow = 4", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "15\\ 2;L;\\ 0\\ 1\\\\",
                  "16\\ x;L\\ 0\\ 1\\\\", "2\\ \\ 0\\ 0\\\\"},
                 {"2,1", "3,1"},
                 {"Ошибка!\r\rТип цикла  x  не является\rцелым числом.",
                  "Ошибка!\r\rНе определён тип цикла в блоке конца цикла Blocks[3,1].\rИсполнение алгоритма "
                  "остановлено."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRun, LoopEndWithoutTypeStopsTheRun) {
  Load({"#LastBlRow = 4", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "15\\ 2;L;\\ 0\\ 1\\\\", "16\\ x;L\\ 0\\ 1\\\\",
        "2\\ \\ 0\\ 0\\\\"});
  engine.RunProgram();
  engine.ToEndCommand();  // must not loop for ever
  EXPECT_FALSE(engine.Running());
}

// An assignment whose evaluation fails traces the 0 it evaluated to, not the value the
// previous assignment left.
class FailedAssignment : public EngineRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedAssignment, TracesZero) {
  Load({"#LastBlRow = 5", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "7\\ Цел  A;  Вещ  X;\\ 0\\ 0\\\\",
        "5\\ X := 5\\ 0\\ 0\\\\", std::string("5\\ X := ") + GetParam() + "\\ 0\\ 0\\\\", "2\\ \\ 0\\ 0\\\\", "!"});
  engine.RunProgram();
  Steps(3);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(view.Lines().back()), "trace\t4\t17\tmaroon\ttext\tX = 0");
}

INSTANTIATE_TEST_SUITE_P(Evaluations, FailedAssignment, ::testing::Values("1 / 0", "SQRT(0 - 4)", "A + 1"));

// A cell analysed over one order of names and executed again after a declaration has changed
// them: it must be analysed afresh, not bound to the places its names had.
TEST_F(EngineRun, CellsAreAnalysedAgainWhenADeclarationChangesTheNames) {
  Load({"#LastBlRow = 9", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "7\\ Цел  A, X;  Вещ  ;\\ 0\\ 0\\\\",
        "5\\ A := 1\\ 0\\ 0\\\\", "15\\ 2;L;\\ 0\\ 1\\\\", "5\\ X := A + 1\\ 0\\ 1\\\\",
        "7\\ Цел  X, A;  Вещ  ;\\ 0\\ 1\\\\", "5\\ A := 7\\ 0\\ 1\\\\", "16\\ 2;L;A > 7\\ 0\\ 1\\\\",
        "2\\ \\ 0\\ 0\\\\", "!"});
  engine.RunProgram();
  Steps(9);  // a turn of the loop, and the second as far as its first block
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  std::vector<std::string> body;
  for (const std::string& l : Utf8Lines(view.Lines()))
    if (l.rfind("trace\t5\t", 0) == 0) body.push_back(l.substr(l.rfind('\t') + 1));
  EXPECT_EQ(body, (std::vector<std::string>{"X = 2", "X = 8"}));
  EXPECT_EQ(d.Vars[0].Name, "X");
  EXPECT_EQ(d.Vars[0].Value, 8.0L);
}

// The message on allocated variables has a singular and a plural text: an engine that showed
// the one shows the other when a later declaration makes more variables.
TEST_F(EngineRun, TheAllocationMessageFollowsTheNumberOfVariables) {
  Load({"#LastBlRow = 4", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "7\\ Цел  A;  Вещ  ;\\ 0\\ 0\\\\",
        "7\\ Цел  A, B;  Вещ  ;\\ 0\\ 0\\\\", "2\\ \\ 0\\ 0\\\\", "!"});
  engine.RunProgram();
  Steps(2);
  std::vector<std::string> shown;
  for (const std::string& l : Utf8Lines(view.Lines()))
    if (l.rfind("guidance\tВыделена", 0) == 0 && l.find("\\n") == std::string::npos) shown.push_back(l.substr(9));
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Выделена память для хранения переменной.    Но её значение не определено.",
                                      "Выделена память для хранения переменных.    Но их значения не определены."}));
}

TEST_F(EngineRun, ACounterDeclaredRealAfterItsFirstTurnIsRefused) {
  Load({"#LastBlRow = 6", "#LastBlCol = 1", "1\\ \\ 0\\ 0\\\\", "7\\ Цел  I;  Вещ  ;\\ 0\\ 0\\\\",
        "15\\ 3;L;I;1;3;1\\ 0\\ 1\\\\", "7\\ Цел  ;  Вещ  I;\\ 0\\ 1\\\\", "16\\ 3;L;\\ 0\\ 1\\\\", "2\\ \\ 0\\ 0\\\\",
        "!"});
  engine.RunProgram();
  Steps(5);  // declaration, head, declaration, end, head again
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ошибка !\r\rПараметр цикла должен быть\rпеременной целого типа."});
}

TEST_F(EngineRun, AnotherTestLineWaitsForTheNextRun) {
  LoadExample(3, "A(цел) = 5; B(цел) = 13; -> C(цел) = 13;");
  d.TestCount = 2;
  d.TestLines[1] = "A(цел) = 20; B(цел) = 1; -> C(цел) = 20;"_cp;
  engine.RunProgram();
  engine.ToEndCommand();  // ends at the end of the first test line
  EXPECT_TRUE(engine.Running());
  EXPECT_EQ(d.CurRow, 0);
  EXPECT_EQ(d.TestNo, 2);
  EXPECT_EQ(Utf8(view.Lines()[view.Lines().size() - 2]),
            "problem\tКонтрольный тест.     Протестируйте схему с данными: A = 20;  B = 1 .");
  engine.RunProgram();
  engine.ToEndCommand();
  EXPECT_FALSE(engine.Running());
  EXPECT_EQ(d.Vars[2].Value, 20.0L);
}

// Example 3 with a second test line whose expected output is wrong, as a learner's wrong
// scheme would give it.
struct TwoLineRun : EngineRun {
  void SetUp() override {
    LoadExample(3, "A(цел) = 5; B(цел) = 13; -> C(цел) = 13;");
    d.TestCount = 2;
    d.TestLines[1] = "A(цел) = 20; B(цел) = 1; -> C(цел) = 1;"_cp;
  }
  void RunBothLines() {
    for (int line = 0; line < 2; ++line) {
      engine.RunProgram();
      engine.ToEndCommand();
    }
  }
};

TEST_F(TwoLineRun, ARunAfterTheLastTestLineStartsAgainFromTheFirst) {
  RunBothLines();
  EXPECT_FALSE(engine.Running());
  EXPECT_EQ(d.TestNo, 2);
  engine.RunProgram();
  EXPECT_EQ(d.TestNo, 1);
  EXPECT_EQ(d.TestIns[0].Value, 5.0L);
  std::string problem;
  for (const std::string& l : view.Lines())
    if (l.rfind("problem\t", 0) == 0) problem = Utf8(l);
  EXPECT_EQ(problem.rfind("problem\tЗадача:", 0), 0u) << problem;
  EXPECT_TRUE(problem.ends_with("Протестируйте схему с данными: A = 5;  B = 13 .")) << problem;
  engine.ToEndCommand();
  EXPECT_TRUE(engine.WaitsForNextTest());  // the first line again, and the second after it
  EXPECT_EQ(d.TestNo, 2);
}

TEST_F(TwoLineRun, AnAbortedRunStartsAgainFromTheFirstLine) {
  engine.RunProgram();
  engine.ToEndCommand();
  engine.AbortCommand();  // between the two lines
  engine.RunProgram();
  EXPECT_EQ(d.TestNo, 1);
}

TEST_F(TwoLineRun, EachLinesOutputsAreSummedUpAfterTheLastWhenAsked) {
  RunBothLines();
  EXPECT_TRUE(view.Summaries.empty());  // the example's own demonstration checks nothing
  engine.CheckOutputs(true);
  RunBothLines();
  RunBothLines();  // each run from the first line sums up its own lines only
  ASSERT_EQ(view.Summaries.size(), 2u);
  EXPECT_EQ(view.Summaries[1],
            "Схема исполнена на всех тестах.\r"
            "Тест 1:  результаты верны.\r"
            "Тест 2:  результаты неверны:  C = 20, а должно быть 1.");
}

TEST_F(TwoLineRun, TheEndAndAbortMessagesNameTheChooserWhereThereIsOne) {
  engine.NameChooserInMessages(true);
  RunBothLines();
  EXPECT_EQ(LastGuidance(),
            "Демонстрация завершена.  Если хотите посмотреть ещё раз, щёлкните по кнопке \"Исполнить алгоритм\", "
            "иначе щёлкните пункт меню \"Выбор примера\" (другой пример) или \"Выход\".");
  engine.RunProgram();
  engine.AbortCommand();
  EXPECT_EQ(LastGuidance(),
            "Исполнение алгоритма прервано.  Если хотите посмотреть снова, щёлкните по кнопке \"Исполнить алгоритм\", "
            "иначе щёлкните пункт меню \"Выбор примера\" (другой пример) или \"Выход\".");
}

TEST_F(ProcedureRun, AProcedureRunOnItsOwnEndsTheRunAtItsEnd) {
  LoadRun("proc_call");
  d.CurProc = 1;
  ASSERT_FALSE(engine.EnterCurProcedure());
  engine.RunProgram();
  engine.ToEndCommand();
  EXPECT_FALSE(engine.Running());
  EXPECT_FALSE(d.InProcedure);
  EXPECT_EQ(d.Blocks.Cell(4, 1).Kind, BlockKind::ProcCall);  // the main scheme back, nothing left to step
  EXPECT_EQ(LastGuidance().rfind("Демонстрация завершена.", 0), 0u);
}

// The log of a run of a "ПОКА" loop over a real, with the given regional decimal separator:
// the value is entered, traced, compared in the loop's condition, output and shown in memory.
std::vector<std::string> RealLoopLog(char separator) {
  DecimalSeparatorScope regional(separator);
  RecordingView view;
  SchemeData d(view);
  Engine engine(d, view);
  TempDir dir;
  std::string task;
  for (const char* line : {"#LastBlRow = 8", "#LastBlCol = 2", "1\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                           "7\\ Цел  ;  Вещ  X;\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\", "3\\ X\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                           "15\\ 1;L;X > 0.5\\ 0\\ 1\\\\  19\\ \\ 0\\ 0\\\\",
                           "5\\ X := X / 2\\ 0\\ 1\\\\  21\\ \\ 0\\ 0\\\\", "16\\ 1;L\\ 0\\ 1\\\\  20\\ \\ 0\\ 0\\\\",
                           "4\\ X\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\", "2\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\", "!"})
    task += std::string(line) + "\n";
  ActivateTaskFile(d, "X(вещ) = 1.5; -> X(вещ) = 0.375;"_cp, dir.WriteProgramFile("task.txt", task), dir.Path());
  engine.ShowIntroduction();
  engine.StartDemonstration();
  engine.RunProgram();
  engine.ToEndCommand();
  return Utf8Lines(view.Lines());
}

bool HasDigitsAround(const std::string& text, char separator) {
  for (size_t k = 1; k + 1 < text.size(); ++k)
    if (text[k] == separator && std::isdigit(static_cast<unsigned char>(text[k - 1])) &&
        std::isdigit(static_cast<unsigned char>(text[k + 1])))
      return true;
  return false;
}

// Under a regional "," every real the learner is shown takes it, in the problem field, the
// trace, the condition and the memory view; the value entry field, which is read back, keeps
// ".", and so does the learner's own block text quoted in the guidance. Otherwise the run is
// the same.
TEST(RegionalSeparator, ShownRealsTakeItAndWhatIsReadBackKeepsThePoint) {
  const std::vector<std::string> point = RealLoopLog('.'), comma = RealLoopLog(',');
  ASSERT_EQ(comma.size(), point.size());
  for (size_t k = 0; k < comma.size(); ++k) {
    const std::string& line = comma[k];
    const bool readBack = line.starts_with("input\t") || line.starts_with("guidance\t");
    EXPECT_EQ(HasDigitsAround(line, ','), !readBack && HasDigitsAround(point[k], '.')) << line;
    std::string restored = line;
    for (size_t c = 1; c + 1 < restored.size(); ++c)
      if (restored[c] == ',' && std::isdigit(static_cast<unsigned char>(restored[c - 1])) &&
          std::isdigit(static_cast<unsigned char>(restored[c + 1])))
        restored[c] = '.';
    EXPECT_EQ(restored, point[k]);
  }
  auto has = [&](const std::string& text) {
    return std::any_of(comma.begin(), comma.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  };
  EXPECT_TRUE(has("X = 1,5 ."));             // the problem field's test data
  EXPECT_TRUE(has("X:\t1.5"));               // the entry field
  EXPECT_TRUE(has("text\t1,5 > 0,5"));       // the condition in the trace
  EXPECT_TRUE(has("text\tX = 0,375"));       // the assignment and the output
  EXPECT_TRUE(has("X=0,375"));               // the variables view
  EXPECT_TRUE(has("продолжения  X > 0.5"));  // the block's own text
}

}  // namespace

/*
 * Runs each test line through the correct task file and the learner's task file, one step at a
 * time, with a view that keeps nothing but messages and the current block. After each step, every
 * scalar and element is compared with the snapshot taken before it, which gives the ordered list
 * of values the run gave. FirstDeparture lines up the two lists by position, RunControlTest turns
 * them into per-line results, and ControlTestReport writes those results as text.
 */
#include "core/run/ControlTest.h"

#include <algorithm>

#include "core/model/Text1251.h"
#include "core/run/Engine.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"
#include "core/texts/MemoryViewTexts.h"

namespace {

// A value a run gave: the variable or element and its value as shown, and the block it came from.
struct GivenValue {
  std::string Name, Shown;
  int Row = 0, Col = 0;
  // Equality compares only name and shown value. The same value given from a different block still
  // counts as a match.
  bool operator==(const GivenValue& other) const { return Name == other.Name && Shown == other.Shown; }
};

// Where the events of a checking run go: nowhere.
class NoLog : public EventLog {
 public:
  NoLog() : EventLog(Cp1251LogForm, 0) {}

 private:
  // Drops the buffered text each time lines are taken, so nothing builds up over a run.
  void TakeLines() override { text_.Clear(); }
};

// A view that keeps nothing but the error messages and the block each step executes; it shows
// no kind of event, so the engine composes no texts for it.
class CheckingView : public RecordingView {
 public:
  CheckingView() : RecordingView(noLog_, EventKinds::None()) {}
  void ShowError(const std::string& text) override { Messages.push_back(text); }
  // Keeps only the most recent block. RunOnLine reads it after each step to say which block gave a
  // value.
  void MarkExecutedBlock(int row, int col) override {
    Row = row;
    Col = col;
  }
  std::vector<std::string> Messages;
  int Row = 0, Col = 0;

 private:
  NoLog noLog_;
};

// Every scalar and table element of the data module by name, as shown.
std::vector<std::pair<std::string, std::string>> Snapshot(const SchemeData& d) {
  std::vector<std::pair<std::string, std::string>> values;
  // Order is scalars, then vectors, then matrices in row-major order, with names such as "V[3]"
  // and "M[2,1]".
  for (int k = 0; k < d.VarCount; ++k) values.emplace_back(d.Vars[k].Name, ShownValue(d.Vars[k].Value, d.Vars[k].Typ));
  for (int k = 0; k < d.VectCount; ++k) {
    const VectElem& v = d.Vects[k];
    // A vector is read only up to MaxVectLen, even when its Len is larger.
    for (int i = 1; i <= std::min<int>(v.Len, MaxVectLen); ++i)
      values.emplace_back(v.Name + "[" + std::to_string(i) + "]", ShownValue(v.At(i), v.Typ));
  }
  for (int k = 0; k < d.MatrCount; ++k) {
    const MatrElem& m = d.Matrs[k];
    for (int i = 1; i <= m.Rows; ++i)
      for (int j = 1; j <= m.Cols; ++j)
        values.emplace_back(m.Name + "[" + std::to_string(i) + "," + std::to_string(j) + "]",
                            ShownValue(m.At(i, j), m.Typ));
  }
  return values;
}

struct RunRecord {
  std::vector<GivenValue> Given;  // in the order the run gave them
  std::vector<std::pair<std::string, std::string>> Final;
  std::vector<std::string> Messages;
  std::vector<VarElem> ExpectedOutputs;  // after "->" in the test line
};

// Runs a task file on one test line step by step, noting each value a step changes.
RunRecord RunOnLine(const std::string& taskFile, const std::string& line, const ControlTest& test) {
  CheckingView view;
  SchemeData d(view);
  d.TableFileDir = test.TableDir;
  ActivateTaskFile(d, line, taskFile, test.WorkingDir);
  Engine engine(d, view);
  engine.StartDemonstration();
  engine.RunProgram();
  RunRecord record;
  // The count is clamped to 0..MaxVars, so a negative or oversized TestOutCount cannot read past
  // TestOuts.
  record.ExpectedOutputs.assign(d.TestOuts.begin(), d.TestOuts.begin() + std::clamp(d.TestOutCount, 0, MaxVars));
  const std::string undefined = ShownValue(UndefValue, TypInt);
  auto before = Snapshot(d);
  // Stepping stops at MaxSteps, when the engine stops running, or when CurRow becomes 0.
  for (long step = 0; step < test.MaxSteps && engine.Running() && d.CurRow != 0; ++step) {
    engine.NextBlockCommand();
    auto after = Snapshot(d);
    // A declaration's undefined values are not values a run gives.
    for (const auto& value : after) {
      // Any value shown like an undefined integer is skipped, whatever the value's type.
      if (value.second == undefined) continue;
      // Lookup is by name with a linear search. A name with no earlier entry, such as one just
      // declared, counts as given.
      auto old = std::find_if(before.begin(), before.end(), [&](const auto& v) { return v.first == value.first; });
      // For example, S changing from "0" to "1" during the step of block (4, 2) records {S, "1",
      // 4, 2}.
      if (old == before.end() || old->second != value.second)
        record.Given.push_back({value.first, value.second, view.Row, view.Col});
    }
    before = std::move(after);
  }
  CleanUpWorkingFiles(d, false);
  // The snapshot after the last step supplies the final values.
  record.Final = std::move(before);
  record.Messages = std::move(view.Messages);
  return record;
}

// Returns an empty string when the run never had the name, and the report shows that as "(нет
// значения)".
std::string FinalValue(const RunRecord& run, const std::string& name) {
  for (const auto& [n, shown] : run.Final)
    if (n == name) return shown;
  return {};
}

std::optional<Departure> FirstDeparture(const RunRecord& learner, const RunRecord& correct) {
  // Compares the two lists position by position over their common length. For example, if the
  // correct run gives S = 1 but the learner's run gives S = 2 in block (5, 1), the result is {5,
  // 1, S, "1", "2"}. If the learner's run gave T there instead, Obtained is the learner's final
  // value of S.
  size_t n = std::min(learner.Given.size(), correct.Given.size());
  for (size_t k = 0; k < n; ++k) {
    const GivenValue& l = learner.Given[k];
    const GivenValue& c = correct.Given[k];
    if (!(l == c))
      return Departure{l.Row, l.Col, c.Name, c.Shown, l.Name == c.Name ? l.Shown : FinalValue(learner, c.Name)};
  }
  // The correct run gave more values, so the learner's run ended first: the block is (0, 0) and
  // Obtained is empty.
  if (correct.Given.size() > n) return Departure{0, 0, correct.Given[n].Name, correct.Given[n].Shown, {}};
  // The learner's run gave an extra value, so Expected is empty.
  if (learner.Given.size() > n) {
    const GivenValue& l = learner.Given[n];
    return Departure{l.Row, l.Col, l.Name, {}, l.Shown};
  }
  return std::nullopt;
}

}  // namespace

// A line passes when the learner's run produced no message and every expected output matches.
bool ControlTestResult::Passed() const {
  return Messages.empty() &&
         std::all_of(Outputs.begin(), Outputs.end(), [](const OutputCheck& o) { return o.Holds(); });
}

std::vector<ControlTestResult> RunControlTest(const ControlTest& test) {
  std::vector<ControlTestResult> results;
  for (const std::string& line : test.TestLines) {
    RunRecord correct = RunOnLine(test.CorrectTaskFile, line, test);
    RunRecord learner = RunOnLine(test.LearnerTaskFile, line, test);
    ControlTestResult result;
    result.TestLine = line;
    // Expected outputs come from the correct run's test line, and each is checked against the
    // learner's final value of the same name.
    for (const VarElem& out : correct.ExpectedOutputs)
      result.Outputs.push_back({out.Name, ShownValue(out.Value, out.Typ), FinalValue(learner, out.Name)});
    result.Messages = learner.Messages;
    result.FirstDeparture = FirstDeparture(learner, correct);
    results.push_back(std::move(result));
  }
  return results;
}

namespace {

// An empty value is shown as "(нет значения)".
std::string Shown(const std::string& value) { return value.empty() ? Cp1251("(нет значения)") : value; }

void ReportDeparture(const Departure& d, std::vector<std::string>& lines) {
  // Row 0 marks a departure after the learner's scheme had finished.
  std::string where = d.Row == 0 ? Cp1251("после конца исполнения вашей схемы")
                                 : Cp1251("в блоке (") + std::to_string(d.Row) + ", " + std::to_string(d.Col) + ")";
  lines.push_back(Cp1251("    Первое расхождение с правильной схемой ") + where + ":  " + d.Name + " = " +
                  Shown(d.Obtained) + Cp1251(",  а должно быть  ") + Shown(d.Expected) + ".");
}

}  // namespace

std::vector<std::string> ControlTestReport(const std::vector<ControlTestResult>& results) {
  std::vector<std::string> lines;
  for (size_t k = 0; k < results.size(); ++k) {
    const ControlTestResult& r = results[k];
    lines.push_back(Cp1251("Тест ") + std::to_string(k + 1) + ":  " + r.TestLine + "  -  " +
                    (r.Passed() ? Cp1251("пройден.") : Cp1251("НЕ ПРОЙДЕН.")));
    for (const OutputCheck& o : r.Outputs)
      lines.push_back("    " + o.Name + Cp1251(":  ожидалось  ") + Shown(o.Expected) + Cp1251(",  получено  ") +
                      Shown(o.Obtained) + (o.Holds() ? "" : "  !"));
    for (const std::string& m : r.Messages) {
      std::string text = m;
      // Carriage returns become blanks so each message fits on one report line.
      for (char& c : text) c = c == '\r' ? ' ' : c;
      lines.push_back(Cp1251("    Сообщение:  ") + text);
    }
    // A departure is reported only for a failed line.
    if (!r.Passed() && r.FirstDeparture) ReportDeparture(*r.FirstDeparture, lines);
  }
  return lines;
}

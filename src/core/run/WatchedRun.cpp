#include "core/run/WatchedRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "core/run/Engine.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"
#include "core/texts/MemoryViewTexts.h"

namespace {

// The scheme in the grid: 0 the main one, k procedure k.
int SchemeInGrid(const SchemeData& d) {
  return d.InProcedure && d.CurProc >= 1 && d.CurProc <= MaxProcs ? d.CurProc : 0;
}

std::string SchemeName(const SchemeData& d, int scheme) {
  return scheme == 0 ? std::string() : d.ProcTable[static_cast<size_t>(scheme - 1)].Name;
}

// Where the events of a watched run go: nowhere.
class NoLog : public EventLog {
 public:
  NoLog() : EventLog(Cp1251LogForm, 0) {}

 private:
  void TakeLines() override { text_.Clear(); }
};

// The view of a watched run. It shows no kind of event, so the engine composes no texts for
// it; it notes the block each step executes and the error messages.
class WatchingView : public RecordingView {
 public:
  explicit WatchingView(WatchedRun& run) : RecordingView(noLog_, EventKinds::None()), run_(run) {
    placeIndex_.fill(-1);
  }
  void Watch(const SchemeData& d) { d_ = &d; }

  void ShowError(const std::string& text) override { run_.Messages.push_back({text, executed_}); }
  void MarkExecutedBlock(int row, int col) override {
    executed_ = PlaceOf(row, col);
    marked_ = true;
  }

  // The block the step just taken executed, or -1 when it executed none.
  int TakeExecuted() {
    const bool marked = marked_;
    marked_ = false;
    return marked ? executed_ : -1;
  }

 private:
  int PlaceOf(int row, int col) {
    const int scheme = SchemeInGrid(*d_);
    int& index = placeIndex_[static_cast<size_t>((scheme * MaxRows + row - 1) * MaxCols + col - 1)];
    if (index < 0) {
      const BlockElem& cell = d_->Blocks.Cell(row, col);
      index = static_cast<int>(run_.Places.size());
      run_.Places.push_back({scheme, SchemeName(*d_, scheme), row, col, cell.Kind, cell.Level, cell.Text});
    }
    return index;
  }

  NoLog noLog_;
  WatchedRun& run_;
  const SchemeData* d_ = nullptr;
  std::array<int, (MaxProcs + 1) * MaxRows * MaxCols> placeIndex_;
  int executed_ = -1;
  bool marked_ = false;
};

bool Changed(Real was, Real is) { return was != is && !(std::isnan(was) && std::isnan(is)); }

std::string ElemName(const std::string& table, int i) { return table + "[" + std::to_string(i) + "]"; }
std::string ElemName(const std::string& table, int i, int j) {
  return table + "[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

// Tells which values a step gave, by keeping each scheme's store as the last step that ran in
// it left it. A value is given when it changes, or when an assignment stores it again; the
// undefined values of a declaration are not given.
class ValueWatch {
 public:
  ValueWatch(WatchedRun& run, const SchemeData& d, const Engine& engine) : run_(run), d_(d), engine_(engine) {}

  // After a step that executed the block `place`; `done`: the block did its work, no error.
  void Note(int place, bool done) {
    const int scheme = SchemeInGrid(d_);
    int givenBy = place;
    if (scheme != scheme_) {
      if (scheme != 0) {
        known_[static_cast<size_t>(scheme)] = Known{};  // a call starts the procedure's store afresh
        callPlace_ = place;
      } else if (callPlace_ >= 0) {
        givenBy = callPlace_;  // the return gives the call's outputs
      }
      scheme_ = scheme;
    }
    const bool assigns = done && run_.Places[static_cast<size_t>(place)].Kind == BlockKind::Assign;
    Compare(scheme, givenBy, assigns ? engine_.LastAssignment().Target : std::string());
  }

 private:
  struct Known {
    Known() {
      Vars.fill(UndefValue);
      for (auto& v : Vects) v.fill(UndefValue);
      for (auto& m : Matrs) m.fill(UndefValue);
    }
    std::array<Real, MaxVars> Vars;
    std::array<std::array<Real, MaxVectLen>, MaxTables> Vects;
    std::array<std::array<Real, MaxMatrDim * MaxMatrDim>, MaxTables> Matrs;
  };

  void Compare(int scheme, int givenBy, const std::string& assigned) {
    Known& known = known_[static_cast<size_t>(scheme)];
    for (int k = 0; k < std::min(d_.VarCount, MaxVars); ++k) {
      const VarElem& v = d_.Vars[static_cast<size_t>(k)];
      Real& was = known.Vars[static_cast<size_t>(k)];
      if (Changed(was, v.Value) || (!assigned.empty() && v.Name == assigned))
        Give(scheme, v.Name, v.Value, v.Typ, givenBy);
      was = v.Value;
    }
    for (int t = 0; t < std::min(d_.VectCount, MaxTables); ++t) {
      const VectElem& v = d_.Vects[static_cast<size_t>(t)];
      for (int i = 1; i <= std::min<int>(v.Len, MaxVectLen); ++i) {
        Real& was = known.Vects[static_cast<size_t>(t)][static_cast<size_t>(i - 1)];
        if (Changed(was, v.At(i))) Give(scheme, ElemName(v.Name, i), v.At(i), v.Typ, givenBy);
        was = v.At(i);
      }
    }
    for (int t = 0; t < std::min(d_.MatrCount, MaxTables); ++t) {
      const MatrElem& m = d_.Matrs[static_cast<size_t>(t)];
      for (int i = 1; i <= std::min<int>(m.Rows, MaxMatrDim); ++i)
        for (int j = 1; j <= std::min<int>(m.Cols, MaxMatrDim); ++j) {
          Real& was = known.Matrs[static_cast<size_t>(t)][static_cast<size_t>((i - 1) * MaxMatrDim + j - 1)];
          if (Changed(was, m.At(i, j))) Give(scheme, ElemName(m.Name, i, j), m.At(i, j), m.Typ, givenBy);
          was = m.At(i, j);
        }
    }
  }

  void Give(int scheme, const std::string& name, Real value, ElemType typ, int givenBy) {
    std::string shown = ShownValue(value, typ);
    if (shown == undefined_) return;
    ValueName full{SchemeName(d_, scheme), name};
    auto [at, added] = index_.try_emplace(full.SchemeName + '\n' + name, static_cast<int>(run_.Names.size()));
    if (added) run_.Names.push_back(std::move(full));
    run_.Given.push_back({at->second, std::move(shown), run_.Steps.size() - 1, givenBy});
  }

  WatchedRun& run_;
  const SchemeData& d_;
  const Engine& engine_;
  const std::string undefined_ = ShownValue(UndefValue, ElemType::Int);
  std::array<Known, MaxProcs + 1> known_;
  int scheme_ = 0;
  int callPlace_ = -1;
  std::map<std::string, int> index_;  // a name's scheme and name, a line feed between
};

// What a condition decided in the step: 1 held, 0 failed, -1 the block decides nothing.
int Decided(BlockKind kind, const Engine& engine) {
  const LoopKind loopType = engine.LoopTypeExecuted();
  const bool decides = kind == BlockKind::Fork ||
                       (kind == BlockKind::Loop && (loopType == LoopKind::While || loopType == LoopKind::For)) ||
                       (kind == BlockKind::LoopEnd && loopType == LoopKind::Until);
  return decides ? static_cast<int>(engine.ConditionHeld()) : -1;
}

}  // namespace

WatchedRun WatchRun(const WorkedExample& schemes, const std::string& line, const WatchSettings& settings) {
  WatchedRun run;
  WatchingView view(run);
  auto d = std::make_unique<SchemeData>(view);
  view.Watch(*d);
  d->TableFileDir = settings.TableDir;
  ActivateSchemes(*d, schemes, line, settings.WorkingDir);
  Engine engine(*d, view);
  engine.StartDemonstration();
  engine.RunProgram();
  run.ExpectedOutputs.assign(d->TestOuts.begin(), d->TestOuts.begin() + std::clamp(d->TestOutCount, 0, MaxVars));
  ValueWatch values(run, *d, engine);
  for (long step = 0; step < settings.MaxSteps && engine.Running() && d->CurRow != 0; ++step) {
    const size_t messages = run.Messages.size();
    engine.NextBlockCommand();
    const int place = view.TakeExecuted();
    if (place < 0) continue;
    const bool done = run.Messages.size() == messages;
    run.Steps.push_back({place, done ? Decided(run.Places[static_cast<size_t>(place)].Kind, engine) : -1});
    values.Note(place, done);
  }
  run.StepLimitReached = engine.Running() && d->CurRow != 0;
  run.Outputs = CheckTestOutputs(*d);
  CleanUpWorkingFiles(*d, false);
  return run;
}

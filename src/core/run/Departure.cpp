#include "core/run/Departure.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// The values a run gave, by name: each name's history, and each value's place in it.
struct Histories {
  explicit Histories(const WatchedRun& run) : Of(run.Names.size()) {
    Index.reserve(run.Given.size());
    for (size_t g = 0; g < run.Given.size(); ++g) {
      std::vector<size_t>& history = Of[static_cast<size_t>(run.Given[g].Name)];
      Index.push_back(history.size());
      history.push_back(g);
    }
  }
  std::vector<std::vector<size_t>> Of;  // per name, its given values in run order
  std::vector<size_t> Index;            // per given value, its place in its name's history
};

// For each name of `from`, the same name of `to`, or -1.
std::vector<int> SameNames(const WatchedRun& from, const WatchedRun& to) {
  std::map<std::pair<std::string, std::string>, int> names;
  for (size_t k = 0; k < to.Names.size(); ++k) names[{to.Names[k].SchemeName, to.Names[k].Name}] = static_cast<int>(k);
  std::vector<int> same;
  for (const ValueName& n : from.Names) {
    auto found = names.find({n.SchemeName, n.Name});
    same.push_back(found == names.end() ? -1 : found->second);
  }
  return same;
}

bool IsExpectedOutput(const WatchedRun& run, const ValueName& name) {
  return name.SchemeName.empty() && std::any_of(run.ExpectedOutputs.begin(), run.ExpectedOutputs.end(),
                                                [&](const VarElem& out) { return out.Name == name.Name; });
}

// Steps [From, To) of a run.
struct StepSpan {
  size_t From = 0, To = 0;
};

std::vector<const RunStep*> Decisions(const WatchedRun& run, StepSpan span) {
  std::vector<const RunStep*> decisions;
  for (size_t s = span.From; s < std::min(span.To, run.Steps.size()); ++s)
    if (run.Steps[s].Decided >= 0) decisions.push_back(&run.Steps[s]);
  return decisions;
}

// The first condition of the learner's span that came out otherwise than the correct run's
// condition at the same point of its span.
void FindPartingCondition(const WatchedRun& learner, StepSpan learnerSpan, const WatchedRun& correct,
                          StepSpan correctSpan, Departure& departure) {
  const std::vector<const RunStep*> mine = Decisions(learner, learnerSpan);
  const std::vector<const RunStep*> right = Decisions(correct, correctSpan);
  for (size_t k = 0; k < std::min(mine.size(), right.size()); ++k)
    if (mine[k]->Decided != right[k]->Decided) {
      departure.Condition = learner.Places[static_cast<size_t>(mine[k]->Place)];
      departure.ConditionHeld = mine[k]->Decided == 1;
      return;
    }
}

// A block that does the work of a scheme rather than steer it.
bool Acts(BlockKind kind) {
  return kind == BlockKind::Input || kind == BlockKind::Output || kind == BlockKind::Assign ||
         kind == BlockKind::ProcCall || kind == BlockKind::End || kind == BlockKind::ProcEnd;
}

// The learner's first acting block from step `from` on.
std::optional<BlockPlace> ActingBlockFrom(const WatchedRun& run, size_t from) {
  for (size_t s = from; s < run.Steps.size(); ++s) {
    const BlockPlace& place = run.Places[static_cast<size_t>(run.Steps[s].Place)];
    if (Acts(place.Kind)) return place;
  }
  return std::nullopt;
}

class Comparison {
 public:
  Comparison(const WatchedRun& learner, const WatchedRun& correct)
      : l_(learner),
        c_(correct),
        lh_(learner),
        ch_(correct),
        toCorrect_(SameNames(learner, correct)),
        toLearner_(SameNames(correct, learner)) {}

  // The first value of the learner's run that is not right.
  std::optional<Departure> FirstWrongValue() const {
    std::optional<size_t> anchor;  // the learner's last right value
    for (size_t g = 0; g < l_.Given.size(); ++g) {
      const GivenValue& given = l_.Given[g];
      const int name = toCorrect_[static_cast<size_t>(given.Name)];
      if (name < 0) continue;
      const std::vector<size_t>& history = ch_.Of[static_cast<size_t>(name)];
      const size_t h = lh_.Index[g];
      if (h < history.size() && c_.Given[history[h]].Shown == given.Shown) {
        anchor = g;
        continue;
      }
      Departure d;
      d.Kind = h < history.size() ? DepartureKind::WrongValue : DepartureKind::ExtraValue;
      d.Name = l_.Names[static_cast<size_t>(given.Name)];
      d.Expected = c_.Given[h < history.size() ? history[h] : history.back()].Shown;
      d.Obtained = given.Shown;
      d.Block = l_.Places[static_cast<size_t>(given.Place)];
      const size_t correctTo = h < history.size() ? c_.Given[history[h]].Step : c_.Steps.size();
      FindPartingCondition(l_, {anchor ? l_.Given[*anchor].Step : 0, given.Step}, c_,
                           {anchor ? c_.Given[CorrectOf(*anchor)].Step : 0, correctTo}, d);
      return d;
    }
    return std::nullopt;
  }

  // The first value of the correct run that the learner's run never gives.
  std::optional<Departure> FirstMissingValue() const {
    std::optional<size_t> anchor;  // the correct run's last value the learner's run gives too
    for (size_t g = 0; g < c_.Given.size(); ++g) {
      const GivenValue& given = c_.Given[g];
      const int name = toLearner_[static_cast<size_t>(given.Name)];
      if (name < 0 && !IsExpectedOutput(c_, c_.Names[static_cast<size_t>(given.Name)])) continue;
      if (name >= 0 && ch_.Index[g] < lh_.Of[static_cast<size_t>(name)].size()) {
        anchor = g;
        continue;
      }
      Departure d;
      d.Kind = DepartureKind::MissingValue;
      d.Name = c_.Names[static_cast<size_t>(given.Name)];
      d.Expected = given.Shown;
      d.CorrectBlock = c_.Places[static_cast<size_t>(given.Place)];
      const std::optional<size_t> mine = anchor ? std::optional(LearnerOf(*anchor)) : std::nullopt;
      const size_t from = mine ? l_.Given[*mine].Step : 0;
      d.Block = ActingBlockFrom(l_, mine ? from + 1 : 0);
      FindPartingCondition(l_, {from, NextComparedStep(mine)}, c_, {anchor ? c_.Given[*anchor].Step : 0, given.Step},
                           d);
      return d;
    }
    return std::nullopt;
  }

 private:
  // The correct run's value at the same place of the same name's history as the learner's
  // value `g`, and the other way round.
  size_t CorrectOf(size_t g) const {
    return ch_.Of[static_cast<size_t>(toCorrect_[static_cast<size_t>(l_.Given[g].Name)])][lh_.Index[g]];
  }
  size_t LearnerOf(size_t g) const {
    return lh_.Of[static_cast<size_t>(toLearner_[static_cast<size_t>(c_.Given[g].Name)])][ch_.Index[g]];
  }

  // The step of the learner's first compared value after `g` (from the start when none), or
  // the end of the run.
  size_t NextComparedStep(std::optional<size_t> g) const {
    for (size_t k = g ? *g + 1 : 0; k < l_.Given.size(); ++k)
      if (toCorrect_[static_cast<size_t>(l_.Given[k].Name)] >= 0) return l_.Given[k].Step;
    return l_.Steps.size();
  }

  const WatchedRun& l_;
  const WatchedRun& c_;
  Histories lh_, ch_;
  std::vector<int> toCorrect_, toLearner_;
};

}  // namespace

std::optional<Departure> FindDeparture(const WatchedRun& learner, const WatchedRun& correct) {
  Comparison comparison(learner, correct);
  if (std::optional<Departure> wrong = comparison.FirstWrongValue()) return wrong;
  if (!learner.Ended()) return std::nullopt;
  return comparison.FirstMissingValue();
}

std::optional<BlockPlace> EndlessLoop(const WatchedRun& run) {
  std::optional<BlockPlace> loop;
  auto outside = [](const BlockPlace& p) { return std::make_pair(p.Scheme != 0, p.Level); };
  for (size_t s = run.Steps.size() / 2; s < run.Steps.size(); ++s) {
    const BlockPlace& place = run.Places[static_cast<size_t>(run.Steps[s].Place)];
    if (run.Steps[s].Decided < 0 || place.Kind == BlockKind::Fork) continue;
    if (!loop || outside(place) < outside(*loop)) loop = place;
  }
  return loop;
}

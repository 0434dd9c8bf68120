// Where a learner's run first parts from the correct run of the same test line.
//
// Each variable's (and table element's) successive values are compared: the value a step of
// the learner's run gives is right when the correct run gives the same value at the same place
// in that variable's history. The first value, in the learner's run order, that is not right
// is the departure: a wrong value, or a value the correct run never gives (the correct run has
// stopped giving that variable values). When every value is right but the learner's run ended
// while the correct run still gives a variable values, the departure is the first value the
// learner's run never gives. Only variables both runs give values to, and the results the test
// line expects, are compared, so that a helper variable of the learner's own is no departure.
//
// A condition (of a fork or a loop) that comes out otherwise than the correct run's condition
// at the same point, between the last right value and the departure, is where the two runs
// part: it is named with the departure.
#pragma once

#include <optional>
#include <string>

#include "core/run/WatchedRun.h"

enum class DepartureKind {
  WrongValue,    // the learner's run gives a value other than the correct run's
  ExtraValue,    // the learner's run gives a value after the correct run's last one
  MissingValue,  // the learner's run never gives a value the correct run gives
};

struct Departure {
  DepartureKind Kind = DepartureKind::WrongValue;
  ValueName Name;
  std::string Expected;  // the correct run's value; for an extra value, its last one
  std::string Obtained;  // the learner's value; empty for a missing one
  // The learner's block that gives the value; for a missing value, the block the learner's run
  // executes where the correct run gives it (none when the learner's run executes no more).
  std::optional<BlockPlace> Block;
  // For a missing value: the correct scheme's block that gives it.
  std::optional<BlockPlace> CorrectBlock;
  // The learner's condition that came out otherwise than the correct run's, and how it came out.
  std::optional<BlockPlace> Condition;
  bool ConditionHeld = false;
};

// The first departure of `learner` from `correct`, or none. A run that did not end (an error,
// the step limit) is compared only as far as it went: it has no missing values.
std::optional<Departure> FindDeparture(const WatchedRun& learner, const WatchedRun& correct);

// The loop a run that reached its step limit was most likely caught in: the outermost loop
// whose condition was decided in the later half of the run (the outer one that goes on turning
// an inner one that ends each time), the main scheme before a procedure. Its condition block:
// the head of a "ПОКА" or "ДЛЯ" loop, the end of a "ДО" loop.
std::optional<BlockPlace> EndlessLoop(const WatchedRun& run);

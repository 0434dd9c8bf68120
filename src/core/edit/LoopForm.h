// A loop as the learner fills in its form: the condition of a "ПОКА" loop (checked at its head)
// or of a "ДО" loop (checked at its end), or the counter, start, end and step of a "ДЛЯ" loop.
// The coded texts of the loop's head and end are written from the form, with the loop's own
// name, so the two always agree in kind and name.
#pragma once

#include <string>

#include "core/edit/SchemeNames.h"
#include "core/edit/SchemeTree.h"

struct LoopForm {
  LoopKind Type = LoopKind::While;
  std::string Cond;                     // "ПОКА", "ДО"
  std::string Counter, From, To, Step;  // "ДЛЯ"
  bool operator==(const LoopForm&) const = default;
};

// The fields of a form, in the order a FormFault numbers them.
enum class LoopField : int { Cond = 0, Counter = 0, From = 1, To = 2, Step = 3 };

// The form of a loop step, read from its head and (for "ДО") its end.
LoopForm ReadLoopForm(const SchemeStep& loop);
// Writes the head's and the end's texts of a loop step from the form: "1;L1;B <> 0" and "1;L1",
// "2;L1;" and "2;L1;N = 0", "3;L1;I;1;N;1" and "3;L1", where L1 is the loop's name.
void WriteLoopForm(const LoopForm& form, const std::string& name, SchemeStep& loop);
// The loop's name, as its head gives it.
std::string LoopName(const SchemeStep& loop);

// Checks the form as the engine analyses the loop's texts, against the names of `scheme`:
// the condition must be given and parse; the counter must be a declared integer variable; the
// start, end and step must be given and parse.
FormFault CheckLoopForm(const StepList& scheme, const LoopForm& form);

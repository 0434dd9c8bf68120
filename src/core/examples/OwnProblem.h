// "Своя задача": a worked example without a given problem, for a scheme the learner makes up in
// any section. It has the section's palette, no correct scheme to show (only its begin and end
// blocks) and no test lines: the learner's own data are its tests. Texts in UTF-8, as in every
// worked example.
#pragma once

#include <string>

#include "core/model/WorkedExample.h"

WorkedExample OwnProblem(int section);

// Whether an example is one of those: it has no test lines of its own.
bool IsOwnProblem(const WorkedExample& ex);

// How the chooser lists it under each section.
std::string OwnProblemTitle();

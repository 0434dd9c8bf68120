// The four worked examples compiled into the programs, one per program.
#pragma once

#include "core/model/WorkedExample.h"

const WorkedExample& Example3();
const WorkedExample& Example4();
const WorkedExample& Example5();
const WorkedExample& Example6();

// The example with that number (3..6), or nullptr.
const WorkedExample* FindExample(int number);

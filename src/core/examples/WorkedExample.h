// The data of a worked example: the problem, the test data lines, the correct scheme with its
// procedure schemes and the width the scheme picture is centred on. The four examples compiled
// into the programs and the examples read from worked-example files share this form. Texts are
// UTF-8 here and converted to Windows-1251 when installed.
#pragma once

#include <string>
#include <vector>

#include "core/model/SchemeData.h"

struct ExampleCell {
  int Row;
  int Col;
  BlockKind Kind;
  std::string Text;
  ArrowKind Arrow = ArrowKind::Straight;
  int Level = 0;
};

// One scheme of the task file: the main scheme or a procedure's.
struct ExampleScheme {
  int Rows;
  int Cols;
  std::vector<ExampleCell> Cells;  // cells not listed are empty
};

struct WorkedExample {
  int Number;  // 3..6 for the compiled-in examples, 0 for one read from a file
  std::string ProblemText;
  std::vector<std::string> TestLines;  // the problem's own test first, then the control tests
  int CenteringWidth;
  bool ClampPicLeft;  // a negative centring offset is raised to 0
  ExampleScheme Main;
  std::vector<ExampleScheme> Procedures = {};
  int Section = 2;
  std::string Title = {};     // how a list of examples names it
  std::string TableDir = {};  // where the table files of the test lines lie; empty: the working directory
};

// The task file of the example in Windows-1251: for the main scheme and then each procedure the
// two header lines and the row lines (two blanks after every cell terminator but the row's
// last); then the end line "!".
std::vector<std::string> TaskFileLines(const WorkedExample& ex);

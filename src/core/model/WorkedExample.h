// The data of a worked example: the problem, the test data lines, the correct scheme with its
// procedure schemes and the width the scheme picture is centred on. The four examples compiled
// into the programs, the examples read from worked-example files and the learner's schemes share
// this form, and the engine takes its schemes from it as they are. The problem, the test lines
// and the title are UTF-8 as written, converted to Windows-1251 when installed; the schemes are
// grids as the engine holds them, their texts in Windows-1251.
#pragma once

#include <string>
#include <vector>

#include "core/model/SchemeData.h"

// One scheme: its grid and the rows and columns of it in use (LastBlRow, LastBlCol).
struct SchemeGrid {
  BlockGrid Blocks;
  int Rows = 0;
  int Cols = 0;
  bool operator==(const SchemeGrid&) const = default;
};

// A cell written out in the source of a compiled-in example, its text in UTF-8.
struct ExampleCell {
  int Row;
  int Col;
  BlockKind Kind;
  std::string Text;
  ArrowKind Arrow = ArrowKind::Straight;
  int Level = 0;
};

// The scheme of `rows` by `cols` holding the cells given; the others are empty.
SchemeGrid SchemeOfCells(int rows, int cols, const std::vector<ExampleCell>& cells);

struct WorkedExample {
  int Number;  // 3..6 for the compiled-in examples, 0 for one read from a file
  std::string ProblemText;
  std::vector<std::string> TestLines;  // the problem's own test first, then the control tests
  int CenteringWidth;
  bool ClampPicLeft;  // a negative centring offset is raised to 0
  SchemeGrid Main;
  std::vector<SchemeGrid> Procedures = {};  // each opens with its header block in (1, 1)
  int Section = 2;
  std::string Title = {};     // how a list of examples names it
  std::string TableDir = {};  // where the table files of the test lines lie; empty: the working directory
};

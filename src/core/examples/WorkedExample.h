// The data of a worked example compiled into a program: the problem, the test data line, the
// correct scheme and the width the scheme picture is centred on. Texts are UTF-8 here and
// converted to Windows-1251 when installed.
#pragma once

#include <string>
#include <vector>

struct ExampleCell {
  int Row;
  int Col;
  int Kind;
  const char* Text;
  int Arrow;
};

struct WorkedExample {
  int Number;
  const char* ProblemText;
  const char* TestLine;
  int CenteringWidth;
  bool ClampPicLeft;  // a negative centring offset is raised to 0
  int Rows;
  int Cols;
  std::vector<ExampleCell> Cells;  // cells not listed are empty
};

// The task file of the example in Windows-1251: the two header lines, the row lines (two
// blanks after every cell terminator but the row's last) and the end line "!".
std::vector<std::string> TaskFileLines(const WorkedExample& ex);

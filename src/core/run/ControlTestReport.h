// The report of "Контрольный тест" as the learner reads it: for each test line whether the
// scheme passed it, the expected and the obtained outputs, the messages of the run, the loop a
// run that did not end was most likely caught in, and where the scheme first parts from the
// correct one. A block is named as the picture shows it, with its row (and column, right of
// the first) in the main algorithm or in its procedure.
#pragma once

#include <string>
#include <vector>

#include "core/run/ControlCheck.h"

// The report, one paragraph a test line (Windows-1251 lines).
std::vector<std::string> ControlTestReport(const std::vector<ControlTestResult>& results);

// The line above the report of a learner's file when several are checked at once.
std::string ControlTestFileHeading(const std::string& shownPath);

// A block in the words its picture shows: "S := S + I", "Ввод N", "Если A > B", "пока I <= N",
// "Для I от 1 до N с шагом 1", "до N = 0" (Windows-1251).
std::string BlockWords(BlockKind kind, const std::string& text);

// A block and where it stands: "«S := S + I», строка 5 главного алгоритма",
// "«A := B», строка 5, столбец 2 процедуры Order" (Windows-1251).
std::string PlaceWords(const BlockPlace& place);

/*
 * Builds the summary of a debug run in Windows-1251: a heading line, then one verdict per test
 * line, numbered from 1 and separated by carriage returns.
 */
#include "core/run/TestLineResults.h"

#include <algorithm>

#include "core/model/Text1251.h"

namespace {

std::string Verdict(const std::vector<OutputCheck>& checks) {
  // No checks means the test line names no outputs, which is reported apart from a pass.
  if (checks.empty()) return "результаты не проверялись: тест не называет их."_cp;
  if (std::all_of(checks.begin(), checks.end(), [](const OutputCheck& c) { return c.Holds(); }))
    return "результаты верны."_cp;
  std::string text = "результаты неверны:"_cp;
  const char* separator = "  ";
  // Only failing outputs are listed. The first is set off by two spaces and the rest by ";  ". An
  // empty Obtained is written as "no value".
  for (const OutputCheck& c : checks) {
    if (c.Holds()) continue;
    text += separator + c.Name + " = " + (c.Obtained.empty() ? "(нет значения)"_cp : c.Obtained) +
            ", а должно быть "_cp + c.Expected;
    separator = ";  ";
  }
  return text + ".";
}

}  // namespace

std::string TestLinesSummary(const std::vector<std::vector<OutputCheck>>& lines) {
  std::string text = "Схема исполнена на всех тестах."_cp;
  for (size_t k = 0; k < lines.size(); ++k)
    text += "\r" + "Тест "_cp + std::to_string(k + 1) + ":  " + Verdict(lines[k]);
  return text;
}

std::string TestLinesSummaryCaption() { return "Итоги отладки"_cp; }

#include "core/run/TestLineResults.h"

#include <algorithm>

#include "core/model/Text1251.h"

namespace {

std::string Verdict(const std::vector<OutputCheck>& checks) {
  if (checks.empty()) return Cp1251("результаты не проверялись: тест не называет их.");
  if (std::all_of(checks.begin(), checks.end(), [](const OutputCheck& c) { return c.Holds(); }))
    return Cp1251("результаты верны.");
  std::string text = Cp1251("результаты неверны:");
  const char* separator = "  ";
  for (const OutputCheck& c : checks) {
    if (c.Holds()) continue;
    text += separator + c.Name + " = " + (c.Obtained.empty() ? Cp1251("(нет значения)") : c.Obtained) +
            Cp1251(", а должно быть ") + c.Expected;
    separator = ";  ";
  }
  return text + ".";
}

}  // namespace

std::string TestLinesSummary(const std::vector<std::vector<OutputCheck>>& lines) {
  std::string text = Cp1251("Схема исполнена на всех тестах.");
  for (size_t k = 0; k < lines.size(); ++k)
    text += "\r" + Cp1251("Тест ") + std::to_string(k + 1) + ":  " + Verdict(lines[k]);
  return text;
}

std::string TestLinesSummaryCaption() { return Cp1251("Итоги отладки"); }

#include "blocks/LoopText.h"

#include "model/RecentMemo.h"
#include "model/Text1251.h"

namespace {

// Takes the text before the next ";" (trimmed) and removes it with its ";". Without a ";"
// the field is empty and the rest stays, unless `wholeWhenLast` makes the rest the field.
std::string_view TakeField(std::string_view& rest, bool wholeWhenLast) {
  size_t semi = 0;  // the fields are a few characters long: a plain scan beats a library search
  while (semi < rest.size() && rest[semi] != ';') ++semi;
  if (semi == rest.size()) {
    if (!wholeWhenLast) return {};
    std::string_view field = TrimView(rest);
    rest = {};
    return field;
  }
  std::string_view field = TrimView(rest.substr(0, semi));
  rest = TrimView(rest.substr(semi + 1));
  return field;
}

}  // namespace

LoopTextParts SplitLoopText(std::string_view text) {
  LoopTextParts p;
  std::string_view rest = text;
  p.TypeField = TakeField(rest, true);
  int type = ltNone;
  p.TypeIsNumber = TextToInt(p.TypeField, type) == 0;
  p.Type = p.TypeIsNumber ? type : ltNone;
  if (rest.empty()) return p;
  p.Name = TakeField(rest, true);
  if (rest.empty()) return p;
  if (p.Type <= ltUntil) {
    p.Cond = rest;
    return p;
  }
  p.Param = TakeField(rest, false);
  p.From = TakeField(rest, false);
  p.To = TakeField(rest, false);
  p.Step = TrimView(rest);
  return p;
}

bool ReadLoopText(DataBlSch& d, const std::string& text) {
  // The head and the end cell of a loop are read on every turn; the fields point into the
  // memo's own copy of the text.
  thread_local RecentMemo<std::string, LoopTextParts> splits;
  const LoopTextParts& p = splits.Get(text, [&] { return text; }, [](const std::string& kept) { return SplitLoopText(kept); });
  d.LoopType = p.Type;
  StoreText(d.LoopName, p.Name);
  StoreText(d.LoopCond, p.Cond);
  StoreText(d.LoopParam, p.Param);
  StoreText(d.LoopFrom, p.From);
  StoreText(d.LoopTo, p.To);
  StoreText(d.LoopStep, p.Step);
  if (p.TypeIsNumber) return false;
  d.ShowError(BadLoopTypeMessage(p.TypeField));
  return true;
}

std::string BadLoopTypeMessage(std::string_view typeField) {
  return Cp1251("Ошибка!\r\rТип цикла  ") + std::string(typeField) + Cp1251("  не является\rцелым числом.");
}

#include "blocks/LoopText.h"

#include "model/Text1251.h"

namespace {

// Takes the text before the next ";" (trimmed) and removes it with its ";". Without a ";"
// the field is empty and the rest stays, unless `wholeWhenLast` makes the rest the field.
std::string TakeField(std::string& rest, bool wholeWhenLast) {
  size_t semi = rest.find(';');
  if (semi == std::string::npos) {
    if (!wholeWhenLast) return {};
    std::string field = Trim(rest);
    rest.clear();
    return field;
  }
  std::string field = Trim(std::string_view(rest).substr(0, semi));
  rest = Trim(std::string_view(rest).substr(semi + 1));
  return field;
}

}  // namespace

LoopTextParts SplitLoopText(const std::string& text) {
  LoopTextParts p;
  std::string rest = text;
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
  p.Step = Trim(rest);
  return p;
}

bool ReadLoopText(DataBlSch& d, const std::string& text) {
  LoopTextParts p = SplitLoopText(text);
  d.LoopType = p.Type;
  d.LoopName = p.Name;
  d.LoopCond = p.Cond;
  d.LoopParam = p.Param;
  d.LoopFrom = p.From;
  d.LoopTo = p.To;
  d.LoopStep = p.Step;
  if (p.TypeIsNumber) return false;
  d.ShowError(BadLoopTypeMessage(p.TypeField));
  return true;
}

std::string BadLoopTypeMessage(const std::string& typeField) {
  return Cp1251("Ошибка!\r\rТип цикла  ") + typeField + Cp1251("  не является\rцелым числом.");
}

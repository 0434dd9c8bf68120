/*
 * Splits a loop cell's text field by field on ";" and turns the fields into owned strings.
 * ReadLoopText reports a non-numeric type. Its PreparedLoopText form stops reading once a read
 * succeeds.
 */
#include "core/blocks/LoopText.h"

#include "core/blocks/BlockMessages.h"
#include "core/model/Text1251.h"

namespace {

// Takes the text before the next ";" (trimmed) and removes it with its ";". Without a ";"
// the field is empty and the rest stays, unless `wholeWhenLast` makes the rest the field.
std::string_view TakeField(std::string_view& rest, bool wholeWhenLast) {
  const size_t semi = rest.find(';');
  if (semi == std::string_view::npos) {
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
  // The type and the name each take the whole rest when no ";" follows them.
  p.TypeField = TakeField(rest, true);
  int type = 0;
  p.TypeIsNumber = TextToInt(p.TypeField, type) == 0;
  p.Type = p.TypeIsNumber ? static_cast<LoopKind>(type) : LoopKind::None;
  if (rest.empty()) return p;
  p.Name = TakeField(rest, true);
  if (rest.empty()) return p;
  // By the enum's order, every type up to Until takes the whole rest, any ";" included, as its
  // condition.
  if (p.Type <= LoopKind::Until) {
    p.Cond = rest;
    return p;
  }
  // Counter fields do not take the rest. For «3; I; K; 1; 10» the end finds no ";" and stays
  // empty, and "10" becomes the step.
  p.Param = TakeField(rest, false);
  p.From = TakeField(rest, false);
  p.To = TakeField(rest, false);
  p.Step = TrimView(rest);
  return p;
}

bool ReadLoopText(SchemeData& d, const std::string& text, LoopFields& fields) {
  const LoopTextParts p = SplitLoopText(text);
  fields = {p.Type,
            std::string(p.Name),
            std::string(p.Cond),
            std::string(p.Param),
            std::string(p.From),
            std::string(p.To),
            std::string(p.Step)};
  // The fields are filled before the check, so a refused text still leaves them set.
  if (p.TypeIsNumber) return false;
  d.ShowError(BlockMessages::BadLoopType(p.TypeField));
  return true;
}

bool ReadLoopText(SchemeData& d, const std::string& text, PreparedLoopText& kept) {
  if (kept.Read) return false;
  if (ReadLoopText(d, text, kept.Fields)) return true;
  kept.Read = true;
  return false;
}

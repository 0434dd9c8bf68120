/*
 * Splits a field's list into items at separators that are outside square brackets, and joins items
 * again with a glue. On top of these it builds the typed side of a procedure's header or call and
 * the whole header or call text.
 */
#include "core/edit/FormLists.h"

#include "core/model/Text1251.h"

std::vector<std::string> SplitItems(std::string_view text, std::string_view separators) {
  std::vector<std::string> items;
  int depth = 0;
  size_t start = 0;
  // Runs one step past the end: at k == size, the first separator is fed in, so the last item is
  // always flushed, even inside an unclosed bracket. For example, "M[1,2], X" gives "M[1,2]" and
  // "X".
  for (size_t k = 0; k <= text.size(); ++k) {
    const char c = k < text.size() ? text[k] : separators.front();
    if (c == '[') ++depth;
    // A stray ']' never makes depth negative, so a later '[' still opens a bracket.
    if (c == ']' && depth > 0) --depth;
    if ((depth > 0 && k < text.size()) || separators.find(c) == std::string_view::npos) continue;
    // Items are trimmed before the empty test, so ", ," adds nothing.
    std::string item = Trim(text.substr(start, k - start));
    if (!item.empty()) items.push_back(std::move(item));
    start = k + 1;
  }
  return items;
}

std::string JoinItems(const std::vector<std::string>& items, std::string_view glue) {
  std::string text;
  // The glue goes only between items; no items give an empty text.
  for (size_t k = 0; k < items.size(); ++k) text += (k == 0 ? "" : std::string(glue)) + items[k];
  return text;
}

std::string TypedLists(const std::string& ints, const std::string& reals) {
  std::vector<std::string> lists;
  if (!ints.empty()) lists.push_back("Цел "_cp + ints);
  if (!reals.empty()) lists.push_back("Вещ "_cp + reals);
  return JoinItems(lists, "; ");
}

std::string ProcText(const std::string& name, const std::string& in, const std::string& out) {
  std::vector<std::string> sides;
  if (!in.empty()) sides.push_back("Вход: "_cp + in);
  if (!out.empty()) sides.push_back("Выход: "_cp + out);
  // The name is trimmed in both forms. For example, ("Sum", "Цел A", "") gives «Sum(Вход: Цел A)»,
  // and two empty sides give "Sum" alone.
  return sides.empty() ? Trim(name) : Trim(name) + "(" + JoinItems(sides, "; ") + ")";
}

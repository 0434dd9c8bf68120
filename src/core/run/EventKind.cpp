#include "core/run/EventKind.h"

#include <array>

namespace {

constexpr std::array<std::string_view, EventKindCount> Names = {"message", "exec", "trace", "guidance", "problem",
                                                                "input",   "vars", "table", "params"};

}  // namespace

std::string_view EventKindName(EventKind kind) { return Names[static_cast<size_t>(kind)]; }

bool ParseEventKinds(std::string_view list, EventKinds& kinds) {
  kinds = EventKinds::None();
  if (list.empty()) return true;
  for (size_t from = 0; from <= list.size();) {
    size_t comma = list.find(',', from);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view name = list.substr(from, comma - from);
    size_t k = 0;
    while (k < Names.size() && Names[k] != name) ++k;
    if (k == Names.size()) return true;
    kinds.Add(static_cast<EventKind>(k));
    from = comma + 1;
  }
  return false;
}

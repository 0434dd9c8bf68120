/*
 * Turns a comma-separated list of event-kind names into a set of kinds.
 */
#include "core/run/EventKind.h"

bool ParseEventKinds(std::string_view list, EventKinds& kinds) {
  kinds = EventKinds::None();
  if (list.empty()) return true;
  // The bound includes list.size() so that the name after the last comma is read; a trailing comma
  // yields an empty name, which matches no kind and is reported as an error.
  for (size_t from = 0; from <= list.size();) {
    size_t comma = list.find(',', from);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view name = list.substr(from, comma - from);
    size_t k = 0;
    while (k < EventKindNames.size() && EventKindNames[k] != name) ++k;
    if (k == EventKindNames.size()) return true;
    kinds.Add(static_cast<EventKind>(k));
    from = comma + 1;
  }
  return false;
}

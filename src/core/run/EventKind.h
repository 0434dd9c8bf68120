// The kinds of what the engine shows, named as the event log names them, and a set of them: a
// view says which kinds it shows, and the engine composes no text of a kind it does not.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class EventKind : uint8_t {
  Message,   // a modal error message
  Exec,      // a block about to be executed
  Trace,     // a line of the trace picture
  Guidance,  // the guidance field after a change
  Problem,   // the problem field
  Input,     // the value-entry form
  Vars,      // the variables view
  Table,     // a table view
  Params,    // the parameter table
};

inline constexpr int EventKindCount = 9;

class EventKinds {
 public:
  static constexpr EventKinds All() { return EventKinds((1u << EventKindCount) - 1); }
  static constexpr EventKinds None() { return EventKinds(0); }
  constexpr bool Has(EventKind kind) const { return bits_ & Bit(kind); }
  constexpr void Add(EventKind kind) { bits_ |= Bit(kind); }
  constexpr bool operator==(const EventKinds&) const = default;

 private:
  explicit constexpr EventKinds(uint16_t bits) : bits_(bits) {}
  static constexpr uint16_t Bit(EventKind kind) { return static_cast<uint16_t>(1u << static_cast<unsigned>(kind)); }
  uint16_t bits_;
};

// The names of the kinds as the first field of their log lines, in the order of EventKind.
inline constexpr std::array<std::string_view, EventKindCount> EventKindNames = {
    "message", "exec", "trace", "guidance", "problem", "input", "vars", "table", "params"};

// The name of a kind as the first field of its log lines: "message", "exec", "trace", ...
inline std::string_view EventKindName(EventKind kind) { return EventKindNames[static_cast<size_t>(kind)]; }

// The kinds of a comma-separated list of names, as "message,vars"; true when a name is not a
// kind or the list names none.
[[nodiscard]] bool ParseEventKinds(std::string_view list, EventKinds& kinds);

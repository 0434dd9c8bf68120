/*
 * Hands any gathered UTF-8 log lines to the receiver, then clears them for more.
 */
#include "PageLog.h"

#include <utility>

namespace {

constexpr size_t BufferSize = 1 << 16;

}  // namespace

PageLog::PageLog(Receiver receiver) : EventLog(Utf8LogForm, BufferSize), receiver_(std::move(receiver)) {}

void PageLog::TakeLines() {
  if (!text_.Text().empty()) receiver_(text_.Text());
  text_.Clear();
}

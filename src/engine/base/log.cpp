/*
 * Sends each entry to the sink, or to standard error without one, and then to the listeners of
 * `Written`.
 */
#include "engine/base/log.hpp"

#include <fmt/core.h>

#include <array>
#include <cstdio>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

void Print(const LogEntry& entry) {
  // In the order of `LogLevel`, whose value is the index.
  constexpr std::array kNames{"info", "warning", "error", "assertion", "exception"};
  const auto line = fmt::format("[{}] {}\n", kNames[static_cast<int>(entry.level)], entry.message);
  std::fputs(line.c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string message) {
  const LogEntry entry{level, std::move(message)};
  if (CurrentSink()) {
    CurrentSink()(entry);
  } else {
    Print(entry);
  }

  static bool raising = false;
  // A listener that logs, or throws and is logged by `Guarded`, comes back here; raising again
  // could recurse without end.
  if (raising) return;
  raising = true;
  Guarded([&] { Written.Raise(entry); });
  raising = false;
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace engine

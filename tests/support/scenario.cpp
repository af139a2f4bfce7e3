/*
 * Runs a script with a log sink that gathers its failures, then removes the sink.
 */
#include "support/scenario.hpp"

#include "engine/base/log.hpp"

namespace engine {

bool RunReportingFailures(const std::string& title, const std::function<void()>& script) {
  std::set<std::string> failures;
  Log::SetSink([&](const LogEntry& entry) {
    // The set lets each distinct message be printed once, however often it is logged.
    if (entry.IsFailure() && failures.insert(entry.message).second) {
      fmt::print(stderr, "FAILED {}: {}\n", title, entry.message);
    }
  });
  Guarded(script);
  Log::SetSink(nullptr);
  return failures.empty();
}

}  // namespace engine

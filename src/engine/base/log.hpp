#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/event.hpp"

namespace engine {

enum class LogLevel { Info, Warning, Error, Assertion, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;

  bool IsFailure() const { return level >= LogLevel::Error; }
};

/// The engine log. Main thread only: a worker reports by throwing.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Write(LogLevel level, std::string message);
  static void Info(std::string message) { Write(LogLevel::Info, std::move(message)); }
  static void Warning(std::string message) { Write(LogLevel::Warning, std::move(message)); }
  static void Error(std::string message) { Write(LogLevel::Error, std::move(message)); }
  static void Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

  /// Replaces the printing to standard error, across runs; an empty sink brings it back.
  static void SetSink(Sink sink);

  /// Raised for every entry but those that its own listeners write.
  static inline StaticEvent<const LogEntry&> Written;
};

/// Runs a callback of the game; an exception that leaves it is logged and goes no further.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace engine

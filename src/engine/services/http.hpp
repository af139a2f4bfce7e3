#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/cancellation.hpp"
#include "engine/time/task.hpp"

namespace engine {

/// A request that failed. The message describes the failure; a reply body that is not blank
/// follows on a line of its own. It comes from outside, so show it as plain text.
class HttpError : public std::runtime_error {
 public:
  enum class Kind {
    /// The address is not allowed, or nothing usable answered there.
    Connection,
    /// The reply has an error status.
    Status,
    /// The reply broke off or is too large.
    Reading,
  };

  HttpError(Kind kind, const std::string& message, int status = 0, int64_t retryAfter = 0)
      : std::runtime_error(message), kind(kind), status(status), retryAfter(retryAfter) {}

  /// "ConnectionFailed", "ErrorStatus" or "ReplyUnreadable".
  std::string_view KindName() const;

  Kind kind;
  int status;
  /// Seconds that the server asks to wait before the next try; 0 when it names none.
  int64_t retryAfter;
};

struct HttpRequest {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  std::string method = "GET";
  std::string url;
  Pairs headers;
  std::string body;
  size_t maxReplyBytes = 64 << 20;
};

/// Web requests as tasks that give the reply's body or throw HttpError. Only https, with the
/// certificate verified, and http to this machine are allowed. There is no time-out: a request
/// never blocks a frame, and ends when its token is cancelled or its task is stopped.
class Http {
 public:
  static Task<std::string> Send(HttpRequest request, CancelToken token = {});
  static Task<std::string> Get(std::string url, CancelToken token = {});
  /// Posts the fields, in order, as a URL-encoded web form.
  static Task<std::string> PostForm(std::string url, const HttpRequest::Pairs& fields,
                                    CancelToken token = {});
};

}  // namespace engine

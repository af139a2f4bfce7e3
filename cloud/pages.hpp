#pragma once

#include <optional>
#include <string_view>

#include "http_server.hpp"

namespace cloud {

class Store;

/// The support pages that the game's links open: news, feedback, an error report filled in by the
/// game, privacy and licences, each under `/en/` and `/ja/`. The two forms keep what they receive
/// in the store.
class Pages {
 public:
  explicit Pages(Store& store) : store_(store) {}

  /// The largest form that `path` takes; 0 for any other path.
  static size_t BodyLimit(std::string_view path);

  /// Nothing when the path is none of the pages' own.
  std::optional<HttpResponse> Get(const HttpRequest& request) const;
  std::optional<HttpResponse> Post(const HttpRequest& request);

 private:
  Store& store_;
};

}  // namespace cloud

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloud {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;
  /// The path and the query, as sent.
  std::string target;
  HeaderList headers;
  std::string body;
  /// The key that the limits count under: the device's address, an IPv6 one cut to its /64.
  std::string address;

  /// The first header of that name, in any case; empty when there is none.
  std::string Header(std::string_view name) const;
  std::string_view Path() const;
  std::string_view Query() const;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/octet-stream";
  std::string body;
  HeaderList headers;
};

/// What the connections hand over, one request at a time, on a thread of its own.
class HttpRoutes {
 public:
  virtual ~HttpRoutes() = default;
  /// The largest body that the request with this head may bring; 0 turns it away unread.
  virtual size_t BodyLimit(std::string_view method, std::string_view path) const = 0;
  virtual HttpResponse Answer(const HttpRequest& request) = 0;
};

struct HttpSettings {
  int port = 0;
  /// Proxies whose `X-Forwarded-For` is believed. Their connections are not capped per address.
  std::vector<std::string> trustedProxies;
};

/// Answers on the loopback interface until the process is ended. Slow or idle connections never
/// hold up the others: each has a deadline for its request head, a minimum rate for its body, and
/// no address may hold more than a few at once. `routesFor` gets the port once it is bound.
void ServeHttp(const HttpSettings& settings, const std::function<HttpRoutes&(int port)>& routesFor);

}  // namespace cloud

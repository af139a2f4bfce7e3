#include "server.hpp"

#include <httplib.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "store.hpp"

namespace cloud {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr auto kLoopback = "127.0.0.1";
constexpr auto kAnyPath = R"([\s\S]*)";
constexpr size_t kLargestCall = 4 << 10;
constexpr size_t kLargestFile = 32 << 20;
constexpr size_t kLargestForm = 64 << 20;

/// The proxy in front of the server appends the device's address last.
std::string AddressOf(const Request& request) {
  constexpr auto kHeader = "X-Forwarded-For";
  const size_t count = request.get_header_value_count(kHeader);
  if (count == 0) return request.remote_addr;
  const std::string forwarded = request.get_header_value(kHeader, count - 1);
  return forwarded.substr(forwarded.find_last_of(", ") + 1);
}

std::string TokenOf(const Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

std::string ReadBody(const httplib::ContentReader& reader, size_t limit) {
  std::string body;
  const bool whole = reader(
      [&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= limit; });
  if (!whole) throw Refusal(413, "The request is too large or was cut short");
  return body;
}

void Respond(Response& response, const std::function<std::string()>& answer) {
  try {
    response.set_content(answer(), "application/octet-stream");
  } catch (const Refusal& refusal) {
    response.status = refusal.status;
    if (refusal.retryAfter > 0)
      response.set_header("Retry-After", std::to_string(refusal.retryAfter));
    response.set_content(refusal.what(), "text/plain");
  } catch (const json::exception&) {
    response.status = 400;
    response.set_content("Malformed request", "text/plain");
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << std::endl;
    response.status = 500;
  }
}

/// Turns away what the library would otherwise serve without any limit: the body of a method that
/// has no route, and a reply multiplied by a list of ranges.
httplib::Server::HandlerResponse Screen(const Request& request, Response& response) {
  const bool known = request.method == "GET" || request.method == "POST" || request.method == "PUT";
  if (known && !request.has_header("Range")) return httplib::Server::HandlerResponse::Unhandled;
  response.status = 400;
  return httplib::Server::HandlerResponse::Handled;
}

void RefuseUnread(const Request&, Response& response, const httplib::ContentReader&) {
  response.status = 404;
}

/// The library's own choice would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Turns requests into calls of the store, one at a time.
class Api {
 public:
  Api(Store& store, std::string publicUrl) : store_(store), publicUrl_(std::move(publicUrl)) {}

  void AddRoutes(httplib::Server& server) {
    server.Post("/sign-in", WithBody(kLargestCall, &Api::SignIn));
    server.Post("/items", WithBody(kLargestCall, &Api::Items));
    server.Post(R"(/functions/(\w+))", WithBody(kLargestCall, &Api::CallFunction));
    server.Put(R"(/files/(\w+))", WithBody(kLargestFile, &Api::SaveFile));
    server.Post("/form", WithBody(kLargestForm, &Api::AcceptForm));
    server.Get(R"(/downloads/(\w+))", [this](const Request& request, Response& response) {
      const std::lock_guard lock(mutex_);
      Respond(response, [&] { return store_.Download(request.matches[1].str()); });
    });
    server.Post(kAnyPath, RefuseUnread).Put(kAnyPath, RefuseUnread);
    server.set_pre_routing_handler(Screen);
  }

 private:
  using Handler = std::string (Api::*)(const Request&, const std::string& body);

  httplib::Server::HandlerWithContentReader WithBody(size_t limit, Handler handler) {
    return [=, this](const Request& request, Response& response,
                     const httplib::ContentReader& reader) {
      Respond(response, [&] {
        if (request.is_multipart_form_data()) throw Refusal(415, "Malformed request");
        const std::string body = ReadBody(reader, limit);
        const std::lock_guard lock(mutex_);
        return (this->*handler)(request, body);
      });
    };
  }

  Caller CallerOf(const Request& request) {
    const auto player = store_.PlayerOf(TokenOf(request));
    if (!player) throw Refusal(401, "Not signed in");
    return {*player, AddressOf(request)};
  }

  std::string SignIn(const Request& request, const std::string&) {
    const std::string token = TokenOf(request);
    return json{{"token", store_.PlayerOf(token) ? token : store_.AddPlayer()}}.dump();
  }

  std::string Items(const Request& request, const std::string& body) {
    const Caller caller = CallerOf(request);
    const auto owner = store_.LookUpCode(caller, json::parse(body).at("id").get<std::string>());
    return (owner ? json{{"code", *owner}} : json::object()).dump();
  }

  std::string CallFunction(const Request& request, const std::string& body) {
    const Caller caller = CallerOf(request);
    const json arguments = json::parse(body);
    const auto argument = [&](const char* key) { return arguments.at(key).get<std::string>(); };
    const std::string name = request.matches[1];

    if (name == "CombinePlayerIDAndRandomCode") {
      store_.BindCode(caller, argument("randomCode"));
      return "";
    }
    if (name == "GetDataDownloadUrlByPlayerID") {
      const std::string ticket =
          store_.IssueTicket(caller, argument("targetPlayerID"), argument("saveDataName"));
      return json{{"downloadURL", publicUrl_ + "/downloads/" + ticket}}.dump();
    }
    if (name == "DeleteRandomCode") {
      store_.DeleteCode(caller, argument("randomCode"));
      return "";
    }
    if (name == "DataTransferHeal_CheckCodeAndDelete") {
      return store_.UseRestoreCode(caller, argument("code")) ? "true" : "false";
    }
    throw Refusal(404, "No such function");
  }

  std::string SaveFile(const Request& request, const std::string& body) {
    store_.SaveFile(CallerOf(request), request.matches[1].str(), body);
    return "";
  }

  // To the game, an empty reply means accepted and any other is the reason why not.
  std::string AcceptForm(const Request& request, const std::string& body) {
    if (std::ranges::count(body, '&') != std::ssize(kSaveNames)) {
      throw Refusal(400, "The form must hold the password and the ten saves");
    }
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    const bool accepted = store_.AcceptForm(AddressOf(request), {fields.begin(), fields.end()});
    return accepted ? "" : "Wrong password";
  }

  Store& store_;
  std::string publicUrl_;
  std::mutex mutex_;
};

}  // namespace

void Serve(Store& store, int port, const std::string& publicUrl) {
  httplib::Server server;
  server.set_payload_max_length(kLargestForm);
  server.set_socket_options(ReuseAddressOnly);
  // Or the unread body of a refused request would be taken for a request of its own.
  server.set_keep_alive_max_count(1);
  if (port == 0) {
    port = server.bind_to_any_port(kLoopback);
  } else if (!server.bind_to_port(kLoopback, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error("Cannot listen on that port");

  const std::string localUrl = "http://" + std::string(kLoopback) + ":" + std::to_string(port);
  Api api(store, publicUrl.empty() ? localUrl : publicUrl);
  api.AddRoutes(server);
  std::cout << "Listening on " << localUrl << std::endl;
  server.listen_after_bind();
}

}  // namespace cloud

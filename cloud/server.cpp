/*
 * Maps HTTP requests to calls of the store and turns the results, or the refusals thrown on the
 * way, into replies. `Answer` wraps `Route`, which picks a handler by method and path and leaves
 * paths it does not know to the support pages. Handlers that act for an account first go through
 * `CallerOf`, which trades the bearer token for a player id. `Serve` builds the `Api` once the
 * port is known and keeps it alive while the server runs.
 */
#include "server.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <nlohmann/json.hpp>

#include "form_text.hpp"
#include "http_server.hpp"
#include "pages.hpp"
#include "store.hpp"

namespace cloud {
namespace {

using nlohmann::json;

constexpr size_t kLargestCall = 4 << 10;
constexpr size_t kLargestForm = 64 << 20;
// A limit that names no time of its own is tried again after this.
constexpr int64_t kDefaultRetrySeconds = 60;

// A header without the prefix gives an empty token; "Bearer abc" gives "abc".
std::string TokenOf(const HttpRequest& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.Header("Authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

/// The word after `prefix`, when the path is that and nothing more.
std::optional<std::string> WordAfter(std::string_view path, std::string_view prefix) {
  if (!path.starts_with(prefix)) return std::nullopt;
  const std::string_view word = path.substr(prefix.size());
  // A slash, dot or percent sign ends the match, so "/files/a/b" yields nothing. The letter is
  // unsigned because `isalnum` is undefined for negative values.
  const bool isWord = !word.empty() && std::ranges::all_of(word, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_';
  });
  return isWord ? std::optional<std::string>(word) : std::nullopt;
}

HttpResponse Refused(const Refusal& refusal) {
  HttpResponse response{
      .status = refusal.status, .contentType = "text/plain; charset=utf-8", .body = refusal.what()};
  // A 429 carries the header even without a time of its own; other refusals carry it only when
  // they name one, so a full store (507) sends none.
  if (refusal.status == 429 || refusal.retryAfter > 0) {
    const int64_t seconds = refusal.retryAfter > 0 ? refusal.retryAfter : kDefaultRetrySeconds;
    response.headers.emplace_back("Retry-After", std::to_string(seconds));
  }
  return response;
}

/// Turns requests into calls of the store. The connections call it one request at a time.
class Api : public HttpRoutes {
 public:
  Api(Store& store, std::string publicUrl)
      : store_(store), pages_(store), publicUrl_(std::move(publicUrl)) {}

  // Has to agree with `Route`: a POST route added there without a line here gets whatever
  // `Pages::BodyLimit` says, and a PUT outside "/files/" gets 0.
  size_t BodyLimit(std::string_view method, std::string_view path) const override {
    if (method == "PUT") return WordAfter(path, "/files/") ? kLargestFile : 0;
    if (method != "POST") return 0;
    if (path == "/form") return kLargestForm;
    if (path == "/sign-in" || path == "/items" || WordAfter(path, "/functions/")) {
      return kLargestCall;
    }
    return Pages::BodyLimit(path);
  }

  HttpResponse Answer(const HttpRequest& request) override {
    try {
      return Route(request);
    } catch (const Refusal& refusal) {
      return Refused(refusal);
    } catch (const json::exception&) {
      // Covers a body that does not parse, a missing key and a value of the wrong type, so the
      // handlers need no checks of their own. Other exceptions pass through to the caller of
      // `Answer`.
      return Refused(Refusal(400, "Malformed request"));
    }
  }

 private:
  HttpResponse Route(const HttpRequest& request) {
    // There is no reply that a list of ranges could multiply, but no reason to take one either.
    if (!request.Header("Range").empty()) throw Refusal(400, "Ranges are not served");
    const std::string_view path = request.Path();
    if (request.method == "GET") {
      // The ticket stands in for the sign-in here: no token is read.
      if (const auto ticket = WordAfter(path, "/downloads/")) {
        return Bytes(store_.Download(*ticket));
      }
      if (auto page = pages_.Get(request)) return std::move(*page);
      throw Refusal(404, "Not found");
    }
    if (request.method == "PUT") {
      if (const auto name = WordAfter(path, "/files/")) {
        store_.SaveFile(CallerOf(request), *name, request.body);
        return Bytes("");
      }
    }
    if (request.method != "POST") throw Refusal(400, "Unknown method");
    if (path == "/sign-in") return Bytes(SignIn(request));
    if (path == "/items") return Bytes(Items(request));
    if (const auto name = WordAfter(path, "/functions/"))
      return Bytes(CallFunction(request, *name));
    if (path == "/form") return Bytes(AcceptForm(request));
    if (auto page = pages_.Post(request)) return std::move(*page);
    throw Refusal(404, "Not found");
  }

  static HttpResponse Bytes(std::string body) { return {.body = std::move(body)}; }

  // Handlers call this before they parse the body, so a caller without a known token gets 401
  // whatever was sent.
  Caller CallerOf(const HttpRequest& request) {
    const auto player = store_.PlayerOf(TokenOf(request));
    if (!player) throw Refusal(401, "Not signed in");
    return {*player, request.address};
  }

  std::string SignIn(const HttpRequest& request) {
    const std::string token = TokenOf(request);
    // A known token comes back unchanged; any other leads to a new account, which counts against
    // the address.
    return json{{"token", store_.PlayerOf(token) ? token : store_.AddPlayer(request.address)}}
        .dump();
  }

  std::string Items(const HttpRequest& request) {
    const Caller caller = CallerOf(request);
    const auto owner =
        store_.LookUpCode(caller, json::parse(request.body).at("id").get<std::string>());
    // The reply's "code" holds the owner's player id, not the code that was asked for as "id". An
    // unknown code gives an empty object rather than an error.
    return (owner ? json{{"code", *owner}} : json::object()).dump();
  }

  std::string CallFunction(const HttpRequest& request, const std::string& name) {
    const Caller caller = CallerOf(request);
    const json arguments = json::parse(request.body);
    const auto argument = [&](const char* key) { return arguments.at(key).get<std::string>(); };

    if (name == "CreateRandomCode") return json{{"randomCode", store_.CreateCode(caller)}}.dump();
    if (name == "CombinePlayerIDAndRandomCode") {
      store_.BindCode(caller, argument("randomCode"));
      return "";
    }
    if (name == "GetDataDownloadUrlByPlayerID") {
      const std::string ticket =
          store_.IssueTicket(caller, argument("targetPlayerID"), argument("saveDataName"));
      // The path must match the GET route in `Route`; a ticket is all hex digits, so `WordAfter`
      // accepts it.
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

  // To the game, an empty reply means accepted and any other is the reason why not.
  std::string AcceptForm(const HttpRequest& request) {
    if (request.Header("Content-Type").starts_with("multipart/")) {
      throw Refusal(415, "Malformed request");
    }
    // Eleven fields, the password and ten saves, are joined by ten '&'. Counting first keeps a
    // body with a great many fields from being parsed into a map.
    if (std::ranges::count(request.body, '&') != std::ssize(kSaveNames)) {
      throw Refusal(400, "The form must hold the password and the ten saves");
    }
    const bool accepted = store_.AcceptForm(request.address, ParseFormText(request.body));
    return accepted ? "" : "Wrong password";
  }

  Store& store_;
  Pages pages_;
  std::string publicUrl_;
};

}  // namespace

void Serve(Store& store, const ServeSettings& settings) {
  const HttpSettings http{.port = settings.port, .trustedProxies = settings.trustedProxies};
  std::string publicUrl = settings.publicUrl;
  std::unique_ptr<Api> api;
  ServeHttp(http, [&](int port) -> HttpRoutes& {
    const std::string localUrl = "http://127.0.0.1:" + std::to_string(port);
    api = std::make_unique<Api>(store, publicUrl.empty() ? localUrl : publicUrl);
    std::cout << "Listening on " << localUrl << std::endl;
    return *api;
  });
}

}  // namespace cloud

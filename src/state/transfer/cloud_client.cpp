/*
 * Sends the game's requests to the server and turns their failures into text for the player.
 * SignIn fetches a token and keeps it in the preferences, and Send, which carries all the requests
 * here, puts it into the header. The other calls do not sign in by themselves, so SignIn has to
 * come first. A 401 drops the signed-in flag, and the next SignIn then asks for a token again. The
 * exceptions pass through to the caller, who can sort them with the two functions at the end.
 */
#include "state/transfer/cloud_client.hpp"

#include <algorithm>
#include <cctype>

#include "core/build_settings.hpp"
#include "engine/base/run.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/services/http.hpp"
#include "engine/storage/data_value.hpp"
#include "engine/storage/json_writer.hpp"
#include "engine/storage/preferences.hpp"

namespace game {
namespace {

// In the preferences, so that the account stays with the device when the saves move.
constexpr std::string_view kTokenKey = "CloudToken";
constexpr std::string_view kReplyName = "The server's reply";
constexpr int kNotSignedIn = 401;
constexpr int kTooManyRequests = 429;
constexpr int kServerFull = 507;
constexpr int64_t kSecondsPerMinute = 60;
// What a proxy answers for a server that is down: 502, 503 or 504.
constexpr int kFirstGatewayFailure = 502;
constexpr int kLastGatewayFailure = 504;
constexpr size_t kLongestToken = 256;
constexpr size_t kLongestMessage = 200;

struct Connection {
  std::string address{build_settings::kCloudAddress};
  std::string formAddress{build_settings::kSendFormAddress};
  // Not stored beside the token: a new run signs in once more, and that request carries the token
  // kept from before.
  bool signedIn = false;
};

constinit RunStatic<Connection> connection;

std::string ToJson(const CloudClient::Texts& texts) {
  JsonWriter json;
  json.BeginObject();
  for (const auto& [key, text] : texts) json.Key(key).String(text);
  return json.EndObject().Take();
}

/// A token goes into every later request, so one that cannot be sent must never be kept.
std::string ReadToken(const std::string& reply) {
  const DataValue field = DataValue::Parse(reply, kReplyName)["token"];
  std::string token = field.String();
  // Accepts 1 to 256 letters and digits, so no space or line break can get into the Authorization
  // header. The character is taken as unsigned because std::isalnum is undefined for negative
  // values.
  field.Require(!token.empty() && token.size() <= kLongestToken &&
                    std::ranges::all_of(token, [](unsigned char c) { return std::isalnum(c); }),
                "is malformed");
  return token;
}

}  // namespace

std::string& CloudClient::Address() { return connection->address; }
std::string& CloudClient::FormAddress() { return connection->formAddress; }

Routine CloudClient::SignIn() {
  if (connection->signedIn) co_return;
  const std::string reply = co_await Send("POST", "/sign-in", "{}");
  // ReadToken throws on a malformed reply before anything is stored, so a failed sign-in leaves
  // the old token and the flag as they were.
  Preferences::SetString(kTokenKey, ReadToken(reply));
  Preferences::Save();
  connection->signedIn = true;
}

Task<CloudClient::Texts> CloudClient::LoadItems(std::string identifier) {
  const std::string reply = co_await Send("POST", "/items", ToJson({{"id", identifier}}));
  Texts items;
  for (const auto& [key, value] : DataValue::Parse(reply, kReplyName).Members()) {
    items[key] = value.String();
  }
  co_return items;
}

Task<std::string> CloudClient::CallFunction(std::string name, Texts arguments) {
  // Not a coroutine itself: the JSON is built during the call and Send's task is passed on, so the
  // arguments need not outlive it.
  return Send("POST", "/functions/" + name, ToJson(arguments));
}

Routine CloudClient::SavePlayerFile(std::string name, std::string bytes) {
  co_await Send("PUT", "/files/" + name, std::move(bytes));
}

// Takes its strings by value, because a coroutine keeps such parameters in its own frame, while a
// reference could dangle once the task is suspended.
Task<std::string> CloudClient::Send(std::string method, std::string path, std::string body) {
  HttpRequest request{.method = std::move(method),
                      .url = Address() + path,
                      .headers = {{"Authorization", "Bearer " + Preferences::GetString(kTokenKey)},
                                  {"Content-Type", "application/octet-stream"}},
                      .body = std::move(body)};
  try {
    co_return co_await Http::Send(std::move(request));
  } catch (const HttpError& error) {
    // Neither repeats the request nor removes the token. The caller sees the failure and has to go
    // through SignIn before trying again.
    if (error.status == kNotSignedIn) connection->signedIn = false;
    throw;
  }
}

bool IsUnreachable(const std::exception& error) {
  const auto* failure = dynamic_cast<const HttpError*>(&error);
  if (!failure) return false;
  // A 503 counts as unreachable; a 500 or a 507 does not, since those are taken as the server's
  // own answer.
  return failure->kind == HttpError::Kind::Connection ||
         (failure->status >= kFirstGatewayFailure && failure->status <= kLastGatewayFailure);
}

// Goes from the particular to the general: the two statuses with a text of their own, then the
// game's own sentences, and last one of two general texts for everything else.
std::string DescribeTransferError(const std::exception& error) {
  const auto* failure = dynamic_cast<const HttpError*>(&error);
  if (failure && failure->status == kTooManyRequests) {
    // Rounds up, so that the player is not told to return too early: 60 seconds give 119 / 60 = 1
    // minute and 61 give 120 / 60 = 2. A wait of 0 would give 0 and is raised to 1.
    const int64_t minutes =
        std::max<int64_t>(1, (failure->retryAfter + kSecondsPerMinute - 1) / kSecondsPerMinute);
    return LocString("MoveData", "TooManyTries").With("Value", static_cast<int>(minutes)).Resolve();
  }
  if (failure && failure->status == kServerFull) return Localize("MoveData", "ServerFull");
  if (dynamic_cast<const TransferFailure*>(&error)) {
    return std::string(error.what()).substr(0, kLongestMessage);
  }
  return Localize("MoveData", IsUnreachable(error) ? "Unreachable" : "GenericError");
}

}  // namespace game

/*
 * Plays the game's side of the HTTP protocol against a server on this machine. Every request goes
 * through Send, which turns a broken connection into a status of -1, so callers check one number
 * whether the server refused or died. Upload and Fetch chain those requests in the order the game
 * uses, each step taking a code, owner or address from the reply before it.
 */
#include "player.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace cloud {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;
using nlohmann::json;

GameFiles FilesOf(const std::string& mark, size_t size) {
  GameFiles files;
  for (const std::string_view name : kSaveNames) {
    std::string bytes = mark + std::string(name);
    // Pads with dots but never cuts: with the mark "one" and size 0, SaveDataBag holds the 14
    // bytes "oneSaveDataBag".
    bytes.resize(std::max(size, bytes.size()), '.');
    files[std::string(name)] = bytes;
  }
  return files;
}

// Only the port is taken from the address, as the number after its last colon; the host is not
// used.
Player::Player(const std::string& url, std::string token, std::string address)
    : port_(static_cast<unsigned short>(std::stoi(url.substr(url.rfind(':') + 1)))),
      token_(std::move(token)),
      address_(std::move(address)) {
  if (!token_.empty()) return;
  // Runs while the token is still empty, so it is the one request here that names no account.
  const Reply reply = Send("POST", "/sign-in", "{}");
  if (reply.status != 200) throw std::runtime_error("Cannot sign in");
  token_ = json::parse(reply.body).at("token");
}

Reply Player::Send(const std::string& method, const std::string& path,
                   const std::string& body) const {
  try {
    boost::asio::io_context context;
    tcp::socket socket(context);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port_});
    http::request<http::string_body> request(http::string_to_verb(method), path, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::authorization, "Bearer " + token_);
    request.set("X-Forwarded-For", address_);
    request.body() = body;
    // Derives Content-Length from the body, so it has to follow the assignment above.
    request.prepare_payload();
    http::write(socket, request);

    boost::beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // A longer body makes the read fail, and the caller then sees -1.
    parser.body_limit(kLargestFile + 1);
    http::read(socket, buffer, parser);
    const auto& response = parser.get();
    return {static_cast<int>(response.result_int()), response.body(),
            std::string(response[http::field::retry_after])};
  } catch (const boost::system::system_error&) {
    return {};
  }
}

Reply Player::Call(const std::string& function, const json& arguments) const {
  return Send("POST", "/functions/" + function, arguments.dump());
}

Reply Player::LookUp(const std::string& code) const {
  return Send("POST", "/items", json{{"id", code}}.dump());
}

std::string Player::Upload(const GameFiles& files, std::string* code) const {
  const Reply reply = Call("CreateRandomCode", json::object());
  if (reply.status != 200) return "";
  const std::string picked = json::parse(reply.body).at("randomCode");
  // Handed out before the code is bound, so a caller knows which code was in play even when a
  // later step fails.
  if (code) *code = picked;
  if (Call("CombinePlayerIDAndRandomCode", {{"randomCode", picked}}).status != 200) return "";
  for (const auto& [name, bytes] : files) {
    if (Send("PUT", "/files/" + name, bytes).status != 200) return "";
  }
  return picked;
}

GameFiles Player::Fetch(const std::string& code) const {
  const Reply found = LookUp(code);
  if (found.status != 200) throw std::runtime_error("The lookup failed");
  const json owner = json::parse(found.body);
  // A successful reply without an owner means the code gives nothing. Any failed request throws
  // instead, so the two cannot be confused.
  if (!owner.contains("code")) return {};
  GameFiles files;
  for (const std::string_view name : kSaveNames) {
    const Reply ticket = Call("GetDataDownloadUrlByPlayerID",
                              {{"targetPlayerID", owner["code"]}, {"saveDataName", name}});
    if (ticket.status != 200)
      throw std::runtime_error("No ticket: " + std::to_string(ticket.status));
    const std::string url = json::parse(ticket.body).at("downloadURL");
    // Send wants a path, so scheme, host and port are dropped.
    const Reply file = Send("GET", url.substr(url.find("/downloads/")), "");
    if (file.status != 200) throw std::runtime_error("A file is missing");
    files[std::string(name)] = file.body;
  }
  return files;
}

}  // namespace cloud

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/cloud_process.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// A connection to the server from any address of the loopback range.
class Client {
 public:
  Client(const CloudProcess& server, const std::string& from)
      : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string& url = server.Url();
    address.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~Client() { close(socket_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  void Write(const std::string& bytes) const {
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  /// All that comes until the server closes the connection.
  std::string ReadAll() const {
    std::string reply;
    char bytes[4096];
    for (ssize_t count; (count = recv(socket_, bytes, sizeof bytes, 0)) > 0;) {
      reply.append(bytes, count);
    }
    return reply;
  }

  /// Whether the server has sent something or closed the connection, waiting a moment at most.
  bool Answered() const {
    pollfd ready{.fd = socket_, .events = POLLIN};
    return poll(&ready, 1, 50) > 0;
  }

  /// Whether the server has closed the connection, without waiting.
  bool Closed() const {
    char byte = 0;
    const ssize_t count = recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

 private:
  int socket_;
};

std::string Post(const std::string& path, const std::string& body,
                 const std::string& headers = "") {
  return "POST " + path + " HTTP/1.1\r\nHost: claydelver\r\nConnection: close\r\n" + headers +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Ask(const CloudProcess& server, const std::string& from, const std::string& request) {
  const Client client(server, from);
  client.Write(request);
  return client.ReadAll();
}

std::string Token(const std::string& reply) {
  const size_t start = reply.find("\"token\":\"") + 9;
  return reply.substr(start, reply.find('"', start) - start);
}

/// One loopback address for each of `count` devices.
std::string Device(int index) {
  return "127.0." + std::to_string(1 + index / 250) + "." + std::to_string(2 + index % 250);
}

TEST(ConnectionsTest, TwoHundredSlowClientsHoldUpNoHonestRequestAndAreClosedInTheEnd) {
  const CloudProcess server;
  // Half trickle their head and half their body, each from an address of its own. A body as
  // large as a save may be earns no more time than the rate that it keeps up.
  std::vector<std::unique_ptr<Client>> slow;
  for (int i = 0; i < 200; ++i) {
    slow.push_back(std::make_unique<Client>(server, Device(i)));
    slow.back()->Write(i % 2
                           ? "POST /sign-in HTTP/1.1\r\n"
                           : "PUT /files/SaveDataBag HTTP/1.1\r\nContent-Length: 60000000\r\n\r\n");
  }

  const std::string reply = Ask(server, "127.0.0.1", Post("/sign-in", "{}"));
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(reply, HasSubstr("\"token\""));
  for (const auto& client : slow) ASSERT_FALSE(client->Closed());

  // A line or a byte each second never earns more time.
  for (int second = 0; second < 60; ++second) {
    if (std::ranges::all_of(slow, &Client::Closed)) break;
    for (const auto& client : slow) client->Write("X: y\r\n");
    std::this_thread::sleep_for(1s);
  }
  EXPECT_TRUE(std::ranges::all_of(slow, &Client::Closed));
}

TEST(ConnectionsTest, OneAddressHoldsOnlySoManyConnections) {
  const CloudProcess server;
  std::vector<std::unique_ptr<Client>> idle;
  std::string refusal;
  for (int i = 0; i < 200 && refusal.empty(); ++i) {
    idle.push_back(std::make_unique<Client>(server, "127.0.0.7"));
    // The server has taken the connection once a request on another one is answered.
    Ask(server, "127.0.0.8", Post("/sign-in", "{}"));
    if (idle.back()->Answered()) refusal = idle.back()->ReadAll();
  }
  EXPECT_LT(idle.size(), 200u);
  EXPECT_THAT(refusal, StartsWith("HTTP/1.1 429"));
  EXPECT_THAT(refusal, HasSubstr("Retry-After: "));
  EXPECT_THAT(Ask(server, "127.0.0.9", Post("/sign-in", "{}")), StartsWith("HTTP/1.1 200"));
}

constexpr auto kProxy = "127.0.0.2";

/// Wrong guesses, each on a new account that a device of its own made through the proxy.
class GuessTest : public testing::Test {
 protected:
  std::string Guess(const std::string& from, const std::string& forwardedFor) {
    const std::string device =
        "198.51." + std::to_string(accounts_ / 250) + "." + std::to_string(accounts_ % 250);
    ++accounts_;
    const std::string token =
        Token(Ask(server_, kProxy, Post("/sign-in", "{}", "X-Forwarded-For: " + device + "\r\n")));
    const std::string reply = Ask(
        server_, from,
        Post("/items", R"({"id":"0000000000"})",
             "Authorization: Bearer " + token + "\r\nX-Forwarded-For: " + forwardedFor + "\r\n"));
    if (reply.starts_with("HTTP/1.1 429")) EXPECT_THAT(reply, HasSubstr("Retry-After: "));
    return reply.substr(0, 12);
  }

  /// How many guesses pass before the first refusal.
  int GuessUntilRefused(const std::string& from, const std::string& forwardedFor) {
    for (int guess = 0; guess < 200; ++guess) {
      if (Guess(from, forwardedFor) == "HTTP/1.1 429") return guess;
    }
    return -1;
  }

  const CloudProcess server_{{"--trusted-proxy", kProxy}};

 private:
  int accounts_ = 0;
};

TEST_F(GuessTest, AStrangerWhoWritesANewAddressIntoEachRequestStillCountsAsHimself) {
  EXPECT_GT(GuessUntilRefused("127.0.0.3", "203.0.113.1"), 0);
  EXPECT_EQ(Guess("127.0.0.3", "203.0.113.99"), "HTTP/1.1 429");
  EXPECT_EQ(Guess("127.0.0.4", "203.0.113.1"), "HTTP/1.1 200");
}

TEST_F(GuessTest, BehindTheProxyOnlyItsOwnEntryCountsAndAWhole64IsOneSubscriber) {
  EXPECT_GT(GuessUntilRefused(kProxy, "203.0.113.5, 2001:db8:1:2::1"), 0);
  const std::vector<std::pair<std::string, std::string>> cases{
      {"2001:db8:1:2:ffff::9", "HTTP/1.1 429"}, {"203.0.113.5", "HTTP/1.1 200"},
      {"2001:db8:1:3::1", "HTTP/1.1 200"},      {"2001:db8:1:2::1, 203.0.113.6", "HTTP/1.1 200"},
      {"no address", "HTTP/1.1 400"},
  };
  for (const auto& [forwardedFor, status] : cases) {
    EXPECT_EQ(Guess(kProxy, forwardedFor), status) << forwardedFor;
  }
}

}  // namespace
}  // namespace game

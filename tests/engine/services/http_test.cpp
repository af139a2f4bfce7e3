/*
 * Sends requests to a listener on this machine and checks what comes of them: a reply, a kind of
 * error or a cancellation. The listener answers from another thread while the test thread runs the
 * frames that the request needs. Describe() turns the result into a string, and Outcome() runs
 * frames until it is there. The Url tests need no connection.
 */
#include "engine/services/http.hpp"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>

#include "engine/services/url.hpp"
#include "engine/time/routine.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

/// A port on this machine that accepts connections and answers only when told to.
class Listener {
 public:
  // The port is left at 0, so the system chooses a free one, which getsockname writes back into
  // `address` for the URL.
  Listener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(::bind(socket_, generic, size) | ::listen(socket_, 1), 0);
    ::getsockname(socket_, generic, &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~Listener() { ::close(socket_); }

  /// Answers one request, once it ends with `ending`, and gives its text.
  std::future<std::string> Answer(std::string reply, std::string ending = "\r\n\r\n") const {
    // Runs beside the test, which has to go on stepping frames. A future from std::async waits for
    // its task when destroyed, so one answer is finished before the next case begins.
    return std::async(std::launch::async, [=, this] {
      const int peer = ::accept(socket_, nullptr, nullptr);
      std::string request;
      // Reads byte by byte, to stop right at `ending`, or earlier if the other side closes.
      for (char c; !request.ends_with(ending) && ::read(peer, &c, 1) == 1;) request += c;
      ::send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(peer);
      return request;
    });
  }

  std::string url;

 private:
  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

Routine Describe(Task<std::string> request, std::string* outcome) {
  try {
    *outcome = co_await request;
  } catch (const HttpError& error) {
    *outcome = std::string(error.KindName()) + ": " + error.what();
  } catch (const Cancelled&) {
    *outcome = "cancelled";
  }
}

class Web : public SceneTest {
 protected:
  static std::string Outcome(Task<std::string> request) {
    std::string outcome;
    const RoutineHandle running = StartDetached(Describe(std::move(request), &outcome));
    // Gives up after 500 frames, which leaves the outcome empty.
    for (int frame = 0; frame < 500 && running.IsRunning(); ++frame) Frames(1);
    // The routine writes into a local of this function, so it must not run on after the return.
    running.Stop();
    return outcome;
  }

  Listener server_;
};

TEST_F(Web, PostsAFormInOrderAndGivesTheReply) {
  // The body ends with "=end", from its last field; the default ending would stop after the
  // headers and miss the body.
  auto request = server_.Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "=end");
  EXPECT_EQ(Outcome(Http::PostForm(server_.url, {{"z", "a+b&土 %"}, {"a", "end"}})), "ok");
  EXPECT_THAT(request.get(), testing::EndsWith("\r\n\r\nz=a%2Bb%26%E5%9C%9F%20%25&a=end"));
}

TEST_F(Web, TellsTheKindsOfFailureApart) {
  // In turn: an error status, 3 bytes where 9 were promised, 19 bytes against a limit of 10, a
  // redirect to a file, and a connection closed without a reply.
  const std::pair<const char*, const char*> cases[] = {
      {"HTTP/1.1 404 No\r\nContent-Length: 4\r\n\r\ngone", "ErrorStatus: HTTP 404\ngone"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "ReplyUnreadable"},
      {"HTTP/1.1 200 OK\r\n\r\nlonger than allowed", "ReplyUnreadable: The reply is too large"},
      {"HTTP/1.1 302 Go\r\nLocation: file:///etc/passwd\r\n\r\n", "ReplyUnreadable"},
      {"", "ConnectionFailed"},
  };
  for (const auto& [reply, outcome] : cases) {
    const auto request = server_.Answer(reply);
    EXPECT_THAT(Outcome(Http::Send({.url = server_.url, .maxReplyBytes = 10})),
                testing::StartsWith(outcome));
  }
  EXPECT_THAT(Outcome(Http::Get("http://example.org/")), testing::HasSubstr("not https"));
}

TEST_F(Web, ARequestThatHangsCanBeCancelledOrLeftBehind) {
  const CancelToken token;
  std::string cancelled;
  std::string abandoned;
  // Nothing calls Answer() here, so both requests wait for a reply that does not come.
  StartDetached(Describe(Http::Get(server_.url, token), &cancelled));
  StartDetached(Describe(Http::Get(server_.url), &abandoned));
  Frames(3);
  token.Cancel();
  Frames(1);
  EXPECT_EQ(cancelled, "cancelled");
  EXPECT_EQ(abandoned, "");
}

TEST(Url, OnlyHttpsAndThisMachineArePrivate) {
  for (const char* url :
       {"https://example.org/a", "http://127.0.0.1:80/", "http://localhost/x", "http://[::1]:8/"}) {
    EXPECT_TRUE(Url::IsPrivate(url)) << url;
  }
  // A local name does not count as the start of a longer host, as a user name before an @, or
  // after a #.
  for (const char* url : {"", "example.org", "http://example.org", "file:///etc/passwd",
                          "http://127.0.0.1.example.org/", "http://localhost@example.org/",
                          "http://example.org#@localhost", " https://example.org"}) {
    EXPECT_FALSE(Url::IsPrivate(url)) << url;
  }
}

TEST(Url, UnescapeUndoesEscapeAndKeepsStraySigns) {
  // The plus must come back as a plus, not a space, and the %41 as itself, not as A.
  EXPECT_EQ(Url::Unescape(Url::Escape("a+b %41&土")), "a+b %41&土");
  EXPECT_EQ(Url::Unescape("a+%zz%4"), "a %zz%4");
}

}  // namespace
}  // namespace engine

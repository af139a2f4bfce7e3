/*
 * Serves HTTP on the loopback interface with one network thread and one worker thread. Listener
 * accepts sockets and gives each to a Connection, which admits itself, reads head and body, posts
 * the request to the worker and gets the response posted back for sending; then it reads the next
 * head or closes. Connections and their counts are touched on the network thread, so they need no
 * locks, while the routes run on the worker. Each step starts the next from its completion
 * handler, and a step that starts none lets the connection end.
 */
#include "http_server.hpp"

#include <sys/resource.h>

#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "address.hpp"

namespace cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kLoopback = "127.0.0.1";
// The whole head, from the first byte or from the end of the last reply, and what may follow it.
constexpr auto kHeadTime = 10s;
constexpr size_t kLargestHead = 16 << 10;
constexpr auto kBodyGrace = 10s;
constexpr size_t kSlowestBodyBytesPerSecond = 16 << 10;
constexpr auto kReplyGrace = 30s;
constexpr size_t kSlowestReplyBytesPerSecond = 16 << 10;
constexpr int kConnectionsPerAddress = 32;
constexpr int kConnectionsInAll = 4000;
constexpr auto kAcceptPause = 100ms;
constexpr auto kLingerTime = 2s;

// Whole seconds only, rounded down: a reply of 1 MiB at 16 KiB a second gets 64 s on top of its 30
// s grace, one of 10,000 bytes just the grace.
std::chrono::seconds TimeFor(size_t bytes, std::chrono::seconds grace, size_t bytesPerSecond) {
  return grace + std::chrono::seconds(bytes / bytesPerSecond);
}

/// So that the cap on connections, and not the system's own small default, turns them away.
void RaiseFileLimit() {
  rlimit limit{};
  // A failure here is passed over: the listener pauses and tries again when accepting fails.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// `retryAfter` is in seconds; 0 leaves the header out.
HttpResponse Refuse(int status, const char* message, int retryAfter = 0) {
  HttpResponse response{.status = status, .contentType = "text/plain", .body = message};
  if (retryAfter > 0) response.headers.emplace_back("Retry-After", std::to_string(retryAfter));
  return response;
}

/// Counts open connections by address group. Used on the network thread only.
class ConnectionCount {
 public:
  explicit ConnectionCount(const std::vector<std::string>& trustedProxies) {
    // Kept as groups, because Admit compares groups: an IPv6 proxy lifts the cap for its whole
    // /64.
    for (const std::string& proxy : trustedProxies) uncapped_.push_back(AddressGroup(proxy));
  }

  /// Why the connection must be turned away, or nothing when it may stay.
  std::optional<HttpResponse> Admit(const std::string& group) {
    if (total_ >= kConnectionsInAll) {
      return Refuse(503, "The server is busy. Try again soon.", kHeadTime.count());
    }
    const bool capped = std::ranges::find(uncapped_, group) == uncapped_.end();
    // With 32 open, the next one is refused. The lookup may create an entry at 0, which the
    // increment below then fills. A refused connection is not counted, so it must not call Leave.
    if (capped && byGroup_[group] >= kConnectionsPerAddress) {
      return Refuse(429, "Too many connections from your address.", kHeadTime.count());
    }
    ++byGroup_[group];
    ++total_;
    return std::nullopt;
  }

  void Leave(const std::string& group) {
    --total_;
    // Call once for each admitted connection, with the same group. Dropping the entry at 0 keeps
    // the map to groups with open connections.
    if (--byGroup_[group] == 0) byGroup_.erase(group);
  }

 private:
  std::vector<std::string> uncapped_;
  std::map<std::string, int> byGroup_;
  int total_ = 0;
};

// Lives on the stack of ServeHttp and is used by reference everywhere, so it must outlast the
// connections and the worker's jobs.
struct Shared {
  const HttpSettings& settings;
  HttpRoutes& routes;
  ConnectionCount connections;
  /// The routes run here, one request at a time, so that a slow store never stalls the network.
  asio::thread_pool worker{1};
};

// One client's socket, carried through its requests in turn. Nobody holds a list of these: each
// pending handler keeps a shared pointer to its connection, and when the last goes, the socket
// closes and the place in the count is freed. Call Start only on an object that a shared_ptr
// already owns, since shared_from_this throws otherwise.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, Shared& shared, std::string peer, std::string group)
      : stream_(std::move(socket)),
        shared_(shared),
        peer_(std::move(peer)),
        group_(std::move(group)) {}
  ~Connection() {
    if (admitted_) shared_.connections.Leave(group_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Start() {
    // A refusal is sent before anything is read. `admitted_` stays false, so the destructor gives
    // back no place that was never taken.
    if (auto refusal = shared_.connections.Admit(group_)) return Send(std::move(*refusal), false);
    admitted_ = true;
    ReadHead();
  }

 private:
  void ReadHead() {
    // A parser serves one message, so each request gets a new one. `buffer_` is kept, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(kLargestHead);
    // The route sets the body's limit once the head is read.
    parser_->body_limit(std::numeric_limits<uint64_t>::max());
    stream_.expires_after(kHeadTime);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, size_t) {
                              // A timeout, a closed peer or an oversized head ends here without a
                              // reply: the last pointer goes with this handler.
                              if (!error) self->ReadBody();
                            });
  }

  void ReadBody() {
    const auto& head = parser_->get();
    const std::string method(head.method_string());
    const std::string_view target(head.target().data(), head.target().size());
    const size_t limit = shared_.routes.BodyLimit(method, target.substr(0, target.find('?')));
    // The size is judged before any of the body is read, which needs a stated length. A request
    // with none counts as 0 and passes even where the limit is 0. With a limit of 0, a length of 5
    // gets 404; with a limit of 1000, a length of 2000 gets 413. These refusals close the
    // connection, because the unread body would be taken for the next head.
    if (parser_->chunked()) return Send(Refuse(411, "Send the length of the body"), false);
    const size_t length = parser_->content_length().value_or(0);
    if (length > limit) {
      return Send(limit == 0 ? Refuse(404, "Not found") : Refuse(413, "The request is too large"),
                  false);
    }
    parser_->body_limit(limit);
    stream_.expires_after(kBodyGrace);
    if (!beast::iequals(head[http::field::expect], "100-continue")) return ReadRest();
    // A client that sent this header may hold its body back until it sees this interim reply. The
    // shared pointer keeps the message alive, since the write only refers to it.
    auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
    http::async_write(stream_, *goOn,
                      [self = shared_from_this(), goOn](beast::error_code error, size_t) {
                        if (!error) self->ReadRest();
                      });
  }

  void ReadRest() {
    // The clock starts after any interim reply has been written, so that writing it costs the body
    // no time.
    bodyStart_ = std::chrono::steady_clock::now();
    bodyRead_ = 0;
    ReadBodyPart();
  }

  /// The body may start late, but once the grace is over it must keep up the slowest rate: each
  /// part that arrives buys only the time that it would take at that rate.
  void ReadBodyPart() {
    if (parser_->is_done()) return Answer();
    // Counted from the start of the body and not from now, so tiny parts cannot renew the grace.
    // After 8192 bytes the deadline is 10.5 s from the start, after 163,840 bytes 20 s.
    // Milliseconds keep the credit for parts that are worth less than a second.
    stream_.expires_at(bodyStart_ + kBodyGrace +
                       std::chrono::milliseconds(bodyRead_ * 1000 / kSlowestBodyBytesPerSecond));
    http::async_read_some(stream_, buffer_, *parser_,
                          [self = shared_from_this()](beast::error_code error, size_t bytes) {
                            if (error) return;
                            self->bodyRead_ += bytes;
                            self->ReadBodyPart();
                          });
  }

  void Answer() {
    // The wait for the worker is not the client's doing, so no deadline runs until Send sets one.
    stream_.expires_never();
    auto head = parser_->release();
    std::vector<std::string> forwardedFor;
    HttpRequest request{.method = std::string(head.method_string()),
                        .target = std::string(head.target())};
    for (const auto& field : head) {
      request.headers.emplace_back(field.name_string(), field.value());
      // Repeated headers are gathered in order, because RequestGroup relies on the last being the
      // newest.
      if (beast::iequals(field.name_string(), "X-Forwarded-For")) {
        forwardedFor.emplace_back(field.value());
      }
    }
    request.body = std::move(head.body());
    const bool keepAlive = head.keep_alive();
    const auto group = RequestGroup(peer_, forwardedFor, shared_.settings.trustedProxies);
    if (!group) return Send(Refuse(400, "Malformed request"), false);
    request.address = *group;

    asio::post(shared_.worker, [self = shared_from_this(), request = std::move(request),
                                keepAlive]() mutable {
      HttpResponse response = self->Route(request);
      // The connection goes with the reply, so that it ends on the network thread.
      const auto network = self->stream_.get_executor();
      asio::post(network, [self = std::move(self), response = std::move(response),
                           keepAlive]() mutable { self->Send(std::move(response), keepAlive); });
    });
  }

  // Runs on the worker. An exception that escaped a job there would end the process, so it becomes
  // a 500; the cause goes to the error log and the client gets an empty body.
  HttpResponse Route(const HttpRequest& request) {
    try {
      return shared_.routes.Answer(request);
    } catch (const std::exception& error) {
      std::cerr << "error: " << error.what() << std::endl;
      return Refuse(500, "");
    }
  }

  void Send(HttpResponse answer, bool keepAlive) {
    auto reply = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(answer.status), 11, std::move(answer.body));
    reply->set(http::field::content_type, answer.contentType);
    // `set` replaces: of two headers with one name the later stays, and a Content-Type in this
    // list overrides the one above.
    for (const auto& [name, value] : answer.headers) reply->set(name, value);
    reply->keep_alive(keepAlive);
    reply->prepare_payload();
    // Measured on the reply, as the body has been moved out of `answer`.
    stream_.expires_after(TimeFor(reply->body().size(), kReplyGrace, kSlowestReplyBytesPerSecond));
    http::async_write(stream_, *reply,
                      [self = shared_from_this(), reply](beast::error_code error, size_t) {
                        if (error) return;
                        if (reply->keep_alive()) return self->ReadHead();
                        self->Close();
                      });
  }

  /// What the peer still sends is read and dropped for a moment, so that closing with it unread
  /// does not reset the connection before the peer has read the reply.
  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    // Set once and not renewed by Drain, so a peer that keeps sending is still cut off after two
    // seconds.
    stream_.expires_after(kLingerTime);
    Drain();
  }

  void Drain() {
    stream_.async_read_some(asio::buffer(scratch_),
                            [self = shared_from_this()](beast::error_code error, size_t) {
                              if (!error) self->Drain();
                            });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::array<char, 4096> scratch_{};
  std::optional<http::request_parser<http::string_body>> parser_;
  Shared& shared_;
  std::string peer_;
  std::string group_;
  std::chrono::steady_clock::time_point bodyStart_;
  size_t bodyRead_ = 0;
  bool admitted_ = false;
};

// Keeps one accept pending at a time. Its handlers hold a bare `this`, so the listener must stay
// in place until the context has stopped running.
class Listener {
 public:
  Listener(tcp::acceptor acceptor, Shared& shared)
      : acceptor_(std::move(acceptor)), pause_(acceptor_.get_executor()), shared_(shared) {}

  void Accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (error) {
        // Out of descriptors, most likely: let some connections end first.
        pause_.expires_after(kAcceptPause);
        return pause_.async_wait([this](beast::error_code) { Accept(); });
      }
      // A peer may be gone before its address can be asked for; the socket then closes at the end
      // of this handler, and accepting goes on.
      beast::error_code unknown;
      const std::string peer = socket.remote_endpoint(unknown).address().to_string();
      if (!unknown) {
        std::make_shared<Connection>(std::move(socket), shared_, peer, AddressGroup(peer))->Start();
      }
      Accept();
    });
  }

 private:
  tcp::acceptor acceptor_;
  asio::steady_timer pause_;
  Shared& shared_;
};

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (beast::iequals(key, beast::string_view(name.data(), name.size()))) return value;
  }
  return "";
}

// Views into `target`, valid as long as the request is. "/a?b=1" has the path "/a" and the query
// "b=1"; with no '?', find gives npos and the path is the whole target.
std::string_view HttpRequest::Path() const {
  return std::string_view(target).substr(0, target.find('?'));
}

std::string_view HttpRequest::Query() const {
  const size_t mark = target.find('?');
  return mark == target.npos ? "" : std::string_view(target).substr(mark + 1);
}

// Blocks the calling thread, which becomes the network thread. The socket is bound before
// `routesFor` is called, so that with port 0 the routes learn the port that the system chose. A
// failure in any step of opening it is reported as one runtime_error.
void ServeHttp(const HttpSettings& settings,
               const std::function<HttpRoutes&(int port)>& routesFor) {
  RaiseFileLimit();
  asio::io_context context(1);
  std::optional<tcp::acceptor> acceptor;
  try {
    acceptor.emplace(context);
    const tcp::endpoint endpoint(asio::ip::make_address(kLoopback),
                                 static_cast<unsigned short>(settings.port));
    acceptor->open(endpoint.protocol());
    // Not SO_REUSEPORT: a second server on the same port must fail, not share it unnoticed.
    acceptor->set_option(asio::socket_base::reuse_address(true));
    acceptor->bind(endpoint);
    acceptor->listen(asio::socket_base::max_listen_connections);
  } catch (const boost::system::system_error&) {
    throw std::runtime_error("Cannot listen on that port");
  }
  Shared shared{settings, routesFor(acceptor->local_endpoint().port()),
                ConnectionCount(settings.trustedProxies)};
  Listener listener(std::move(*acceptor), shared);
  listener.Accept();
  // Returns only when no work is left, and the listener always has an accept or a pause pending.
  context.run();
}

}  // namespace cloud

/*
 * Runs web requests through curl's non-blocking multi interface, inside coroutines that resume
 * once a frame. Get and PostForm build a request and hand it to Send, which checks the address,
 * then lets a Transfer advance each frame until it ends and takes the reply from it. A Transfer
 * owns the request, the curl handles and the growing reply, so leaving Send by any path,
 * cancellation included, ends the request and frees them.
 */
#include "engine/services/http.hpp"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/services/curl_library.hpp"
#include "engine/services/url.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/worker.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr long kMaxRedirects = 5;
constexpr int kFirstFailingStatus = 300;
// The most real time that one frame gives to a request, checked between rounds of work.
constexpr auto kTimePerFrame = 2ms;
// Frames of a virtual clock take no real time, so the network gets some with each of them.
constexpr auto kTimePerSteppedFrame = 20ms;

/// One request in flight, advanced a little each frame. Destroying it abandons the request.
class Transfer {
 public:
  // The handle joins the multi handle last, once all options are set. A throw before that skips
  // the destructor but still frees the members, and there is nothing to remove yet.
  explicit Transfer(HttpRequest request) : request_(std::move(request)) {
    if (!multi_ || !easy_) throw HttpError(HttpError::Kind::Connection, "No network support");
    SetAddress();
    SetContent();
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    curl_.multi_add_handle(multi_.get(), easy_.get());
  }
  // Runs before the members are destroyed, so the easy handle leaves the multi handle while both
  // still exist.
  ~Transfer() { curl_.multi_remove_handle(multi_.get(), easy_.get()); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Moves what can be moved without holding up the frame. True once the request has ended.
  bool Advance() {
    const bool patient = Worker::IsStepped();
    const auto deadline =
        std::chrono::steady_clock::now() + (patient ? kTimePerSteppedFrame : kTimePerFrame);
    int readySockets = 0;
    do {
      int running = 0;
      curl_.multi_perform(multi_.get(), &running);
      if (running == 0) return true;
      // With a real clock the poll returns at once, and the loop goes on only while sockets have
      // data, for up to 2 ms. With a stepped clock it waits up to 1 ms per round and keeps trying
      // for 20 ms, as a quiet socket may just need real time.
      curl_.multi_poll(multi_.get(), nullptr, 0, patient ? 1 : 0, &readySockets);
    } while ((patient || readySockets > 0) && std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // To be called once, after Advance has returned true: it reads the outcome message from the
  // queue and moves the reply out.
  std::string TakeReply() {
    int queued = 0;
    const CURLMsg* outcome = curl_.multi_info_read(multi_.get(), &queued);
    const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    long status = 0;
    curl_.easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);

    if (code != CURLE_OK) {
      // A status of 0 means that no response line arrived, so the connection failed. With a
      // status, the server did answer and the transfer broke off later, as when Receive refuses a
      // body over the limit.
      throw HttpError(status == 0 ? HttpError::Kind::Connection : HttpError::Kind::Reading,
                      tooLarge_ ? "The reply is too large" : curl_.easy_strerror(code));
    }
    // Redirects are followed before this point, so a 3xx that arrives here is a final answer and
    // counts as a failure. A 404 with the body "gone" gives "HTTP 404", a line break and "gone";
    // with a body of spaces it gives just "HTTP 404".
    if (status >= kFirstFailingStatus) {
      const bool blank = reply_.find_first_not_of(" \t\r\n") == std::string::npos;
      curl_off_t retryAfter = 0;
      curl_.easy_getinfo(easy_.get(), CURLINFO_RETRY_AFTER, &retryAfter);
      throw HttpError(HttpError::Kind::Status,
                      fmt::format("HTTP {}{}", status, blank ? "" : "\n" + reply_),
                      static_cast<int>(status), retryAfter);
    }
    return std::move(reply_);
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_.easy_setopt(easy_.get(), option, value);
  }

  void SetAddress() {
    Set(CURLOPT_URL, request_.url.c_str());
    // Requests to this machine bypass any proxy set in the environment, which would look for the
    // host on its own side.
    if (Url::IsLoopback(request_.url)) Set(CURLOPT_NOPROXY, "*");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Send checks just the first address; this holds redirects to https, even those that start
    // from http on this machine.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }

  void SetContent() {
    if (request_.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      // Curl keeps this pointer without copying the body, so request_ must stay unchanged until
      // the transfer ends. The size is set explicitly because a body may contain null bytes.
      Set(CURLOPT_POSTFIELDS, request_.body.data());
      // The post fields already make it a POST; this replaces just the method's name, so a PUT
      // still sends its body the same way.
      if (request_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
    // An empty value removes the header. Curl may otherwise add "Expect: 100-continue" to larger
    // bodies and hold them back while it waits for the server's consent.
    AddHeader("Expect:");
    for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void AddHeader(const std::string& line) {
    // A line break would end this header early and turn the rest of the value into further header
    // lines.
    if (line.find_first_of("\r\n") != std::string::npos) {
      throw HttpError(HttpError::Kind::Connection, "A request header holds a line break");
    }
    headers_.reset(curl_.slist_append(headers_.release(), line.c_str()));
  }

  // Curl calls this for each chunk of the body, with a unit size of 1, so count is the length in
  // bytes. Returning less than count makes curl abort with an error, and tooLarge_ tells TakeReply
  // why. A body of exactly maxReplyBytes still passes.
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.tooLarge_ = self.reply_.size() + count > self.request_.maxReplyBytes;
    if (self.tooLarge_) return 0;
    self.reply_.append(bytes, count);
    return count;
  }

  // The order of the members matters: curl_ comes first because the handles below are made with
  // it, and request_ and headers_ are destroyed after easy_, which points into them.
  const CurlLibrary& curl_ = CurlLibrary::Get();
  HttpRequest request_;
  std::string reply_;
  bool tooLarge_ = false;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_.slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_.easy_init(), curl_.easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_.multi_init(),
                                                               curl_.multi_cleanup};
};

}  // namespace

std::string_view HttpError::KindName() const {
  // Indexed by the enum's value, so the order must match Kind.
  constexpr std::string_view kNames[] = {"ConnectionFailed", "ErrorStatus", "ReplyUnreadable"};
  return kNames[static_cast<int>(kind)];
}

// The parameters are taken by value so that they live in the coroutine's frame across its
// suspensions.
Task<std::string> Http::Send(HttpRequest request, CancelToken token) {
  token.ThrowIfCancelled();
  if (!Url::IsPrivate(request.url)) {
    throw HttpError(HttpError::Kind::Connection, "The address is not set, or is not https");
  }
  Transfer transfer(std::move(request));
  do {
    co_await NextFrame();
    // Checked after each wait, before more network work; the throw destroys the transfer.
    token.ThrowIfCancelled();
  } while (!transfer.Advance());
  co_return transfer.TakeReply();
}

Task<std::string> Http::Get(std::string url, CancelToken token) {
  return Send({.url = std::move(url)}, std::move(token));
}

// Not a coroutine itself: the body is complete before this returns, so the fields may be a
// reference. The pairs ("a b", "1&2") and ("c", "") become "a%20b=1%262&c=".
Task<std::string> Http::PostForm(std::string url, const HttpRequest::Pairs& fields,
                                 CancelToken token) {
  HttpRequest request{.method = "POST",
                      .url = std::move(url),
                      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
  for (const auto& [name, value] : fields) {
    if (!request.body.empty()) request.body += '&';
    request.body += Url::Escape(name) + '=' + Url::Escape(value);
  }
  return Send(std::move(request), std::move(token));
}

}  // namespace engine

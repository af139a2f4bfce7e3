/*
 * Starts a headless Chromium as a child process and exchanges JSON messages with it over two
 * pipes, each message ended by a zero byte. A call numbers its message and reads until the answer
 * with that number arrives, putting everything else aside as events. Waiting for a page goes
 * through those events first and then reads on. Whatever leads to a new page must therefore empty
 * the list before it acts, or an older load event would end the wait too early.
 */
#include "browser.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace game {
namespace {

using nlohmann::json;

// Limits each wait for more bytes, not a whole call: any data that arrives starts a new wait.
constexpr int kPatienceMilliseconds = 60'000;
// Chromium reads its commands from this descriptor and writes its answers to the next.
constexpr int kCommandDescriptor = 3;
constexpr int kAnswerDescriptor = 4;

// Gathers six bits for each letter and gives out a byte once eight are there. For "TQ==", T is 19
// and Q is 16, so value is 19 * 64 + 16 = 1232 with 12 bits; shifting by 4 gives 77, the letter M.
// The 4 bits left over are dropped, and = is skipped because it is not in the alphabet.
std::string DecodeBase64(const std::string& text) {
  std::string bytes;
  int bits = 0;
  int value = 0;
  for (const char letter : text) {
    const auto digit =
        std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
            .find(letter);
    if (digit == std::string_view::npos) continue;
    value = value << 6 | static_cast<int>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>(value >> bits & 0xff);
    }
  }
  return bytes;
}

}  // namespace

Browser::Browser(int width, int height) {
  // A browser that is missing or died must fail the test, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  // A writable array, because mkdtemp replaces the X letters in place.
  char folder[] = "/tmp/claydelver-browser-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("Cannot make a profile folder");
  profile_ = folder;
  std::array<int, 2> commands{};
  std::array<int, 2> answers{};
  // The flag closes the original ends when the browser starts, so it does not hold the parent's
  // side of the pipes. Descriptors made by dup2 do not carry the flag and stay open.
  if (pipe2(commands.data(), O_CLOEXEC) != 0 || pipe2(answers.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("Cannot make pipes");
  }
  std::vector<std::string> words{"chromium",
                                 "--headless",
                                 "--remote-debugging-pipe",
                                 "--no-first-run",
                                 "--no-default-browser-check",
                                 "--disable-gpu",
                                 "--disable-extensions",
                                 "--hide-scrollbars",
                                 "--user-data-dir=" + profile_,
                                 "about:blank"};
  // Its sandbox refuses to run as root, and is needed nowhere else.
  if (geteuid() == 0) words.insert(words.begin() + 1, "--no-sandbox");
  // These pointers lead into the strings of words, so that list may not change from here on.
  // execvp needs the null pointer at the end.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  process_ = fork();
  if (process_ == 0) {
    // Ends the browser together with the process that started it, even when no destructor gets to
    // run.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    // Out of the way first, as either end may sit on the other's number.
    const int command = fcntl(commands[0], F_DUPFD, 10);
    const int answer = fcntl(answers[1], F_DUPFD, 10);
    // Were answers[1] itself 3, this call would close it, but its copy at 10 or above is still
    // there for the next line.
    dup2(command, kCommandDescriptor);
    dup2(answer, kAnswerDescriptor);
    execvp(argv[0], argv.data());
    // Reached only if Chromium could not be started. _exit skips the exit handlers and buffered
    // output copied from the parent, which notices the failure through the closed pipes.
    _exit(127);
  }
  // The parent gives up the child's ends. If it kept the writing end of the answers, a dead
  // browser would never show as the end of the pipe.
  close(commands[0]);
  close(answers[1]);
  toBrowser_ = commands[1];
  fromBrowser_ = answers[0];

  const json target = Call("Target.createTarget", {{"url", "about:blank"}});
  // The calls up to here address the browser as a whole. Once session_ is set, Call adds it to
  // every message, so the later ones go to this page.
  session_ = Call("Target.attachToTarget",
                  {{"targetId", target["targetId"]}, {"flatten", true}})["sessionId"];
  Call("Page.enable");
  // The pages allow no script of their own to fetch anything; a test's script may.
  Call("Page.setBypassCSP", {{"enabled", true}});
  Call("Emulation.setDeviceMetricsOverride",
       {{"width", width}, {"height", height}, {"deviceScaleFactor", 2}, {"mobile", true}});
}

Browser::~Browser() {
  close(toBrowser_);
  close(fromBrowser_);
  // The process is killed and waited for before its profile folder is removed. Errors in the
  // removal are ignored, as a destructor should not throw.
  if (process_ > 0) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(profile_, ignored);
}

void Browser::Open(const std::string& url) {
  events_.clear();
  const json result = Call("Page.navigate", {{"url", url}});
  // A page that cannot be reached still gives a normal answer, with the reason in errorText, so
  // Call does not throw for it.
  if (result.contains("errorText")) throw std::runtime_error(url + ": " + result.dump());
  WaitForLoad();
}

json Browser::Evaluate(const std::string& script) {
  const json result =
      Call("Runtime.evaluate",
           {{"expression", script}, {"returnByValue", true}, {"awaitPromise", true}});
  if (result.contains("exceptionDetails")) {
    throw std::runtime_error("The script failed: " + result["exceptionDetails"].dump());
  }
  // A script that gives undefined has no value in its answer and returns null.
  return result["result"].value("value", json());
}

void Browser::EvaluateAndWait(const std::string& script) {
  events_.clear();
  Evaluate(script);
  WaitForLoad();
}

std::string Browser::Screenshot() {
  const json metrics = Call("Page.getLayoutMetrics");
  const json& size = metrics["cssContentSize"];
  // Covers the whole content and not just the visible part, which is why the capture may reach
  // beyond the viewport.
  const json clip{
      {"x", 0}, {"y", 0}, {"width", size["width"]}, {"height", size["height"]}, {"scale", 1}};
  return DecodeBase64(
      Call("Page.captureScreenshot",
           {{"format", "png"}, {"clip", clip}, {"captureBeyondViewport", true}})["data"]);
}

json Browser::Call(const std::string& method, json params) {
  json message{{"id", ++lastId_}, {"method", method}, {"params", std::move(params)}};
  if (!session_.empty()) message["sessionId"] = session_;
  const std::string text = message.dump() + '\0';
  // The size includes the closing zero byte. As SIGPIPE is ignored, writing to a dead browser
  // returns an error and ends up here.
  if (write(toBrowser_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("Chromium is not running; install it with tools/setup.sh");
  }
  for (;;) {
    json answer = Read();
    // Events carry no id and count as 0, which never matches because the ids start at 1.
    if (answer.value("id", 0) != lastId_) {
      events_.push_back(std::move(answer));
      continue;
    }
    if (answer.contains("error")) throw std::runtime_error(method + ": " + answer.dump());
    return answer["result"];
  }
}

json Browser::Read() {
  for (;;) {
    // One read may bring part of a message or several at once, so the bytes after the first zero
    // stay in received_ for the next call.
    const size_t end = received_.find('\0');
    if (end != std::string::npos) {
      json message = json::parse(received_.substr(0, end));
      received_.erase(0, end + 1);
      return message;
    }
    pollfd ready{.fd = fromBrowser_, .events = POLLIN};
    if (poll(&ready, 1, kPatienceMilliseconds) <= 0) {
      throw std::runtime_error("Chromium did not answer in time");
    }
    char bytes[65536];
    const ssize_t count = read(fromBrowser_, bytes, sizeof bytes);
    if (count <= 0) {
      throw std::runtime_error("Chromium closed its pipe; is it installed (tools/setup.sh)?");
    }
    received_.append(bytes, count);
  }
}

void Browser::WaitForLoad() {
  // Begins with the events already put aside, since the load event can arrive before the answer to
  // the call that caused it. An index stays valid while the list grows.
  for (size_t seen = 0;; ++seen) {
    while (seen >= events_.size()) events_.push_back(Read());
    if (events_[seen].value("method", "") == "Page.loadEventFired") return;
  }
}

}  // namespace game

// The play-test console: the whole game on the test host's clock, played by commands on standard
// input. Time moves only when a command spends it, so a player may think as long as they like.

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/base/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input_feed.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_driver.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"

namespace game {
namespace {

constexpr std::string_view kUsage =
    "Usage: playtest DATA_FOLDER [--language en|ja] [--height 1920..2520] [--seed N]\n";

constexpr std::string_view kHelp =
    "Points are pixels of a full-size shot: 1080 wide, from the top left corner.\n"
    "  tap X Y                  touch and let go\n"
    "  hold X Y SECONDS         touch, keep the finger down, let go\n"
    "  drag X1 Y1 X2 Y2 [SECONDS]  touch, slide, rest and let go\n"
    "  down X Y | move X Y [SECONDS] | up    one finger in parts\n"
    "  turn                     a second finger's tap, or a right click, where the finger is\n"
    "  press KEY                press and let go: up down left right enter escape\n"
    "  hold KEY SECONDS         keep a key down\n"
    "  wait SECONDS             let the game run\n"
    "  shot FILE.png [half]     what the screen shows, 1080 wide, or 540 with half\n"
    "  time                     play time since this start, and the game's own\n"
    "  lang en|ja               the language of the game\n"
    "  help                     this list\n"
    "  quit                     save and leave (so does the end of the input)\n";

/// The longest that one command may spend, so that a slip of the finger costs no hour.
constexpr float kMostSeconds = 600;

// These values hold for whatever the command line leaves out. Only the folder has no default, and
// Parse refuses to return without one.
struct Options {
  std::string folder;
  std::string language = "en";
  float height = 1920;
  uint64_t seed = 1;
};

// Mistakes leave as exceptions, which main answers with the usage text and exit code 2. An option
// takes the word after it: at(++i) steps onto that word, and throws when the option stands last.
Options Parse(const std::vector<std::string>& arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--language") {
      options.language = arguments.at(++i);
      if (!Locale::Find(options.language)) throw std::invalid_argument(argument);
    } else if (argument == "--height") {
      options.height = std::stof(arguments.at(++i));
      if (options.height < Screen::kMinHeight || options.height > 2520)
        throw std::invalid_argument(argument);
    } else if (argument == "--seed") {
      options.seed = std::stoull(arguments.at(++i));
    } else if (argument.starts_with("-") || !options.folder.empty()) {
      // A second folder is turned away like an unknown option: in `data other`, the folder is
      // already set when `other` comes.
      throw std::invalid_argument(argument);
    } else {
      options.folder = argument;
    }
  }
  if (options.folder.empty()) throw std::invalid_argument("no folder");
  return options;
}

/// A mistake in a command: the answer says what, and nothing happens in the game.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole word has to be a finite number. from_chars stops at the first character that does not
// fit, so for `12px` the end points at the p and the word is refused. It also reads inf and nan,
// which is why isfinite is asked.
float Number(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) throw CommandError("a number is missing");
  const std::string& word = words[index];
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    throw CommandError("\"" + word + "\" is not a number");
  return value;
}

// Both ends of the range are allowed, so 0 and 600 pass.
float Seconds(const std::vector<std::string>& words, size_t index) {
  const float seconds = Number(words, index);
  if (seconds < 0 || seconds > kMostSeconds)
    throw CommandError(fmt::format("seconds go from 0 to {}", kMostSeconds));
  return seconds;
}

/// From the top left corner of a shot to the screen's own points, which grow upwards.
Vec2 Point(const std::vector<std::string>& words, size_t index) {
  const Vec2 shot(Number(words, index), Number(words, index + 1));
  if (shot.x < 0 || shot.x > Screen::Width() || shot.y < 0 || shot.y > Screen::Height())
    throw CommandError(
        fmt::format("points go from 0 0 to {} {}", Screen::Width(), Screen::Height()));
  // With a screen height of 1920, a shot's y of 100 becomes 1820, and its top edge, 0, becomes
  // 1920.
  return {shot.x, Screen::Height() - shot.y};
}

std::optional<Key> KeyNamed(std::string_view name) {
  static const std::map<std::string_view, Key> kKeys{
      {"up", Key::Up},       {"down", Key::Down},   {"left", Key::Left},
      {"right", Key::Right}, {"enter", Key::Enter}, {"escape", Key::Escape}};
  const auto found = kKeys.find(name);
  return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

// Fractions are cut off and hours stay in minutes: 125.9 gives 2:05 and 3700 gives 61:40.
std::string Minutes(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// Turns lines of text into calls on the driver. It keeps track of the one finger that may stay
// down between commands, and its lifetime spans the session: the constructor starts the game and
// the destructor quits it.
class Console {
 public:
  explicit Console(const Options& options)
      : driver_({.screenHeight = options.height,
                 .seed = options.seed,
                 .systemLanguage = options.language,
                 .dataFolder = options.folder}) {
    driver_.StartGame();
    // Taken after StartGame, so that the time spent on starting is not counted in the answers.
    start_ = Clock::RealNow();
  }

  // Leaving by `quit` and by the end of the input both come through here. The finger is let go
  // before the game quits. An exception that left a destructor would end the program at once, so a
  // failure is printed instead.
  ~Console() {
    try {
      ReleaseAll();
      driver_.Host().Quit();
    } catch (const std::exception& error) {
      fmt::print(stderr, "The game could not be saved: {}\n", error.what());
    }
  }

  /// Runs one line; false when it asks to leave.
  bool Run(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    // Blank lines and lines that begin with # are skipped without an answer, so a script of
    // commands may carry notes.
    if (words.empty() || words.front().starts_with("#")) return true;
    try {
      if (words.front() == "quit") return false;
      // Asked before the command runs, so that only a card that came up during it is reported, not
      // one that was there already.
      const bool cardBefore = CardIsUp();
      std::string answer = Do(words);
      // Time runs through a command unseen, so the next tap would land on a card unawares.
      if (!cardBefore && CardIsUp()) answer += " (a card came up)";
      Answer(fmt::format("ok {}", answer));
    } catch (const CommandError& error) {
      Answer(fmt::format("error: {}", error.what()));
    } catch (const std::out_of_range&) {
      Answer("error: something is missing; try help");
    } catch (const DriverError&) {
      Answer("error: that could not be done");
    }
    return true;
  }

 private:
  // A branch is chosen by the verb and the number of words together: `hold` with four words means
  // a point, with three a key. The words are read before the driver is called, so a CommandError
  // leaves the game as it was. The result is what follows "ok" in the answer.
  std::string Do(const std::vector<std::string>& words) {
    const std::string& verb = words.front();
    const size_t count = words.size();
    if (verb == "help") {
      fmt::print("{}", kHelp);
      return "";
    }
    if (verb == "tap" && count == 3) {
      const Vec2 at = Point(words, 1);
      driver_.Tap(at);
      // A whole gesture ends with the finger up, so a `down` from before it is forgotten too.
      // Otherwise the next `down` would be refused.
      finger_ = std::nullopt;
    } else if (verb == "hold" && count == 4) {
      const Vec2 at = Point(words, 1);
      driver_.Hold(at, Seconds(words, 3));
      finger_ = std::nullopt;
    } else if (verb == "hold" && count == 3) {
      const Key key = KeyOf(words[1]);
      driver_.HoldKey(key, Seconds(words, 2));
    } else if (verb == "drag" && (count == 5 || count == 6)) {
      const Vec2 from = Point(words, 1);
      const Vec2 to = Point(words, 3);
      driver_.Drag(from, to, count == 6 ? Seconds(words, 5) : 0.25f);
      finger_ = std::nullopt;
    } else if (verb == "down" && count == 3) {
      const Vec2 at = Point(words, 1);
      if (finger_) throw CommandError("the finger is down already");
      driver_.Press(at);
      // Set only after the driver has pressed, so that a press that throws does not count as a
      // finger on the screen.
      finger_ = at;
    } else if (verb == "move" && (count == 3 || count == 4)) {
      const Vec2 to = Point(words, 1);
      if (!finger_) throw CommandError("no finger is down");
      driver_.MoveFinger(to, count == 4 ? Seconds(words, 3) : 0.25f);
      finger_ = to;
    } else if (verb == "up" && count == 1) {
      if (!finger_) throw CommandError("no finger is down");
      driver_.Release();
      finger_ = std::nullopt;
    } else if (verb == "turn" && count == 1) {
      if (!finger_) throw CommandError("put a finger down first");
      // The first finger stays where it is, so finger_ keeps its value and `move` or `up` may
      // follow.
      driver_.TapSecondFinger();
    } else if (verb == "press" && count == 2) {
      driver_.HoldKey(KeyOf(words[1]));
    } else if (verb == "wait" && count == 2) {
      driver_.Wait(Seconds(words, 1));
    } else if (verb == "shot" && (count == 2 || (count == 3 && words[2] == "half"))) {
      if (!words[1].ends_with(".png")) throw CommandError("the file's name must end in .png");
      driver_.Screenshot(words[1], count == 3 ? 0.5f : 1);
      return words[1];
    } else if (verb == "time" && count == 1) {
      // The first figure is measured on the clock from start_; the second comes from the
      // statistics in the save data.
      return fmt::format("{} since this start; the game counts {}",
                         Minutes(Clock::RealNow() - start_),
                         SaveManager::saveDataStatistics->playTime.GetTimeStr());
    } else if (verb == "lang" && count == 2) {
      const auto locale = Locale::Find(words[1]);
      if (!locale) throw CommandError("the languages are en and ja");
      driver_.SetLanguage(*locale);
    } else {
      throw CommandError("no such command, or not with these words; try help");
    }
    // Commands without a result of their own answer with the play time, which shows how far they
    // moved the clock.
    return Minutes(Clock::RealNow() - start_);
  }

  /// A tutorial or a notice stands over the game, which it holds still.
  static bool CardIsUp() {
    // Both conditions count: a notice that lets time run on is not reported as a card.
    return ScreenTopNoticeManager::Entity().WhileAnim() && Clock::TimeScale() == 0;
  }

  static Key KeyOf(const std::string& name) {
    const auto key = KeyNamed(name);
    if (!key) throw CommandError("the keys are up, down, left, right, enter and escape");
    return *key;
  }

  void ReleaseAll() {
    if (finger_) driver_.Release();
    finger_ = std::nullopt;
  }

  // The flush matters when the output goes to a pipe, which is buffered in blocks: a program that
  // waits for the answer before it sends the next command would wait for good.
  static void Answer(const std::string& text) {
    fmt::print("{}\n", text);
    std::fflush(stdout);
  }

  GameDriver driver_;
  double start_ = 0;
  // The last point of a finger put down by `down`, and empty while none is down. `down` needs it
  // empty; `move`, `up` and `turn` need it set.
  std::optional<Vec2> finger_;
};

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
  using namespace game;
  Options options;
  try {
    // The two pointers act as iterators, so the braces build the vector from the words after the
    // program's name.
    options = Parse({arguments + 1, arguments + count});
  } catch (const std::exception&) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  // The game's notes are not the player's business; its faults are.
  Log::SetSink([](const LogEntry& entry) {
    // Faults go to the error stream, so they do not mix with the answers on standard output.
    if (entry.IsFailure()) fmt::print(stderr, "fault: {}\n", entry.message);
  });
  {
    // The block sets the end of the console's life: its destructor, which quits the game, runs
    // before the last line is printed.
    Console console(options);
    fmt::print("ready; type help for the commands\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
      if (!console.Run(line)) break;
    }
  }
  fmt::print("saved\n");
  return 0;
}

#include "kills.hpp"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/files.hpp"
#include "starting_saves.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_manager.hpp"
#include "support/child_process.hpp"
#include "support/game/game_driver.hpp"

namespace game {
namespace {

constexpr int kPatienceMs = 60'000;
/// Ten files and their backups.
constexpr int kFilesOfASave = 2 * SaveManager::kClassCount;
constexpr int kLongestDelayMicros = 1'500;

/// The bytes of each class's file.
using SaveFiles = std::map<std::string, std::string>;

/// Tells of the files that appear in a folder.
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder) : descriptor_(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(descriptor_, folder.c_str(), IN_MODIFY);
  }
  ~FolderWatch() { close(descriptor_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  /// Waits until so many different files whose names pass have been written to.
  void Await(int count, const std::function<bool(std::string_view name)>& passes) const {
    for (std::set<std::string> seen; std::ssize(seen) < count;) {
      pollfd waiting{descriptor_, POLLIN, 0};
      if (poll(&waiting, 1, kPatienceMs) != 1) throw std::runtime_error("The game writes nothing");
      alignas(inotify_event) char buffer[4096];
      const ssize_t size = read(descriptor_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && passes(event->name)) seen.insert(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
  }

 private:
  int descriptor_;
};

bool IsSaveOrBackUp(std::string_view name) {
  return name.starts_with("SaveData") && name.find("_onLoad") == name.npos;
}

class KillRange {
 public:
  explicit KillRange(std::string program) : program_(std::move(program)) {
    DataFolder::Set(folder_);
    driver_.StartGame([] { MakeStartingSave(StartingSave::Late); });
    driver_.Host().SetPaused(true);
    for (const SaveData* save : SaveManager::All()) old_[std::string(save->ClassName())];
    driver_.Host().Kill();
    old_ = ReadFiles();
    // A space at the end tells the old file from the new even where the state is the same.
    for (auto& [_, bytes] : old_)
      bytes = CryptoManager::Encrypt(CryptoManager::Decrypt(bytes) + " ");

    if (Quit({}) != 0) throw std::runtime_error("The game does not quit cleanly");
    new_ = ReadFiles();
  }

  /// Starts the game on the old files and has it quit. Gives its exit status.
  int Quit(const std::function<void(const FolderWatch&, const ChildProcess&)>& meanwhile) {
    for (const auto& [name, bytes] : old_) Files::Replace(SaveManager::GetFileName(name), bytes);
    const FolderWatch watch(folder_);
    ChildProcess game({program_}, driver_.Host().DataPath());
    // Asked while it loads, it quits after exactly one frame.
    watch.Await(1, [](std::string_view name) { return name.starts_with(SaveDataSetting::kName); });
    game.Signal(SIGTERM);
    if (meanwhile) meanwhile(watch, game);
    return game.Wait();
  }

  /// Loads as a start does, and gives the number of classes that are new.
  int CheckFiles() {
    std::string fallback;
    Log::SetSink([&](const LogEntry& entry) { fallback = entry.message; });
    SaveManager::LoadAll();
    Log::SetSink(nullptr);
    if (!fallback.empty()) throw std::runtime_error("After a kill: " + fallback);

    int newCount = 0;
    for (const auto& [name, bytes] : ReadFiles()) {
      if (bytes == old_.at(name)) continue;
      if (bytes != new_.at(name)) throw std::runtime_error(name + " is neither old nor new");
      ++newCount;
    }
    return newCount;
  }

 private:
  SaveFiles ReadFiles() const {
    SaveFiles files = old_;
    for (auto& [name, bytes] : files) bytes = Files::Read(SaveManager::GetFileName(name));
    return files;
  }

  std::string program_;
  GameDriver driver_;
  std::string folder_ = driver_.Host().DataPath() + "/claydelver";
  SaveFiles old_;
  SaveFiles new_;
};

}  // namespace

KillTally KillWhileSaving(const std::string& program, int times) {
  KillRange range(program);
  RandomStream random;
  KillTally tally;
  while (tally.kills < times) {
    const int status = range.Quit([&](const FolderWatch& watch, const ChildProcess& game) {
      watch.Await(random.Int(1, kFilesOfASave), IsSaveOrBackUp);
      std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, kLongestDelayMicros)));
      game.Signal(SIGKILL);
    });
    if (status != 0 && status != -SIGKILL) throw std::runtime_error("The game has crashed");
    const int newCount = range.CheckFiles();
    tally.kills += status == -SIGKILL;
    tally.halfWay += newCount > 0 && newCount < SaveManager::kClassCount;
  }
  return tally;
}

}  // namespace game

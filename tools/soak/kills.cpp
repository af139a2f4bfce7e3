#include "kills.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <ranges>
#include <thread>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/host/test_host.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/files.hpp"
#include "engine/time/worker.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/incoming_game.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "state/startup/startup_scene.hpp"
#include "support/child_process.hpp"
#include "support/game/amulet_steps.hpp"
#include "support/game/ruin_samples.hpp"
#include "support/game/smith_steps.hpp"

namespace game {
namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kLongestDelayMicros = 1'500;
constexpr int kClasses = SaveManager::kClassCount;
/// What a kill may find: the state before the save, or the state that the save took.
constexpr int kBefore = -1;

/// The hash of each class's save text, in the order of SaveManager::All.
using Digests = std::array<size_t, kClasses>;

std::string ToLine(const Digests& digests) {
  std::string line = "m";
  for (const size_t digest : digests) line += fmt::format(" {:x}", digest);
  return line;
}

Digests InMemory() {
  Digests digests;
  const auto all = SaveManager::All();
  for (int i = 0; i < kClasses; ++i) {
    digests[i] = std::hash<std::string>()(SaveDataConverter::FromClassToStr(*all[i]));
  }
  return digests;
}

/// What the main files hold, before any start has touched them.
Digests OnDisk() {
  Digests digests;
  const auto all = SaveManager::All();
  for (int i = 0; i < kClasses; ++i) {
    const std::string path = SaveManager::GetFileName(all[i]->ClassName());
    digests[i] = std::hash<std::string>()(CryptoManager::Decrypt(Files::Read(path)));
  }
  return digests;
}

/// The counts that play moves from one class to another and never makes or spends: coins, ores,
/// ruin coins, boxes with cases and gimlos (a box opens into a case, a case becomes a gimlo, a
/// gimlo is traded for a box), and amulets with haniwa (traded for each other).
using Totals = std::array<int64_t, 5>;

Totals Count() {
  const SaveDataBag& bag = *SaveManager::saveDataBag;
  const SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  int64_t ores = std::ssize(bag.tempDigBagOres);
  for (size_t ore = 0; ore < bag.OreCounts.size(); ++ore) {
    ores += int64_t{bag.OreCounts[ore]} + bag.OreCountsOver[ore];
  }
  return {int64_t{bag.CoinCount} + bag.tempDigCoin, ores,
          int64_t{ruin.ruinCoinSum} + bag.tempRuinCoinCount,
          std::ssize(bag.BoxInfoList) + std::ssize(bag.tempDigBagBoxs) +
              std::ssize(bag.GimloInfoList) +
              std::ssize(SaveManager::saveDataBagGimloCase->GimloCaseInfoList),
          std::ssize(bag.AmuletInfoList) + std::ssize(ruin.bagHaniwaList)};
}

/// Some count of `fewer` is below that of `more`.
bool SomeBelow(const Totals& fewer, const Totals& more) {
  return std::ranges::any_of(std::views::iota(size_t{0}, fewer.size()),
                             [&](size_t i) { return fewer[i] < more[i]; });
}

// ---------------------------------------------------------------------------------------------
// The game that is killed.

/// Lines that outlive a kill: the kernel holds what was written.
class Journal {
 public:
  explicit Journal(const std::string& path)
      : descriptor_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) throw std::runtime_error("Cannot open the journal " + path);
  }
  ~Journal() { ::close(descriptor_); }
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  void Line(std::string text) const {
    text += '\n';
    if (::write(descriptor_, text.data(), text.size()) != std::ssize(text)) {
      throw std::runtime_error("Cannot write the journal");
    }
  }

 private:
  int descriptor_;
};

/// Moves things between the classes as play does, and changes every class a little each time, so
/// that each moment can be told from the next.
class Player {
 public:
  Player(int seed, RunBag& runBag) : random_(seed), runBag_(runBag) {}

  void Move() {
    switch (random_.Int(0, 7)) {
      case 0:
        return OpenBox();
      case 1:
        return MakeGimlo();
      case 2:
        return TradeGimlo();
      case 3:
        return Carry(random_.Int(1, 1'000));
      case 4:
        return CarryRuinCoins(random_.Int(1, 1'000));
      case 5:
        return CarryOre();
      default:
        return TradeAmulet();
    }
  }

  /// Each class takes a new value, in memory only.
  void Tick() const {
    ++SaveManager::saveDataBag->KeyCount;
    ++SaveManager::saveDataGeneral->WarpCountForAd;
    ++SaveManager::saveDataStatistics->CriticalCount;
    int& setting = SaveManager::saveDataSetting->uiSkeltonAnimTimeCount;
    setting = (setting + 1) % 10;
    ++SaveManager::saveDataRuin->ruinClearCounts[0];
    ++SaveManager::saveDataGroundOther->SealBallsCount[9];
    ++SaveManager::saveDataGroundOtherRuin->SealBallsCount[9];
    for (auto* ground : {&SaveManager::saveDataGroundBlock->blocksInfo,
                         &SaveManager::saveDataGroundBlockRuin->blocksInfo}) {
      // A cell deep down turns from a plain block to nothing and back.
      Cell& cell = ground->array[ground->array.size() / 2];
      cell = cell == Cell{} ? Cell{static_cast<int>(BlockType::NormalBlock), 1} : Cell{};
    }
    GameManager::Entity().ApplyTempBagStats();
  }

 private:
  void OpenBox() {
    if (GeneralBagTreasureBox::GetBoxCount() == 0) return;
    GeneralBagTreasureBox::RemoveBox(0);
    GeneralBagGimloCase::Add(GimloCaseCreater::CreateGimloCase(random_.Int(6, 12)));
  }

  void MakeGimlo() {
    if (GeneralBagGimloCase::GetContentsSum() == 0) return;
    GeneralBagGimloCase::Delete(GeneralBagGimloCase::Get(0));
    AddSpareGimlo({});
  }

  /// The starter, which is equipped, stays.
  void TradeGimlo() {
    if (GeneralBagGimlo::GetContentsSum() < 2) return;
    GeneralBagGimlo::Delete(GeneralBagGimlo::GimloBag().back());
    GeneralBagTreasureBox::AddBox(static_cast<BoxRank>(random_.Int(0, kBoxRankCount)), -5);
  }

  void Carry(int coins) {
    if (runBag_.coins >= coins) {
      runBag_.coins -= coins;
      GeneralBagCoin::AddCoin(coins);
    } else if (GeneralBagCoin::HaveEnoughCoin(coins)) {
      GeneralBagCoin::UseCoin(coins);
      runBag_.coins += coins;
    }
  }

  void CarryRuinCoins(int coins) {
    if (runBag_.ruinCoins >= coins) {
      runBag_.ruinCoins -= coins;
      GeneralBagRuinCoin::Add(coins);
    } else if (GeneralBagRuinCoin::HaveEnough(coins)) {
      GeneralBagRuinCoin::Use(coins);
      runBag_.ruinCoins += coins;
    }
  }

  void CarryOre() {
    int& count = SaveManager::saveDataBag->OreCounts.at(1);
    if (!runBag_.oreIDs.empty() && random_.Int(0, 2) == 0) {
      runBag_.oreIDs.pop_back();
      ++count;
    } else if (count > 0) {
      --count;
      runBag_.oreIDs.push_back(1);
    }
  }

  void TradeAmulet() {
    if (GeneralBagAmulet::GetContentsSum() > 0 && random_.Int(0, 2) == 0) {
      GeneralBagAmulet::Remove(GeneralBagAmulet::BagList().back());
      GiveHaniwa(random_.Int(0, 2), random_.Int(0, 3));
    } else if (GeneralBagHaniwa::GetContentsSum() > 0) {
      GeneralBagHaniwa::Delete(GeneralBagHaniwa::HaniwaBag().back());
      GeneralBagAmulet::Add(CursedAmulet());
    }
  }

  RandomStream random_;
  RunBag& runBag_;
};

/// The manual save awaits its task, as the panel does.
Routine SaveByHand() {
  GameManager::Entity().ApplyTempBagStats();
  co_await GameManager::Entity().SaveAllData(true);
}

void AskForSave(SaveKind kind, TestHost& host) {
  GameManager& manager = GameManager::Entity();
  switch (kind) {
    case SaveKind::Auto:
      return SaveManager::TryAutoSave();
    case SaveKind::Manual:
      return void(StartDetached(SaveByHand()));
    case SaveKind::Bag:
      return manager.SaveBagData();
    case SaveKind::Warp:
      return manager.PauseGameSave();
    case SaveKind::Background:
      host.SetPaused(true);
      return host.SetPaused(false);
    case SaveKind::Quit:
      return host.Quit();
    case SaveKind::Move: {
      // The game in memory stands for the other device's, as its download would bring it.
      IncomingGame::SaveFiles files;
      for (const SaveData* saveData : SaveManager::All()) {
        files[std::string(saveData->ClassName())] = SaveManager::Encode(*saveData);
      }
      manager.GetNode().SetActive(false);
      return IncomingGame::Install(files);
    }
  }
}

void GiveStartingRiches() {
  GeneralBagCoin::AddCoin(1'000'000);
  GeneralBagRuinCoin::Add(500'000);
  SaveManager::saveDataBag->OreCounts.at(1) = 5'000;
  for (int i = 0; i < 20; ++i) {
    GeneralBagTreasureBox::AddBox(static_cast<BoxRank>(i % kBoxRankCount), -10);
    GeneralBagGimloCase::Add(GimloCaseCreater::CreateGimloCase(6 + i % 6));
    AddSpareGimlo({});
  }
  for (int i = 0; i < 6; ++i) {
    GeneralBagAmulet::Add(CursedAmulet());
    GiveHaniwa(i % 2, i % 3);
  }
}

// ---------------------------------------------------------------------------------------------
// The test.

/// What a killed game's journal tells.
struct Told {
  std::vector<Digests> moments;
  /// The moment that the save was asked at, or none.
  int saved = kBefore;
  bool done = false;
};

Told ReadJournal(const std::string& path) {
  Told told;
  std::istringstream lines(Files::Exists(path) ? Files::Read(path) : "");
  for (std::string line; std::getline(lines, line);) {
    if (line == "save") told.saved = static_cast<int>(told.moments.size()) - 1;
    if (line == "done") told.done = true;
    if (!line.starts_with("m ")) continue;
    std::istringstream words(line.substr(2));
    Digests& digests = told.moments.emplace_back();
    for (size_t& digest : digests) words >> std::hex >> digest;
    // A line cut by the kill is not a moment.
    if (!words) told.moments.pop_back();
  }
  return told;
}

/// Tells of what happens in the data folder and in the journal.
class Watch {
 public:
  Watch(const std::string& folder, const std::string& journalFolder)
      : descriptor_(inotify_init1(IN_CLOEXEC)) {
    folder_ = inotify_add_watch(descriptor_, folder.c_str(),
                                IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE | IN_CLOSE_WRITE);
    inotify_add_watch(descriptor_, journalFolder.c_str(), IN_MODIFY);
  }
  ~Watch() { ::close(descriptor_); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  /// Counts the changes to the data folder that come after the journal tells of the save, until
  /// there are `count` or the game has ended. Gives how many there were.
  int CountAfterSave(int count, const std::string& journal, ChildProcess& game) {
    bool saving = false;
    int seen = 0;
    while (seen < count) {
      pollfd waiting{descriptor_, POLLIN, 0};
      if (poll(&waiting, 1, 20) != 1) {
        if (game.HasEnded()) return seen;
        if (++idle_ > kPatienceMs / 20) throw std::runtime_error("The game has stopped saving");
        continue;
      }
      idle_ = 0;
      alignas(inotify_event) char buffer[1 << 14];
      const ssize_t size = ::read(descriptor_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->wd != folder_) {
          saving = saving || ReadJournal(journal).saved != kBefore;
        } else if (saving && ++seen == count) {
          return seen;
        }
      }
    }
    return seen;
  }

 private:
  int descriptor_;
  int folder_;
  int idle_ = 0;
};

using FolderFiles = std::map<std::string, std::string>;

FolderFiles ReadFolder(const std::string& folder) {
  FolderFiles files;
  for (const std::string& name : Files::List(folder))
    files[name] = Files::Read(folder + "/" + name);
  return files;
}

void PutFolder(const std::string& folder, const FolderFiles& files) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : files) Files::Replace(folder + "/" + name, bytes);
}

class KillRange {
 public:
  explicit KillRange(std::string program) : program_(std::move(program)) {
    std::filesystem::create_directories(journalFolder_);
    Worker::SetStepped(false);
    DataFolder::Set(folder_);
    host_.Start([](Node& root) { BuildStartup(root); });
    host_.Step(2);
    GiveStartingRiches();
    GameManager::Entity().PauseGameSave();
    host_.Kill();
    expected_ = Load();
    before_ = OnDisk();
    good_ = ReadFolder(folder_);
  }

  /// Lets the game save to the end, and gives how many changes of the folder that took.
  int Measure(SaveKind kind, KillTally& tally) {
    const auto [status, changes] = Play(kind, std::numeric_limits<int>::max());
    if (status != 0) throw std::runtime_error("The game did not save cleanly");
    Check(tally, false);
    return changes;
  }

  /// Kills the game after so many changes to the folder, and adds what the kill left to the tally.
  void KillAt(SaveKind kind, int changes, KillTally& tally) {
    const auto [status, seen] = Play(kind, changes);
    if (status != -SIGKILL && status != 0) throw std::runtime_error("The game has crashed");
    tally.kills += status == -SIGKILL;
    Check(tally, status == -SIGKILL);
  }

 private:
  std::pair<int, int> Play(SaveKind kind, int changes) {
    Files::Remove(journal_);
    Watch watch(folder_, journalFolder_);
    ChildProcess game({program_, "kill-game", std::string(kSaveKindNames[static_cast<int>(kind)]),
                       std::to_string(++seed_), journal_, folder_},
                      host_.DataPath());
    const int seen = watch.CountAfterSave(changes, journal_, game);
    if (seen == changes) {
      std::this_thread::sleep_for(std::chrono::microseconds(random_.Int(0, kLongestDelayMicros)));
      game.Signal(SIGKILL);
    }
    return {game.Wait(), seen};
  }

  /// Loads as a start does, and compares.
  void Check(KillTally& tally, bool killed) {
    const Told told = ReadJournal(journal_);
    tally.inside += killed && told.saved != kBefore && !told.done;

    std::string fallback;
    Log::SetSink([&](const LogEntry& entry) {
      if (entry.message.starts_with("saveLog")) fallback = entry.message;
    });
    const Totals totals = Load();
    Log::SetSink(nullptr);
    const Digests disk = OnDisk();

    const Digests& saved = told.saved == kBefore ? before_ : told.moments.at(told.saved);
    const bool whole = disk == before_ || disk == saved;
    bool known = true;
    for (int i = 0; i < kClasses; ++i) {
      const bool ofAMoment =
          disk[i] == before_[i] || std::ranges::any_of(told.moments, [&](const Digests& moment) {
            return moment[i] == disk[i];
          });
      known = known && ofAMoment;
    }
    tally.committed += killed && !told.done && told.saved != kBefore && disk == saved;
    tally.mixed += !whole && known;
    tally.strange += !known;
    tally.fallbacks += !fallback.empty();
    tally.wrongSaves += told.done && disk != saved;
    tally.lost += SomeBelow(totals, expected_);
    tally.doubled += SomeBelow(expected_, totals);

    if (whole && fallback.empty() && totals == expected_) {
      before_ = disk;
      good_ = ReadFolder(folder_);
    } else {
      // The next kills start again from the last sound state.
      PutFolder(folder_, good_);
    }
  }

  /// Starts the game, as a player would, and looks at what it loaded.
  Totals Load() {
    host_.Start([](Node& root) { BuildStartup(root); });
    const Totals totals = Count();
    host_.Kill();
    return totals;
  }

  std::string program_;
  TestHost host_;
  std::string folder_ = host_.DataPath() + "/claydelver";
  std::string journalFolder_ = host_.DataPath() + "/journal";
  std::string journal_ = journalFolder_ + "/lines";
  RandomStream random_;
  int seed_ = 0;
  Totals expected_{};
  Digests before_{};
  FolderFiles good_;
};

}  // namespace

int PlayAndSave(SaveKind kind, int seed, const std::string& journalPath,
                const std::string& folder) {
  Worker::SetStepped(false);
  TestHost host;
  DataFolder::Set(folder);
  RunBag runBag;
  host.Start([&](Node& root) { BuildStartup(root).readRunBag = [&] { return runBag; }; });
  host.Step(2);
  // The auto-save waits for 40 seconds after the start.
  if (kind == SaveKind::Auto) host.Advance(41);

  const Journal journal(journalPath);
  RandomStream random(seed);
  Player player(seed, runBag);
  const auto play = [&] {
    player.Move();
    player.Tick();
    journal.Line(ToLine(InMemory()));
  };
  for (int moves = random.Int(1, 4); moves > 0; --moves) play();
  journal.Line("save");
  AskForSave(kind, host);
  if (kind != SaveKind::Quit) {
    // Play goes on while the writer works, at about the pace of frames.
    for (int frames = random.Int(10, 30); frames > 0; --frames) {
      play();
      host.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(random.Int(500, 3'000)));
    }
    for (int frames = 0; frames < 30; ++frames) {
      FileWriter::Finish();
      host.Step();
    }
  }
  journal.Line("done");
  std::_Exit(EXIT_SUCCESS);
}

KillTally KillWhileSaving(const std::string& program, int times) {
  KillRange range(program);
  KillTally tally;
  std::array<int, kSaveKindNames.size()> changes{};
  for (size_t kind = 0; kind < changes.size(); ++kind) {
    changes[kind] = range.Measure(static_cast<SaveKind>(kind), tally);
    fmt::print("{} save: {} changes to the folder\n", kSaveKindNames[kind], changes[kind]);
  }
  RandomStream random(7);
  for (int round = 0; tally.kills < times; ++round) {
    const size_t kind = round % changes.size();
    range.KillAt(static_cast<SaveKind>(kind), random.Int(1, changes[kind] + 1), tally);
  }
  return tally;
}

}  // namespace game

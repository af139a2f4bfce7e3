/*
 * Checks that saved data survives damaged files, failing disks, a process killed in the middle of
 * a save, and saves that overlap. Files are damaged directly or through FileFaults, whose callback
 * sees each file step and makes it fail by returning true. A test then loads again or reads the
 * disk and compares a marker, usually CoinCount, to tell which save it got. Background saves move
 * on with the frames unless a test switches the worker to real threads.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "engine/storage/file_writer.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/clock.hpp"
#include "save_test.hpp"
#include "state/inventory/held_items.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_commit.hpp"

namespace game {
namespace {

// A class has up to three files: the main file, a backup written by saves, and a copy made when a
// load succeeds.
class SaveFiles : public SaveTest {
 protected:
  // Names one field only, so the others load with their defaults. Equal coins must give equal
  // bytes, since tests compare whole files.
  static std::string BagWith(int coins) {
    return CryptoManager::Encrypt(fmt::format(R"({{"CoinCount":{}}})", coins));
  }

  const std::string main_ = SaveManager::GetFileName(SaveDataBag::kName);
  const std::string backUp_ = main_ + "_backUp";
  const std::string onLoad_ = main_ + "_onLoad";
};

TEST_F(SaveFiles, ADamagedFileFallsBackToTheBackupThenTheLoadCopyThenTheDefaults) {
  const std::string damages[] = {"",
                                 BagWith(1).substr(0, 15),
                                 std::string(32, 'x'),
                                 CryptoManager::Encrypt(""),
                                 CryptoManager::Encrypt("null"),
                                 CryptoManager::Encrypt(R"({"tempDigBagOres":[999]})")};
  int round = 0;
  for (const std::string& damaged : damages) {
    Files::Replace(main_, damaged);
    // A new number each round keeps a copy left from an earlier round from passing as this one.
    Files::Replace(backUp_, BagWith(++round));
    EXPECT_EQ(SaveManager::Load<SaveDataBag>().CoinCount, round);
    ExpectLogged("saveLog : dataBroken_SaveDataBag");
    EXPECT_EQ(Files::Read(main_), damaged);
    // The load copy is refreshed from the file that could be read, here the backup. That is what
    // the next load falls back on.
    EXPECT_EQ(Files::Read(onLoad_), BagWith(round));

    Files::Replace(backUp_, damaged);
    EXPECT_EQ(SaveManager::Load<SaveDataBag>().CoinCount, round);
    ExpectLogged("saveLog : backUpBroken_SaveDataBag");

    Files::Replace(onLoad_, damaged);
    EXPECT_EQ(TextOf(SaveManager::Load<SaveDataBag>()), TextOf(SaveDataBag()));
    ExpectLogged("saveLog : onLoadDataBroken_SaveDataBag");
    // A load is counted once, by where it ended: backup, load copy or defaults. Each round ends
    // once in each of them.
    EXPECT_EQ(Fallbacks(), (std::array{round, round, round}));
  }
}

TEST_F(SaveFiles, NoFileStopsTheStartAndTheWarningSaysWhatIsWrongWithIt) {
  // Opening a pipe that has no writer would block the start for good, so the kind of file has to
  // be checked before reading. The 2 GiB file is made by truncate and takes up hardly any disk
  // space. 1e3 is a whole value, but it is refused for its notation.
  const std::pair<std::function<void()>, std::string> damages[] = {
      {[&] { ASSERT_EQ(::mkfifo(main_.c_str(), 0600), 0); },
       "Cannot read {}: it is not a regular file"},
      {[&] { Files::CreateFolder(main_); }, "Cannot read {}: it is not a regular file"},
      {[&] {
         Files::Replace(main_, "");
         ASSERT_EQ(::truncate(main_.c_str(), off_t{1} << 31), 0);
       },
       "Cannot read {}: it is longer than"},
      {[&] { Files::Replace(main_, BagWith(-5)); }, "{}: CoinCount is -5, outside 0 to 999999999"},
      {[&] { Files::Replace(main_, CryptoManager::Encrypt(R"({"CoinCount":1e3})")); },
       "{}: CoinCount: expected a whole number"},
  };
  for (const auto& [damage, reason] : damages) {
    Files::Replace(backUp_, BagWith(7));
    damage();
    EXPECT_EQ(SaveManager::Load<SaveDataBag>().CoinCount, 7);
    // The reason holds a placeholder for the path and is chosen at run time, which is why it needs
    // fmt::runtime.
    ExpectLogged("saveLog : dataBroken_SaveDataBag : " + fmt::format(fmt::runtime(reason), main_));
    EXPECT_EQ(Files::Read(onLoad_), BagWith(7));
    // The main file may be a folder by now, and the next mkfifo or write needs the path to be
    // free.
    std::filesystem::remove_all(main_);
  }
  EXPECT_EQ(Fallbacks(), (std::array{5, 0, 0}));
}

TEST_F(SaveFiles, ARefusedValueNeverReachesTheBackup) {
  Files::Replace(main_, BagWith(-5));
  Files::Replace(backUp_, BagWith(7));
  Boot();
  EXPECT_EQ(Bag().CoinCount, 7);
  // Quitting saves the 7 taken from the backup, and both files must hold it afterwards rather than
  // the refused -5.
  host_.Quit();
  EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, 7);
  EXPECT_EQ(SaveManager::LoadFile<SaveDataBag>(backUp_).CoinCount, 7);

  // Nor does one that the game itself made by mistake: the last good files stay.
  Bag().CoinCount = -1;
  SaveManager::Save(Bag());
  ExpectLogged(
      "saveLog : pauseSaveError_SaveDataBag : SaveDataBag would not load again: "
      "CoinCount is -1");
  EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, 7);
}

TEST_F(SaveFiles, AStartMakesNothingDurableBeforeItsFirstFrameAndCopiesOffTheMainThread) {
  Boot();
  host_.Quit();
  // Removed so that the copy found later must come from the second launch.
  Files::Remove(onLoad_);
  Worker::SetStepped(false);
  std::mutex mutex;
  // Collects the threads that sync a file, the step that makes data durable. The callback can run
  // on several threads, hence the lock, and it returns false because it only watches.
  std::set<std::thread::id> writers;
  const FileFaults watch([&](FileStep step, const std::string&) {
    const std::lock_guard lock(mutex);
    if (step == FileStep::Sync) writers.insert(std::this_thread::get_id());
    return false;
  });
  Launch();
  host_.Step(1);
  // Waits for the writer, so the checks below do not race with work still under way.
  FileWriter::Finish();
  EXPECT_TRUE(writers.empty());
  EXPECT_FALSE(Files::Exists(onLoad_));

  host_.Step(1);
  FileWriter::Finish();
  EXPECT_EQ(Files::Read(onLoad_), Files::Read(main_));
  EXPECT_FALSE(writers.empty());
  EXPECT_FALSE(writers.contains(std::this_thread::get_id()));
}

TEST_F(SaveFiles, AMissingMainFileIsANewGameAndALoadCopyThatFailsIsNoLoss) {
  // The backup's 5 must not be used: without a main file the game starts from the defaults and
  // makes no load copy.
  Files::Replace(backUp_, BagWith(5));
  EXPECT_EQ(SaveManager::Load<SaveDataBag>().CoinCount, 0);
  EXPECT_FALSE(Files::Exists(onLoad_));

  Files::Replace(main_, BagWith(6));
  const FileFaults fullDisk([](FileStep step, const auto&) { return step == FileStep::Write; });
  EXPECT_EQ(SaveManager::Load<SaveDataBag>().CoinCount, 6);
  EXPECT_EQ(Fallbacks(), (std::array{0, 0, 0}));
}

// Saves 1 undisturbed, then tries to save 2 with the fault at step 0, 1, 2 and so on, until a run
// is over before its fault comes up. After recovery both classes and the backup must agree on one
// value.
TEST_F(SaveFiles, FailingOrDyingAtAnyStepOfACommitLeavesEveryClassOldOrEveryClassNew) {
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  const std::vector<const SaveData*> both{&Bag(), &statistics};
  const auto mark = [&](int value) { Bag().CoinCount = statistics.CriticalCount = value; };
  for (const bool async : {false, true}) {
    for (const bool dies : {false, true}) {
      std::set<int> outcomes;
      // The number of steps is known only after a run, so it starts at 1 to let the first one
      // begin.
      for (int failAt = 0, steps = 1; failAt < steps; ++failAt) {
        SCOPED_TRACE(fmt::format("async {}, dies {}, at step {}", async, dies, failAt));
        mark(1);
        SaveManager::Save(both);
        mark(2);
        steps = 0;
        {
          const FileFaults faults([&](FileStep, const auto&) {
            const int step = steps++;
            // A failure hits one step and lets the save go on to clean up. Death makes that step
            // and all later ones fail, so nothing can be cleaned up.
            return dies ? step >= failAt : step == failAt;
          });
          async ? void(StartDetached(SaveManager::Save(both, {}))) : void(SaveManager::Save(both));
          // Lets the background save finish while the faults are still active. They end with this
          // block, so recovery works on a healthy disk.
          Frames(1);
        }
        // Dying at a step is being killed there, which nobody could report.
        const bool failed = Forgive("Cannot ") && !dies;
        // The fault was reached, so one more run is due, even if the save broke off right there.
        // With a fault at step 0 and one step counted, the bound becomes 2 and step 1 follows. A
        // run without a fault leaves the bound alone and ends the loop.
        if (failAt < steps) ++steps;

        SaveManager::RecoverCommit();
        const int coins = OnDisk<SaveDataBag>().CoinCount;
        EXPECT_EQ(OnDisk<SaveDataStatistics>().CriticalCount, coins);
        EXPECT_EQ(SaveManager::LoadFile<SaveDataBag>(backUp_).CoinCount, coins);
        if (failed) EXPECT_EQ(coins, 1) << "A failed save was committed";
        outcomes.insert(coins);
        const auto left = Files::List(SaveManager::appPersistentDataPath->c_str());
        // Neither temporary files nor the commit record may outlive the recovery.
        EXPECT_EQ(std::ranges::count_if(left,
                                        [](const std::string& name) {
                                          return name.find('~') != name.npos ||
                                                 name.starts_with("SaveCommit");
                                        }),
                  0);
      }
      // Both results must occur, which proves that the faults fell on both sides of the point
      // where a save becomes valid.
      EXPECT_EQ(outcomes, (std::set{1, 2}));
    }
  }
}

TEST_F(SaveFiles, AFullDiskAtQuittingKeepsTheLastSave) {
  Boot();
  Bag().CoinCount = 1;
  GameManager::Entity().PauseGameSave();
  Bag().CoinCount = 2;
  {
    // The disk is full only while quitting, so the 1 saved before must be what the next launch
    // finds.
    const FileFaults fullDisk([](FileStep step, const auto&) { return step == FileStep::Write; });
    host_.Quit();
  }
  ExpectLogged("saveLog : pauseSaveError_SaveDataBag : Cannot ");
  Launch();
  EXPECT_EQ(Bag().CoinCount, 1);
  EXPECT_EQ(Fallbacks(), (std::array{0, 0, 0}));
}

TEST_F(SaveFiles, ASaveWritesTheStateOfItsMomentAndNeverOverwritesANewerOne) {
  Bag().GimloInfoList[0]->Atk = 11;
  StartDetached(SaveManager::Save(Bag(), {}));
  // Changed after the save has started but before a frame has let it write. The file must hold 11,
  // so the state is captured at the call.
  Bag().GimloInfoList[0]->Atk = 12;
  Frames(1);
  EXPECT_EQ(OnDisk<SaveDataBag>().GimloInfoList[0]->Atk, 11);

  Worker::SetStepped(false);
  for (int coins = 1; coins <= 20; ++coins) {
    // This save carries the coins of the round before and runs on another thread, while the direct
    // save below carries the new ones. Whichever writes last, the newer must remain; twenty rounds
    // give the threads a chance to meet in different orders.
    StartDetached(SaveManager::Save(Bag(), {}));
    Bag().CoinCount = coins;
    SaveManager::Save(Bag());
    FileWriter::Finish();
    ASSERT_EQ(OnDisk<SaveDataBag>().CoinCount, coins);
  }
}

TEST_F(SaveFiles, EverySaveOfTheGameCommitsAllTenClassesOfOneFrame) {
  Boot();
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  // Changes both classes before each frame, to values from 101 up. The marks are 1 and 2, so a
  // class captured in a later frame would show.
  const auto play = [&](int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      Bag().CoinCount = statistics.CriticalCount = 100 + frame;
      host_.Step();
    }
  };
  int mark = 0;
  for (const auto& save : std::vector<std::function<void()>>{
           [] { StartDetached(GameManager::Entity().SaveAllData(true)); },
           [] { GameManager::Entity().SaveBagData(); }}) {
    Bag().CoinCount = statistics.CriticalCount = ++mark;
    save();
    play(2 * SaveManager::kClassCount);
    SaveManager::RecoverCommit();
    EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, mark);
    EXPECT_EQ(OnDisk<SaveDataStatistics>().CriticalCount, mark);
  }
}

TEST_F(SaveFiles, AFolderThatGoesAwayComesBackAndASaveThatCannotBeWrittenIsTriedAgain) {
  Boot();
  std::filesystem::remove_all(*SaveManager::appPersistentDataPath);
  Bag().CoinCount = 1;
  GameManager::Entity().SaveInBackground();
  host_.Step(2);
  EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, 1);

  Bag().CoinCount = 2;
  {
    // Everything but reading fails, as in a folder that has become read-only.
    const FileFaults readOnly([](FileStep step, const auto&) { return step != FileStep::Read; });
    GameManager::Entity().SaveInBackground();
    host_.Step(2);
    ExpectLogged("saveLog : saveError : SaveDataBag : Cannot ");
    // No new save is asked for here; the second message has to come from a retry within six
    // seconds.
    host_.Advance(6);
    ExpectLogged("saveLog : saveError : SaveDataBag : Cannot ");
    SaveManager::RecoverCommit();
    EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, 1);
  }
  // The disk works again, and the next retry writes the 2 without another request.
  host_.Advance(6);
  EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, 2);
  EXPECT_EQ(Fallbacks(), (std::array{0, 0, 0}));
}

TEST_F(SaveFiles, ACommitThatCannotBePutInPlaceAtTheStartIsReadWhereItLies) {
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  const std::vector<const SaveData*> both{&Bag(), &statistics};
  // A first commit has no main file in place at all: it is no new game for that.
  for (const bool first : {false, true}) {
    SCOPED_TRACE(first ? "first commit" : "later commit");
    std::filesystem::remove_all(*SaveManager::appPersistentDataPath);
    Bag().CoinCount = statistics.CriticalCount = 1;
    if (!first) SaveManager::Save(both);
    Bag().CoinCount = statistics.CriticalCount = 2;
    {
      // Committed, and the bag is in place unless it is the first, when the folder turns
      // read-only.
      bool readOnly = false;
      const FileFaults faults([&](FileStep step, const std::string& path) {
        // While saving, the rename of the statistics file fails, and on a first commit that of the
        // bag as well. The commit is then complete but not in place. From the load on, all steps
        // except reading fail.
        return readOnly ? step != FileStep::Read
                        : step == FileStep::Rename &&
                              (path.ends_with("SaveDataStatistics") || (first && path == main_));
      });
      SaveManager::Save(both);
      readOnly = true;
      // Cleared so that the 2 found below can come only from the disk.
      Bag().CoinCount = statistics.CriticalCount = 0;
      SaveManager::LoadAll();
      ExpectLogged("saveLog : commitRecoveryError");
      EXPECT_EQ(Bag().CoinCount, 2);
      EXPECT_EQ(statistics.CriticalCount, 2);
    }
    SaveManager::RecoverCommit();
    EXPECT_EQ(OnDisk<SaveDataStatistics>().CriticalCount, 2);
    EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, 2);
  }
}

TEST_F(SaveFiles, ACommitRecordThatNoCommitCouldHaveLeftStopsNoLaterSave) {
  const std::string record = SaveCommit::RecordPath(*SaveManager::appPersistentDataPath);
  // Each of these gets in the way differently: reading a pipe can block, and a folder with
  // something in it cannot be removed like a file.
  const std::pair<std::string_view, std::function<void()>> damages[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0); }},
      {"a folder", [&] { Files::CreateFolder(record + "/inside"); }},
      {"a long file", [&] { Files::Replace(record, std::string(1 << 20, 'x')); }},
  };
  int coins = 0;
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // The folder has to exist before a pipe can be made in it.
    Files::CreateFolder(*SaveManager::appPersistentDataPath);
    damage();
    SaveManager::RecoverCommit();
    Bag().CoinCount = ++coins;
    EXPECT_TRUE(SaveManager::Save(Bag()));
    EXPECT_EQ(OnDisk<SaveDataBag>().CoinCount, coins);
    EXPECT_FALSE(Files::Exists(record));
  }
}

TEST_F(SaveFiles, ACancelledSaveLeavesTheFilesAlone) {
  const CancelToken token;
  StartDetached(SaveManager::Save(Bag(), token));
  // The save has started but no frame has passed, so it is stopped before its first write.
  token.Cancel();
  Frames(1);
  ExpectLogged("saveLog : cancel_SaveDataBag");
  EXPECT_FALSE(Files::Exists(main_));
}

TEST_F(SaveFiles, AnArgumentErrorIsTriedAgainButNotForEver) {
  // Throws each time a save collects the held items, so each new try fails in the same way. Five
  // frames leave room for more tries than the three that are allowed.
  HeldItems::OnCountListener.Subscribe([](HeldItems&) { throw std::invalid_argument("same key"); });
  StartDetached(SaveManager::Save(Bag(), {}));
  Frames(5);
  ExpectLogged("saveLog : saveAddSameKeyError 3");
  ExpectLogged("same key");
  EXPECT_EQ(Preferences::GetInt("MorvaneSaveErrorCount"), 3);
}

TEST_F(SaveFiles, WhatAScreenHoldsIsSavedAsStillInTheBag) {
  // Three held ores make 10,000,001. The count stops at 9,999,999 and the remaining 2 go to
  // OreCountsOver.
  Bag().OreCounts[2] = 9'999'998;
  Bag().BoxInfoList = {{BoxRank::Blown, -1}};
  HeldItems::OnCountListener.Subscribe([](HeldItems& held) { held.AddOre(2, 3); });
  HeldItems::OnCountListener.Subscribe([](HeldItems& held) { held.boxes = {{BoxRank::Gold, -9}}; });
  const std::string inPlay = TextOf(Bag());
  SaveManager::Save(Bag());

  const auto saved = OnDisk<SaveDataBag>();
  EXPECT_EQ(saved.OreCounts[2], 9'999'999);
  EXPECT_EQ(saved.OreCountsOver[2], 2);
  EXPECT_EQ(saved.BoxInfoList,
            (std::vector<StorageBoxInfo>{{BoxRank::Blown, -1}, {BoxRank::Gold, -9}}));
  // Held items are added to what is written only; the bag in play must not gain them.
  EXPECT_EQ(TextOf(Bag()), inPlay);
}

TEST_F(SaveFiles, AutoSavesAreFortySecondsApartAndStopWithTheManager) {
  Boot();
  // Frames of a 32nd of a second add up without rounding, so a try can fall on the 40th second.
  Clock::SetTargetFrameRate(32);
  // Removes the file after the wait, so that finding it proves this very try has saved. The steps
  // afterwards give the save one frame for each class and also count toward the next interval.
  const auto savedAfter = [&](float seconds) {
    host_.Advance(seconds);
    Files::Remove(main_);
    SaveManager::TryAutoSave();
    host_.Step(SaveManager::kClassCount);
    return Files::Exists(main_);
  };
  EXPECT_FALSE(savedAfter(30));
  EXPECT_TRUE(savedAfter(11));
  EXPECT_TRUE(Files::Exists(SaveManager::GetFileName(SaveDataBagGimloCase::kName)));
  const float framesAfterATry = SaveManager::kClassCount / 32.f;
  // Those frames have already passed since the last save, so the wait adds up to exactly 40 s,
  // which is not yet enough.
  EXPECT_FALSE(savedAfter(40 - framesAfterATry)) << "exactly 40 s after the last auto-save";
  EXPECT_TRUE(savedAfter(1));
  EXPECT_FALSE(savedAfter(19));
  // The refused try after 19 s must not restart the interval, or these 22 s would be too short.
  EXPECT_TRUE(savedAfter(22));

  // With the manager inactive, neither the direct calls nor quitting may write. The file was last
  // removed inside savedAfter, so it has to stay missing.
  GameManager::Entity().GetNode().SetActive(false);
  EXPECT_FALSE(savedAfter(41));
  GameManager::Entity().SaveBagData();
  GameManager::Entity().PauseGameSave();
  host_.Quit();
  EXPECT_FALSE(Files::Exists(main_));
}

}  // namespace
}  // namespace game

/*
 * Exercises writing and reading on a real disk: preferences, size and type limits, the lock on the
 * data folder, and jobs handed to a worker. The fixture starts a host before each test body; a
 * test that needs a new run ends it with Kill, alters files while nothing runs, and calls Start
 * again. Faults are either injected for the length of a scope or made with plain system calls.
 * Worker jobs run on a real thread only where a test asks for it, and otherwise answer from frame
 * to frame.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "engine/host/test_host.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/folder_lock.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/routine.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Writing : public SceneTest {
 protected:
  Writing() { host_.Start(); }

  TestHost host_;
};

TEST_F(Writing, PreferencesOutliveTheRunAndAFailedWriteIsMadeUpFor) {
  Preferences::SetInt("count", 3);
  Preferences::SetString("name", "はにわ");
  {
    // Write steps fail only while this object lives. Save reports the failure in the log instead
    // of throwing, and the block ends before the restart, so that a later write can succeed.
    const FileFaults fullDisk([](FileStep step, const auto&) { return step == FileStep::Write; });
    Preferences::Save();
    ExpectLogged("The preferences were not saved");
  }
  host_.Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetString("name"), "はにわ");
  // A key that holds a string gives the fallback when read as an int.
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);

  host_.Kill();
  // Replaced between Kill and Start, so that the new run is the one to meet the half-written JSON.
  // It starts with no preferences instead of failing.
  Files::Replace(DataFolder::File("preferences.json"), "{\"count\":");
  host_.Start();
  EXPECT_FALSE(Preferences::HasKey("count"));
  ExpectLogged("The preferences start afresh");

  host_.Kill();
  Files::Replace(DataFolder::File("preferences.json"), "{}");
  // Stretches the file to 2 GiB without writing that much data; it has to be refused for its
  // length.
  ASSERT_EQ(::truncate(DataFolder::File("preferences.json").c_str(), off_t{1} << 31), 0);
  host_.Start();
  EXPECT_FALSE(Preferences::HasKey("count"));
  ExpectLogged("it is longer than");
}

TEST_F(Writing, AnUnusableDataFolderIsNamed) {
  const std::string blocked = DataFolder::File("file");
  Files::Replace(blocked, "");
  // A folder cannot be made beneath a regular file, so Set has to fail and name the path in the
  // way.
  EXPECT_THAT([&] { DataFolder::Set(blocked + "/saves"); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr(blocked)));
}

TEST_F(Writing, OnlyARegularFileWithinTheLimitIsReadAndNothingWaitsForAWriter) {
  const std::string pipe = DataFolder::File("pipe");
  const std::string folder = DataFolder::File("folder");
  const std::string large = DataFolder::File("large");
  // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
  // here, so a Read that waited would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  Files::CreateFolder(folder);
  Files::Replace(large, "");
  ASSERT_EQ(::truncate(large.c_str(), off_t{1} << 31), 0);

  const std::pair<std::string, std::string> refused[] = {
      {pipe, "not a regular file"}, {folder, "not a regular file"}, {large, "longer than 16"}};
  for (const auto& [path, reason] : refused) {
    EXPECT_THAT([&] { Files::Read(path, 16); },
                testing::ThrowsMessage<FileError>(
                    testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(reason))));
  }
  // Exactly 16 bytes under a limit of 16: the limit itself is still allowed.
  Files::Replace(large, std::string(16, 'x'));
  EXPECT_EQ(Files::Read(large, 16), std::string(16, 'x'));
}

TEST_F(Writing, ADataFolderServesOneGameAtATime) {
  {
    // The second lock is refused even within the same process, and the folder is free again once
    // the first is destroyed at the end of the block.
    const FolderLock first(DataFolder::Path());
    EXPECT_THROW(FolderLock{DataFolder::Path()}, FileError);
  }
  EXPECT_NO_THROW(FolderLock{DataFolder::Path()});
}

TEST_F(Writing, OnARealThreadLaterJobsWaitAndTheRunOutlastsThem) {
  Worker::SetStepped(false);
  // Needs no mutex: jobs run one after another, and the test reads the list only after Run or Kill
  // has waited for them.
  std::vector<int> order;
  const auto slow = [&order](int number) {
    return [&order, number] {
      std::this_thread::sleep_for(20ms);
      order.push_back(number);
    };
  };
  // Not awaited, and slow by 20 ms, so job 2 would overtake it if Run did not queue behind earlier
  // jobs. Run returns once its own job is done, and passes on what the job throws.
  StartDetached(FileWriter::Post(slow(1)));
  FileWriter::Run([&] { order.push_back(2); });
  EXPECT_THAT(order, testing::ElementsAre(1, 2));
  EXPECT_THROW(FileWriter::Run([] { throw FileError("full"); }), FileError);

  StartDetached(FileWriter::Post(slow(3)));
  StartDetached(FileWriter::Post(slow(4)));
  // Ending the run has to wait for both queued jobs, or their writes would be lost.
  host_.Kill();
  EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4));
}

// An exception thrown in the worker's job comes out of the co_await. Nothing catches it here, so
// it ends the routine and is logged. The pointer must outlive the routine.
Routine ComputeThenFail(int* result) {
  *result = co_await OnWorker([] { return 42; });
  co_await OnWorker([] { throw std::runtime_error("the step failed"); });
}

TEST_F(Writing, ASteppedWorkerAnswersOnTheNextFrame) {
  int result = 0;
  StartDetached(ComputeThenFail(&result));
  EXPECT_EQ(result, 0);
  // Each OnWorker costs one frame: the first step delivers 42, the second the failure.
  host_.Step();
  EXPECT_EQ(result, 42);
  host_.Step();
  ExpectLogged("the step failed");
}

}  // namespace
}  // namespace engine

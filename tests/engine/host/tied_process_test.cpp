// The processes that tests and the bench start for windows and servers end with them.

#include "support/tied_process.hpp"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

TEST(TiedProcessTest, EndsWhenWhatStartedItIsKilled) {
  // Orphans come to this process, which can then tell how they ended.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t starter = fork();
  ASSERT_GE(starter, 0);
  if (starter == 0) {
    const pid_t sleeper = StartTied({"sleep", "60"}, {});
    [[maybe_unused]] const ssize_t written = write(ends[1], &sleeper, sizeof sleeper);
    pause();
    _exit(0);
  }
  // With this copy of the writing end open, the read would never see the pipe's end if the starter
  // died before writing.
  close(ends[1]);
  pid_t sleeper = 0;
  const ssize_t got = read(ends[0], &sleeper, sizeof sleeper);
  close(ends[0]);
  kill(starter, SIGKILL);
  waitpid(starter, nullptr, 0);
  // Checked only now, so that a failure does not leave the starter paused.
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof sleeper));

  int status = 0;
  pid_t ended = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (ended == 0 && std::chrono::steady_clock::now() < end) {
    // Gives 0 while the sleeper runs and its pid once it has ended. The 5 seconds are far fewer
    // than its 60, so a sleep that simply finished cannot pass.
    ended = waitpid(sleeper, &status, WNOHANG);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
  }
  // Undone before the assertion, which returns from the test when it fails.
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  ASSERT_EQ(ended, sleeper) << "it outlived the process that started it";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(TiedProcessTest, SaysWhenItCannotStart) {
  EXPECT_THROW(StartTied({"claydelver-no-such-program"}, {}), std::runtime_error);
  // The program itself can start, so the error must come from the log's missing folder.
  EXPECT_THROW(StartTied({"/bin/true"}, {.written = {{"/no/such/folder/log", STDERR_FILENO}}}),
               std::runtime_error);
}

}  // namespace
}  // namespace engine

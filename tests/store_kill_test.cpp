// The save against real failures: a process killed at random moments, and a disk that fills.
// Both run in a child process so that the failure is real and the test binary stays well.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/store/saved_keys.h"
#include "store_temp_folder.h"

using namespace eng;

namespace {

constexpr int kKeysPerFrame = 40;

std::vector<std::string> frameKeys() {
  std::vector<std::string> names;
  names.reserve(kKeysPerFrame);
  for (int i = 0; i < kKeysPerFrame; ++i) names.push_back("k" + std::to_string(i));
  return names;
}

// The child: frame n writes n to every key, commits, then reports n on the pipe. Never returns.
[[noreturn]] void writeFramesForever(const std::filesystem::path& folder, int report) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  auto names = frameKeys();
  auto keys = SavedKeys::open(folder);
  for (int n = keys->getInt("k0") + 1; n < 10'000'000; ++n) {
    for (auto& k : names) keys->setInt(k, n);
    keys->commit();
    if (write(report, &n, sizeof n) != sizeof n) break;
  }
  _exit(1);
}

// Waits until the child has exited, gives the child's last reported frame.
int lastReported(int pipeRead, int previous) {
  int last = previous, n;
  while (read(pipeRead, &n, sizeof n) == sizeof n) last = n;
  return last;
}

}  // namespace

TEST(StoreKills, AKilledGameLeavesEveryFrameWholeOrAbsent) {
  TempFolder dir;
  const auto names = frameKeys();
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  int committed = 0;  // the last frame a child reported as committed
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeFramesForever(dir.path, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    committed = lastReported(fds[0], committed);
    close(fds[0]);

    auto keys = SavedKeys::open(dir.path);
    EXPECT_EQ(keys->notice(), "");
    int frame = keys->getInt("k0");
    for (auto& k : names) {
      ASSERT_EQ(keys->hasKey(k), frame != 0) << k;
      ASSERT_EQ(keys->getInt(k), frame) << k;
    }
    // Every commit that returned is there; at most the one in flight came on top.
    EXPECT_GE(frame, committed);
    EXPECT_LE(frame, committed + 1);
    committed = frame;
  }
  EXPECT_GT(committed, 30) << "the children hardly ran: the kills proved little";
}

TEST(StoreKills, AFullDiskLosesNoWritesAndSavingResumes) {
  TempFolder dir;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit codes tell the parent which step failed.
    log::setMinimumLevel(log::Level::Error);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails like a full disk
    auto keys = SavedKeys::open(dir.path);
    keys->setInt("Gold", 1);
    keys->commit();
    if (!keys->notice().empty()) _exit(2);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    small.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string big(8 * 1024, 'z');
    for (int i = 0; i < 100; ++i) keys->setText("Big" + std::to_string(i), big);
    keys->addInt("Gold", 1);
    keys->commit();
    if (keys->notice().find("cannot be saved") == std::string::npos) _exit(3);
    keys->addInt("Gold", 1);
    keys->commit();
    if (keys->getInt("Gold") != 3 || keys->getText("Big99") != big) _exit(4);
    setrlimit(RLIMIT_FSIZE, &limit);
    keys->commit();
    if (keys->notice().find("saved again") == std::string::npos) _exit(5);
    keys.reset();
    keys = SavedKeys::open(dir.path);
    if (keys->getInt("Gold") != 3 || keys->getText("Big0") != big || keys->all().size() != 101)
      _exit(6);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "child died of signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the exit codes in the child";
}

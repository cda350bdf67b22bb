/*
 * Checks with real processes and files that a folder lock keeps other processes out and goes when
 * its holder dies. Forked children play the other process and report back through a pipe or an
 * exit status. The lock belongs to the process, not to an object, so the fixture releases it after
 * each test.
 */
#include "platform/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "TempFolder.h"

using engine::DataFolderLock;
using Outcome = engine::DataFolderLock::Outcome;

namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    ~DataFolderLockTest() override { DataFolderLock::Release(); }
    TempFolder temp_;
};

// Another process holds the folder until it dies; the kernel lets go of its lock then, with no
// file to clear by hand.
TEST_F(DataFolderLockTest, AFolderAnotherProcessHoldsIsRefusedUntilThatProcessDies) {
    const std::string folder = temp_.Path().string();
    // The pipe tells the parent that the child has tried the lock; without that wait the parent's
    // Take could come first and win.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        std::string detail;
        const bool held = DataFolderLock::Take(folder, detail) == Outcome::Held;
        const char byte = held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t put = ::write(ready[1], &byte, 1);
        ::pause();  // until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    // The parent has closed its own write end by now, so a child that dies early makes the read
    // return 0 instead of waiting for ever.
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(byte, 'y');

    std::string detail;
    EXPECT_EQ(DataFolderLock::Take(folder, detail), Outcome::HeldByAnother);
    EXPECT_EQ(detail, "process " + std::to_string(holder));

    ::kill(holder, SIGKILL);
    int status = 0;
    // kill only sends the signal; waiting for the child's end makes sure its lock is gone before
    // the next Take.
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_EQ(DataFolderLock::Take(folder, detail), Outcome::Held);
    EXPECT_EQ(TempFolder::Read(temp_ / DataFolderLock::kFileName), std::to_string(::getpid()) + "\n");
}

TEST_F(DataFolderLockTest, ThisProcessHoldsOneFolderAtATime) {
    TempFolder other;
    std::string detail;
    EXPECT_EQ(DataFolderLock::Take(temp_.Path().string(), detail), Outcome::Held);
    EXPECT_EQ(DataFolderLock::Take(temp_.Path().string() + "/", detail), Outcome::Held) << "held already";
    EXPECT_EQ(DataFolderLock::Take(other.Path().string(), detail), Outcome::Held);
    // The first folder was let go: a child process can take it now.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Asking from this process would prove nothing: Take answers Held for a free folder and for
    // one held already.
    if (child == 0) {
        std::string d;
        ::_exit(DataFolderLock::Take(temp_.Path().string(), d) == Outcome::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(DataFolderLockTest, ALockFileThatIsNotAFileIsNoLockAndSaysWhy) {
    // The link dangles, so an open that followed it and created the file would leave "elsewhere"
    // behind.
    std::filesystem::create_symlink(temp_ / "elsewhere", temp_ / DataFolderLock::kFileName);
    std::string detail;
    EXPECT_EQ(DataFolderLock::Take(temp_.Path().string(), detail), Outcome::Unavailable);
    EXPECT_NE(detail.find("cannot open"), std::string::npos) << detail;
    EXPECT_FALSE(std::filesystem::exists(temp_ / "elsewhere")) << "nothing made through the link";
}

}  // namespace

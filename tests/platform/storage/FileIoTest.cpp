/*
 * Tries reads and writes on paths where something other than a regular file stands. One table of
 * makers builds each obstacle in a fresh folder, and the read test and the write test both walk
 * it, checking the refusal and its wording. The remaining tests cover the size bound and the links
 * that a write may replace.
 */
#include "platform/storage/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"

using engine::FileIo;
namespace fs = std::filesystem;

namespace {

// lstat does not follow links, so a link put in the device's place would not pass.
bool IsCharacterDevice(const char* path) {
    struct stat info {};
    return ::lstat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// Things that stand where a file is expected and are not one. Each is made here, in a folder of
// the test's own: a FIFO nobody writes to (a blocking open would wait for ever), a folder, and
// links to those and to the system's devices, which are only ever looked at, never written.
struct NotAFile {
    const char* what;
    // Returns void because ASSERT_EQ needs that of the function it stands in; lambdas without
    // captures convert to this pointer type.
    void (*make)(const std::string& at, const TempFolder& temp);
    // The words the error must use. For a link they name what it leads to, so a link to a FIFO
    // expects "a FIFO".
    const char* kind;
};

const NotAFile kNotFiles[] = {
    {"a FIFO", [](const std::string& at, const TempFolder&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "a FIFO"},
    {"a link to a FIFO",
     [](const std::string& at, const TempFolder& temp) {
         ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0644), 0);
         fs::create_symlink(temp / "pipe", at);
     },
     "a FIFO"},
    {"a folder", [](const std::string& at, const TempFolder&) { fs::create_directory(at); }, "a folder"},
    {"a link to /dev/null", [](const std::string& at, const TempFolder&) { fs::create_symlink("/dev/null", at); },
     "a character device"},
    {"a link to /dev/zero", [](const std::string& at, const TempFolder&) { fs::create_symlink("/dev/zero", at); },
     "a character device"},
};

TEST(FileIoTest, ReadsRefuseWhatIsNotARegularFileWithoutWaitingOrFillingMemory) {
    for (const NotAFile& n : kNotFiles) {
        SCOPED_TRACE(n.what);
        TempFolder temp;
        const std::string path = temp / "settings.json";
        n.make(path, temp);
        FileIo::Error error;
        EXPECT_FALSE(FileIo::ReadText(path, error));
        EXPECT_NE(error.message.find(std::string("it is ") + n.kind + ", not a regular file"), std::string::npos)
            << error.message;
        EXPECT_NE(error.message.find(path), std::string::npos) << error.message;
        // Cleared so that the next checks cannot pass on the message ReadText left.
        error = {};
        EXPECT_FALSE(FileIo::ReadBytes(path, error));
        EXPECT_NE(error.message.find(n.kind), std::string::npos) << error.message;
    }
}

TEST(FileIoTest, AFileLargerThanTheBoundIsRefusedWhole) {
    TempFolder temp;
    const std::string path = temp.Write("big.bin", std::string(1001, 'x'));
    FileIo::Error error;
    // The bound is inclusive: 1001 bytes are refused against 1000, and the same file is read whole
    // against 1001.
    EXPECT_FALSE(FileIo::ReadBytes(path, error, 1000));
    EXPECT_EQ(error.message, "cannot read " + path + ": it is larger than 1000 bytes");
    const auto exact = FileIo::ReadText(path, error, 1001);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->size(), 1001u);
}

TEST(FileIoTest, WritesRefuseToReplaceWhatIsNotARegularFile) {
    for (const NotAFile& n : kNotFiles) {
        SCOPED_TRACE(n.what);
        TempFolder temp;
        const std::string path = temp / "shot.png";
        n.make(path, temp);
        // Taken without following links, so for a link this is the link's own type, and a regular
        // file put in its place would show below.
        const auto before = fs::symlink_status(path).type();
        FileIo::Error error;
        EXPECT_FALSE(FileIo::WriteAtomic(path, "picture", error));
        EXPECT_NE(error.message.find("cannot replace " + path + ": it is " + n.kind + ", not a regular file"),
                  std::string::npos)
            << error.message;
        EXPECT_EQ(fs::symlink_status(path).type(), before) << "what stood there stands there still";
        // A refused write must leave no temporary file beside the target either.
        for (const auto& entry : fs::directory_iterator(temp.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
        }
    }
    // The table links to both devices; had a write replaced the target rather than refused, the
    // device node would be gone.
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));
    EXPECT_TRUE(IsCharacterDevice("/dev/zero"));
}

TEST(FileIoTest, ALinkToARegularFileOrToNothingIsReplacedByTheFile) {
    TempFolder temp;
    const std::string file = temp.Write("elsewhere.txt", "kept");
    fs::create_symlink(file, temp / "to-file");
    fs::create_symlink(temp / "missing", temp / "to-nothing");
    for (const char* name : {"to-file", "to-nothing"}) {
        SCOPED_TRACE(name);
        FileIo::Error error;
        ASSERT_TRUE(FileIo::WriteAtomic(temp / name, "new", error)) << error.message;
        // Looks at the entry itself, since following it would report a regular file even for a
        // link left in place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(temp / name)));
        EXPECT_EQ(TempFolder::Read(temp / name), "new");
    }
    EXPECT_EQ(TempFolder::Read(file), "kept") << "the link is replaced, never what it names";
}

}  // namespace

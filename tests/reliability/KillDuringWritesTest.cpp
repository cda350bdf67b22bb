// Kills a program in the middle of writing its settings and its photo, again and again, and
// reads every file back after each kill: each must be whole, holding the last round the
// program finished or the one it was in, and nothing the dead writers left may pile up.
//
// GRINWICK_KILLS sets the number of kills (50 unless told; the long run is 1000 or more).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// Starts the writer with its standard output on a pipe; returns its process id.
pid_t StartWriter(const std::string& folder, int& readEnd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(FILE_WRITER, FILE_WRITER, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

// Reads round numbers until `rounds` more have come; returns the last one (0 when none).
int WaitForRounds(int fd, int rounds, int last) {
    std::string line;
    char c = 0;
    while (rounds > 0 && ::read(fd, &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        last = std::stoi(line);
        line.clear();
        --rounds;
    }
    return last;
}

// The temporary files in `folder`; with `age`, each is made two minutes older, as if the next run
// started that much later.
std::vector<std::string> Temporaries(const fs::path& folder, bool age) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp") == std::string::npos) continue;
        found.push_back(name);
        if (age) fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::minutes(2), ec);
    }
    return found;
}

std::vector<std::uint8_t> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(KillDuringWritesTest, EveryFileIsWholeAfterEveryKill) {
    const char* asked = std::getenv("GRINWICK_KILLS");
    const int kills = asked ? std::atoi(asked) : 50;
    const fs::path folder = fs::temp_directory_path() / ("grinwick-kills-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string settings = (folder / "settings.json").string();
    const std::string photo = (folder / "screenShot.png").string();
    const fs::path copies = folder / "Pictures" / "Grinwick";
    fs::create_directories(folder / "Pictures");
    engine::Log::SetEcho(false);
    int unfinishedCopies = 0;
    pid_t lastWriter = 0;

    std::mt19937 random(12345);
    int finished = 0;  // the last round a writer reported done
    for (int kill = 0; kill < kills; ++kill) {
        int fd = -1;
        const pid_t writer = StartWriter(folder.string(), fd);
        ASSERT_GT(writer, 0);
        // Let it finish a round or a few, then kill it at once: it is somewhere in the next.
        finished = WaitForRounds(fd, 1 + static_cast<int>(random() % 3), finished);
        // A spin of up to a round or so moves the moment of the kill around inside the round,
        // its share of the photo included.
        volatile unsigned spin = 0;
        for (const unsigned until = random() % 20000000; spin < until;) spin = spin + 1u;
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        // A busy machine may let it finish more rounds before the kill lands: those it reported
        // are still in the pipe.
        finished = WaitForRounds(fd, std::numeric_limits<int>::max(), finished);
        ::close(fd);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself on kill " << kill;
        lastWriter = writer;

        engine::Log::Clear();
        engine::SettingsStore store(settings);
        ASSERT_TRUE(engine::Log::Lines().empty()) << "kill " << kill << ": " << engine::Log::Lines().front().text;
        const int round = store.GetInt("round", -1);
        EXPECT_TRUE(round == finished || round == finished + 1) << "kill " << kill << ": round " << round << " after " << finished;
        const int uses = store.GetInt("UsesUntilPrompt", -1);
        EXPECT_TRUE(uses == round || uses == round - 1) << "kill " << kill;

        const auto picture = engine::Texture::Decode(ReadBytes(photo), "photo");
        ASSERT_NE(picture, nullptr) << "kill " << kill << ": the photo is not a whole picture";
        const int shown = picture->Pixels()[0] | (picture->Pixels()[1] << 8);
        EXPECT_TRUE(shown == (finished & 0xFFFF) || shown == ((finished + 1) & 0xFFFF))
            << "kill " << kill << ": photo of round " << shown << " after " << finished;
        // A copy cut short stays until a later run starts more than a minute on.
        unfinishedCopies += static_cast<int>(Temporaries(copies, true).size());
        finished = round;  // the next writer goes on from what is on disk
    }

    // What the dead writers left beside the files goes with the next load of each.
    engine::SettingsStore last(settings);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "settings.json" && name.find(".tmp") != std::string::npos && name.rfind("settings.json", 0) == 0) {
            left.push_back(name);
        }
    }
    EXPECT_TRUE(left.empty()) << left.size() << " temporary files left, the first " << left.front();

    // The shared copies: every finished one whole, and what killed ones left goes at the next
    // start (the writer clears the folder as it starts, as the game does). On a fast disk a kill
    // seldom lands inside a copy, so one cut short is also left here as a killed writer leaves it:
    // half a picture under its temporary name, its writer (the last one killed) gone.
    const std::vector<std::uint8_t> whole = ReadBytes(photo);
    const std::string cut = (copies / ("Grinwick 2027-01-04 10-00-00.png.tmp-" + std::to_string(lastWriter) + "-1")).string();
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(whole.size() / 2));
    unfinishedCopies += static_cast<int>(Temporaries(copies, true).size());
    int fd = -1;
    const pid_t writer = StartWriter(folder.string(), fd);
    ASSERT_GT(writer, 0);
    WaitForRounds(fd, 1, 0);
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    ::close(fd);
    const std::vector<std::string> young = Temporaries(copies, false);
    for (const auto& entry : fs::directory_iterator(copies)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos) continue;
        EXPECT_NE(engine::Texture::Decode(ReadBytes(entry.path().string()), "copy"), nullptr) << name << " is not whole";
    }
    EXPECT_FALSE(fs::exists(cut)) << "a killed copy stayed in the Pictures folder";
    EXPECT_LE(young.size(), 1u) << "only the last writer's copy may still be there, the first " << young.front();
    std::printf("kills: %d, rounds written: %d, unfinished copies cleared: %d\n", kills, finished, unfinishedCopies);
    fs::remove_all(folder);
}

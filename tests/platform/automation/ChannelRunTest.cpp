#include <unistd.h>

#include <sstream>
#include <string>
#include <thread>

#include "ChannelFixture.h"

using nlohmann::json;

namespace enginetest {
namespace {

// A pipe standing in for standard input; the write end stays open until the test closes it, as a
// script that keeps writing would.
class Pipe {
public:
    Pipe() { EXPECT_EQ(pipe(fds_), 0); }
    ~Pipe() {
        CloseWriteEnd();
        close(fds_[0]);
    }
    int ReadEnd() const { return fds_[0]; }
    void Write(const std::string& text) {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(fds_[1], text.data() + done, text.size() - done);
            ASSERT_GT(n, 0);
            done += static_cast<std::size_t>(n);
        }
    }
    void CloseWriteEnd() {
        if (fds_[1] >= 0) close(fds_[1]);
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

std::vector<json> Answers(const std::string& out) {
    std::vector<json> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line, nullptr, false));
    return answers;
}

// After "quit" the channel returns and its reader is gone, though more lines keep coming and the
// input never closes (under the address sanitizer, a reader left running would write into the
// channel's freed lines).
TEST_F(ChannelTest, QuitEndsTheReaderWhileMoreLinesKeepComing) {
    Pipe input;
    input.Write("{\"cmd\":\"frames\",\"n\":1}\n{\"cmd\":\"quit\"}\n");
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) input.Write("{\"cmd\":\"frames\",\"n\":1}\n");
    });
    std::ostringstream out;
    EXPECT_EQ(channel.Run(input.ReadEnd(), out), 0);
    const std::vector<json> answers = Answers(out.str());
    ASSERT_EQ(answers.size(), 2u) << out.str();
    EXPECT_EQ(answers[1]["cmd"], "quit");
    // The writer may be stuck on a full pipe nobody reads any more; closing the read end frees it.
    std::thread drain([&] {
        char sink[4096];
        while (read(input.ReadEnd(), sink, sizeof sink) > 0) {
        }
    });
    writer.join();
    input.CloseWriteEnd();
    drain.join();
}

TEST_F(ChannelTest, TheEndOfTheInputEndsTheRunAfterEveryLineIsAnswered) {
    Pipe input;
    input.Write("{\"cmd\":\"frames\",\"n\":1}\n\n   \n{\"cmd\":\"fly\"}\n{\"cmd\":\"state\"}");  // no final newline
    input.CloseWriteEnd();
    std::ostringstream out;
    EXPECT_EQ(channel.Run(input.ReadEnd(), out), 0);
    const std::vector<json> answers = Answers(out.str());
    ASSERT_EQ(answers.size(), 3u) << "blank lines are skipped: " << out.str();
    EXPECT_EQ(answers[0]["ok"], true);
    EXPECT_EQ(answers[1]["kind"], "command");
    EXPECT_EQ(answers[2]["cmd"], "state");
}

TEST_F(ChannelTest, AnOverlongLineIsRefusedAndTheNextOneRuns) {
    Pipe input;
    std::thread writer([&] {
        input.Write("{\"cmd\":\"frames\",\"n\":\"" + std::string(3 << 20, 'x') + "\"}\n{\"cmd\":\"frames\",\"n\":1}\n");
        input.CloseWriteEnd();
    });
    std::ostringstream out;
    EXPECT_EQ(channel.Run(input.ReadEnd(), out), 0);
    writer.join();
    const std::vector<json> answers = Answers(out.str());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["kind"], "command");
    EXPECT_NE(answers[0]["error"].get<std::string>().find("longer than 1048576 bytes"), std::string::npos);
    EXPECT_LT(answers[0].dump().size(), 400u);
    EXPECT_EQ(answers[1]["ok"], true);
}

TEST_F(ChannelTest, AFaultOfTheGameEndsTheRunWithItsOwnStatus) {
    bench.Load("Board");
    faulty->armed = true;
    Pipe input;
    input.Write("{\"cmd\":\"frames\",\"n\":1}\n{\"cmd\":\"frames\",\"n\":1}\n");
    std::ostringstream out;
    EXPECT_EQ(channel.Run(input.ReadEnd(), out), engine::AutomationChannel::kGameFaultStatus);
    const std::vector<json> answers = Answers(out.str());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["kind"], "game");
}

}  // namespace
}  // namespace enginetest

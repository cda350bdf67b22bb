// Long seeded streams of physically consistent events, checked against what the frames report: every tap,
// click and key press must come out, once, in order, whatever the number of events per frame.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "InputFixture.h"
#include "platform/core/Screen.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(Key::Count);
// Device ids can be negative or need more than 32 bits, as two of these do, so they cannot double
// as the small ids, counted from 0, that the frames report.
constexpr std::array<std::int64_t, 5> kDeviceFingers = {3, 8, std::int64_t{1} << 33, -5, 1 + (std::int64_t{1} << 33)};

using Edge = std::tuple<int, bool, float, float>;  // button, press, position

// Filled twice, once by the Generator with what was fed and once by the Observer with what came
// out; the test then compares the two.
struct Totals {
    std::vector<float> downXs, upXs;  // fingers: each event has its own x, so positions identify events
    int cancels = 0;
    std::vector<Edge> mouseEdges;
    std::array<std::vector<bool>, kKeys> keyEdges;
};

// Keeps its own record of which fingers, buttons and keys are down and picks each event to fit it.
// Events that should surface are written to the totals as they are fed; strays, moves and repeats
// are not.
class Generator {
public:
    // The seed fixes the whole stream, so a failing seed can be run again with the same standard
    // library.
    explicit Generator(unsigned seed) : rng_(seed) {}

    // Feeds one frame's worth of events, and only what real hardware could send, plus the strays the layer must
    // ignore (moves and lifts of fingers that are up, key auto-repeat).
    void FeedFrame(Totals& fed) {
        // Several events in one frame may include a press and release of the same button, which
        // the frames have to report separately.
        const int events = Pick(0, 6);
        for (int i = 0; i < events; ++i) {
            // Out of ten draws, four go to fingers, one to a stray, two to the mouse and three to
            // keys.
            switch (Pick(0, 9)) {
                case 0: case 1: case 2: case 3: FingerEvent(fed); break;
                case 4: StrayFingerEvent(); break;
                case 5: case 6: MouseEvent(fed); break;
                default: KeyEvent(fed); break;
            }
        }
    }

    // Lifts every finger and releases every button and key, so that the stream ends with nothing held.
    void LetGo(Totals& fed) {
        for (std::size_t f = 0; f < kDeviceFingers.size(); ++f) {
            if (!fingerDown_[f]) continue;
            const Vec2 px = NextPx();
            Input::FeedFingerUp(kDeviceFingers[f], px);
            fed.upXs.push_back(px.x);
            fingerDown_[f] = false;
        }
        // The toggles update the flags and the totals together, so these releases are expected to
        // come out like any others.
        for (int b = 0; b < Input::kMouseButtonCount; ++b) {
            if (buttonDown_[static_cast<std::size_t>(b)]) ToggleButton(b, fed);
        }
        for (int k = 0; k < kKeys; ++k) {
            if (keyDown_[static_cast<std::size_t>(k)]) ToggleKey(k, fed);
        }
    }

private:
    // Both ends are included, which is why callers subtract 1 from a count.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Gives every call a new x, starting at 1, so x alone identifies an event; y may repeat. Moves
    // and strays use up numbers too, so the recorded values have gaps. The numbers stay far below
    // 2^24, up to which a float holds every whole number exactly.
    Vec2 NextPx() {
        ++serial_;
        return Vec2{static_cast<float>(serial_), static_cast<float>(Pick(0, 720))};
    }

    void FingerEvent(Totals& fed) {
        const auto f = static_cast<std::size_t>(Pick(0, static_cast<int>(kDeviceFingers.size()) - 1));
        const std::int64_t id = kDeviceFingers[f];
        const Vec2 px = NextPx();
        if (!fingerDown_[f]) {
            Input::FeedFingerDown(id, px);
            fed.downXs.push_back(px.x);
            fingerDown_[f] = true;
            return;
        }
        // A finger that is down lifts in 1 of 6 draws and is cancelled in 1 of 24 (1/6 times 1/4).
        // The remaining 19 of 24 are moves, including the draws that fall through from case 1.
        switch (Pick(0, 5)) {
            case 0:
                Input::FeedFingerUp(id, px);
                fed.upXs.push_back(px.x);
                fingerDown_[f] = false;
                break;
            case 1:
                if (Pick(0, 3) == 0) {
                    // A cancel carries no position, so it can only be counted.
                    Input::FeedFingerCancel(id);
                    ++fed.cancels;
                    fingerDown_[f] = false;
                    break;
                }
                [[fallthrough]];
            default: Input::FeedFingerMove(id, px); break;
        }
    }

    // Sends a move or a lift for the first finger that is up, and nothing if all are down. It is
    // not recorded, so a stray that surfaced as a touch would upset the final comparison.
    void StrayFingerEvent() {
        for (std::size_t f = 0; f < kDeviceFingers.size(); ++f) {
            if (fingerDown_[f]) continue;
            if (Pick(0, 1) == 0) {
                Input::FeedFingerMove(kDeviceFingers[f], NextPx());
            } else {
                Input::FeedFingerUp(kDeviceFingers[f], NextPx());
            }
            return;
        }
    }

    void MouseEvent(Totals& fed) {
        if (Pick(0, 2) == 0) {
            ToggleButton(Pick(0, Input::kMouseButtonCount - 1), fed);
        } else {
            Input::FeedMouseMove(NextPx());
        }
    }

    // Flipping the flag makes presses and releases of a button alternate. The position is stored
    // with the edge because the frame that reports the edge must also show the pointer there.
    void ToggleButton(int b, Totals& fed) {
        const Vec2 px = NextPx();
        auto& down = buttonDown_[static_cast<std::size_t>(b)];
        down = !down;
        Input::FeedMouseButton(b, down, px);
        fed.mouseEdges.emplace_back(b, down, px.x, px.y);
    }

    void KeyEvent(Totals& fed) {
        const int k = Pick(0, kKeys - 1);
        if (keyDown_[static_cast<std::size_t>(k)] && Pick(0, 2) == 0) {
            // Not recorded: if a repeat came out as a second press, this key's list would be
            // longer than the one fed.
            Input::FeedKey(static_cast<Key>(k), true);  // auto-repeat
            return;
        }
        ToggleKey(k, fed);
    }

    void ToggleKey(int k, Totals& fed) {
        auto& down = keyDown_[static_cast<std::size_t>(k)];
        down = !down;
        Input::FeedKey(static_cast<Key>(k), down);
        // Each key has its own list, so the order between different keys is not compared.
        fed.keyEdges[static_cast<std::size_t>(k)].push_back(down);
    }

    std::mt19937 rng_;
    int serial_ = 0;
    std::array<bool, kDeviceFingers.size()> fingerDown_{};
    std::array<bool, Input::kMouseButtonCount> buttonDown_{};
    std::array<bool, kKeys> keyDown_{};
};

// Reads each frame, checks what must hold within and between frames, and gathers what came out.
class Observer {
public:
    // Returns whether anything was reported this frame (a touch or an edge).
    bool Observe(int frame, Totals& seen) {
        bool active = false;
        std::map<int, Touch> now;
        std::set<int> heldIds;
        for (const Touch& t : Input::Touches()) {
            active = true;
            EXPECT_TRUE(now.emplace(t.fingerId, t).second)
                << "frame " << frame << ": two touches share id " << t.fingerId;
            // A touch continues only if its id was listed last frame and had not ended or been
            // cancelled. Otherwise the id was free, and a new touch may take it in the very next
            // frame.
            const auto before = previous_.find(t.fingerId);
            const bool continues = before != previous_.end() && before->second.stage != TouchStage::Ended &&
                                   before->second.stage != TouchStage::Canceled;
            if (!continues) {
                EXPECT_EQ(t.stage, TouchStage::Began) << "frame " << frame << ": a touch must start with Began";
                // The lowest id no other listed touch holds.
                for (const Touch& other : Input::Touches()) {
                    if (other.fingerId != t.fingerId) heldIds.insert(other.fingerId);
                }
                // Every id below the new one must be held by another touch listed now, including
                // one that ends in this frame. With 0 and 1 listed a new touch may be 2; with only
                // 0 listed, 2 would skip 1.
                for (int id = 0; id < t.fingerId; ++id) {
                    EXPECT_TRUE(heldIds.count(id))
                        << "frame " << frame << ": id " << t.fingerId << " skips free " << id;
                }
                heldIds.clear();
            } else {
                EXPECT_NE(t.stage, TouchStage::Began) << "frame " << frame;
                // Movement since the last frame must account for the whole change of position, so
                // moves merged into one frame may not lose any distance.
                EXPECT_EQ(before->second.position + t.deltaPosition, t.position) << "frame " << frame;
            }
            switch (t.stage) {
                case TouchStage::Began:
                    EXPECT_EQ(t.deltaPosition, (Vec2{})) << "frame " << frame;
                    seen.downXs.push_back(t.position.x);
                    break;
                case TouchStage::Stationary: EXPECT_EQ(t.deltaPosition, (Vec2{})) << "frame " << frame; break;
                case TouchStage::Moved: break;
                case TouchStage::Ended: seen.upXs.push_back(t.position.x); break;
                case TouchStage::Canceled: ++seen.cancels; break;
            }
        }
        // Needs the complete list for this frame and the previous list intact, so it runs after
        // the loop above and before the move below.
        for (const auto& [id, t] : previous_) {
            if (t.stage != TouchStage::Ended && t.stage != TouchStage::Canceled) {
                EXPECT_TRUE(now.count(id)) << "frame " << frame << ": touch " << id << " vanished without ending";
            }
        }
        previous_ = std::move(now);

        int mouseEdges = 0;
        for (int b = 0; b < Input::kMouseButtonCount; ++b) {
            const bool down = Input::GetMouseButtonDown(b), up = Input::GetMouseButtonUp(b);
            EXPECT_FALSE(down && up) << "frame " << frame;
            if (down || up) {
                ++mouseEdges;
                // An edge sets the expected state, and a frame without one keeps it, so the held
                // state may change only together with a reported edge.
                buttonHeld_[static_cast<std::size_t>(b)] = down;
                const Vec2 at = Input::MousePosition();
                seen.mouseEdges.emplace_back(b, down, at.x, at.y);
            }
            EXPECT_EQ(Input::GetMouseButton(b), buttonHeld_[static_cast<std::size_t>(b)]) << "frame " << frame;
        }
        // One edge per frame over all buttons together. There is a single mouse position per
        // frame, so two edges could not each be reported where they happened.
        EXPECT_LE(mouseEdges, 1) << "frame " << frame;

        // Keys have no position, so several different keys may change in one frame; a single key
        // still may not go down and up in the same one.
        int keyEdges = 0;
        for (int k = 0; k < kKeys; ++k) {
            const Key key = static_cast<Key>(k);
            EXPECT_FALSE(Input::GetKeyDown(key) && Input::GetKeyUp(key)) << "frame " << frame;
            if (Input::GetKeyDown(key) || Input::GetKeyUp(key)) {
                ++keyEdges;
                keyHeld_[static_cast<std::size_t>(k)] = Input::GetKeyDown(key);
                seen.keyEdges[static_cast<std::size_t>(k)].push_back(Input::GetKeyDown(key));
            }
            EXPECT_EQ(Input::GetKey(key), keyHeld_[static_cast<std::size_t>(k)]) << "frame " << frame;
        }
        // A finger that merely rests counts as active too, so the drain loop can stop only once
        // all touches are gone.
        return active || mouseEdges > 0 || keyEdges > 0;
    }

private:
    std::map<int, Touch> previous_;
    std::array<bool, Input::kMouseButtonCount> buttonHeld_{};
    std::array<bool, kKeys> keyHeld_{};
};

// Each event's x is its serial number, which runs far past any window: the screen is made as large for the
// stream, so no position is kept at its edge.
class InputStreamTest : public InputTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Set after the base class has done its own setup. The width of 2^24 leaves room for every
        // serial number, and 4096 for every y up to 720.
        Screen::SetSize(1 << 24, 1 << 12);
    }
    void TearDown() override {
        Screen::SetSize(width_, height_);
        InputTest::TearDown();
    }

private:
    // Initialised when the fixture is constructed, before SetUp enlarges the screen, so these hold
    // the size to restore.
    int width_ = Screen::Width();
    int height_ = Screen::Height();
};

TEST_P(InputStreamTest, EverythingFedComesOutOnceAndInOrder) {
    // On a desktop fingers leave the pointer alone, so the mouse's edges are exactly the ones fed.
    Input::SetDevice(DeviceKind::Desktop);
    Generator generator(GetParam());
    Observer observer;
    Totals fed, seen;
    int frame = 0;
    for (; frame < 3000; ++frame) {
        // Each round opens a frame, feeds it and reads it. Events that cannot be reported yet wait
        // for later frames, so the fed totals may run ahead of the seen ones until the drain
        // below.
        Input::BeginFrame();
        generator.FeedFrame(fed);
        observer.Observe(frame, seen);
        // Stops at the first bad frame, since a broken state would repeat its failure in the
        // frames that follow.
        if (testing::Test::HasFailure()) return;
    }
    Input::BeginFrame();
    generator.LetGo(fed);
    // With nothing new fed, the waiting events drain one frame at a time until a frame reports nothing.
    const int drainLimit = frame + 1000;
    // Observes before opening another frame, because the events of LetGo were fed into the frame
    // already begun. Each frame must be observed exactly once; a second look would record its
    // edges again.
    while (observer.Observe(frame, seen) && frame < drainLimit) {
        Input::BeginFrame();
        ++frame;
    }
    ASSERT_LT(frame, drainLimit) << "waiting events never drained";

    // Touches are read in list order, which need not be the order of the events, so both sides are
    // sorted. As each x is unique, a lost, doubled or misplaced event still shows.
    auto sorted = [](std::vector<float> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(seen.downXs), sorted(fed.downXs)) << "every finger down is one Began, at its own place";
    EXPECT_EQ(sorted(seen.upXs), sorted(fed.upXs)) << "every lift is one Ended, at its own place";
    EXPECT_EQ(seen.cancels, fed.cancels);
    // No sorting is needed here: with at most one mouse edge per frame, the recorded order is the
    // order of reporting.
    EXPECT_EQ(seen.mouseEdges, fed.mouseEdges) << "clicks come out in order, each where it happened";
    for (std::size_t k = 0; k < seen.keyEdges.size(); ++k) {
        EXPECT_EQ(seen.keyEdges[k], fed.keyEdges[k]) << "key " << k << ": presses come out in order";
    }
    // Guards against an empty success, since two empty totals would also be equal.
    EXPECT_GT(fed.downXs.size(), 500u) << "the stream should exercise many touches";
}

INSTANTIATE_TEST_SUITE_P(Seeds, InputStreamTest, ::testing::Values(1u, 2u, 3u, 20240611u));

}  // namespace
}  // namespace engine

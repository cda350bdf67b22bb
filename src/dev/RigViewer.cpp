/*
 * Shows one rig fitted to the view and plays its clips in turn, or poses it by hand for a contact
 * sheet. BuildScene loads the rig named by RigName(), remembers its animation in Shown() and hands
 * it to a ClipSequence. WriteContactSheet finds the animation through Shown(), so the scene must
 * be built first; it switches the sequence off and leaves it off.
 */
#include "dev/RigViewer.h"

#include <algorithm>
#include <cstdio>

#include "app/IntroMouthRigNames.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"

namespace dev {

using namespace engine;
namespace {

std::string& RigName() {
    // Created on first use with the intro mouth as default. A later SetRig changes only this name,
    // so a scene already built keeps its rig.
    static std::string name = IntroMouthRigNames::kRig;
    return name;
}

// The animation the scene shows, for the contact sheet.
Ref<BoneAnimation>& Shown() {
    static Ref<BoneAnimation> shown;
    return shown;
}

// Plays the clips in turn with a short pause between them, round and round.
class ClipSequence : public Component {
public:
    void SetAnimation(BoneAnimation* anim) { anim_ = anim; }

protected:
    void Start() override {
        if (BoneAnimation* anim = anim_.Get()) {
            anim->AddEventListener([](const BoneEvent& e) {
                Log::Info("Rig viewer: event \"" + e.tag + "\" from " + e.clip + " at frame " + std::to_string(e.frame));
            });
        }
        // clip_ starts at -1, so this first call moves it to 0.
        Next();
    }
    void Update() override {
        BoneAnimation* anim = anim_.Get();
        if (!anim || clip_ < 0) return;
        elapsed_ += Time::DeltaTime();
        const ClipData* c = anim->Clip(clip_);
        const bool wraps = c->wrap == WrapMode::Loop || c->wrap == WrapMode::PingPong;
        // A wrapping clip does not end by itself, so it is timed for two durations. Other clips
        // end when they stop playing, or one second past their duration if they still count as
        // playing: a 2-second clip is left after 3 seconds at the latest.
        const bool done = wraps ? elapsed_ >= 2.0f * c->Duration() : !anim->IsPlaying(clip_) || elapsed_ >= c->Duration() + 1.0f;
        if (done) {
            // The pause starts counting once the clip is done. A looping clip is not stopped until
            // Next, so it keeps moving through these 0.6 seconds.
            pause_ += Time::DeltaTime();
            if (pause_ >= 0.6f) Next();
        }
    }

private:
    void Next() {
        BoneAnimation* anim = anim_.Get();
        if (!anim || anim->ClipCount() == 0) return;
        if (clip_ >= 0) anim->Stop(clip_);
        // Wraps from the last clip to the first. With a single clip the index stays 0, and the
        // stop above and PlayFrom at 0 restart it.
        clip_ = (clip_ + 1) % anim->ClipCount();
        elapsed_ = 0.0f;
        pause_ = 0.0f;
        anim->PlayFrom(clip_, 0.0f);
        Log::Info("Rig viewer: " + anim->Data()->name + " plays " + anim->Clip(clip_)->name);
    }

    Ref<BoneAnimation> anim_;
    int clip_ = -1;
    float elapsed_ = 0.0f;
    float pause_ = 0.0f;
};

// Box-filters an RGB image down by a whole factor.
std::vector<std::uint8_t> Shrink(const std::vector<std::uint8_t>& rgb, int w, int h, int f, int& outW, int& outH) {
    // Whole division drops the remainder: a width of 1026 with factor 4 gives 256 pixels, and the
    // last two source columns are ignored. This also keeps the reads below inside the image.
    outW = w / f;
    outH = h / f;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(outW) * outH * 3);
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < f; ++dy) {
                    for (int dx = 0; dx < f; ++dx) sum += rgb[(static_cast<std::size_t>(y * f + dy) * w + x * f + dx) * 3 + c];
                }
                // The average of f * f source pixels for one colour channel, rounded down; with
                // factor 4 that is 16 samples.
                out[(static_cast<std::size_t>(y) * outW + x) * 3 + c] = static_cast<std::uint8_t>(sum / (f * f));
            }
        }
    }
    return out;
}

}  // namespace

void RigViewer::SetRig(std::string name) { RigName() = std::move(name); }
const std::string& RigViewer::Rig() { return RigName(); }

void RigViewer::BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height, so the view is 768 units tall, the figure used for fitting below.
    camera->SetOrthographicSize(384.0f);
    camera->SetBackgroundColor({0.30f, 0.33f, 0.40f, 1.0f});

    GameObject* rig = GameObject::Create("Rig");
    auto* anim = rig->AddComponent<BoneAnimation>();
    // Remembered even if loading fails; WriteContactSheet therefore checks for data and clips as
    // well as for the animation itself.
    Shown() = anim;
    if (!anim->Load(RigName())) {
        Log::Error("Rig viewer: no rig \"" + RigName() + "\"");
        return;
    }
    // Fit the rest pose into the view with a margin; a rig drawn for the full screen stays 1:1.
    anim->RebuildNow();
    const Bounds b = anim->LocalBounds();
    const float viewH = 768.0f * 0.94f;
    const float viewW = viewH * std::max(1.0f, camera->Aspect());
    float scale = 1.0f;
    // The 1.0 in the list means that a small rig is not enlarged. A rig 1000 units tall and narrow
    // enough gets 721.92 / 1000, about 0.72. Empty bounds skip the division and keep scale 1.
    if (b.Size().y > 0.0f && b.Size().x > 0.0f) scale = std::min({1.0f, viewH / b.Size().y, viewW / b.Size().x});
    // Art larger than the view in both directions is taken as drawn for the full screen and keeps
    // its own origin; a rig too large in only one direction is scaled and centred.
    const bool fullScreenArt = b.Size().x > viewW && b.Size().y > viewH;
    if (fullScreenArt) scale = 1.0f;
    rig->SetLocalScale({scale, scale, 1.0f});
    // The centre is measured before scaling, so it is multiplied by the scale: a centre at x 100
    // with scale 0.5 moves the rig by -50.
    if (!fullScreenArt) rig->SetPosition({-b.center.x * scale, -b.center.y * scale, 0.0f});
    rig->AddComponent<ClipSequence>()->SetAnimation(anim);
}

bool RigViewer::WriteContactSheet(const std::string& path, const Capture& capture, int columns) {
    BoneAnimation* anim = Shown().Get();
    if (!anim || !anim->Data() || anim->ClipCount() == 0 || columns < 1) {
        Log::Error("Rig viewer: no rig with clips is shown; nothing to put on a contact sheet");
        return false;
    }
    // The sequence drives the scene; the sheet poses the rig by hand.
    if (auto* sequence = anim->Owner()->GetComponent<ClipSequence>()) sequence->SetEnabled(false);
    constexpr int kShrink = 4, kGap = 8;
    std::vector<std::uint8_t> sheet;
    int sheetW = 0, sheetH = 0, cellW = 0, cellH = 0;
    for (int clip = 0; clip < anim->ClipCount(); ++clip) {
        const ClipData& c = *anim->Clip(clip);
        std::string row = "row " + std::to_string(clip + 1) + ": " + c.name + ", frames";
        for (int k = 0; k < columns; ++k) {
            // The last column falls on the last frame: 20 frames over 6 columns give 0, 4, 8, 12,
            // 16 and 20. One column shows frame 0, which also avoids dividing by zero.
            const float frame = columns == 1 ? 0.0f : static_cast<float>(c.frames) * static_cast<float>(k) / static_cast<float>(columns - 1);
            anim->StopAll();
            anim->SetToRestPose();
            // Starting from the rest pose, the end of each earlier clip is applied in order, so
            // anything this clip does not move stays where those clips left it. This is repeated
            // for each column because the pose is reset each time.
            for (int before = 0; before < clip; ++before) anim->SampleClip(before, anim->Length(before));
            anim->SampleClip(clip, frame);
            // The new pose must be built before the capture, or the picture could still show the
            // previous one.
            anim->RebuildNow();
            std::vector<std::uint8_t> rgb;
            int w = 0, h = 0;
            if (!capture(rgb, w, h)) {
                Log::Error("Rig viewer: the frame could not be captured");
                return false;
            }
            int tw = 0, th = 0;
            const auto thumb = Shrink(rgb, w, h, kShrink, tw, th);
            // The first thumbnail fixes the cell size for the whole sheet. A 1280 by 768 capture
            // gives cells of 320 by 192, so six columns need 8 + 6 * 328 = 1976 pixels.
            if (sheet.empty()) {
                cellW = tw;
                cellH = th;
                sheetW = kGap + columns * (cellW + kGap);
                sheetH = kGap + anim->ClipCount() * (cellH + kGap);
                sheet.assign(static_cast<std::size_t>(sheetW) * sheetH * 3, 40);
            }
            const int ox = kGap + k * (cellW + kGap), oy = kGap + clip * (cellH + kGap);
            // If a later capture has another size, the smaller of the two sizes is copied, so a
            // picture cannot spill into its neighbours.
            for (int y = 0; y < std::min(th, cellH); ++y) {
                std::copy_n(&thumb[static_cast<std::size_t>(y) * tw * 3], std::min(tw, cellW) * 3,
                            &sheet[(static_cast<std::size_t>(oy + y) * sheetW + ox) * 3]);
            }
            char label[32];
            std::snprintf(label, sizeof label, " %g", frame);
            row += label;
        }
        std::printf("%s\n", row.c_str());
    }
    // The check at the top ensures at least one clip and one column, so the sheet has been
    // allocated by now.
    return PngWriter::Write(path, sheetW, sheetH, 3, sheet);
}

}  // namespace dev

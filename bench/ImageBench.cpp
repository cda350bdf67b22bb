// The image game at its busiest: a tooth dressed from every category stands before the mirror
// while the child works the wardrobe list with an item in hand. The finger holds a list item and
// sweeps it up and down inside the list (the list follows the finger, carrying the item, the
// scroll marker and the category buttons following), lets go with a swipe so the list glides on,
// and takes the item under the finger again. Per frame: the engine step and collecting what to
// draw, without the driver's drawing. Reports p50 and p99 of the frame (goal: p99 under 1.3 ms)
// and the heap allocations per warm frame.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "FrameSampler.h"
#include "games/Image/Image_ButtonTop.h"
#include "games/Image/Image_General.h"
#include "games/Image/Image_Item.h"
#include "games/Image/Image_PanelTop.h"
#include "games/Image/Image_Panels.h"
#include "menu/UIScrollView.h"
#include "platform/backend/sdl/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

Vec2 Screen(const Vec3& world) { return Camera::Main()->WorldToScreenPoint(world).XY(); }

void Frames(Application& app, int n) {
    for (int i = 0; i < n; ++i) app.RunFrame();
}

void Press(Application& app, Vec2 at, bool down) {
    app.QueueInput([at, down] {
        Input::FeedMouseMove(at);
        Input::FeedMouseButton(0, down, at);
    });
    app.RunFrame();
}

void DragTo(Application& app, Vec2 from, Vec2 to) {
    Press(app, from, true);
    for (int i = 1; i <= 12; ++i) {
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / 12.0f);
        app.QueueInput([at] { Input::FeedMouseMove(at); });
        app.RunFrame();
    }
    Press(app, to, false);
}

Vec3 DrawnCentre(const Image_Item* item) {
    const Vec3 p = item->Owner()->Position();
    const Vec2 o = item->MeasuredOffset();
    return {p.x + o.x, p.y + o.y, 0.0f};
}

// Chooses the first tooth and puts on the first item of every category, as a child would.
Teeth_General* DressFromEveryCategory(Application& app, Image_General& game) {
    Frames(app, 60 * 6);
    const std::vector<Teeth_General*> teeth = game.List_Teeths();
    if (teeth.size() != 2) return nullptr;
    Press(app, Screen(teeth.front()->script_Teeth_Skin->selfAnim->WorldBounds().center), true);
    Press(app, Screen(teeth.front()->script_Teeth_Skin->selfAnim->WorldBounds().center), false);
    Frames(app, 60 * 8);
    Teeth_General* tooth = game.DressedTooth();
    Image_PanelTop* top = game.script_Image_Panels ? game.script_Image_Panels->script_Image_PanelTop.Get() : nullptr;
    if (!tooth || !top) return nullptr;
    for (std::size_t b = 0; b < top->list_Buttons.size(); ++b) {
        Image_ButtonTop* button = top->list_Buttons[b].Get();
        if (!button->IsActive()) {
            Press(app, Screen(button->Owner()->Position()), true);
            Press(app, Screen(button->Owner()->Position()), false);
            Frames(app, 50);
        }
        for (Image_Item* item : game.ListItems()) {
            if (item->SkinType() != button->SkinType() || item->SkinGroupID() != button->SkinGroupID()) continue;
            DragTo(app, Screen(DrawnCentre(item)), Screen(tooth->script_Teeth_Skin->selfAnim->WorldBounds().center));
            Frames(app, 45);
            break;
        }
    }
    return tooth;
}

void BM_ImageListGlidingWithAnItemInHandFrame(benchmark::State& state) {
    auto app = StartBenchScene(Image_General::kSceneName);
    auto* game = InScene<Image_General>();
    if (!app || !game) {
        state.SkipWithError("the image scene did not come up");
        return;
    }
    if (!DressFromEveryCategory(*app, *game) || game->WearingItems().size() < 5) {
        state.SkipWithError("the tooth could not be dressed");
        return;
    }
    const UIRect& c = game->script_ScrollController->RectScrollConteiner();
    const Vec2 low = Screen({c.x + c.width / 2.0f, c.y + c.height * 0.2f, 0.0f});
    const Vec2 high = Screen({c.x + c.width / 2.0f, c.y + c.height * 0.8f, 0.0f});
    FrameSampler sampler;
    long long frames = 0, moved = 0;
    GameObject* content = game->script_ScrollController->script_UIScrollView->Owner();
    float lastY = content->Position().y;
    // A cycle of four seconds: held and swept up and down for three (one way per second), then a
    // quick swipe and a second of glide, then the finger takes what is under it again.
    for (auto _ : state) {
        const long long f = frames % 240;
        if (f == 0) {
            app->QueueInput([low] {
                Input::FeedMouseMove(low);
                Input::FeedMouseButton(0, true, low);
            });
        } else if (f < 180) {
            const float phase = static_cast<float>(f % 120) / 60.0f;
            const Vec2 at = low + (high - low) * (phase < 1.0f ? phase : 2.0f - phase);
            app->QueueInput([at] { Input::FeedMouseMove(at); });
        } else if (f < 184) {
            const Vec2 at = high + (low - high) * (static_cast<float>(f - 179) / 4.0f);
            app->QueueInput([at] { Input::FeedMouseMove(at); });
        } else if (f == 184) {
            app->QueueInput([low] { Input::FeedMouseButton(0, false, low); });
        }
        sampler.Frame(*app, frames >= 60);
        moved += content->Position().y != lastY;
        lastY = content->Position().y;
        ++frames;
    }
    sampler.Report(state, *app);
    state.counters["list_moving"] = static_cast<double>(moved) / static_cast<double>(frames);
    state.counters["worn"] = static_cast<double>(game->WearingItems().size());
}
BENCHMARK(BM_ImageListGlidingWithAnItemInHandFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace

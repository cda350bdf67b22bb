// The home button answers its own touches. At every shape of screen, in every game, nothing the game
// lets a child take or scroll comes to rest under it or within the margin the touch dispatcher keeps
// clear around it: a child aiming at a piece never presses home, and one pressing home never takes a
// piece. (A tooth walking in may pass behind it: while it passes, the button still takes the touch.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "games/Games_General.h"
#include "games/Image/Image_General.h"
#include "games/Image/Image_Item.h"
#include "input/PopUp_Buttons.h"
#include "input/TouchableObjectController.h"
#include "menu/UIScrollController.h"
#include "platform/core/GameObject.h"
#include "platform/core/StateValue.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

struct Box {
    float left, bottom, right, top;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Near(const Box& o) const {
        return std::abs(left - o.left) < 1.0f && std::abs(right - o.right) < 1.0f && std::abs(bottom - o.bottom) < 1.0f &&
               std::abs(top - o.top) < 1.0f;
    }
};

// The drawn rectangle of every picture the dispatcher watches now, with its path.
std::vector<std::pair<std::string, Box>> Watched(const TouchableObjectController& d) {
    StateValue state = StateValue::Record();
    d.DescribeValues(state);
    std::vector<std::pair<std::string, Box>> out;
    const StateValue* list = state.Find("watched");
    if (!list) return out;
    for (const StateValue& entry : list->Items()) {
        const StateValue* path = entry.Find("path");
        const StateValue* drawn = entry.Find("drawn");
        if (!path || !drawn || drawn->Items().size() != 4) continue;
        const auto& v = drawn->Items();
        out.emplace_back(path->Text(), Box{static_cast<float>(v[0].Number()), static_cast<float>(v[1].Number()),
                                           static_cast<float>(v[2].Number()), static_cast<float>(v[3].Number())});
    }
    return out;
}

std::vector<std::string> GameScenes() {
    std::vector<std::string> scenes{"Gym"};
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        if (row.builder) scenes.push_back(row.sceneName);
    }
    return scenes;
}

void ScrollListsIn(const GameObject& o, std::vector<const UIScrollController*>& out) {
    if (!o.ActiveInHierarchy()) return;
    for (const UIScrollController* s : o.GetComponents<UIScrollController>()) out.push_back(s);
    for (const auto& child : o.Children()) ScrollListsIn(*child, out);
}

}  // namespace

TEST(HomeButtonAreaTest, NothingAGameLetsAChildTakeLiesUnderTheHomeButtonAtAnyShape) {
    const std::pair<int, int> shapes[] = {{1920, 1080}, {2048, 1536}, {2400, 1080}};
    for (const auto& [width, height] : shapes) {
        for (const std::string& scene : GameScenes()) {
            SCOPED_TRACE(testing::Message() << scene << " at " << width << "x" << height);
            RunState::Current().layout = {};  // the layouts measure this shape, not the last one's
            enginetest::Bench bench(width, height);
            app::RegisterGameScenes(bench.Eng().Scenes());
            bench.Load(scene);
            Games_General* game = enginetest::InScene<Games_General>();
            ASSERT_NE(game, nullptr);
            const PopUp_Buttons* home = game->btnMainMenu.Get();
            ASSERT_NE(home, nullptr);
            const TouchableObjectController* d = game->script_TouchableObjectController.Get();
            ASSERT_NE(d, nullptr);
            // The first round as it comes in, teeth walking or falling in and items rising into their
            // row, and then at rest: what stands still between two looks is at rest.
            std::map<std::string, Box> before;
            for (int look = 0; look < 20; ++look) {
                bench.Seconds(0.4f);
                const Bounds b = home->Owner()->GetComponent<Renderer>()->WorldBounds();
                const float m = d->keepClearMargin;
                // Only what shows counts: the clear area ends at the view's edges.
                const Camera* camera = Camera::Main();
                ASSERT_NE(camera, nullptr);
                const float halfW = camera->OrthographicSize() * camera->Aspect(), halfH = camera->OrthographicSize();
                const Vec3 eye = camera->Owner()->Position();
                const Box clear{std::max(b.Min().x - m, eye.x - halfW), std::max(b.Min().y - m, eye.y - halfH),
                                std::min(b.Max().x + m, eye.x + halfW), std::min(b.Max().y + m, eye.y + halfH)};
                std::map<std::string, Box> now;
                for (const auto& [path, box] : Watched(*d)) {
                    const auto was = before.find(path);
                    const bool resting = was != before.end() && was->second.Near(box);
                    EXPECT_FALSE(resting && box.Meets(clear))
                        << path << " [" << box.left << ", " << box.bottom << ", " << box.right << ", " << box.top
                        << "] rests under the home button [" << clear.left << ", " << clear.bottom << ", " << clear.right << ", "
                        << clear.top << "] at " << (look + 1) * 0.4f << " s";
                    now[path] = box;
                }
                before = std::move(now);
                std::vector<const UIScrollController*> lists;
                for (const auto& root : bench.Eng().ActiveScene().RootObjects()) ScrollListsIn(*root, lists);
                for (const UIScrollController* list : lists) {
                    const UIRect& r = list->RectScrollTouch();
                    EXPECT_FALSE((Box{r.x, r.y, r.x + r.width, r.y + r.height}.Meets(clear))) << "a scrolling list under the home button";
                }
            }
            // The image game's second step: a tooth chosen, its wardrobe list comes up beside it.
            if (auto* image = dynamic_cast<Image_General*>(game)) {
                ASSERT_FALSE(image->List_Teeths().empty());
                const Teeth_General* tooth = image->List_Teeths().front();
                bench.Tap(bench.ToScreen(tooth->script_Teeth_Skin->selfAnim->WorldBounds().center));
                ASSERT_TRUE(bench.FramesUntil([image] { return image->DressedTooth() && !image->ListItems().empty(); }, 15.0f));
                bench.Seconds(3.0f);
                const Bounds b = home->Owner()->GetComponent<Renderer>()->WorldBounds();
                for (const Image_Item* item : image->ListItems()) {
                    const Renderer* r = item->Owner()->GetComponentInChildren<Renderer>();
                    if (!r || !item->Owner()->ActiveInHierarchy()) continue;
                    const Bounds ib = r->WorldBounds();
                    EXPECT_FALSE((Box{ib.Min().x, ib.Min().y, ib.Max().x, ib.Max().y}.Meets({b.Min().x, b.Min().y, b.Max().x, b.Max().y})))
                        << "a wardrobe item under the home button";
                }
            }
        }
    }
}

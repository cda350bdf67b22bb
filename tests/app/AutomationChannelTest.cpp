/*
 * Checks the automation channel by passing it JSON command lines and reading its JSON answers,
 * without going through the streams. The fixture registers two scenes on a test engine, and a test
 * loads the one it needs before sending commands. Taps are observed through a click counter that
 * the button's callback raises.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AutomationChannel.h"
#include "input/ButtonsMain.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Bench.h"

using namespace engine;
using nlohmann::json;

namespace {

class AutomationChannelTest : public ::testing::Test {
protected:
    AutomationChannelTest() : channel(bench.App(), in, out) {
        bench.Eng().Scenes().Register("Button", [this] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->SetPosition({0, 0, -100});
            cam->AddComponent<Camera>();
            GameObject* b = GameObject::Create("play");
            b->SetPosition({200, 100, 0});
            auto* sprite = b->AddComponent<SpriteRenderer>();
            sprite->SetTexture(Texture::Solid(4, 4, 0xFF8800FF, "b"));
            sprite->SetSize({120, 120});
            button = b->AddComponent<ButtonsMain>();
            button->useTouchBy = touchType::touchTestBy_mesh;
            button->OnButtonClick = [this](ButtonsMain*) { ++clicks; };
        });
        bench.Eng().Scenes().Register("Later", [] {}, 0.25f);
    }
    // An answer that is not valid JSON makes parse throw, which fails the test.
    json Send(const std::string& line) { return json::parse(channel.Handle(line)); }

    // Declared before the channel, as are the streams: members are built in this order and the
    // channel's constructor takes all three.
    enginetest::Bench bench;
    std::istringstream in;
    std::ostringstream out;
    app::AutomationChannel channel;
    ButtonsMain* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(AutomationChannelTest, MalformedLinesGetAnErrorAndTheGameGoesOn) {
    // In turn: no JSON, an array, no command, an unknown command, a tap without y, a negative
    // count, a count that is text, an unknown key.
    for (const char* line : {"not json", "[1,2]", "{\"nocmd\":1}", "{\"cmd\":\"fly\"}", "{\"cmd\":\"tap\",\"x\":1}",
                             "{\"cmd\":\"frames\",\"n\":-4}", "{\"cmd\":\"frames\",\"n\":\"many\"}",
                             "{\"cmd\":\"key\",\"key\":\"Banana\"}"}) {
        const json answer = Send(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_TRUE(Send(R"({"cmd":"frames","n":2})")["ok"].get<bool>());
}

TEST_F(AutomationChannelTest, ATapInWorldCoordinatesPressesTheButtonThere) {
    bench.Load("Button");
    EXPECT_TRUE(Send(R"({"cmd":"tap","x":200,"y":100,"space":"world"})")["ok"].get<bool>());
    EXPECT_EQ(clicks, 1);
    // The button is 120 wide around x = 200, so x = -200 misses it and the count stays at 1.
    Send(R"({"cmd":"tap","x":-200,"y":100,"space":"world"})");
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutomationChannelTest, TheStateNamesTheSceneAndDescribesActiveObjects) {
    bench.Load("Button");
    button->SetIsDisable(true);
    const json state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["scene"], "Button");
    // Without this flag the test would pass when "play" is absent from the list, since the checks
    // in the loop would not run.
    bool found = false;
    for (const json& o : state["objects"]) {
        if (o["name"] != "play") continue;
        found = true;
        EXPECT_NEAR(o["position"][0].get<float>(), 200.0f, 1e-3f);
        EXPECT_NEAR(o["bounds"]["size"][0].get<float>(), 120.0f, 1e-3f);
        bool disabledShown = false;
        for (const json& c : o["components"]) {
            // The component's state holds the text "true", not a JSON boolean.
            if (c["type"] == "ButtonsMain") disabledShown = c["state"]["disabled"] == "true";
        }
        EXPECT_TRUE(disabledShown);
    }
    EXPECT_TRUE(found);
}

TEST_F(AutomationChannelTest, WaitSceneAdvancesUntilTheSceneShowsOrTimesOut) {
    bench.Eng().Scenes().LoadSceneAsync("Later");
    EXPECT_TRUE(Send(R"({"cmd":"wait_scene","name":"Later","timeout":5})")["ok"].get<bool>());
    // No scene is registered as "Never", so this wait can only end by its timeout.
    const json late = Send(R"({"cmd":"wait_scene","name":"Never","timeout":0.5})");
    EXPECT_FALSE(late["ok"].get<bool>());
}

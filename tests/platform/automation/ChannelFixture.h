/*
 * Gives the channel tests a headless game, a channel attached to it and two components to observe
 * or break it with. Loading "Board" builds the scene and fills in the recorder and faulty
 * pointers; Send then passes a line to the channel, and the components show what reached the
 * game's updates.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/automation/AutomationChannel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Bench.h"

namespace enginetest {

// Remembers where the mouse went down and which fingers began, frame by frame.
class PressRecorder : public engine::Component, public engine::Inspectable {
public:
    std::vector<engine::Vec2> mousePresses;
    std::vector<engine::Vec2> fingerStarts;
    int mostTouches = 0;

    // Uses the key "presses" on purpose in both forms, here a count as text and below a list of
    // points, so a test can tell which one the channel prefers.
    void DescribeState(State& out) const override { out.emplace_back("presses", std::to_string(mousePresses.size())); }
    void DescribeValues(engine::StateValue& out) const override {
        out.Set("touches", mostTouches);
        engine::StateValue& list = out.Set("presses", engine::StateValue::List());
        for (const engine::Vec2& p : mousePresses) {
            // Each point is filled before the next one is appended, so no reference to an earlier
            // entry is used after the list grows.
            engine::StateValue& point = list.Append(engine::StateValue::List());
            point.Append(p.x);
            point.Append(p.y);
        }
        out.Set("recording", true);
    }

protected:
    void Update() override {
        // True only in the frame the button goes down, so a button held over many frames adds one
        // entry.
        if (engine::Input::GetMouseButtonDown(0)) mousePresses.push_back(engine::Input::MousePosition());
        for (const engine::Touch& t : engine::Input::Touches()) {
            if (t.stage == engine::TouchStage::Began) fingerStarts.push_back(t.position);
        }
        // Keeps the peak, which is still there to check after the fingers have been lifted.
        mostTouches = std::max(mostTouches, engine::Input::TouchCount());
    }
};

// A fault of the game itself: throws from its update once armed, or from its description.
class FaultyComponent : public engine::Component, public engine::Inspectable {
public:
    // Both faults start switched off, so the scene loads and runs normally until a test asks for
    // one.
    bool armed = false;
    bool faultyDescription = false;
    void DescribeState(State& out) const override {
        if (faultyDescription) throw std::logic_error("no words for this");
        out.emplace_back("armed", armed ? "true" : "false");
    }

protected:
    void Update() override {
        if (armed) throw std::runtime_error("the tooth fell out of its frame");
    }
};

// The headless program with two scenes: "Board" (a camera, a sprite with a recorder, a faulty
// component) and "Later", which takes a quarter of a second to load.
class ChannelTest : public ::testing::Test {
protected:
    ChannelTest() : channel(bench.App()) {
        // The builder runs at each load, not here, so the two pointers are null before the first
        // one. The components belong to the board object, not to the fixture.
        bench.Eng().Scenes().Register("Board", [this] {
            engine::GameObject* cam = engine::GameObject::Create("Main Camera");
            cam->SetPosition({0, 0, -100});
            cam->AddComponent<engine::Camera>();
            engine::GameObject* board = engine::GameObject::Create("board");
            board->SetPosition({200, 100, 0});
            auto* sprite = board->AddComponent<engine::SpriteRenderer>();
            sprite->SetTexture(engine::Texture::Solid(4, 4, 0xFF8800FF, "b"));
            sprite->SetSize({120, 120});
            recorder = board->AddComponent<PressRecorder>();
            faulty = board->AddComponent<FaultyComponent>();
        });
        bench.Eng().Scenes().Register("Later", [] {}, 0.25f);
    }

    nlohmann::json Send(const std::string& line) {
        // Parsing is told not to throw, so a malformed answer fails the expectation with its text
        // shown.
        const std::string answer = channel.Handle(line);
        nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << answer;
        return parsed;
    }

    // Declared before the channel, which is built from the bench's application and so must be
    // created after it and destroyed before it.
    Bench bench;
    engine::AutomationChannel channel;
    PressRecorder* recorder = nullptr;
    FaultyComponent* faulty = nullptr;
};

}  // namespace enginetest

#pragma once

#include <string>
#include <vector>

#include "app/ConfigMain.h"
#include "app/GameScenes.h"
#include "app/RunState.h"
#include "app/StoreController.h"
#include "menu/PopUp_Controller.h"
#include "menu/PopUp_ParentLock.h"
#include "menu/PopUp_RateApp.h"
#include "menu/UIScrollController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/UrlOpener.h"
#include "support/Bench.h"

namespace menutest {

// The whole program headless with the game's scenes, every address the game would open recorded
// instead of opened, and the run-wide state of the menu as at the start of a run.
class MenuBench {
public:
    MenuBench(int width = 1280, int height = 720) : bench(width, height) {
        NewRun();
        app::RegisterGameScenes(bench.Eng().Scenes());
        engine::UrlOpener::SetHandlerForTests([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~MenuBench() {
        engine::UrlOpener::SetHandlerForTests({});
        RunState::Current().Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    // What a new run forgets (all of the run's state); the stored settings stay.
    static void NewRun() { RunState::Current().Reset(); }

    void OpenMenu() {
        bench.Load("Menu");
        bench.Seconds(0.5f);
    }

    // The pointers belong to the active scene, so ask again after a load instead of keeping them.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (const auto& root : bench.Eng().ActiveScene().RootObjects()) {
            for (T* c : root->template GetComponentsInChildren<T>(true)) found.push_back(c);
        }
        return found;
    }
    // Null means none or more than one, so a null result alone does not prove that the scene has
    // no T.
    template <class T>
    T* One() {
        const std::vector<T*> all = All<T>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    engine::GameObject* Named(const std::string& name) {
        for (const auto& root : bench.Eng().ActiveScene().RootObjects()) {
            if (engine::GameObject* o = Find(root.get(), name)) return o;
        }
        return nullptr;
    }
    // Depth first, the object itself before its children, so with duplicate names the first one
    // met wins.
    static engine::GameObject* Find(engine::GameObject* o, const std::string& name) {
        if (o->Name() == name) return o;
        for (const auto& child : o->Children()) {
            if (engine::GameObject* found = Find(child.get(), name)) return found;
        }
        return nullptr;
    }

    engine::Vec2 Px(const engine::GameObject* o) { return bench.ToScreen(o->Position()); }
    // A click on the object, then time for what it starts (a window slides in within 0.5 s).
    void Press(const std::string& name, float settle = 0.7f) {
        engine::GameObject* o = Named(name);
        ASSERT_NE(o, nullptr) << name;
        bench.Click(Px(o));
        bench.Seconds(settle);
    }
    void Key(engine::Key key, float settle = 0.7f) {
        bench.App().QueueInput([key] {
            engine::Input::FeedKey(key, true);
        });
        bench.Frames(1);
        bench.App().QueueInput([key] { engine::Input::FeedKey(key, false); });
        bench.Frames(1);
        bench.Seconds(settle);
    }
    // The open gate's key of that name: a digit, "erase" or "ok".
    engine::GameObject* GateKey(const std::string& name) {
        PopUp_ParentLock* gate = One<PopUp_ParentLock>();
        return gate ? Find(gate->Owner(), name) : nullptr;
    }
    // Types `keys` on the open gate, one key a click: digits, 'e' for erase, 'k' for OK.
    void TypeOnGate(const std::string& keys, float settle = 0.8f) {
        for (char c : keys) {
            const std::string name = c == 'e' ? "erase" : c == 'k' ? "ok" : std::string(1, c);
            engine::GameObject* key = GateKey(name);
            ASSERT_NE(key, nullptr) << "no gate key " << name;
            bench.Click(Px(key));
        }
        bench.Seconds(settle);
    }
    // Answers the open gate, rightly or with the next number up, and confirms.
    void AnswerGate(bool right, float settle = 0.8f) {
        PopUp_ParentLock* gate = One<PopUp_ParentLock>();
        ASSERT_NE(gate, nullptr) << "no gate open";
        const int answer = gate->Answer() + (right ? 0 : 1);
        TypeOnGate(std::to_string(answer) + "k", settle);
    }
    bool AnyWindow() { return !All<PopUp_Controller>().empty() || PopUp_Controller::isPopUpOpen(); }

    enginetest::Bench bench;
    std::vector<std::string> opened;
};

}  // namespace menutest

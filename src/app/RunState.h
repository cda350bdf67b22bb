#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "app/GAMES_LEVEL.h"
#include "platform/core/Vec2.h"
#include "textures/TexturesContainer.h"

class StoreInterface;

// Everything of the game side that lives for a whole run of the program, across scenes: the settings
// read at the start, the layout's screen measure, the level to load next, the sound switches, the
// pop-ups' counters, the saved list positions, the texts and the decoded images. One object holds it,
// the program owns it (main makes it and hands it to Use), and Reset puts all of it back as a new
// program has it, so a test starts from a fresh run with one call.
//
// The services that keep a part (ConfigMain, UsefulFeatures, Loading_General, AudioController, the
// pop-ups, Localization, SpriteTexturesController, StoreController; UIScrollController's Part) read it
// through Current(); no game reaches it.
class RunState {
public:
    // ConfigMain: the stored switches, read once per run.
    struct Settings {
        bool read = false;
        bool playMusic = true;
        bool playVoice = true;
        bool playSfx = true;
        std::string language;
    };
    // UsefulFeatures: the screen in world units, the pixels it was measured on and the scene that read it last.
    struct Layout {
        engine::Vec2 cameraSize;
        int measuredWidth = 0;
        int measuredHeight = 0;
        std::uint64_t lastReadScene = 0;
    };
    // Loading_General: the level to load next (the menu and the frame write it), and the one loaded last.
    struct Flow {
        GAMES_LEVEL loadingLevel = GAMES_LEVEL::FindItem;
        GAMES_LEVEL prevLoadingLevel = GAMES_LEVEL::none;
    };
    // AudioController and VoiceDefines: whether effects and voice phrases may play now, and the praise
    // phrase said last (never twice in a row).
    struct Sound {
        bool canPlaySfx = true;
        bool canPlayVoice = true;
        int lastPraise = -1;
    };
    // The pop-ups: whether one is open, the grown-ups' gate's wrong answers and wait, the rating
    // prompt's counters (read from the settings once per run).
    struct PopUps {
        bool open = false;
        int gateWrongInARow = 0;
        double gateLockedUntil = 0.0;
        bool rateRead = false;
        bool rateNotShow = false;
        int rateEventsUntilPrompt = 0;
        int rateUsesUntilPrompt = 0;
    };
    // Localization: none until loaded; then one map per topic table.
    using Dictionary = std::unordered_map<std::string, std::string>;
    struct Texts {
        std::optional<std::vector<Dictionary>> current;
        std::optional<std::vector<Dictionary>> base;
    };
    // SpriteTexturesController: every image decoded this run, by path, and what removeAllTextures keeps.
    struct Images {
        std::vector<TexturesContainer> cache;
        std::vector<std::string> keptOnUnload{""};
        bool paused = false;
    };
    // StoreController: which store the links go to, and its interface, made at the first link.
    struct Store {
        int type = 0;
        std::unique_ptr<StoreInterface> interface;
    };
    // Teeth_Skin_Emotion: the emotion clip variant a face plays next.
    struct Faces {
        int emotionNumber = 1;
    };

    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    Settings settings;
    Layout layout;
    Flow flow;
    Sound sound;
    PopUps popUps;
    Texts texts;
    Images images;
    Store store;
    Faces faces;

    // A part kept by a layer above this one (the scroll list's saved positions), made at its first
    // use and dropped by Reset: T is default-constructible and holds what a new program starts with.
    template <class T>
    T& Part() {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Everything back to a new program's state.
    void Reset();

    // The run in use: the one given to Use, else one of the process's own (a test program's).
    static RunState& Current();
    // The program's own run from now on; null goes back to the process's.
    static void Use(RunState* run);

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

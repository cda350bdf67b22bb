#pragma once

#include <vector>

#include "dev/LookSheetPages.h"
#include "dev/LookSheetScene.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}
class Teeth_General;

namespace dev {

// Lays one look-sheet page out at a time: its title, the column headings, a label per row and
// a template tooth per cell, which it dresses once the tooth has started. The teeth stand still
// for the sheet: they neither blink nor hop nor think by themselves. A tap, a click, Space or
// the right arrow turns to the next page; the left arrow turns back.
class LookSheetDirector : public engine::Component {
public:
    // The page area in world units: the scene's camera shows exactly this at 1 unit per pixel
    // on a screen of this size.
    static constexpr float kWidth = static_cast<float>(LookSheetScene::kPageWidth);
    static constexpr float kHeight = static_cast<float>(LookSheetScene::kPageHeight);
    // Seconds from dressing to a settled look: the delayed image swap, the dirt's fade and the
    // first bounce of a face have passed.
    static constexpr float kSettleSeconds = 1.0f;

    struct Shown {
        engine::Ref<Teeth_General> tooth;
        const LookCell* cell = nullptr;
    };

    // The sheet of the scene being shown; null when there is none.
    static LookSheetDirector* Instance();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int PageIndex() const { return page_; }
    const LookPage& Page() const { return pages_[static_cast<std::size_t>(page_)]; }
    // Replaces what is shown by page `index` (taken modulo the page count).
    void ShowPage(int index);
    // True once every tooth of the page wears its look and has settled.
    bool Ready() const;
    const std::vector<Shown>& ShownTeeth() const { return shown_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DressAll();

    std::vector<LookPage> pages_;
    int page_ = 0;
    engine::Ref<engine::GameObject> pageRoot_;
    std::vector<Shown> shown_;
    long long createdFrame_ = -1;
    bool dressed_ = false;
    float dressedAt_ = 0.0f;
};

}  // namespace dev

#include "menu/LinkNotice.h"

#include "localization/Localization.h"
#include "menu/MenuText.h"
#include "platform/core/GameObject.h"
#include "platform/storage/UrlOpener.h"

using namespace engine;

namespace {
constexpr const char* kHide = "HideLinkNotice";
}  // namespace

void LinkNotice::Awake() {
    // In the strip between the level cards and the buttons below them, in front of everything.
    TextMesh* text = MenuText::Create(Owner(), "text", {0, -216, -60}, 34, {1.0f, 1.0f, 1.0f, 1.0f});
    text_ = text;
    Hide();
}

bool LinkNotice::IsShown() const {
    const TextMesh* text = text_.Get();
    return text && text->Owner()->ActiveSelf();
}

void LinkNotice::Update() {
    // A failure comes from the opener at once, or from its waiter later on: both are taken here.
    if (!UrlOpener::TakeFailure().empty()) Show();
}

void LinkNotice::Show() {
    TextMesh* text = text_.Get();
    if (!text) return;
    text->SetText(Localization::getLocalizedString(kTextKey, true));
    MenuText::Fit(text, 1100, 44, false);
    text->Owner()->SetActive(true);
    CancelInvoke(kHide);
    // Real time: a window that pauses the game must not keep the line up for ever.
    Invoke(kHide, kShownSeconds, [this] { Hide(); }, Clock::Real);
}

void LinkNotice::Hide() {
    if (TextMesh* text = text_.Get()) text->Owner()->SetActive(false);
}

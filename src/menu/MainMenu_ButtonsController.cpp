#include "menu/MainMenu_ButtonsController.h"

#include "app/ConfigMain.h"
#include "app/StoreController.h"
#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "menu/PopUp_ParentLock.h"
#include "menu/PopUp_RateApp.h"
#include "platform/core/Guarded.h"
#include "platform/storage/UrlOpener.h"

using namespace engine;
using BUTTON_TYPE = MainMenu_FunctionalButton::BUTTON_TYPE;

namespace {

// The name of the game as the feedback mail's subject gives it.
constexpr const char* kMailSubject = "Grinwick";

void SetMusicPicture(MainMenu_FunctionalButton* button, bool on) {
    if (!button) return;
    if (AtlasSprite* sprite = button->selfSprite.Get()) {
        sprite->SetTextureName(on ? "music_on" : "music_off");
        sprite->Rebuild();
    }
}

}  // namespace

void MainMenu_ButtonsController::Start() {
    Allign();
    SetMusicPicture(GetButtonByType(BUTTON_TYPE::MUSIC), ConfigMain::IsPlayMusic());
}

// The buttons of the edition:
//   1. hidden buttons take no room; the rate and apps buttons are hidden in every edition, and the
//      zumbly edition keeps only the music switch;
//   2. with a grown-ups' corner the scene has placed every button, and the corner goes when no
//      button on it shows; without one they spread over the full width with equal gaps, the outer
//      two at the screen's edges (the gap is what the buttons leave of the width, shared among
//      n + 1 gaps, and each button is centred in its place);
//   3. each button hears its click from here.
void MainMenu_ButtonsController::Allign() {
    const float width = UsefulFeatures::CameraSize().x;
    const bool zumbly = StoreController::StoreType() == StoreController::zumbly;
    int n = 0;
    int onCorner = 0;
    float sum = 0.0f;
    for (const Ref<MainMenu_FunctionalButton>& ref : list_Buttons) {
        MainMenu_FunctionalButton* b = ref.Get();
        if (!b || !b->Owner()->ActiveSelf()) continue;
        const BUTTON_TYPE type = b->selfButtonType;
        const bool hidden = zumbly ? static_cast<int>(type) < static_cast<int>(BUTTON_TYPE::MUSIC)
                                   : (type == BUTTON_TYPE::APP || type == BUTTON_TYPE::RATE);
        if (hidden) {
            b->Owner()->SetActive(false);
            continue;
        }
        b->ButtonsMain::OnButtonClick = Guarded(this, [this](ButtonsMain* pressed) { OnButtonClick(pressed); });
        ++n;
        sum += b->Width();
        if (b->OpensGate()) ++onCorner;
    }
    if (GameObject* corner = grownUpCorner.Get()) {
        if (onCorner == 0) corner->SetActive(false);
        return;
    }
    const float gap = (width - sum) / static_cast<float>(n + 1);
    float x = -width / 2.0f;
    for (const Ref<MainMenu_FunctionalButton>& ref : list_Buttons) {
        MainMenu_FunctionalButton* b = ref.Get();
        if (!b || !b->Owner()->ActiveSelf()) continue;
        const float w = b->Width();
        x += gap + w / 2.0f;
        const Vec3 p = b->Owner()->Position();
        b->Owner()->SetPosition({x, p.y, p.z});
        x += w / 2.0f;
    }
}

void MainMenu_ButtonsController::Update() {
    // The gate waits after wrong answers: its buttons rest and show a small clock meanwhile.
    const bool waiting = PopUp_ParentLock::IsLocked();
    const float remaining = PopUp_ParentLock::LockRemaining();
    for (const Ref<MainMenu_FunctionalButton>& ref : list_Buttons) {
        MainMenu_FunctionalButton* b = ref.Get();
        if (!b || !b->OpensGate()) continue;
        b->ShowWait(waiting, remaining, PopUp_ParentLock::kWaitSeconds);
        if (waiting != wasWaiting && (waiting || !isMenuLeaving)) b->SetIsDisable(waiting);
    }
    wasWaiting = waiting;
}

MainMenu_FunctionalButton* MainMenu_ButtonsController::GetButtonByType(BUTTON_TYPE type) const {
    for (const Ref<MainMenu_FunctionalButton>& ref : list_Buttons) {
        if (MainMenu_FunctionalButton* b = ref.Get(); b && b->selfButtonType == type) return b;
    }
    return nullptr;
}

void MainMenu_ButtonsController::OnButtonClick(ButtonsMain* button) {
    BUTTON_TYPE type = BUTTON_TYPE::APP;  // a button that is not in the list
    MainMenu_FunctionalButton* pressed = nullptr;
    for (const Ref<MainMenu_FunctionalButton>& ref : list_Buttons) {
        MainMenu_FunctionalButton* b = ref.Get();
        if (b && button && b->Owner() == button->Owner()) {
            type = b->selfButtonType;
            pressed = b;
            break;
        }
    }
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUTTON);
    switch (type) {
        case BUTTON_TYPE::APP:
            ShowPopUpParentLock([](PopUp_Controller*) { StoreController::OtherApps(); });
            break;
        case BUTTON_TYPE::EMAIL:
            ShowPopUpParentLock([link = MailLink()](PopUp_Controller*) { UrlOpener::Open(link); });
            break;
        case BUTTON_TYPE::VK:
            ShowPopUpParentLock([link = vkPage](PopUp_Controller*) { UrlOpener::Open(link); });
            break;
        case BUTTON_TYPE::FB:
            ShowPopUpParentLock([link = facebookPage](PopUp_Controller*) { UrlOpener::Open(link); });
            break;
        case BUTTON_TYPE::RATE:
            if (!PopUp_Controller::isPopUpOpen()) Rate();
            break;
        case BUTTON_TYPE::MUSIC:
            OnMusic(pressed);
            break;
    }
}

bool MainMenu_ButtonsController::ShowPopUpParentLock(PopUp_Controller::actionPopUpEvent action, bool duringRest) {
    if (PopUp_Controller::isPopUpOpen() || !prefab_PopUpParentLock) return false;
    if (PopUp_ParentLock::IsLocked() && !duringRest) return false;
    PopUp_ParentLock* gate = prefab_PopUpParentLock();
    if (!gate) return false;
    gate->OnPopUpParentLockApply = std::move(action);
    // Taken at once, not when the window starts next frame: one window at a time.
    PopUp_Controller::isPopUpOpen() = true;
    return true;
}

void MainMenu_ButtonsController::Rate() {
    if (!prefab_PopUpRate) return;
    PopUp_RateApp* popup = prefab_PopUpRate();
    if (!popup) return;
    popup->OnPopUpRateApply = Guarded(this, [this](PopUp_Controller* p) { OnRateParentCheck(p); });
    PopUp_Controller::isPopUpOpen() = true;
}

void MainMenu_ButtonsController::OnRateParentCheck(PopUp_Controller*) {
    ShowPopUpParentLock([](PopUp_Controller*) { StoreController::Rate(); });
}

void MainMenu_ButtonsController::OnMusic(MainMenu_FunctionalButton* button) {
    AudioController* audio = AudioController::Instance();
    // Switched off and still fading out: the switch waits until the music has stopped.
    if (!ConfigMain::IsPlayMusic() && audio->IsMusicPlayNow(MUSIC_TYPE::MAIN_MENU)) return;
    const bool on = !ConfigMain::IsPlayMusic();
    ConfigMain::SetIsPlayMusic(on);
    SetMusicPicture(button ? button : GetButtonByType(BUTTON_TYPE::MUSIC), on);
    if (on) {
        audio->PlayMusic(MUSIC_TYPE::MAIN_MENU, 1.0f);
        audio->FadeAudioByType(MUSIC_TYPE::MAIN_MENU, AudioController::FADE_TYPE::fadeIn, -1.0f, 0.0f);
    } else {
        audio->FadeAudioByType(MUSIC_TYPE::MAIN_MENU, AudioController::FADE_TYPE::fadeOut, -1.0f, 0.0f);
    }
}

std::string MainMenu_ButtonsController::MyEscapeURL(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // Only a space can have become "+": every "+" of the text itself was escaped above.
    std::string spaced;
    for (char ch : out) {
        if (ch == '+') {
            spaced += "%20";
        } else {
            spaced += ch;
        }
    }
    return spaced;
}

std::string MainMenu_ButtonsController::MailLink() const {
    return "mailto:" + supportMail + "?subject=" + MyEscapeURL(kMailSubject) + "&body=" + MyEscapeURL("");
}

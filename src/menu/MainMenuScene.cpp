// The menu scene's objects: a town of tooth houses behind, the game's name, the wide panel of level
// cards on its scroll list, and the row of functional buttons along the bottom.
#include <array>

#include "app/SceneArt.h"
#include "app/SkinRegistry.h"
#include "menu/MainMenu_ButtonsController.h"
#include "menu/MainMenu_FunctionalButton.h"
#include "menu/MainMenu_General.h"
#include "menu/MainMenu_LevelButton.h"
#include "menu/MainMenu_LevelPanel.h"
#include "menu/MenuText.h"
#include "menu/PopUpTemplate.h"
#include "menu/PopUp_ParentLock.h"
#include "menu/LinkNotice.h"
#include "menu/PopUp_RateApp.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

// The makers' addresses, settings of the build (see src/CMakeLists.txt).
#ifndef GRINWICK_SUPPORT_MAIL
#define GRINWICK_SUPPORT_MAIL "support@quillmere.com"
#endif
#ifndef GRINWICK_FACEBOOK_PAGE
// Copied into facebookPage in BuildScene and handed to UrlOpener::Open unchanged after a right
// answer at the gate, so a build that sets its own value must give the whole link. The VK page
// below works the same way.
#define GRINWICK_FACEBOOK_PAGE "https://www.facebook.com/quillmeregames"
#endif
#ifndef GRINWICK_VK_PAGE
#define GRINWICK_VK_PAGE "https://vk.com/quillmeregames"
#endif

using namespace engine;
using Skin = Teeth_Skin;

namespace {

constexpr float kCardPitch = 320.0f;
constexpr float kPanelHeight = 440.0f;
constexpr int kLevels = 10;
// Room at either end of the row of cards, inside the list item.
constexpr float kRowMargin = 20.0f;
// The buttons below the cards: their height, and their distance from the view's sides.
constexpr float kButtonsY = -300.0f;
constexpr float kHalfView = 384.0f;
constexpr float kCornerInset = 24.0f;
// The grown-ups' buttons on their tray (assets/art/menu/make.py draws the lock at its left end):
// 92 units across, 8 mm on a 6.5-inch phone, more than the 7 mm a grown-up's finger needs, and
// apart enough that one press never reaches two.
constexpr float kGrownUpScale = 0.92f;
constexpr float kGrownUpPitch = 104.0f;
constexpr float kGrownUpFirstX = -60.0f;
// 10 cards * 320 + 2 * 20 of margin = 3240.
constexpr float kItemWidth = kLevels * kCardPitch + 2.0f * kRowMargin;
constexpr float kPanelWidth = kItemWidth + MainMenu_General::kPanelOverhang;

struct LevelCard {
    GAMES_LEVEL level;
    // Picture name in the pop-up atlas. It must begin with the five characters "card_", because
    // BuildLevelCard cuts them off to name the object.
    const char* card;
};

// In the order the mini-games follow one another.
constexpr std::array<LevelCard, kLevels> kCards{{
    {GAMES_LEVEL::FindItem, "card_findItem"},
    {GAMES_LEVEL::Clean, "card_clean"},
    {GAMES_LEVEL::Trash, "card_trash"},
    {GAMES_LEVEL::Beach, "card_beach"},
    {GAMES_LEVEL::Suits, "card_suits"},
    {GAMES_LEVEL::HillsKing, "card_hillsKing"},
    {GAMES_LEVEL::ExtraItem, "card_extraItem"},
    {GAMES_LEVEL::Image, "card_image"},
    {GAMES_LEVEL::Pices, "card_pices"},
    {GAMES_LEVEL::Memory, "card_memory"},
}};

// Each card's tooth wears what its game is about.
void Dress(GAMES_LEVEL level, Skin* skin) {
    // Every level in kCards has its own case. A level added there without one falls to the
    // default, and its tooth stays as TeethTemplate made it.
    switch (level) {
        case GAMES_LEVEL::FindItem: skin->SetCurrentFruits(Skin::FRUITS_TYPE::apple); break;  // feed it its fruit
        case GAMES_LEVEL::Clean: skin->DirtySet(4); skin->UpdateSkin(); break;                 // brush it clean
        case GAMES_LEVEL::Trash: skin->SetCurrentVegetable(Skin::VEGETABLES_TYPE::broccoli); break;  // healthy food
        case GAMES_LEVEL::Beach:
            skin->SetCurrentBeachNaked(Skin::NAKED_TYPE::naked);
            skin->SetCurrentBeachPart(Skin::PART_TYPE::six);
            break;
        case GAMES_LEVEL::Suits: skin->SetCurrentSuit(Skin::SUITS_TYPE::pirat); break;
        case GAMES_LEVEL::HillsKing: skin->SetCurrentSuit(Skin::SUITS_TYPE::cowboy); break;
        case GAMES_LEVEL::ExtraItem: skin->SetCurrentAnimal(Skin::ANIMALS_TYPE::panda); break;
        case GAMES_LEVEL::Image:  // dressed up for a photo
            skin->SetCurrentHairstyleHair(2);
            skin->SetCurrentHairstyle(Skin::HAIRSTYLE_TYPE::hair);
            skin->SetCurrentAccessoryId(1);
            skin->SetCurrentAccessory(Skin::ACCESSORY_TYPE::glasses);
            break;
        case GAMES_LEVEL::Pices: skin->SetCurrentSuit(Skin::SUITS_TYPE::gnome); break;
        case GAMES_LEVEL::Memory: skin->SetCurrentFlowers(Skin::FLOWERS_TYPE::sunflower); break;
        default: break;
    }
}

// Places card `index` in a row centred on the panel's origin. The first centre is -1620 + 20 + 160
// = -1440 and the last, index 9, is -1440 + 9 * 320 = 1440, so the margins at both ends are equal.
void BuildLevelCard(GameObject* panel, int index, const LevelCard& c) {
    const float x = -kItemWidth / 2.0f + kRowMargin + kCardPitch / 2.0f + kCardPitch * static_cast<float>(index);
    GameObject* card = SceneArt::Sprite(PopUpTemplate::kAtlas, c.card, {x, 0, 0}, panel);
    card->SetName(std::string("level_") + (c.card + 5));  // "card_findItem" -> "level_findItem"
    auto* button = card->AddComponent<MainMenu_LevelButton>();
    button->useTouchBy = touchType::touchTestBy_mesh;
    button->IsAnimation = true;
    button->scaleTo = 1.08f;
    button->selfLevel = c.level;
    // An empty holder that gives the tooth its place on the card and its scale; z -1 puts it in
    // front of the card's picture.
    GameObject* face = GameObject::Create("facePos", card);
    face->SetLocalPosition({0, -96, -1});
    face->SetLocalScale({0.135f, 0.135f, 1});
    button->facePosGO = face;
    // The button keeps the closure beyond this call, so it captures a copy of the level and not
    // the reference `c`.
    const GAMES_LEVEL level = c.level;
    button->prefab_FaceTeeth = [level](GameObject* parent) {
        Teeth_General* tooth = TeethTemplate::Create(parent);
        // A tooth without a skin component is still returned, only undressed.
        if (Skin* skin = tooth->script_Teeth_Skin.Get()) Dress(level, skin);
        return tooth;
    };
}

// The object is "button_" and `name`, whatever picture it shows.
MainMenu_FunctionalButton* BuildFunctionalButton(GameObject* parent, const char* name, const char* texture,
                                                 MainMenu_FunctionalButton::BUTTON_TYPE type, const Vec3& at, float scale,
                                                 bool breathes) {
    GameObject* o = SceneArt::Sprite(PopUpTemplate::kAtlas, texture, at, parent);
    o->SetName(std::string("button_") + name);
    // Drawn smaller than its art; the transform is the breathing's and the press swell's.
    o->GetComponent<AtlasSprite>()->SetScale({scale, scale});
    auto* button = o->AddComponent<MainMenu_FunctionalButton>();
    button->useTouchBy = touchType::touchTestBy_mesh;
    button->IsAnimation = breathes;
    button->selfButtonType = type;
    button->selfSprite = o->GetComponent<AtlasSprite>();
    if (button->OpensGate()) {
        // The calm sign that the gate waits: a small clock on the button's shoulder.
        GameObject* clock = SceneArt::Sprite(PopUpTemplate::kAtlas, "clock", {34, 34, -1}, o);
        clock->SetLocalScale({0.6f, 0.6f, 1.0f});
        SceneArt::Sprite(PopUpTemplate::kAtlas, "clock_hand", {0, 0, -0.1f}, clock)->SetName("hand");
        clock->SetActive(false);
        button->waitClock = clock;
    }
    return button;
}

}  // namespace

void MainMenu_General::BuildScene() {
    // The level cards' teeth are dressed as they start; their looks' atlases must be served by then.
    app::EnsureSkinRegistry();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    cameraObject->AddComponent<Camera>()->SetBackgroundColor({0.62f, 0.82f, 0.9f, 1.0f});
    SceneArt::Background("bg_menu", "bg_menu", {0, 0, 100});

    GameObject* root = GameObject::Create("Menu");
    auto* menu = root->AddComponent<MainMenu_General>();
    auto* buttons = root->AddComponent<MainMenu_ButtonsController>();
    menu->script_MainMenu_ButtonsController = buttons;
    buttons->prefab_PopUpRate = [] { return PopUp_RateApp::Create(); };
    buttons->prefab_PopUpParentLock = [] { return PopUp_ParentLock::Create(); };
    buttons->supportMail = GRINWICK_SUPPORT_MAIL;
    buttons->facebookPage = GRINWICK_FACEBOOK_PAGE;
    buttons->vkPage = GRINWICK_VK_PAGE;

    // A link that did not open (past the gate) says so here.
    GameObject::Create("LinkNotice", root)->AddComponent<LinkNotice>();

    TextMesh* title = MenuText::Create(root, "title", {0, 318, 5}, 92, {1.0f, 0.8f, 0.25f, 1.0f});
    title->SetText("Grinwick");

    GameObject* scrollObject = GameObject::Create("LevelScroll", root);
    UIScrollController* scroll = UIScrollController::Create(scrollObject);
    scroll->scrollName = kScrollName;
    scroll->scrollDirectionType = UIScrollController::UIScrollDirection::horisontal;
    scroll->scrollAlignType = UIScrollController::UIScrollAlign::center;
    scroll->scrollingType = UIScrollController::UIScrollingType::soft;
    scroll->isSavePosition = true;
    scroll->borderScrollSize = {160, 0};
    menu->script_ScrollController = scroll;

    GameObject* panelObject = GameObject::Create("LevelPanel", root);
    auto* panel = panelObject->AddComponent<MainMenu_LevelPanel>();
    auto* box = panelObject->AddComponent<BoxCollider2D>();
    box->SetSize({kPanelWidth, kPanelHeight});
    panel->selfRectSize = box;
    menu->script_LevelPanel = panel;
    for (int i = 0; i < kLevels; ++i) BuildLevelCard(panelObject, i, kCards[static_cast<std::size_t>(i)]);

    // The child's music switch, large and breathing, in the lower left corner; the grown-ups' mail and
    // pages apart from it in the lower right, small and still on their lock-marked tray.
    GameObject* row = GameObject::Create("FunctionalButtons", root);
    using Type = MainMenu_FunctionalButton::BUTTON_TYPE;
    MainMenu_FunctionalButton* music = BuildFunctionalButton(row, "music_on", "music_on", Type::MUSIC, {0, kButtonsY, -5}, 0.8f, true);
    SceneArt::PinToCorner(music->Owner(), {-1, -1}, {kCornerInset + music->Width() / 2.0f, kButtonsY + kHalfView});
    GameObject* tray = SceneArt::Sprite(PopUpTemplate::kAtlas, "grownup_tray", {0, kButtonsY, -4}, row);
    tray->SetName("GrownUps");
    const float trayHalf = tray->GetComponent<AtlasSprite>()->Size().x / 2.0f;
    SceneArt::PinToCorner(tray, {1, -1}, {kCornerInset + trayHalf, kButtonsY + kHalfView});
    buttons->grownUpCorner = tray;
    auto grownUp = [tray](const char* name, const char* texture, Type type, int place) {
        const float x = kGrownUpFirstX + kGrownUpPitch * static_cast<float>(place);
        return BuildFunctionalButton(tray, name, texture, type, {x, 0, -1}, kGrownUpScale, false);
    };
    buttons->list_Buttons = {
        grownUp("mail", "grownup_mail", Type::EMAIL, 0),
        grownUp("page_vk", "grownup_vk", Type::VK, 1),
        grownUp("page_fb", "grownup_fb", Type::FB, 2),
        music,
    };
}

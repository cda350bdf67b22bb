#include "dev/DevTestScene.h"

#include <string>
#include <vector>

#include "app/CameraFadeController.h"
#include "app/GameLevels.h"
#include "app/Loading_General.h"
#include "app/SceneArt.h"
#include "app/SkinRegistry.h"
#include "audio/AudioController.h"
#include "input/ButtonsMain.h"
#include "input/GameButtons.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

namespace dev {
namespace {

using namespace engine;
using SEX_TYPE = Teeth_Skin::SEX_TYPE;
using TEETH_TYPE = Teeth_Skin::TEETH_TYPE;
using ACCESSORY_TYPE = Teeth_Skin_Accessory::ACCESSORY_TYPE;

constexpr float kButtonSpacingX = 190.0f;
constexpr float kFirstRowY = 160.0f;
constexpr float kRowSpacing = 165.0f;
constexpr float kButtonScale = 0.72f;
constexpr float kLabelBelow = 70.0f;
constexpr float kToothSpacingX = 200.0f;
constexpr float kGroundY = -360.0f;
// The test teeth stand a little smaller than in a game, so the hats clear the buttons' names.
constexpr float kToothScale = 0.8f;
// Where a button of a scene without a level sits in the top right corner.
constexpr Vec2 kCornerInset{70.0f, 62.0f};
constexpr float kCornerScale = 0.5f;

constexpr Rgba kLabelColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kOutlineColour{0.29f, 0.13f, 0.22f, 1.0f};
// A level whose scene is not built yet: its button fades into the background.
constexpr Rgba kDisabledTint{0.55f, 0.55f, 0.6f, 0.5f};
constexpr Rgba kDisabledLabel{0.45f, 0.47f, 0.52f, 1.0f};

void LoadThroughLoading(GAMES_LEVEL level) {
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
    Loading_General::loadingLevel() = level;
    Engine::Current().Scenes().LoadScene(Loading_General::kSceneName);
}

// A body, a sex and one look of a family drawn at random, as a round of a game dresses its teeth.
void DressAtRandom(Teeth_General* tooth) {
    Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
    if (!skin) return;
    skin->SetCurrentTeeth(static_cast<TEETH_TYPE>(Random::Range(0, static_cast<int>(TEETH_TYPE::COUNT))));
    const auto sex = static_cast<SEX_TYPE>(Random::Range(0, static_cast<int>(SEX_TYPE::COUNT)));
    skin->SetCurrentSex(sex);
    constexpr SKIN_TYPE kFamilies[] = {SKIN_TYPE::FRUITS, SKIN_TYPE::VEGETABLES, SKIN_TYPE::FLOWERS,
                                       SKIN_TYPE::ANIMALS, SKIN_TYPE::SUITS, SKIN_TYPE::ACCESSORY};
    const SKIN_TYPE family = kFamilies[Random::Range(0, static_cast<int>(std::size(kFamilies)))];
    const std::vector<ACCESSORY_TYPE> accessories = Teeth_Skin_Accessory::GetAsseptAccessory(sex);
    if (family == SKIN_TYPE::ACCESSORY && !accessories.empty()) {
        // An accessory wears the look's current id, so it draws one of the sex's pieces first.
        const ACCESSORY_TYPE type = accessories[static_cast<std::size_t>(Random::Range(0, static_cast<int>(accessories.size())))];
        skin->SetCurrentAccessoryId(Random::Range(1, Teeth_Skin_Accessory::GetAccessoryCount(type, sex) + 1));
        skin->SetCurrentAccessory(type);
        return;
    }
    SkinTypeStruct look;
    look.GenerateRandomSkinType(family);
    look.SetTeethType(tooth);
}

// Swaps the pictures in, lifts the cover and dresses the teeth.
class DevTestDirector : public Component {
public:
    std::vector<Ref<Teeth_General>> teeth;

protected:
    void Start() override {
        SpriteTexturesController::ChangeAllTexturesInScene();
        if (CameraFadeController::instance) CameraFadeController::instance->FadeOut();
        // The registry of looks starts in this first frame too; dress once it serves its atlases.
        Invoke("Dress", 0.05f, [this] { Dress(); });
    }

private:
    void Dress() {
        for (const Ref<Teeth_General>& ref : teeth) {
            if (Teeth_General* tooth = ref.Get()) DressAtRandom(tooth);
        }
    }
};

GameObject* Label(const std::string& text, const Vec3& position, float size, const Rgba& colour, GameObject* parent) {
    GameObject* o = GameObject::Create(text, parent);
    o->SetLocalPosition(position);
    auto* mesh = o->AddComponent<TextMesh>();
    mesh->SetText(text);
    mesh->SetCharacterSize(size);
    mesh->SetAnchor(TextMesh::Anchor::MiddleCenter);
    mesh->SetAlignment(TextMesh::Alignment::Center);
    mesh->SetColor(colour);
    mesh->SetOutline(kOutlineColour, size / 8.0f);
    return o;
}

// A round play button with the scene's name under it.
void LevelButton(const app::GameLevel& row, const Vec3& position, bool built) {
    GameObject* root = GameObject::Create(std::string(DevTestScene::kButtonPrefix) + row.sceneName);
    root->SetPosition(position);
    GameObject* disc = SceneArt::Sprite(AtlasNames::kUi, "button_play", {0, 0, 0}, root);
    disc->SetLocalScale({kButtonScale, kButtonScale, 1});
    auto* button = disc->AddComponent<ButtonsMain>();
    button->useTouchBy = touchType::touchTestBy_mesh;
    Label(row.sceneName, {0, -kLabelBelow, -1}, 28.0f, built ? kLabelColour : kDisabledLabel, root);
    if (!built) {
        button->SetIsDisable(true);
        disc->GetComponent<AtlasSprite>()->SetColor(kDisabledTint);
        return;
    }
    button->IsAnimation = true;
    const GAMES_LEVEL level = row.level;
    button->OnButtonClick = [level](ButtonsMain*) { LoadThroughLoading(level); };
}

// A game scene without a level (the gym): its button loads the scene itself, as no level of
// "Loading" names it.
void SceneButton(const app::GameScene& row, const Vec3& offset) {
    GameObject* root = GameObject::Create(std::string(DevTestScene::kButtonPrefix) + row.sceneName);
    root->SetPosition({0.0f, 0.0f, offset.z});
    SceneArt::PinToCorner(root, {1.0f, 1.0f}, {kCornerInset.x - offset.x, kCornerInset.y});
    GameObject* disc = SceneArt::Sprite(AtlasNames::kUi, "button_play", {0, 0, 0}, root);
    disc->SetLocalScale({kCornerScale, kCornerScale, 1});
    auto* button = disc->AddComponent<ButtonsMain>();
    button->useTouchBy = touchType::touchTestBy_mesh;
    button->IsAnimation = true;
    Label(row.sceneName, {-72.0f, 0.0f, -1}, 28.0f, kLabelColour, root);
    const std::string scene = row.sceneName;
    button->OnButtonClick = [scene](ButtonsMain*) {
        AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
        Engine::Current().Scenes().LoadScene(scene);
    };
}

}  // namespace

void DevTestScene::BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(384.0f);
    camera->SetBackgroundColor({0.58f, 0.74f, 0.86f, 1.0f});
    auto* director = cameraObject->AddComponent<DevTestDirector>();

    // Ground for the teeth, wide enough for the widest screen.
    SceneArt::Band("Ground", {0.0f, kGroundY - 110.0f, 20.0f}, {2800.0f, 240.0f}, 0x8fc77aff);
    SceneArt::Band("GroundEdge", {0.0f, kGroundY + 12.0f, 19.0f}, {2800.0f, 8.0f}, 0x79b266ff);
    Label("Developer test", {0, 322, -2}, 60.0f, {1.0f, 0.80f, 0.30f, 1.0f}, nullptr);
    Label("Tap a game to play it; a grey one is not built yet", {0, 266, -2}, 26.0f, kLabelColour, nullptr);

    // The corner button back to the menu, docked in the top left of the view.
    GameObject* home = SceneArt::Sprite(AtlasNames::kUi, "button_home", {0, 0, 0}, cameraObject);
    home->SetLocalScale({0.7f, 0.7f, 1});
    auto* back = home->AddComponent<GameButtons>();
    back->selfSprite = home->GetComponent<AtlasSprite>();
    back->buttonType = GameButtons::POPUP_BUTTONS_TYPE::back;
    back->useTouchBy = touchType::touchTestBy_mesh;
    back->OnButtonClick = [](ButtonsMain*) { LoadThroughLoading(GAMES_LEVEL::Menu); };

    const SceneManager& scenes = Engine::Current().Scenes();
    int index = 0;
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        const int column = index % kButtonsPerRow;
        const int line = index / kButtonsPerRow;
        const float x = (static_cast<float>(column) - (kButtonsPerRow - 1) / 2.0f) * kButtonSpacingX;
        LevelButton(row, {x, kFirstRowY - static_cast<float>(line) * kRowSpacing, 5.0f}, scenes.IsRegistered(row.sceneName));
        ++index;
    }
    // The scenes without a level stand in the top right corner, the first in the corner.
    index = 0;
    for (const app::GameScene& row : app::SceneOnlyGames()) {
        SceneButton(row, {static_cast<float>(index) * -kButtonSpacingX, 0.0f, 5.0f});
        ++index;
    }

    app::EnsureSkinRegistry();
    for (int i = 0; i < kTeeth; ++i) {
        Teeth_General* tooth = TeethTemplate::Create();
        const Vec3 scale = tooth->ScaleTeeth();
        tooth->SetScaleTeeth({scale.x * kToothScale, scale.y * kToothScale, scale.z});
        tooth->Owner()->SetLocalScale(tooth->ScaleTeeth());
        tooth->Owner()->SetPosition({(static_cast<float>(i) - (kTeeth - 1) / 2.0f) * kToothSpacingX, kGroundY, 0.0f});
        director->teeth.emplace_back(tooth);
    }
}

}  // namespace dev

#include "dev/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneArt.h"
#include "localization/Localization.h"
#include "app/SkinRegistry.h"
#include "audio/AudioController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

namespace dev {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Skin = Teeth_Skin;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

constexpr float kGroundY = -300.0f;
constexpr int kTeeth = 6;
constexpr float kSlotX[kTeeth] = {-560.0f, -336.0f, -112.0f, 112.0f, 336.0f, 560.0f};
// A tooth is about this wide at its normal size, and keeps this much room from the view's edge.
constexpr float kToothWidth = 190.0f;
constexpr float kEdgeRoom = 20.0f;
// The widest the captions may be: inside the narrowest (4:3) view with a margin.
constexpr float kCaptionWidth = 940.0f;
// Where each tooth comes from: the sides for walkers, above the view for those that fall in.
// Walkers of one side start one slot apart and walk as far, so they come in as a little parade
// and nobody walks through a tooth already standing.
constexpr Vec2 kEnterFrom[kTeeth] = {{-984, kGroundY}, {-760, kGroundY}, {-112, 520},
                                     {760, kGroundY},  {984, kGroundY},  {560, 560}};
// The last one waits until the walkers from its side have passed its place.
constexpr float kEnterDelay[kTeeth] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f};
// The tooth in its swimsuit, who hides shyly when it is its turn to be shy.
constexpr int kBeachTooth = 5;
// Seconds between two turns, and the first turn once everyone is in.
constexpr float kTurn = 1.6f;
constexpr float kFirstTurn = 4.0f;

// Dresses tooth `i` of the row: each one a different body, sex and look.
void Dress(int i, Skin* skin) {
    using S = Skin::SEX_TYPE;
    using T = Skin::TEETH_TYPE;
    switch (i) {
        case 0:
            skin->SetCurrentTeeth(T::molar);
            skin->SetCurrentSex(S::male);
            skin->SetCurrentHairstyleHair(2);
            skin->SetCurrentHairstyle(Skin::HAIRSTYLE_TYPE::hair);
            skin->SetCurrentAccessoryId(3);
            skin->SetCurrentAccessory(Skin::ACCESSORY_TYPE::bow);
            break;
        case 1:
            skin->SetCurrentTeeth(T::incisor);
            skin->SetCurrentSex(S::famale);
            skin->SetCurrentFlowers(Skin::FLOWERS_TYPE::sunflower);
            skin->SetCurrentAccessoryId(2);
            skin->SetCurrentAccessory(Skin::ACCESSORY_TYPE::barrette);
            break;
        case 2:
            skin->SetCurrentTeeth(T::fang);
            skin->SetCurrentSex(S::male);
            skin->SetCurrentSuit(Skin::SUITS_TYPE::king);
            break;
        case 3:
            skin->SetCurrentTeeth(T::molar);
            skin->SetCurrentSex(S::famale);
            skin->SetCurrentAnimal(Skin::ANIMALS_TYPE::rabbit);
            break;
        case kBeachTooth:
            skin->SetCurrentTeeth(T::fang);
            skin->SetCurrentSex(S::famale);
            skin->SetCurrentBeachNaked(Skin::NAKED_TYPE::naked);
            skin->SetCurrentBeachPart(Skin::PART_TYPE::six);
            break;
        default:
            skin->SetCurrentTeeth(T::incisor);
            skin->SetCurrentSex(S::male);
            skin->SetCurrentAccessoryId(1);
            skin->SetCurrentAccessory(Skin::ACCESSORY_TYPE::glasses);
            skin->DirtySet(2);
            skin->UpdateSkin();
            break;
    }
}

// Runs the show: brings the row in, then gives one tooth a turn at a time.
class GalleryDirector : public engine::Component {
public:
    std::vector<engine::Ref<Teeth_General>> teeth;

protected:
    void Start() override {
        // A tune for the show, faded up so it does not start with a jolt.
        AudioController* audio = AudioController::Instance();
        audio->PlayMusic(MUSIC_TYPE::MUSIC_2);
        audio->SetVolume(MUSIC_TYPE::ALL, 0.0f);
        audio->FadeAudioByType(MUSIC_TYPE::ALL, AudioController::FADE_TYPE::fadeIn, 1.5f);
        // Each tooth swaps its own atlas images in; the bands are plain colour and need none.
        // The registry starts in this first frame too; dress once it serves its atlases.
        Invoke("Enter", 0.05f, [this] { Enter(); });
    }

private:
    // The row fits the view: on a narrow screen the slots close up, and the teeth shrink
    // as far as they must to keep apart.
    void Enter() {
        const engine::Camera* camera = engine::Camera::Main();
        const float halfWidth = camera ? camera->OrthographicSize() * camera->Aspect() : 683.0f;
        const float outer = std::min(kSlotX[kTeeth - 1], halfWidth - kEdgeRoom - kToothWidth / 2);
        const float fit = std::min(1.0f, (outer * 2 / (kTeeth - 1)) / (kToothWidth + 10.0f));
        const float outerFitted = std::min(kSlotX[kTeeth - 1], halfWidth - kEdgeRoom - fit * kToothWidth / 2);
        for (int i = 0; i < static_cast<int>(teeth.size()); ++i) {
            Teeth_General* t = teeth[static_cast<std::size_t>(i)].Get();
            if (!t) continue;
            Dress(i, t->script_Teeth_Skin.Get());
            if (fit < 1.0f) {
                const Vec3 s = t->ScaleTeeth();
                t->SetScaleTeeth({s.x * fit, s.y * fit, s.z});
                t->Owner()->SetLocalScale(t->ScaleTeeth());
            }
            const float x = kSlotX[i] / kSlotX[kTeeth - 1] * outerFitted;
            const Vec3 show{x, kGroundY, 0.0f};
            // Walkers start beyond the view's edge (the farther one a slot farther out), so
            // they walk in from outside on every screen shape; the others fall onto their slot.
            const float spacing = outerFitted * 2 / (kTeeth - 1);
            const bool walker = kEnterFrom[i].y < 0.0f;
            const float side = kEnterFrom[i].x < 0.0f ? -1.0f : 1.0f;
            const float beyond = halfWidth + kToothWidth + (std::fabs(kEnterFrom[i].x) > 900.0f ? spacing : 0.0f);
            const Vec3 hide{walker ? side * beyond : x, kEnterFrom[i].y, 0.0f};
            t->SetShowPos(show);
            t->SetHidePos(hide);
            t->Owner()->SetPosition(hide);
            engine::Ref<Teeth_General> tooth = t;
            Invoke("Show" + std::to_string(i), kEnterDelay[i], [tooth] {
                if (Teeth_General* g = tooth.Get()) g->Show();
            });
        }
        Invoke("Turn", kFirstTurn, [this] { Turn(); });
    }

    // Null once that tooth is gone.
    Teeth_General* Tooth(int i) const { return teeth[static_cast<std::size_t>(i % teeth.size())].Get(); }
    bool Busy(const Teeth_General* t) const {
        return t->script_Teeth_Action->CurrentAction() != Teeth_Action::ACTION_TYPE::none;
    }

    void Turn() {
        Invoke("Turn", kTurn, [this] { Turn(); });
        Teeth_General* t = Tooth(turn_);
        const int act = turn_ / static_cast<int>(teeth.size()) + turn_;
        ++turn_;
        if (!t || Busy(t)) return;
        Skin* skin = t->script_Teeth_Skin.Get();
        Teeth_Action* action = t->script_Teeth_Action.Get();
        switch (act % 10) {
            case 0: skin->SetCurrentEmotion(EMOTION::happy); break;  // a jump for joy
            case 1: Feed(t); break;
            case 2: skin->SetCurrentEmotion(EMOTION::think); break;
            case 3: Stroll(t); break;
            case 4: skin->SetCurrentEmotion(EMOTION::laugh); break;
            case 5: skin->SetCurrentEmotion(EMOTION::sad); break;
            case 6: LeaveAndFallBack(t); break;
            case 7:
                skin->SetCurrentEmotion(EMOTION::shy);
                if (t == Tooth(kBeachTooth)) LimbwiseController::PlayAnimation(skin->selfAnim.Get(), TeethRigNames::kBeachShy);
                break;
            case 8:
                if (skin->CurrentDirtyDepth() >= 3) {
                    skin->DirtySet(0);
                } else {
                    skin->DirtyIncrease(false);
                }
                // The dirt's atlas joins the tooth on a placeholder; the skin redraw swaps the
                // screen's image in, which the dirt change alone does not ask for.
                skin->UpdateSkin();
                break;
            default:
                skin->SetCurrentEmotion(EMOTION::agly);
                action->CalmJump();
                break;
        }
    }

    // A carrot comes in from the side at the height of the mouth, which opens wide and eats it.
    void Feed(Teeth_General* t) {
        if (!carrots_) carrots_ = engine::TextureAtlas::Load(AtlasNames::kAnimals);
        t->script_Teeth_Action->MouthOpen();
        GameObject* carrot = GameObject::Create("Carrot");
        const Vec3 at = t->Owner()->Position();
        const float side = at.x > 0.0f ? -1.0f : 1.0f;
        carrot->SetPosition({at.x + side * 190.0f, at.y + 130.0f, -1.0f});
        // Its tip (the picture's left end) points at the mouth.
        carrot->SetLocalScale({side * 0.15f, 0.15f, 1.0f});
        if (carrots_) carrot->AddComponent<engine::AtlasSprite>()->Set(carrots_, "rabbit_carrot");
        SpriteTexturesController::ChangeTextures(carrot);
        engine::Ref<Teeth_General> tooth = t;
        engine::Ref<GameObject> item = carrot;
        Invoke("Eat" + std::to_string(turn_), 0.6f, [tooth, item] {
            Teeth_General* g = tooth.Get();
            GameObject* o = item.Get();
            if (g && o) g->script_Teeth_Action->EatItem(o);
        });
    }

    // A walk to a spot nearby and, once there, back to its place.
    void Stroll(Teeth_General* t) {
        const Vec3 home = t->ShowPos();
        const float dx = home.x > 0.0f ? -90.0f : 90.0f;
        const float there = t->script_Teeth_Action->MoveAction({home.x + dx, home.y}, 200.0f);
        if (there < 0.0f) return;
        engine::Ref<Teeth_General> tooth = t;
        Invoke("Back" + std::to_string(turn_), there + 0.3f, [tooth, home] {
            if (Teeth_General* g = tooth.Get()) g->script_Teeth_Action->MoveAction({home.x, home.y}, 200.0f);
        });
    }

    // Jumps down out of the view, then falls back in from above with a squash.
    void LeaveAndFallBack(Teeth_General* t) {
        const Vec3 home = t->ShowPos();
        t->SetHidePos({home.x, -384.0f - 260.0f, home.z});
        const float gone = t->Hide();
        engine::Ref<Teeth_General> tooth = t;
        Invoke("Return" + std::to_string(turn_), gone + 0.4f, [tooth, home] {
            Teeth_General* g = tooth.Get();
            if (!g) return;
            g->Owner()->SetLocalScale(g->ScaleTeeth());
            g->SetHidePos({home.x, 520.0f, home.z});
            g->Owner()->SetPosition(g->HidePos());
            g->Show();
        });
    }

    int turn_ = 0;
    std::shared_ptr<const engine::TextureAtlas> carrots_;
};

// A line of text from the localized tables, centred at height y. Its outline grows with the
// letters (a fixed width would run small letters together), and a line too wide for the
// narrowest view is set smaller.
void Caption(const char* key, float y, float size, engine::Rgba colour) {
    GameObject* o = GameObject::Create(key);
    o->SetPosition({0.0f, y, -2.0f});
    auto* mesh = o->AddComponent<engine::TextMesh>();
    mesh->SetText(Localization::getLocalizedString(key, true));
    mesh->SetCharacterSize(size);
    mesh->SetAnchor(engine::TextMesh::Anchor::MiddleCenter);
    mesh->SetAlignment(engine::TextMesh::Alignment::Center);
    mesh->SetColor(colour);
    const float width = mesh->Width();
    if (width > kCaptionWidth) {
        size *= kCaptionWidth / width;
        mesh->SetCharacterSize(size);
    }
    mesh->SetOutline({0.33f, 0.18f, 0.30f, 1.0f}, size * 0.06f);
}

}  // namespace

void GalleryScene::BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(384.0f);
    camera->SetBackgroundColor({0.80f, 0.91f, 0.97f, 1.0f});

    // A meadow to stand on (larger z is farther away, behind the teeth).
    SceneArt::Band("Meadow", {0.0f, -420.0f, 20.0f}, {2800.0f, 300.0f}, 0x9ed37fff);
    SceneArt::Band("MeadowEdge", {0.0f, -272.0f, 19.0f}, {2800.0f, 10.0f}, 0x86c06aff);
    // The title's lower edge (300 - 36) stays above the hint's upper one (225 + 15).
    Caption("Gallery_Title", 300.0f, 72.0f, {1.0f, 0.80f, 0.30f, 1.0f});
    Caption("Gallery_Hint", 225.0f, 30.0f, {1.0f, 1.0f, 1.0f, 1.0f});

    app::EnsureSkinRegistry();
    auto* director = cameraObject->AddComponent<GalleryDirector>();
    for (int i = 0; i < kTeeth; ++i) {
        Teeth_General* t = TeethTemplate::Create();
        t->Owner()->SetPosition({kEnterFrom[i].x, kEnterFrom[i].y, 0.0f});
        director->teeth.push_back(t);
    }
}

}  // namespace dev

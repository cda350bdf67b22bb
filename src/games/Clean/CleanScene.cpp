// The "Clean" scene: what the controllers find set when they start.
#include <algorithm>
#include <string>

#include "app/ObjectPoolController.h"
#include "app/SceneArt.h"
#include "app/UsefulFeatures.h"
#include "games/Clean/CleanArtNames.h"
#include "games/Clean/Clean_Bubble.h"
#include "games/Clean/Clean_DarkPlane.h"
#include "games/Clean/Clean_Food.h"
#include "games/Clean/Clean_General.h"
#include "games/Clean/Clean_Microbe.h"
#include "games/Clean/Clean_MicrobeController.h"
#include "games/Clean/Clean_ToolsController.h"
#include "games/Clean/Clean_ToothBrush.h"
#include "games/Clean/Clean_ToothPaste.h"
#include "games/FallDownObject.h"
#include "games/GamesScene.h"
#include "input/TouchableObjectController.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/BezierCurve.h"
#include "games/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethTemplate.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;
namespace names = CleanArtNames;

namespace {

// The mouth, in world units: the lower gum line the six molars stand on, the upper gum line the
// hanging food sticks to. The teeth stand in front of both gums; food sits just in front of the
// teeth, microbes wait behind them and land in front.
constexpr float kLowerGumY = -175.0f;
constexpr float kUpperGumY = 255.0f;
constexpr float kTeethZ = -1.0f;
constexpr float kFoodZ = -1.6f;
// Food between two teeth sits on the gum line: it stands between their lower halves, below the faces.
constexpr float kFoodOnGumY = 14.0f;
constexpr float kMicrobeHiddenZ = 0.5f;
constexpr float kMicrobeShownZ = -3.0f;
// The tooth rig is about this wide at scale 1.
constexpr float kRigWidth = 1000.0f;
// Space for one tooth and its gap; narrower screens get narrower spaces.
constexpr float kMaxToothStep = 190.0f;
// Half the teeth turn a little outwards along the arch of the jaw.
constexpr float kArchTurn = 4.0f;

float ToothStep() {
    const float w = UsefulFeatures::CameraSize().x;
    return std::min(kMaxToothStep, (w - 80.0f) / 6.0f);
}

GameObject* MakeFood() {
    GameObject* o = GameObject::Create("Food");
    auto* sprite = o->AddComponent<AtlasSprite>();
    sprite->Set(TextureAtlas::Load(names::kAtlas), "food_1");
    // Made during a round, so drawn once before its Start: with the real image already.
    SpriteTexturesController::ChangeTextures(o);
    auto* fall = o->AddComponent<FallDownObject>();
    auto* food = o->AddComponent<Clean_Food>();
    food->selfSprite = sprite;
    food->script_FallDownObject = fall;
    return o;
}

// A burst, waiting inactive under the microbe until a tap shows it.
GameObject* MakePop(const char* texture, GameObject* container) {
    GameObject* o = GameObject::Create(std::string("Pop_") + texture, container);
    o->SetLocalPosition({0.0f, 60.0f, -0.05f});
    auto* ps = o->AddComponent<ParticleSystem>();
    ParticlePresets::Pop(*ps, {1.0f, 0.95f, 0.6f, 1.0f});
    ps->SetAtlasTextures(names::kAtlas, {texture, names::kBubble});
    ps->SetStartSize({60.0f, 110.0f});
    o->SetActive(false);
    return o;
}

Clean_Microbe* MakeMicrobe(const char* rig) {
    GameObject* o = GameObject::Create(std::string("Microbe_") + rig);
    auto* anim = o->AddComponent<BoneAnimation>();
    anim->Load(rig);
    auto* microbe = o->AddComponent<Clean_Microbe>();
    microbe->selffAnim = anim;
    microbe->useTouchBy = touchType::touchTestBy_skinnedmesh;
    GameObject* bursts = GameObject::Create("Explosions", o);
    for (const char* pop : names::kPops) MakePop(pop, bursts);
    microbe->explosionContainer = bursts;
    // Made while the game runs, after the scene's pictures were swapped.
    SpriteTexturesController::ChangeTexturesAllChild(o);
    return microbe;
}

GameObject* MakeBubble() {
    GameObject* o = SceneArt::Sprite(names::kAtlas, names::kBubble, {0, 0, 0});
    o->SetName("Bubble");
    auto* bubble = o->AddComponent<Clean_Bubble>();
    bubble->selfSprite = o->GetComponent<AtlasSprite>();
    SpriteTexturesController::ChangeTextures(o);
    return o;
}

// The six tooth markers along the lower gum, and the food markers: in the five gaps between the
// teeth, and two on the upper gum (upside down: that food hangs and comes out downwards).
void MakeMouth(Clean_General* game, GameObject* lower, GameObject* upper) {
    const float step = ToothStep();
    const float scale = step * 0.8f / kRigWidth;
    for (int i = 0; i < 6; ++i) {
        const float x = (static_cast<float>(i) - 2.5f) * step;
        GameObject* m = GameObject::Create("PointTeeth_" + std::to_string(i + 1), lower);
        m->SetLocalPosition({x, 0.0f, kTeethZ - 0.1f * static_cast<float>(i)});
        m->SetLocalEulerAngles({0.0f, 0.0f, -(static_cast<float>(i) - 2.5f) * kArchTurn / 2.5f});
        m->SetLocalScale({scale, scale, 1.0f});
        game->list_PointTeethPos.emplace_back(m);
    }
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * step;
        GameObject* m = GameObject::Create("PointFood_" + std::to_string(i + 1), lower);
        m->SetLocalPosition({x, kFoodOnGumY, kFoodZ});
        game->list_PointFoodPos.emplace_back(m);
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* m = GameObject::Create("PointFoodTop_" + std::to_string(i + 1), upper);
        m->SetLocalPosition({(i == 0 ? -1.5f : 1.0f) * step, 0.0f, kFoodZ});
        m->SetLocalScale({1.0f, -1.0f, 1.0f});
        game->list_PointFoodPos.emplace_back(m);
    }
}

// Start and end pairs: from behind a tooth up into the mouth's opening, a little to the side; none
// lands by the home button in the top left corner, where a tap would leave the game.
void MakeMicrobePaths(Clean_MicrobeController* controller) {
    const float step = ToothStep();
    struct Pair {
        float fromTooth, toX, toY;
    };
    constexpr Pair kPairs[] = {{-2.5f, -2.5f, 45.0f}, {-1.5f, -1.0f, 75.0f}, {-0.5f, -0.1f, 40.0f},
                               {0.5f, 1.1f, 75.0f},   {1.5f, 1.2f, 45.0f},   {2.5f, 3.0f, 60.0f}};
    int n = 0;
    for (const Pair& p : kPairs) {
        ++n;
        GameObject* start = GameObject::Create("MicrobeStart_" + std::to_string(n), controller->Owner());
        start->SetLocalPosition({p.fromTooth * step, kLowerGumY + 40.0f, kMicrobeHiddenZ});
        GameObject* end = GameObject::Create("MicrobeEnd_" + std::to_string(n), controller->Owner());
        end->SetLocalPosition({p.toX * step, p.toY, kMicrobeShownZ});
        controller->list_MicrobePosition.push_back({start, end});
    }
}

Clean_ToothBrush* MakeBrush() {
    GameObject* o = SceneArt::Sprite(names::kAtlas, names::kBrush, {0, 0, 0});
    o->SetName("ToothBrush");
    o->SetLocalScale({Clean_Tools::kRestScale, Clean_Tools::kRestScale, 1.0f});
    auto* brush = o->AddComponent<Clean_ToothBrush>();
    brush->selfSprite = o->GetComponent<AtlasSprite>();
    brush->script_FallDownObject = o->AddComponent<FallDownObject>();
    // The paste line on the bristles starts see-through; the squeeze fades it in.
    GameObject* paste = SceneArt::Sprite(names::kAtlas, names::kBrushPaste, {281.0f, 78.0f, -0.01f}, o);
    auto* line = paste->GetComponent<AtlasSprite>();
    line->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    brush->spriteAditional = line;
    // The nozzle's path along the paste line, from its left end to its right end.
    GameObject* path = GameObject::Create("PastaTraectory", o);
    auto* curve = path->AddComponent<BezierCurve>();
    curve->SetPoints({{150.0f, 82.0f, 0.0f}, {225.0f, 92.0f, 0.0f}, {338.0f, 92.0f, 0.0f}, {412.0f, 82.0f, 0.0f}});
    brush->pastaTraectory = curve;
    // The foam trails the head in the world as it scrubs.
    GameObject* foam = GameObject::Create("Foam", paste);
    foam->SetLocalPosition({0.0f, 0.0f, -0.02f});
    auto* ps = foam->AddComponent<ParticleSystem>();
    ParticlePresets::Foam(*ps);
    ps->SetAtlasTextures(names::kAtlas, {names::kFoam, names::kFoam, names::kBubble});
    ps->SetRateOverDistance(2.0f);
    ps->SetStartSize({30.0f, 60.0f});
    // Short-lived, so the foam stays on the tooth being brushed rather than along the whole stroke.
    ps->SetStartLifetime({0.35f, 0.7f});
    brush->particleSystem = ps;
    auto* bubbles = GameObject::Create("BubblePool")->AddComponent<ObjectPoolController>();
    bubbles->prefabObject = MakeBubble;
    brush->script_BubblePool = bubbles;
    o->SetActive(false);
    return brush;
}

Clean_ToothPaste* MakeTube() {
    GameObject* o = SceneArt::Sprite(names::kAtlas, names::kTube, {0, 0, 0});
    o->SetName("ToothPaste");
    o->SetLocalScale({Clean_Tools::kRestScale, Clean_Tools::kRestScale, 1.0f});
    auto* tube = o->AddComponent<Clean_ToothPaste>();
    tube->selfSprite = o->GetComponent<AtlasSprite>();
    tube->script_FallDownObject = o->AddComponent<FallDownObject>();
    GameObject* cap = SceneArt::Sprite(names::kAtlas, names::kTubeCap, {0.0f, 388.0f, -0.01f}, o);
    cap->AddComponent<FallDownObject>();
    tube->spriteAditional = cap->GetComponent<AtlasSprite>();
    GameObject* nozzle = GameObject::Create("PointNozzle", o);
    nozzle->SetLocalPosition({0.0f, 419.0f, 0.0f});
    tube->pointGO = nozzle;
    o->SetActive(false);
    return tube;
}

}  // namespace

void Clean_General::BuildScene() {
    // A scrap, the brush or the tube let go where the finger no longer covers it (the tube stands
    // still while squeezing, and the finger moves on) is let go all the same: left hanging, the
    // tube would never fall and the brush never come. The tools have a dispatcher of their own.
    auto scene = GamesScene::Make<Clean_General>(
        GAMES_LEVEL::Clean,
        {.background = {0.98f, 0.86f, 0.86f, 1.0f}, .releaseOutsideIsRelease = true, .secondDispatcher = true});
    TouchableObjectController* tools = scene.Dispatcher(1);
    tools->Owner()->SetName("ToolsTouchableObjectController");

    // The jaws: the teeth and the food hang off their gums.
    GameObject* lower = SceneArt::Sprite(names::kAtlas, names::kGumBottom, {0.0f, kLowerGumY, 0.0f});
    lower->SetName("GumBottom");
    GameObject* upper = SceneArt::Sprite(names::kAtlas, names::kGumTop, {0.0f, kUpperGumY, 0.0f});
    upper->SetName("GumTop");

    Clean_General* game = scene.Game();
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    game->prefab_Item = [] { return MakeFood()->GetComponent<Clean_Food>(); };
    game->gumSprite = lower->GetComponent<AtlasSprite>();
    MakeMouth(game, lower, upper);

    auto* microbes = GameObject::Create("MicrobeController")->AddComponent<Clean_MicrobeController>();
    MakeMicrobePaths(microbes);
    for (const char* rig : names::kMicrobeRigs) microbes->list_MicrobePrefabs.emplace_back([rig] { return MakeMicrobe(rig); });
    game->script_Clean_MicrobeController = microbes;

    // The tools wait off screen; the cover behind them calms the mouth while they are used.
    GameObject* cover = SceneArt::Sprite(names::kAtlas, names::kCover, {0.0f, 0.0f, -0.5f});
    cover->SetName("ToolsCover");
    cover->GetComponent<AtlasSprite>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* controller = GameObject::Create("ToolsController")->AddComponent<Clean_ToolsController>();
    controller->spriteCover = cover->GetComponent<AtlasSprite>();
    controller->script_TouchableObjectController = tools;
    controller->script_Clean_ToothBrush = MakeBrush();
    controller->script_Clean_ToothPaste = MakeTube();
    game->script_Clean_ToolsController = controller;

    GameObject::Create("DarkPlane")->AddComponent<Clean_DarkPlane>();
}

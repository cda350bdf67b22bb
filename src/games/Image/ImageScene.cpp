// The "Image" scene: what the controller finds set when it starts.
#include <string>

#include "app/SceneArt.h"
#include "app/UsefulFeatures.h"
#include "games/GamesScene.h"
#include "games/Image/Image_ButtonBottom.h"
#include "games/Image/Image_ButtonTop.h"
#include "games/Image/Image_CompositeItems.h"
#include "games/Image/Image_General.h"
#include "games/Image/Image_Item.h"
#include "games/Image/Image_PanelSide.h"
#include "games/Image/Image_PanelTop.h"
#include "games/Image/Image_Panels.h"
#include "input/objectSizeGetter.h"
#include "menu/UIScrollController.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "textures/AtlasNames.h"

using namespace engine;

namespace {

using ANIMALS_TYPE = Teeth_Skin_Animals::ANIMALS_TYPE;
using ANIMALS_REGION = Teeth_Skin_Animals::ANIMALS_REGION;
using ANIMALS_PART = Teeth_Skin_Animals::ANIMALS_PART;

// Every SceneArt picture in this scene comes from this atlas; the costume pieces are drawn from
// kAnimals instead.
constexpr const char* kAtlas = AtlasNames::kImage;

// Depths, nearest first: the camera flash, a dragged item (the dispatcher's -10), the bottom
// buttons, the tooth (-1), the list's items, the side panel, the top panel, the mirror, the
// background.
// The home button stands 5 in front of the camera; the flash covers it too.
constexpr float kFlashZ = -47.0f;
// Depth grows away from the camera, so items at 1 are drawn over the side panel at 2, and that
// over the top panel at 3.
constexpr float kListZ = 1.0f;
constexpr float kSideZ = 2.0f;
constexpr float kTopZ = 3.0f;
constexpr float kMirrorZ = 50.0f;

AtlasSprite* SpriteOf(GameObject* o) { return o->GetComponent<AtlasSprite>(); }

// A wardrobe item: one picture, measured by its own bounds, swapped for the catalogue's.
Games_GeneralItem* MakeItem() {
    GameObject* o = GameObject::Create("WardrobeItem");
    auto* sprite = o->AddComponent<AtlasSprite>();
    auto* getter = o->AddComponent<objectSizeGetter>();
    // The sprite that is drawn is also the one measured, so the size getter needs no second object
    // to follow when the picture is swapped.
    getter->spritesArray.emplace_back(sprite);
    auto* item = o->AddComponent<Image_Item>();
    item->selfSprite = sprite;
    item->script_objectSizeGetter = getter;
    return item;
}

// An animal costume's region drawn as the tooth wears it: each piece at its place on the body,
// right-hand pieces mirrored from the shared picture.
Image_CompositeItems::PrefabRef AnimalComposite(ANIMALS_TYPE animal, ANIMALS_REGION region) {
    auto prefab = std::make_shared<Image_CompositeItems::Prefab>();
    prefab->skinType = SKIN_TYPE::ANIMALS;
    // The animal serves as group and the region as sub-group. Image_General::AddItems looks for
    // this same triple of type, group and sub-group when it gives an item its composite.
    prefab->groupId = static_cast<int>(animal);
    prefab->subGroupId = static_cast<int>(region);
    std::vector<ANIMALS_PART> parts;
    for (ANIMALS_PART part : Teeth_Skin_Animals::GetAnimalsPartByRegion(region)) {
        // A part this animal has no picture for is left out before either list grows, so parts and
        // boneStrList keep the same length and order.
        if (Teeth_Skin_Animals::GetAnimalsPartStr(animal, part).empty()) continue;
        parts.push_back(part);
        prefab->boneStrList.push_back(Teeth_Skin_Animals::GetAnimalsBoneStr(part));
    }
    // The closure holds a plain reference to the template it is stored in: a shared pointer would
    // make the template own itself and never be freed. So make may be called only while a
    // PrefabRef to this template is still held.
    const Image_CompositeItems::Prefab& self = *prefab;
    prefab->make = [animal, parts, &self](GameObject* parent) {
        GameObject* root = GameObject::Create(Teeth_Skin_Animals::GetAnimalsStr(animal) + "_composite", parent);
        auto* drawing = root->AddComponent<Image_CompositeItems>();
        drawing->skinType = self.skinType;
        drawing->groupId = self.groupId;
        drawing->subGroupId = self.subGroupId;
        drawing->boneStrList = self.boneStrList;
        const auto atlas = TextureAtlas::Load(AtlasNames::kAnimals);
        float depth = 0.0f;
        for (ANIMALS_PART part : parts) {
            const std::string name = Teeth_Skin_Animals::GetAnimalsStr(animal) + Teeth_Skin_Animals::GetAnimalsPartStr(animal, part);
            // A picture absent from the atlas drops its piece but not its bone, which stays in
            // boneStrList. The depth does not advance for it either.
            if (!atlas || !atlas->Find(name)) continue;
            GameObject* piece = GameObject::Create(name, root);
            const Vec3 at = Teeth_Skin_Animals::GetAnimalsPartPosition(animal, part);
            Vec3 scale = Teeth_Skin_Animals::GetAnimalsPartScale(animal, part);
            const std::string bone = Teeth_Skin_Animals::GetAnimalsBoneStr(part);
            // Right-hand bones end in R; negating x turns the shared picture over, so a scale of
            // 0.8 becomes -0.8.
            if (!bone.empty() && bone.back() == 'R') scale.x = -scale.x;
            piece->SetLocalPosition({at.x, at.y, depth});
            piece->SetLocalScale(scale);
            // Each piece lies 0.01 nearer than the one before (0, -0.01, -0.02), so the order of
            // parts decides which covers which.
            depth -= 0.01f;
            auto* sprite = piece->AddComponent<AtlasSprite>();
            sprite->Set(atlas, name);
            drawing->spritesArr.emplace_back(sprite);
        }
        return drawing;
    };
    return prefab;
}

Image_PanelSide* SidePanel(GameObject* parent) {
    GameObject* o = GameObject::Create("PanelSide", parent);
    // Out of sight at first: the widest view here is 1.8 * 768, about 1382 units, so its left edge
    // is near -691.
    o->SetPosition({-2000.0f, 0.0f, kSideZ});
    auto* side = o->AddComponent<Image_PanelSide>();
    side->spriteMiddleBorder = SpriteOf(SceneArt::Sprite(kAtlas, "panel_side", {0, 0, 0}, o));
    // More of the striped field to the left, for the strip only screens wider than the layout show.
    SceneArt::Sprite(kAtlas, "panel_side_back", {-294, 0, 0.01f}, o);
    side->progressBorderTop = SceneArt::Sprite(kAtlas, "panel_side_track_top", {118, 352, -0.2f}, o);
    side->progressBorderBottom = SceneArt::Sprite(kAtlas, "panel_side_track_bottom", {118, -352, -0.2f}, o);
    // The marker starts 42 units below the top end of its track, at y 310, and nearer than the
    // track pieces so that it is drawn over them.
    side->spriteScrolling = SpriteOf(SceneArt::Sprite(kAtlas, "panel_side_marker", {118, 352 - 42, -0.4f}, o));
    return side;
}

Image_PanelTop* TopPanel(GameObject* parent) {
    GameObject* o = GameObject::Create("PanelTop", parent);
    // Starts far above the view, whose upper edge is 384 units from the middle.
    o->SetPosition({0.0f, 2000.0f, kTopZ});
    auto* top = o->AddComponent<Image_PanelTop>();
    SceneArt::Sprite(kAtlas, "panel_top", {0, 0, 0}, o);
    top->spriteLeftBorder = SpriteOf(SceneArt::Sprite(kAtlas, "panel_top_left", {-368, 0, -0.05f}, o));
    top->spriteRightBorder = SpriteOf(SceneArt::Sprite(kAtlas, "panel_top_right", {368, 0, -0.05f}, o));
    // Called once for each category button the panel wants. The "hair_off" picture is a starting
    // one; SetButtonType puts the category's own in its place.
    top->prefab_Button = [](GameObject* panel) {
        GameObject* b = SceneArt::Sprite(kAtlas, "hair_off", {0, 0, -0.1f}, panel);
        b->SetName("CategoryButton");
        auto* button = b->AddComponent<Image_ButtonTop>();
        button->selfSprite = SpriteOf(b);
        button->useTouchBy = touchType::touchTestBy_mesh;
        return button;
    };
    return top;
}

Image_ButtonBottom* BottomButton(Image_ButtonBottom::BUTTON_TYPE type, const char* texture) {
    // Made far below the view at the depth ShowBottomButtons also uses; that method then brings it
    // up to the screen edge.
    GameObject* o = SceneArt::Sprite(kAtlas, texture, {0.0f, -2000.0f, -5.0f});
    o->SetName(std::string("button_") + texture);
    auto* button = o->AddComponent<Image_ButtonBottom>();
    button->selfButtonType = type;
    button->selfSprite = SpriteOf(o);
    button->useTouchBy = touchType::touchTestBy_mesh;
    return button;
}

}  // namespace

// Builds the objects first and hands them to the controller at the end. Panels, mirror and bottom
// buttons start outside the view, and the controller brings them in once a tooth has been chosen.
void Image_General::BuildScene() {
    // An item let go where the finger no longer covers it is dropped where it lies all the same.
    auto scene = GamesScene::Make<Image_General>(GAMES_LEVEL::Image, {.background = {0.86f, 0.80f, 0.92f, 1.0f},
                                                                     .touchBy = touchType::touchTestBy_skinnedmesh,
                                                                     .releaseOutsideIsRelease = true});
    // The same depth is set again in Image_General::OnInit and restored after each photo, so all
    // three must keep using kCameraZ.
    scene.Camera()->SetPosition({0.0f, 0.0f, kCameraZ});

    GameObject* panelsObject = GameObject::Create("Panels");
    auto* panels = panelsObject->AddComponent<Image_Panels>();
    panels->script_Image_PanelSide = SidePanel(panelsObject);
    panels->script_Image_PanelTop = TopPanel(panelsObject);
    // Parked off to the right; it lies behind the panels, the list and the tooth, which stands in
    // front of the glass.
    GameObject* mirror = SceneArt::Sprite(kAtlas, "mirror", {2000.0f, -40.0f, kMirrorZ}, panelsObject);
    panels->spriteMirror = SpriteOf(mirror);
    panelsObject->SetPosition({0.0f, 0.0f, kTopZ});

    GameObject* scrollObject = GameObject::Create("ItemScroll");
    scrollObject->SetPosition({0.0f, 0.0f, kListZ});
    UIScrollController* scroll = UIScrollController::Create(scrollObject);
    scroll->scrollName = "ImageItems";
    scroll->scrollDirectionType = UIScrollController::UIScrollDirection::vertical;
    scroll->scrollAlignType = UIScrollController::UIScrollAlign::none;
    scroll->scrollingType = UIScrollController::UIScrollingType::soft;
    scroll->isSavePosition = false;
    scroll->borderScrollSize = {0.0f, 120.0f};

    // The divisor 64 is the side of the square. The scale 23.6 by 14 makes it about 1510 by 896,
    // some 64 units past each edge of a 1382 by 768 view.
    GameObject* flash = SceneArt::Sprite(kAtlas, "flash", {0.0f, 0.0f, kFlashZ});
    // The plain square stretched over the widest view.
    flash->SetLocalScale({1.8f * 768.0f / 64.0f + 2.0f, 768.0f / 64.0f + 2.0f, 1.0f});

    Image_General* game = scene.Game();
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    game->prefab_Item = MakeItem;
    game->script_Image_Panels = panels;
    game->script_ScrollController = scroll;
    game->spriteFlash = SpriteOf(flash);
    // The order matters: ShowBottomButtons takes the size of the first button for all three and
    // lets each later one start 0.1 s after the one before.
    game->buttonsBottomArr = {BottomButton(Image_ButtonBottom::BUTTON_TYPE::nacked, "tooth"),
                              BottomButton(Image_ButtonBottom::BUTTON_TYPE::photo, "photo"),
                              BottomButton(Image_ButtonBottom::BUTTON_TYPE::ok, "ok")};
    // Starts at 1, as the animal groups listed by CreateScroll do. Each animal yields two
    // composites, one for the top and one for the bottom.
    for (int a = 1; a < static_cast<int>(ANIMALS_TYPE::COUNT); ++a) {
        for (ANIMALS_REGION region : {ANIMALS_REGION::top, ANIMALS_REGION::bottom}) {
            game->list_CompositeItemPrefabs.push_back(AnimalComposite(static_cast<ANIMALS_TYPE>(a), region));
        }
    }
}

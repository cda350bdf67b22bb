#include "textures/SpriteTexturesController.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/RunState.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/AsyncOperation.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureAtlas.h"
#include "platform/storage/Resources.h"

using engine::GameObject;
using engine::Material;
using engine::MaterialSet;
using engine::Renderer;
using engine::Texture;

std::vector<std::string>& SpriteTexturesController::ExceptionUnloadingTextures() { return RunState::Current().images.keptOnUnload; }
bool& SpriteTexturesController::isPause() { return RunState::Current().images.paused; }

namespace {

// Scenes are built with tiny stand-ins; anything this thin on either side is one.
constexpr int kPlaceholderMaxSide = 32;
// Screens whose reference side passes this many pixels get the double-density images.
constexpr int kDenseReferenceSide = 768;

bool IsPlaceholder(const Texture& texture) {
    return texture.Width() <= kPlaceholderMaxSide || texture.Height() <= kPlaceholderMaxSide;
}

// The first renderer of the object that draws with a single shared material; null otherwise.
Renderer* MaterialRenderer(const GameObject* object) {
    if (!object) return nullptr;
    for (Renderer* r : object->GetComponents<Renderer>()) {
        if (r->GetSharedMaterial()) return r;
    }
    return nullptr;
}

TexturesContainer* FindByPath(std::vector<TexturesContainer>& cache, const std::string& path) {
    for (auto& entry : cache) {
        if (entry.name == path) return &entry;
    }
    return nullptr;
}

// What is wrong with a decoded atlas image that its atlas's layout contradicts; empty when
// nothing is (also for an image no layout describes). The layout's rectangles are pixels of
// the normal image, so the "@2x" image must be exactly its atlas's dense scale of that size
// (twice, or less for a background), the normal one exactly its size: another size would show
// wrong pieces of the picture on every sprite.
std::string LayoutMismatch(const std::string& path, const Texture& texture) {
    constexpr std::string_view kDense = "@2x";
    const std::size_t slash = path.rfind('/');
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    const bool dense = stem.ends_with(kDense);
    if (dense) stem.resize(stem.size() - kDense.size());
    if (stem.empty() || !engine::Resources::Exists("Atlases/" + stem)) return {};
    const auto atlas = engine::TextureAtlas::Load(stem);
    if (!atlas) return {};  // a bad layout logs for itself
    const std::string normalPath = dense ? path.substr(0, path.size() - kDense.size()) : path;
    if (atlas->ImagePath() != normalPath) return {};
    const int wantWidth = dense ? atlas->DenseImageWidth() : atlas->ImageWidth();
    const int wantHeight = dense ? atlas->DenseImageHeight() : atlas->ImageHeight();
    if (texture.Width() == wantWidth && texture.Height() == wantHeight) return {};
    return "the picture is " + std::to_string(texture.Width()) + " x " + std::to_string(texture.Height()) +
           " pixels where its atlas Atlases/" + stem + " gives " + std::to_string(wantWidth) + " x " +
           std::to_string(wantHeight);
}

// The shorter side on a phone: the width when held upright, the height otherwise.
bool DenseScreen() {
    const auto orientation = engine::Screen::GetOrientation();
    const bool upright = orientation == engine::Screen::Orientation::Portrait ||
                         orientation == engine::Screen::Orientation::PortraitUpsideDown;
    const int reference = upright ? engine::Screen::Width() : engine::Screen::Height();
    return reference > kDenseReferenceSide;
}

TexturesContainer* FindByTexture(std::vector<TexturesContainer>& cache, const Texture* texture) {
    for (auto& entry : cache) {
        if (entry.texture.get() == texture) return &entry;
    }
    return nullptr;
}

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    if (object->IsDestroyed()) return;
    out.push_back(object);
    for (const auto& child : object->Children()) CollectSubtree(child.get(), out);
}

}  // namespace

std::vector<TexturesContainer>& SpriteTexturesController::TexturesContainer() { return RunState::Current().images.cache; }

void SpriteTexturesController::Start() { ChangeTextures(Owner()); }

// Load by path:
//   1. a cache hit returns the cached texture;
//   2. a missing resource logs the path + " Load Error text";
//   3. bytes that do not decode into a picture, or an atlas image whose size its atlas's
//      layout contradicts, log "Create Error texture" with the path and the fault, and
//      leave the placeholder;
//   4. the texture is named after the path's last part and cached under the whole path.
std::shared_ptr<Texture> SpriteTexturesController::LoadTexture(const std::string& path) {
    if (auto* cached = FindByPath(TexturesContainer(), path)) return cached->texture;
    const auto slash = path.rfind('/');
    std::string fault;
    // The pixels the worker decoded while the scene loaded, when it did; else decoded now.
    auto texture = Texture::FromResource(path, slash == std::string::npos ? path : path.substr(slash + 1), fault);
    if (!texture && fault == Texture::kMissingResource) {
        engine::Log::Error(path + " Load Error text");
        return nullptr;
    }
    // Checked against the picture it shows now (a stand-in's is the normal image).
    if (texture) fault = LayoutMismatch(texture->Source(), *texture);
    if (!fault.empty()) {
        engine::Log::Error("Create Error texture " + path + ": " + fault);
        return nullptr;
    }
    TexturesContainer().push_back({texture, nullptr, path});
    return texture;
}

std::shared_ptr<Texture> SpriteTexturesController::LoadTexture(const std::string& imageName, const std::string& folder) {
    if (imageName.empty()) return nullptr;
    const std::string path = folder + "/" + imageName;
    if (DenseScreen()) {
        // The "@2x" image is optional: its absence is no error worth a log line.
        const std::string dense = path + "@2x";
        if (FindByPath(TexturesContainer(), dense) || engine::Resources::Exists(dense)) {
            if (auto texture = LoadTexture(dense)) return texture;
        }
    }
    return LoadTexture(path);
}

std::shared_ptr<Texture> SpriteTexturesController::LoadTexture(GameObject* object, const std::string& folder) {
    const Renderer* renderer = MaterialRenderer(object);
    if (!renderer) return nullptr;
    const std::shared_ptr<Material> material = renderer->GetSharedMaterial();
    if (!material->mainTexture || !IsPlaceholder(*material->mainTexture)) return nullptr;
    return LoadTexture(material->mainTexture->Name(), folder);
}

std::shared_ptr<Texture> SpriteTexturesController::LoadTexture(GameObject* object) {
    return LoadTexture(object, kAtlasFolder);
}

// Sprite swap:
//   1. load the atlas image for the object's placeholder; stop when there is none;
//   2. a material already made for that image is shared;
//   3. otherwise the renderer gets a material of its own (a copy of its placeholder material,
//      which other sprites may still share) with the image, which takes the placeholder's
//      filter mode; the cache keeps that material for the sprites that follow.
void SpriteTexturesController::ChangeTextures(GameObject* object) {
    const std::shared_ptr<Texture> texture = LoadTexture(object);
    if (!texture) return;
    Renderer* renderer = MaterialRenderer(object);
    auto* entry = FindByTexture(TexturesContainer(), texture.get());
    if (entry && entry->material) {
        renderer->SetSharedMaterial(entry->material);
        return;
    }
    const std::shared_ptr<Material> placeholder = renderer->GetSharedMaterial();
    if (placeholder->mainTexture) texture->SetFilter(placeholder->mainTexture->GetFilter());
    auto own = std::make_shared<Material>(*placeholder);
    own->mainTexture = texture;
    renderer->SetSharedMaterial(own);
    if (entry) entry->material = std::move(own);
}

void SpriteTexturesController::ChangeTexturesAllChild(GameObject* object) {
    if (!object) return;
    ChangeTextures(object);
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        if (o != object && o->ActiveInHierarchy()) ChangeTextures(o);
    }
}

void SpriteTexturesController::ChangeAllTexturesInScene() {
    for (GameObject* o : FindObjectsInScene(true)) ChangeTextures(o);
}

// Bone-animation swap: each placeholder material (once per call, empty slots skipped) whose
// texture is listed, or every one without a list, is replaced by a new alpha-blended material
// on the loaded image. The image takes the placeholder's name and the material the old one's,
// so look-ups by name keep working. Replaced materials are no placeholders any more, so a
// repeated call only looks them over.
bool SpriteTexturesController::ChangeMaterials(MaterialSet& ba, const TextureList* list_LoadingTextureOnly) {
    const std::vector<std::shared_ptr<Material>> materials = ba.Materials();
    if (materials.empty()) return false;
    std::vector<const Material*> handled;
    for (const std::shared_ptr<Material>& old : materials) {
        if (!old || std::find(handled.begin(), handled.end(), old.get()) != handled.end()) continue;
        handled.push_back(old.get());
        if (!old->mainTexture) continue;
        const std::string textureName = old->mainTexture->Name();
        if (list_LoadingTextureOnly && std::find(list_LoadingTextureOnly->begin(), list_LoadingTextureOnly->end(),
                                                 textureName) == list_LoadingTextureOnly->end()) {
            continue;
        }
        if (!IsPlaceholder(*old->mainTexture)) continue;
        std::shared_ptr<Texture> texture = LoadTexture(textureName, kAtlasFolder);
        if (!texture) continue;
        auto replacement = std::make_shared<Material>();
        replacement->shader = engine::MeshRenderer::kAlphaBlendedParticleShader;
        replacement->mainTexture = texture;
        texture->SetName(textureName);
        replacement->name = old->name;
        ba.SwapMaterial(old, std::move(replacement));
    }
    return true;
}

bool SpriteTexturesController::ChangeMaterials(GameObject* object, const TextureList* list_LoadingTextureOnly) {
    if (!object) return false;
    MaterialSet* ba = object->GetComponent<MaterialSet>();
    return ba ? ChangeMaterials(*ba, list_LoadingTextureOnly) : false;
}

void SpriteTexturesController::ChangeMaterialsAllChild(GameObject* object) {
    if (!object) return;
    for (MaterialSet* ba : object->GetComponentsInChildren<MaterialSet>(false)) ChangeMaterials(*ba);
}

void SpriteTexturesController::ChangeAllMaterialsInScene() {
    for (GameObject* o : FindObjectsInScene(true)) ChangeMaterials(o);
}

std::vector<GameObject*> SpriteTexturesController::FindObjectsInScene(bool includeInactive) {
    std::vector<GameObject*> all;
    if (!engine::Engine::HasCurrent()) return all;
    engine::Engine& eng = engine::Engine::Current();
    for (engine::Scene* scene : {&eng.ActiveScene(), &eng.PersistentScene()}) {
        for (const auto& root : scene->RootObjects()) CollectSubtree(root.get(), all);
    }
    if (!includeInactive) std::erase_if(all, [](const GameObject* o) { return !o->ActiveInHierarchy(); });
    return all;
}

void SpriteTexturesController::removeTexture(const std::shared_ptr<Texture>& texture) {
    // Renderers that still draw with the material keep it (and its image) alive; the cache
    // just lets go, so the next load of that path decodes afresh.
    std::erase_if(TexturesContainer(), [&](const ::TexturesContainer& e) { return e.texture == texture; });
}

void SpriteTexturesController::removeAllTextures() {
    for (std::size_t i = TexturesContainer().size(); i-- > 0;) {
        const std::string& name = TexturesContainer()[i].name;
        const bool kept = std::any_of(ExceptionUnloadingTextures().begin(), ExceptionUnloadingTextures().end(),
                                      [&](const std::string& fragment) { return name.find(fragment) != std::string::npos; });
        if (!kept) TexturesContainer().erase(TexturesContainer().begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The engine's release of what nothing references any more.
    ReleaseUnusedTextures();
}

// What LoadTexture(imageName, folder) loads on this screen, told without loading: the "@2x"
// image on a dense screen when it exists (or is cached), else the normal one.
std::string SpriteTexturesController::ImagePathForScreen(const std::string& imageName, const std::string& folder) {
    const std::string path = folder + "/" + imageName;
    if (DenseScreen()) {
        const std::string dense = path + "@2x";
        if (FindByPath(TexturesContainer(), dense) || engine::Resources::Exists(dense)) return dense;
    }
    return path;
}

// Load ahead: each listed atlas's image for this screen whose pixels are in memory nowhere (not
// cached yet, or let go since) is decoded on the worker, and the load holds for it. The scene's
// sprites then take those pixels as they swap their textures.
void SpriteTexturesController::PrefetchAtlases(engine::AsyncOperation& op, std::span<const char* const> atlasNames) {
    if (!engine::Engine::HasCurrent()) return;
    auto& store = engine::Engine::Current().System<engine::PictureStore>();
    for (const char* atlas : atlasNames) {
        const std::string path = ImagePathForScreen(atlas, kAtlasFolder);
        const auto* cached = FindByPath(TexturesContainer(), path);
        if (cached && cached->texture->HasStorage()) continue;
        store.Request(path, op);
    }
}

// Release: a cached texture that only the cache holds (no live renderer, material or animation
// draws it; its cached material, if any, held by the cache alone) lets go of its pixels, CPU and
// driver copy both. The entry, the texture and its material stay, so the cache still lives for the
// whole run and every sprite swapped later shares them; drawing it again reads its pixels back.
// `keepPaths` are kept whatever holds them: the scene about to be built shows them.
void SpriteTexturesController::ReleaseUnusedTextures(std::span<const std::string> keepPaths) {
    for (auto& entry : TexturesContainer()) {
        if (!entry.texture || !entry.texture->HasStorage()) continue;
        if (std::find(keepPaths.begin(), keepPaths.end(), entry.name) != keepPaths.end()) continue;
        const bool materialHeld = entry.material && entry.material.use_count() > 1;
        const long cacheRefs = 1 + (entry.material && entry.material->mainTexture == entry.texture ? 1 : 0);
        if (materialHeld || entry.texture.use_count() > cacheRefs) continue;
        entry.texture->ReleaseStorage();
    }
}

void SpriteTexturesController::GetLoadTextureCount() {
    const std::string dashes(25, '-');
    engine::Log::Info(dashes);
    engine::Log::Info(std::to_string(TexturesContainer().size()));
    std::int64_t total = 0;
    for (const auto& entry : TexturesContainer()) {
        if (!entry.texture) continue;
        const std::int64_t mb = static_cast<std::int64_t>(entry.texture->Width()) * entry.texture->Height() * 4 / 1048576;
        total += mb;
        engine::Log::Info(entry.texture->Name() + " = " + std::to_string(mb) + "Mb");
    }
    engine::Log::Info("size = " + std::to_string(total) + "Mb");
    engine::Log::Info(dashes);
}

void SpriteTexturesController::LoadAllTexturesInScene() {
    for (GameObject* o : FindObjectsInScene(false)) LoadTexture(o);
}

// Reload:
//   1. the cache is rebuilt: a copy of it is taken, removeAllTextures runs, and every former
//      path is loaded again (a cache hit for the entries the exceptions kept) into a new list
//      that replaces the cache; each entry keeps its material, which takes the new image, so
//      sprites swapped later still share it;
//   2. every renderer material (inactive objects included) whose image is cached under
//      "Images/Atlas/" + its name gets the cached image, keeping its name and filter mode.
void SpriteTexturesController::UpdateLoadedTextureInScene() {
    const std::vector<::TexturesContainer> former = TexturesContainer();
    removeAllTextures();
    std::vector<::TexturesContainer> reloaded;
    for (const auto& entry : former) {
        std::shared_ptr<Texture> texture = LoadTexture(entry.name);
        if (!texture) continue;
        if (entry.material && entry.material->mainTexture != texture) {
            if (const auto& was = entry.material->mainTexture) {
                texture->SetName(was->Name());
                texture->SetFilter(was->GetFilter());
            }
            entry.material->mainTexture = texture;
        }
        reloaded.push_back({texture, entry.material, entry.name});
    }
    TexturesContainer() = std::move(reloaded);

    for (GameObject* o : FindObjectsInScene(true)) {
        const Renderer* renderer = MaterialRenderer(o);
        if (!renderer) continue;
        const std::shared_ptr<Material> material = renderer->GetSharedMaterial();
        if (!material->mainTexture) continue;
        const std::string path = std::string(kAtlasFolder) + "/" + material->mainTexture->Name();
        const auto* cached = FindByPath(TexturesContainer(), path);
        if (!cached || cached->texture == material->mainTexture) continue;
        cached->texture->SetName(material->mainTexture->Name());
        cached->texture->SetFilter(material->mainTexture->GetFilter());
        material->mainTexture = cached->texture;
    }
}

// Puts the cached images back on bone-animation materials; the cache itself is rebuilt by
// UpdateLoadedTextureInScene, which runs first on a resume.
void SpriteTexturesController::UpdateLoadedMaterialsInScene() {
    for (GameObject* o : FindObjectsInScene(true)) {
        for (MaterialSet* ba : o->GetComponents<MaterialSet>()) {
            for (const std::shared_ptr<Material>& material : ba->Materials()) {
                if (!material || !material->mainTexture) continue;
                const auto* cached =
                    FindByPath(TexturesContainer(), std::string(kAtlasFolder) + "/" + material->mainTexture->Name());
                if (cached) material->mainTexture = cached->texture;
            }
        }
    }
}

void SpriteTexturesController::WP8UpdateAllTexturesAndMaterials(bool pause) {
    if (pause == isPause()) return;
    const bool wasPaused = isPause();
    isPause() = pause;
    if (wasPaused) {
        UpdateLoadedTextureInScene();
        UpdateLoadedMaterialsInScene();
    }
}

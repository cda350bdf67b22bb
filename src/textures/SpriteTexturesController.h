#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/MaterialSet.h"
#include "platform/render/Texture.h"
#include "textures/TexturesContainer.h"

namespace engine {
class AsyncOperation;
class GameObject;
}

// Swaps the placeholder textures scenes are built with (at most 32 px on a side, named after
// their atlas image) for the real atlas images, picking the "@2x" image on screens whose
// reference side passes 768 px. Every image is decoded once per run and cached by path, and
// the material made for it is shared by every sprite of that image. The cache lives for the
// whole run, across scenes and engines, in the run's state (RunState::images).
//
// All operations are static. As a component it swaps its own object's texture when it starts.
class SpriteTexturesController : public engine::Component {
public:
    using TextureList = std::vector<std::string>;

    // Name fragments of cache entries removeAllTextures keeps; the one empty string keeps all.
    static std::vector<std::string>& ExceptionUnloadingTextures();
    // The last pause state given to WP8UpdateAllTexturesAndMaterials.
    static bool& isPause();

    // The cached texture of that path, else loaded, decoded and cached; null (and a log line)
    // when the resource is missing or not an image.
    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& path);
    // folder + "/" + imageName, the "@2x" image first on a dense screen; null for an empty name.
    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& imageName, const std::string& folder);
    // The atlas image for the placeholder on the object's renderer; null when it has none.
    static std::shared_ptr<engine::Texture> LoadTexture(engine::GameObject* object, const std::string& folder);
    static std::shared_ptr<engine::Texture> LoadTexture(engine::GameObject* object);

    static void ChangeTextures(engine::GameObject* object);
    // The object and its active descendants.
    static void ChangeTexturesAllChild(engine::GameObject* object);
    // Every object of the active and the persistent scene, inactive ones included.
    static void ChangeAllTexturesInScene();

    // Swaps the placeholder materials of a multi-material renderer (a bone animation) for new
    // ones with the real images; with a name list, only the textures it names. False when it
    // has no materials at all.
    static bool ChangeMaterials(engine::MaterialSet& ba, const TextureList* list_LoadingTextureOnly = nullptr);
    // The same for the object's own bone animation; false when it has none.
    static bool ChangeMaterials(engine::GameObject* object, const TextureList* list_LoadingTextureOnly = nullptr);
    static void ChangeMaterialsAllChild(engine::GameObject* object);
    static void ChangeAllMaterialsInScene();

    // The objects active in the hierarchy; with `includeInactive` every object of the active
    // and the persistent scene. Depth first, scene by scene.
    static std::vector<engine::GameObject*> FindObjectsInScene(bool includeInactive);

    // Drops the cache entry of that texture with its material.
    static void removeTexture(const std::shared_ptr<engine::Texture>& texture);
    // Drops every cache entry whose path contains none of ExceptionUnloadingTextures, then lets go
    // of the pixels of what nothing draws (ReleaseUnusedTextures).
    static void removeAllTextures();

    // The image path LoadTexture(imageName, folder) takes on this screen.
    static std::string ImagePathForScreen(const std::string& imageName, const std::string& folder);
    // Decodes on the engine's worker the images of the named atlases that are not in memory, for
    // the scene `op` loads, and holds `op` for them. Without it a scene still loads: each image
    // is then decoded as its first sprite swaps it in.
    static void PrefetchAtlases(engine::AsyncOperation& op, std::span<const char* const> atlasNames);
    // Cached textures nothing but the cache holds let go of their pixels (CPU and driver copies),
    // except those at `keepPaths`; the entries stay and read their pixels back when drawn again.
    static void ReleaseUnusedTextures(std::span<const std::string> keepPaths = {});
    // Logs the cached textures and their memory.
    static void GetLoadTextureCount();
    static void LoadAllTexturesInScene();
    // Reload the cache and put the reloaded images back on renderers and bone animations.
    static void UpdateLoadedTextureInScene();
    static void UpdateLoadedMaterialsInScene();
    // Reloads after the application resumes from a pause.
    static void WP8UpdateAllTexturesAndMaterials(bool isPause);

    // The cache, in load order.
    static std::vector<struct TexturesContainer>& TexturesContainer();

    // The resource folder of the atlas images.
    static constexpr const char* kAtlasFolder = "Images/Atlas";

protected:
    void Start() override;
};

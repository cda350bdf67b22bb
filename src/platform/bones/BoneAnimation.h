#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bones/Bone.h"
#include "platform/bones/BoneEvent.h"
#include "platform/bones/SkeletonData.h"
#include "platform/core/ColorTarget.h"
#include "platform/core/Ref.h"
#include "platform/render/MaterialSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedRenderer.h"

namespace engine {

// The 2D bone animation: shows a rig (SkeletonData) as a skeleton of scene objects, one
// per bone, each carrying one picture of a texture atlas, and plays the rig's clips on it.
//
// Clips combine by channel. Several clips may play at once (a face, a blink, a walk);
// each frame the playing clips are applied in the order they were started, so on a
// channel (a bone's position, rotation, scale, picture, colour, depth or visibility)
// that two clips key, the later-started one wins. A clip writes only what it keys: game
// code may move, tint or hide a bone no playing clip keys, and that stays. A stopped or
// finished clip leaves its last pose in place. A cross-fade blends the new clip in over
// the fade from whatever the bones show, then stops the clips that key any of its bones.
//
// Frames: a clip runs from frame 0 to frame `frames`, at `fps` frames a second times its
// speed (negative runs backwards). A clip started (or restarted) shows its start frame in
// the frame it was started and moves on from the next one.
//
// Each frame the animation system advances every enabled animation after the
// components' Update (BoneAnimationSystem), then, after LateUpdate, rebuilds the mesh,
// so changes made by game code during the frame show in that frame. User trigger events
// raised while advancing are queued and handed to the listeners once the pose is applied;
// a listener may play or stop clips, remove listeners or destroy the object.
//
// Drawing: one mesh per run of bones sharing a material, bones ordered by depth (larger
// in front, equal depths in bone order); each vertex colour is the overall colour times
// the bone's colour times the material's. Bones showing "_EmptyTexture" draw nothing.
class BoneAnimation final : public Renderer, public MaterialSet, public ColorTarget, public SkinnedRenderer {
public:
    using Listener = std::function<void(const BoneEvent&)>;
    using ListenerId = int;

    // Where the atlas materials come from when a rig is set.
    enum class MaterialSource {
        AtlasImage,   // the atlas image for this screen, loaded now (shared between animations)
        Placeholder   // the atlas's placeholder, for the texture service to swap
    };

    BoneAnimation();
    ~BoneAnimation() override;

    // --- The rig ---
    // Shows `data`: makes one scene object per bone (the previous rig's go), puts every bone in
    // its rest pose and gives each atlas a material. False (and nothing changes) for null.
    bool SetData(std::shared_ptr<const SkeletonData> data, MaterialSource materials = MaterialSource::AtlasImage);
    // SetData with the rig "Rigs/<name>" (SkeletonLoader::Load); false when it cannot be loaded.
    bool Load(const std::string& rigName, MaterialSource materials = MaterialSource::AtlasImage);
    // Null until a rig is set.
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // --- Bones ---
    int BoneCount() const { return static_cast<int>(bones_.size()); }
    // Null out of range.
    Bone* GetBone(int index);
    const Bone* GetBone(int index) const;
    // The index of the first bone of that name; -1 when none.
    int FindBone(const std::string& name) const;
    // Every bone back to the rig's rest transform, picture, colour, depth and visibility
    // (texture swaps and active flags stay).
    void SetToRestPose();

    // --- Clips (by index into Data()->clips; out-of-range indices do nothing) ---
    int ClipCount() const { return static_cast<int>(states_.size()); }
    int FindClip(const std::string& name) const;
    const ClipData* Clip(int clip) const;

    // Plays the clip from its current frame; a clip that is not playing and sits at the
    // end it runs towards starts again from the other end. Other clips keep playing.
    bool Play(int clip);
    bool Play(const std::string& clip) { return Play(FindClip(clip)); }
    bool PlayFrom(int clip, float frame);
    // Blends the clip in over `seconds`, then stops the clips that key any of its bones.
    bool CrossFade(int clip, float seconds);
    bool CrossFade(const std::string& clip, float seconds) { return CrossFade(FindClip(clip), seconds); }
    // Stops the clip where it is; its pose stays.
    void Stop(int clip);
    void Stop(const std::string& clip) { Stop(FindClip(clip)); }
    void StopAll();
    bool IsPlaying(int clip) const;
    bool IsPlaying(const std::string& clip) const { return IsPlaying(FindClip(clip)); }

    // The play state: the current frame (0 ... Length), the speed (1 is the clip's own rate,
    // negative backwards), the frame as a fraction of the clip, and the normalized speed:
    // the fraction of the clip passed per second (speed * fps / frames).
    float Frame(int clip) const;
    void SetFrame(int clip, float frame);
    float Speed(int clip) const;
    void SetSpeed(int clip, float speed);
    float NormalizedTime(int clip) const;
    void SetNormalizedTime(int clip, float time);
    float NormalizedSpeed(int clip) const;
    // The clip's length in frames; 0 out of range.
    float Length(int clip) const;

    // Puts the clip's pose at `frame` onto the bones at once, without playing it (tools,
    // contact sheets). Raises no events.
    void SampleClip(int clip, float frame);
    // Moves every playing clip on by `seconds` of game time, applies the pose and hands the
    // events raised to the listeners. The animation system calls it once a frame.
    void Advance(float seconds);

    // --- Pictures ---
    // The atlases pictures come from: the rig's, then any that swaps brought in. One
    // material slot each, in the same order.
    const std::vector<std::shared_ptr<const TextureAtlas>>& Atlases() const { return atlases_; }
    // The slot of the atlas of that name; -1 when none.
    int FindAtlas(const std::string& name) const;
    // The slot of the atlas, added (with a material) when it is new.
    int AddAtlas(std::shared_ptr<const TextureAtlas> atlas);
    // On the bone, replaces picture `from` by `to` everywhere it shows (clip -1: in every
    // clip and at rest) or only where the given clip keys the bone's picture. Swaps apply
    // in the order made. False when the bone or a picture is invalid.
    bool ReplaceTexture(int bone, TextureRef from, TextureRef to, int clip = -1);
    // Undoes every swap on the bone: it shows the data's picture again.
    void RestoreTexture(int bone);
    // Undoes the swaps on the bone within one clip (swaps made later still apply).
    void RestoreTexture(int bone, int clip);
    // The picture the clip's first picture key gives the bone, swaps applied; the bone's rest
    // picture when the clip keys none (or there is no such clip). Invalid for a bad bone.
    TextureRef FirstKeyedTexture(int clip, int bone) const;
    // Rewrites every depth key of the bone in the clip to `depth`, for as long as this
    // animation lives. False when the clip keys no depth for the bone.
    bool SetKeyedDepth(int clip, int bone, int depth);
    bool HasKeyedDepth(int clip, int bone) const;

    // --- Colour of the whole animation ---
    const Rgba& Color() const { return color_; }
    void SetColor(const Rgba& color);
    Rgba TweenColor() const override { return color_; }
    void SetTweenColor(const Rgba& color) override { SetColor(color); }

    // --- Materials (one slot per atlas) ---
    std::vector<std::shared_ptr<Material>> Materials() const override { return materials_; }
    // The same slots without a copy; valid until the set changes (SwapMaterial, a new atlas).
    const std::vector<std::shared_ptr<Material>>& MaterialSlots() const { return materials_; }
    void SwapMaterial(const std::shared_ptr<Material>& old, std::shared_ptr<Material> replacement) override;
    void SetMaterial(int atlas, std::shared_ptr<Material> material);

    // --- Drawing ---
    // Applies the pose of the playing clips (without moving them on) and rebuilds the mesh
    // now, so that swaps and plays made just before show in this frame's bounds and drawing.
    void RebuildNow();
    // The boxes of what is drawn (active, visible bones with a picture), in world space and in
    // the object's local space; a point at the object when nothing is drawn. They follow the
    // mesh of this frame (RebuildNow after moving bones by hand to see the change at once).
    Bounds WorldBounds() const override;
    Bounds LocalBounds() const;
    // The world box of the picture one bone draws now; nullopt when it draws nothing (it or a
    // parent is inactive, it is hidden, or it shows no picture or the empty one).
    std::optional<Bounds> BoneWorldBounds(int bone) const;
    void Submit(DrawList& list) const override;

    // --- User trigger events ---
    // Adds a listener; with a `guard`, it is skipped once the guard component is destroyed
    // (a listener capturing a component of another object must pass it).
    ListenerId AddEventListener(Listener listener, Component* guard = nullptr);
    // Safe inside a callback, also for the listener being called.
    void RemoveEventListener(ListenerId id);
    void RemoveAllEventListeners();

    // Called by the animation system after LateUpdate: re-applies the pose when clips were
    // started, stopped or moved since the last one, and rebuilds the mesh.
    void LateRefresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ClipState {
        float frame = 0.0f;
        float speed = 1.0f;
        float direction = 1.0f;      // -1 on the way back of a ping-pong
        bool playing = false;
        bool fresh = false;          // started this frame: shows its start frame, not moved yet
        bool finishedNow = false;    // ended in this advance: its end pose is applied once more
        std::uint64_t order = 0;     // start order; later wins
        float fadeSeconds = 0.0f;    // > 0 while cross-fading in
        float fadeElapsed = 0.0f;
        std::vector<int> fadeOut;    // clips to stop when the fade ends
    };
    struct ListenerSlot {
        ListenerId id = 0;
        std::shared_ptr<const Listener> call;  // shared, so a drain calls it without a copy
        Ref<Component> guard;
        bool guarded = false;
    };
    struct MeshRun {
        int material = -1;
        std::vector<DrawList::Vertex> vertices;
        std::vector<int> indices;
    };

    bool Start(int clip, bool rewindAtEnd);
    void DestroyBoneObjects();
    void ApplyRest(Bone& bone);
    void Evaluate();
    void ApplyClip(int clip, float frame, float weight);
    void MoveClip(int clip, float seconds);
    void RaiseEvents(int clip, float from, float to, bool includeStart, bool includeEnd);
    void DrainEvents();
    TextureRef Resolve(const Bone& bone, TextureRef base, int clip) const;
    void Reresolve(Bone& bone);
    int KeyedDepthOverride(int clip, int bone, int fallback) const;
    bool ClipsShareBone(int a, int b) const;
    void AttachMaterial(int slot);
    void BuildMesh() const;
    // The four world corners of the bone's picture (top left, top right, bottom right, bottom
    // left) as the mesh draws it.
    void PictureCorners(const Bone& bone, const AtlasTexture& tex, Vec3 (&corners)[4]) const;
    void EnsureMesh() const;

    std::shared_ptr<const SkeletonData> data_;
    MaterialSource materialSource_ = MaterialSource::AtlasImage;
    std::vector<Bone> bones_;
    std::vector<ClipState> states_;
    std::vector<std::shared_ptr<const TextureAtlas>> atlases_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<int> emptyTexture_;  // per atlas slot, the index of "_EmptyTexture" or -1
    // Per clip, the depth that replaces every depth key of a bone: (bone, depth).
    std::vector<std::vector<std::pair<int, int>>> depthOverrides_;
    Rgba color_ = Rgba::White();
    std::uint64_t playOrder_ = 0;
    std::uint64_t swapSequence_ = 0;
    bool poseDirty_ = false;

    std::vector<BoneEvent> pending_;
    bool draining_ = false;
    std::vector<ListenerSlot> listeners_;
    ListenerId nextListener_ = 1;

    mutable std::vector<MeshRun> runs_;
    std::vector<int> evalOrder_;
    mutable std::vector<int> drawOrder_;
    mutable std::vector<char> activeScratch_;
    mutable Bounds worldBounds_;
    mutable Bounds localBounds_;
    mutable long long builtFrame_ = -1;
    mutable std::uint64_t builtClock_ = 0;  // GameObject::TransformClock() when the mesh was built
    mutable bool meshDirty_ = true;
};

}  // namespace engine

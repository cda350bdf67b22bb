#include "platform/bones/BoneAnimation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/bones/BoneAnimationSystem.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/AtlasSprite.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

constexpr const char* kEmptyTexture = "_EmptyTexture";

// The atlas image for this screen in a material of its own, shared by every animation
// that shows the atlas while any of them lives: the "@2x" image when the screen's
// shorter side passes 768 pixels (the normal one when that is missing). An image that
// cannot be loaded gives the atlas's placeholder, so the texture service can still
// swap it later, and one error line per run.
std::shared_ptr<Material> AtlasImageMaterial(const TextureAtlas& atlas) {
    static std::map<std::string, std::weak_ptr<Material>> materials;
    static std::set<std::string> reported;
    const bool dense = std::min(Screen::Width(), Screen::Height()) > 768;
    const std::string key = atlas.Name() + (dense ? "@2x" : "");
    if (auto alive = materials[key].lock()) return alive;
    std::vector<std::string> paths;
    if (dense) paths.push_back(atlas.ImagePath() + "@2x");
    paths.push_back(atlas.ImagePath());
    std::shared_ptr<Texture> texture;
    for (const std::string& path : paths) {
        std::string error;
        texture = Texture::LoadShared(path, atlas.Name(), error);
        if (texture) break;
    }
    if (!texture) {
        if (reported.insert(key).second) Log::Error(atlas.ImagePath() + " Load Error texture");
        return AtlasSprite::PlaceholderMaterial(atlas);
    }
    auto material = std::make_shared<Material>();
    material->name = atlas.Name();
    material->mainTexture = std::move(texture);
    materials[key] = material;
    return material;
}

float LerpF(float a, float b, float t) { return a + (b - a) * t; }
Vec2 LerpV(Vec2 a, Vec2 b, float t) { return {LerpF(a.x, b.x, t), LerpF(a.y, b.y, t)}; }

// The index of the last key at or before `frame` (0 when the frame comes before all).
template <class T>
std::size_t KeyAt(const KeyTrack<T>& keys, float frame) {
    auto it = std::upper_bound(keys.begin(), keys.end(), frame,
                               [](float f, const Keyframe<T>& k) { return f < k.frame; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

// A stepped channel's value: the last key at or before the frame (the first key before it).
template <class T>
T SampleStep(const KeyTrack<T>& keys, float frame) {
    return keys[KeyAt(keys, frame)].value;
}

// A smooth channel's value: between two keys by the earlier key's curve; held before the
// first key and after the last.
template <class T, class L>
T SampleSmooth(const KeyTrack<T>& keys, float frame, L lerp) {
    const std::size_t i = KeyAt(keys, frame);
    const Keyframe<T>& a = keys[i];
    if (i + 1 >= keys.size() || frame <= a.frame) return a.value;
    const Keyframe<T>& b = keys[i + 1];
    const float t = (frame - a.frame) / (b.frame - a.frame);
    return lerp(a.value, b.value, ApplyCurve(a.curve, t));
}

}  // namespace

BoneAnimation::BoneAnimation() = default;
BoneAnimation::~BoneAnimation() = default;

// --- The rig ---

bool BoneAnimation::SetData(std::shared_ptr<const SkeletonData> data, MaterialSource materials) {
    if (!data) return false;
    DestroyBoneObjects();
    data_ = std::move(data);
    materialSource_ = materials;

    atlases_.clear();
    materials_.clear();
    emptyTexture_.clear();
    for (const auto& atlas : data_->atlases) AddAtlas(atlas);

    bones_.assign(data_->bones.size(), Bone{});
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        bone.data_ = &data_->bones[i];
        GameObject* parent = bone.data_->parent >= 0 ? bones_[static_cast<std::size_t>(bone.data_->parent)].Transform() : Owner();
        bone.transform_ = GameObject::Create(bone.data_->name, parent);
        ApplyRest(bone);
    }
    states_.assign(data_->clips.size(), ClipState{});
    depthOverrides_.assign(data_->clips.size(), {});
    pending_.clear();
    poseDirty_ = false;
    meshDirty_ = true;
    return true;
}

bool BoneAnimation::Load(const std::string& rigName, MaterialSource materials) {
    return SetData(SkeletonLoader::Load(rigName), materials);
}

void BoneAnimation::DestroyBoneObjects() {
    for (Bone& bone : bones_) {
        // Children go with their parent bone, so only the top ones are destroyed.
        if (bone.data_ && bone.data_->parent < 0) {
            if (GameObject* o = bone.Transform()) GameObject::Destroy(o);
        }
    }
    bones_.clear();
}

void BoneAnimation::ApplyRest(Bone& bone) {
    const BoneData& d = *bone.data_;
    if (GameObject* t = bone.Transform()) {
        t->SetLocalPosition({d.position.x, d.position.y, 0.0f});
        t->SetLocalEulerAngles({0.0f, 0.0f, d.rotation});
        t->SetLocalScale({d.scale.x, d.scale.y, 1.0f});
    }
    bone.sprite_ = d.sprite;
    bone.color_ = d.color;
    bone.depth_ = d.depth;
    bone.visible_ = d.visible;
    bone.baseTexture_ = d.texture;
    bone.baseClip_ = -1;
    Reresolve(bone);
}

// --- Bones ---

Bone* BoneAnimation::GetBone(int index) {
    return index >= 0 && index < BoneCount() ? &bones_[static_cast<std::size_t>(index)] : nullptr;
}

const Bone* BoneAnimation::GetBone(int index) const {
    return index >= 0 && index < BoneCount() ? &bones_[static_cast<std::size_t>(index)] : nullptr;
}

int BoneAnimation::FindBone(const std::string& name) const { return data_ ? data_->FindBone(name) : -1; }

void BoneAnimation::SetToRestPose() {
    for (Bone& bone : bones_) ApplyRest(bone);
    meshDirty_ = true;
}

// --- Clips ---

int BoneAnimation::FindClip(const std::string& name) const { return data_ ? data_->FindClip(name) : -1; }

const ClipData* BoneAnimation::Clip(int clip) const {
    return clip >= 0 && clip < ClipCount() ? &data_->clips[static_cast<std::size_t>(clip)] : nullptr;
}

bool BoneAnimation::Play(int clip) { return Start(clip, true); }

bool BoneAnimation::PlayFrom(int clip, float frame) {
    if (!Clip(clip)) return false;
    SetFrame(clip, frame);
    return Start(clip, false);
}

bool BoneAnimation::Start(int clip, bool rewindAtEnd) {
    const ClipData* c = Clip(clip);
    if (!c) return false;
    ClipState& s = states_[static_cast<std::size_t>(clip)];
    if (!s.playing) {
        s.direction = 1.0f;
        const float end = static_cast<float>(c->frames);
        if (rewindAtEnd && s.speed >= 0.0f && s.frame >= end) s.frame = 0.0f;
        else if (rewindAtEnd && s.speed < 0.0f && s.frame <= 0.0f) s.frame = end;
    }
    s.playing = true;
    s.fresh = true;
    s.finishedNow = false;
    s.order = ++playOrder_;
    s.fadeSeconds = 0.0f;
    s.fadeOut.clear();
    poseDirty_ = true;
    return true;
}

bool BoneAnimation::CrossFade(int clip, float seconds) {
    if (!Play(clip)) return false;
    ClipState& s = states_[static_cast<std::size_t>(clip)];
    for (int other = 0; other < ClipCount(); ++other) {
        if (other != clip && states_[static_cast<std::size_t>(other)].playing && ClipsShareBone(clip, other)) {
            s.fadeOut.push_back(other);
        }
    }
    if (seconds <= 0.0f) {
        for (int other : s.fadeOut) Stop(other);
        s.fadeOut.clear();
        return true;
    }
    s.fadeSeconds = seconds;
    s.fadeElapsed = 0.0f;
    return true;
}

bool BoneAnimation::ClipsShareBone(int a, int b) const {
    for (const BoneTrack& t : Clip(a)->tracks) {
        if (Clip(b)->TrackOf(t.bone)) return true;
    }
    return false;
}

void BoneAnimation::Stop(int clip) {
    if (!Clip(clip)) return;
    ClipState& s = states_[static_cast<std::size_t>(clip)];
    s.playing = false;
    s.fresh = false;
    s.finishedNow = false;
    s.fadeSeconds = 0.0f;
    s.fadeOut.clear();
}

void BoneAnimation::StopAll() {
    for (int i = 0; i < ClipCount(); ++i) Stop(i);
}

bool BoneAnimation::IsPlaying(int clip) const {
    return Clip(clip) && states_[static_cast<std::size_t>(clip)].playing;
}

float BoneAnimation::Frame(int clip) const { return Clip(clip) ? states_[static_cast<std::size_t>(clip)].frame : 0.0f; }

void BoneAnimation::SetFrame(int clip, float frame) {
    const ClipData* c = Clip(clip);
    if (!c || !std::isfinite(frame)) return;
    states_[static_cast<std::size_t>(clip)].frame = std::clamp(frame, 0.0f, static_cast<float>(c->frames));
    poseDirty_ = true;
}

float BoneAnimation::Speed(int clip) const { return Clip(clip) ? states_[static_cast<std::size_t>(clip)].speed : 0.0f; }

void BoneAnimation::SetSpeed(int clip, float speed) {
    if (!Clip(clip) || !std::isfinite(speed)) return;
    states_[static_cast<std::size_t>(clip)].speed = speed;
}

float BoneAnimation::NormalizedTime(int clip) const {
    const ClipData* c = Clip(clip);
    return c ? states_[static_cast<std::size_t>(clip)].frame / static_cast<float>(c->frames) : 0.0f;
}

void BoneAnimation::SetNormalizedTime(int clip, float time) {
    if (const ClipData* c = Clip(clip)) SetFrame(clip, time * static_cast<float>(c->frames));
}

float BoneAnimation::NormalizedSpeed(int clip) const {
    const ClipData* c = Clip(clip);
    return c ? states_[static_cast<std::size_t>(clip)].speed * c->fps / static_cast<float>(c->frames) : 0.0f;
}

float BoneAnimation::Length(int clip) const {
    const ClipData* c = Clip(clip);
    return c ? static_cast<float>(c->frames) : 0.0f;
}

void BoneAnimation::SampleClip(int clip, float frame) {
    const ClipData* c = Clip(clip);
    if (!c) return;
    ApplyClip(clip, std::clamp(frame, 0.0f, static_cast<float>(c->frames)), 1.0f);
    meshDirty_ = true;
}

// One frame of play:
//   1. each playing clip moves on (a clip started this frame stays on its start frame),
//      queueing the events it passes; one that ends completes its cross-fade;
//   2. cross-fades that are complete stop the clips they fade out;
//   3. the pose of the playing clips (and of those that ended now) is applied;
//   4. the queued events go to the listeners.
void BoneAnimation::Advance(float seconds) {
    if (!data_) return;
    for (int i = 0; i < ClipCount(); ++i) {
        ClipState& s = states_[static_cast<std::size_t>(i)];
        if (!s.playing) continue;
        if (s.fresh) {
            s.fresh = false;
            continue;
        }
        MoveClip(i, seconds);
        // A clip that ends while fading in has nothing left to blend towards: the fade is over.
        if (s.finishedNow && s.fadeSeconds > 0.0f) s.fadeElapsed = s.fadeSeconds;
    }
    for (int i = 0; i < ClipCount(); ++i) {
        ClipState& s = states_[static_cast<std::size_t>(i)];
        if (s.fadeSeconds <= 0.0f) continue;
        s.fadeElapsed += seconds;
        if (s.fadeElapsed >= s.fadeSeconds) {
            s.fadeSeconds = 0.0f;
            const std::vector<int> fadeOut = std::move(s.fadeOut);
            s.fadeOut.clear();
            for (int other : fadeOut) Stop(other);
        }
    }
    Evaluate();
    DrainEvents();
}

// Moves one clip's frame on, through its ends as its wrap mode says, raising the events it
// passes: forwards those from the frame it leaves up to (not including) the frame it
// reaches, backwards the mirror image; an event on an end fires when the clip gets there.
// After a ping-pong turn the turning frame is not raised a second time.
void BoneAnimation::MoveClip(int clip, float seconds) {
    const ClipData& c = *Clip(clip);
    ClipState& s = states_[static_cast<std::size_t>(clip)];
    const float end = static_cast<float>(c.frames);
    float remaining = seconds * c.fps * s.speed * s.direction;
    if (!std::isfinite(remaining) || remaining == 0.0f) return;
    // A step of many whole passes only needs its remainder (events of skipped passes are dropped).
    if (c.wrap == WrapMode::Loop || c.wrap == WrapMode::PingPong) {
        const float span = c.wrap == WrapMode::Loop ? end : 2.0f * end;
        if (std::fabs(remaining) > 4.0f * span) remaining = std::fmod(remaining, span);
    }
    bool turned = false;
    for (int guard = 0; guard < 16 && remaining != 0.0f; ++guard) {
        const float target = s.frame + remaining;
        const float edge = remaining > 0.0f ? end : 0.0f;
        if (remaining > 0.0f ? target < end : target > 0.0f) {
            RaiseEvents(clip, s.frame, target, !turned, false);
            s.frame = target;
            return;
        }
        if (s.frame != edge) RaiseEvents(clip, s.frame, edge, !turned, true);
        remaining = target - edge;
        s.frame = edge;
        turned = false;
        switch (c.wrap) {
            case WrapMode::Once:
                s.playing = false;
                s.finishedNow = true;
                return;
            case WrapMode::ClampForever:
                return;
            case WrapMode::Loop:
                s.frame = edge == end ? 0.0f : end;
                break;
            case WrapMode::PingPong:
                s.direction = -s.direction;
                remaining = -remaining;
                turned = true;
                break;
        }
    }
}

// Queues the clip's events between two frames: forwards those in [from, to), backwards those
// in (to, from]; `includeStart` and `includeEnd` say whether events exactly at `from` and at
// `to` count.
void BoneAnimation::RaiseEvents(int clip, float from, float to, bool includeStart, bool includeEnd) {
    const ClipData& c = *Clip(clip);
    const float lo = std::min(from, to), hi = std::max(from, to);
    for (const ClipEvent& e : c.events) {
        if (e.frame < lo || e.frame > hi) continue;
        if (e.frame == from && !includeStart) continue;
        if (e.frame == to && !includeEnd) continue;
        BoneEvent event;
        event.animation = this;
        event.tag = e.tag;
        event.clip = c.name;
        event.clipIndex = clip;
        event.frame = e.frame;
        pending_.push_back(std::move(event));
    }
}

// Hands the queued events to the listeners. The queue and the listener list are read
// afresh at every step, never by a cached size: a listener may play clips, add or remove
// listeners, or destroy the object, and the drain stops at once when the animation dies.
void BoneAnimation::DrainEvents() {
    if (draining_) return;
    draining_ = true;
    const Ref<BoneAnimation> self(this);
    for (std::size_t e = 0; e < pending_.size(); ++e) {
        // Taken out of the queue (a listener may add to it, which moves its entries); the slot is
        // never read again before the queue is cleared.
        const BoneEvent event = std::move(pending_[e]);
        for (std::size_t l = 0; l < listeners_.size(); ++l) {
            if (!listeners_[l].call) continue;
            if (listeners_[l].guarded && !listeners_[l].guard) continue;
            // A share of it: the listener may remove itself, which empties its slot, or add
            // listeners, which moves the slots.
            const std::shared_ptr<const Listener> call = listeners_[l].call;
            (*call)(event);
            if (!self || IsDestroyed()) {
                // The object died in the callback: the rest of the queue goes with it.
                pending_.clear();
                draining_ = false;
                return;
            }
        }
    }
    pending_.clear();
    std::erase_if(listeners_, [](const ListenerSlot& s) { return !s.call; });
    draining_ = false;
}

// Applies the pose of every playing clip (and of those that ended in this advance), in the
// order they were started.
void BoneAnimation::Evaluate() {
    evalOrder_.clear();
    for (int i = 0; i < ClipCount(); ++i) {
        const ClipState& s = states_[static_cast<std::size_t>(i)];
        if (s.playing || s.finishedNow) evalOrder_.push_back(i);
    }
    std::sort(evalOrder_.begin(), evalOrder_.end(), [&](int a, int b) {
        return states_[static_cast<std::size_t>(a)].order < states_[static_cast<std::size_t>(b)].order;
    });
    for (int i : evalOrder_) {
        ClipState& s = states_[static_cast<std::size_t>(i)];
        const float weight = s.fadeSeconds > 0.0f ? std::clamp(s.fadeElapsed / s.fadeSeconds, 0.0f, 1.0f) : 1.0f;
        ApplyClip(i, s.frame, weight);
        s.finishedNow = false;
    }
    poseDirty_ = false;
    meshDirty_ = true;
}

// Writes the clip's keyed channels at `frame` onto the bones. With a weight below 1 the
// smooth channels move that far from what the bones show towards the clip, and the stepped
// ones (picture, depth, visibility) switch from half way.
void BoneAnimation::ApplyClip(int clip, float frame, float weight) {
    const ClipData& c = *Clip(clip);
    const bool discrete = weight >= 0.5f;
    for (const BoneTrack& track : c.tracks) {
        Bone& bone = bones_[static_cast<std::size_t>(track.bone)];
        if (GameObject* t = bone.Transform()) {
            if (!track.position.empty()) {
                const Vec2 v = SampleSmooth(track.position, frame, LerpV);
                const Vec3 cur = t->LocalPosition();
                const Vec3 next{LerpF(cur.x, v.x, weight), LerpF(cur.y, v.y, weight), cur.z};
                if (!(next == cur)) t->SetLocalPosition(next);
            }
            if (!track.rotation.empty()) {
                const float r = SampleSmooth(track.rotation, frame, LerpF);
                const Vec3 cur = t->LocalEulerAngles();
                const Vec3 next{cur.x, cur.y, LerpF(cur.z, r, weight)};
                if (!(next == cur)) t->SetLocalEulerAngles(next);
            }
            if (!track.scale.empty()) {
                const Vec2 v = SampleSmooth(track.scale, frame, LerpV);
                const Vec3 cur = t->LocalScale();
                const Vec3 next{LerpF(cur.x, v.x, weight), LerpF(cur.y, v.y, weight), cur.z};
                if (!(next == cur)) t->SetLocalScale(next);
            }
        }
        if (!track.color.empty()) {
            const Rgba v = SampleSmooth(track.color, frame, [](const Rgba& a, const Rgba& b, float u) { return Rgba::Lerp(a, b, u); });
            bone.color_ = Rgba::Lerp(bone.color_, v, weight);
        }
        if (!discrete) continue;
        if (!track.texture.empty()) {
            bone.baseTexture_ = SampleStep(track.texture, frame);
            bone.baseClip_ = clip;
            Reresolve(bone);
        }
        if (!track.depth.empty()) bone.depth_ = KeyedDepthOverride(clip, track.bone, SampleStep(track.depth, frame));
        if (!track.visible.empty()) bone.visible_ = SampleStep(track.visible, frame);
    }
}

int BoneAnimation::KeyedDepthOverride(int clip, int bone, int fallback) const {
    for (const auto& [b, depth] : depthOverrides_[static_cast<std::size_t>(clip)]) {
        if (b == bone) return depth;
    }
    return fallback;
}

// --- Pictures ---

int BoneAnimation::FindAtlas(const std::string& name) const {
    for (std::size_t i = 0; i < atlases_.size(); ++i) {
        if (atlases_[i]->Name() == name) return static_cast<int>(i);
    }
    return -1;
}

int BoneAnimation::AddAtlas(std::shared_ptr<const TextureAtlas> atlas) {
    if (!atlas) return -1;
    if (const int existing = FindAtlas(atlas->Name()); existing >= 0) return existing;
    atlases_.push_back(std::move(atlas));
    const TextureAtlas& a = *atlases_.back();
    emptyTexture_.push_back(a.GetTextureIndex(a.GetTextureId(kEmptyTexture)));
    materials_.push_back(nullptr);
    AttachMaterial(static_cast<int>(atlases_.size()) - 1);
    return static_cast<int>(atlases_.size()) - 1;
}

void BoneAnimation::AttachMaterial(int slot) {
    const TextureAtlas& atlas = *atlases_[static_cast<std::size_t>(slot)];
    materials_[static_cast<std::size_t>(slot)] = materialSource_ == MaterialSource::Placeholder
                                                     ? AtlasSprite::PlaceholderMaterial(atlas)
                                                     : AtlasImageMaterial(atlas);
}

bool BoneAnimation::ReplaceTexture(int bone, TextureRef from, TextureRef to, int clip) {
    Bone* b = GetBone(bone);
    const auto validIn = [&](TextureRef r) {
        return r.atlas >= 0 && r.atlas < static_cast<int>(atlases_.size()) && r.texture >= 0 &&
               r.texture < static_cast<int>(atlases_[static_cast<std::size_t>(r.atlas)]->Textures().size());
    };
    if (!b || !validIn(from) || !validIn(to) || clip < -1 || clip >= ClipCount()) return false;
    b->swaps_.push_back({clip, from, to, ++swapSequence_});
    Reresolve(*b);
    meshDirty_ = true;
    return true;
}

void BoneAnimation::RestoreTexture(int bone) {
    Bone* b = GetBone(bone);
    if (!b) return;
    b->swaps_.clear();
    b->restoredIn_.clear();
    Reresolve(*b);
    meshDirty_ = true;
}

void BoneAnimation::RestoreTexture(int bone, int clip) {
    Bone* b = GetBone(bone);
    if (!b || !Clip(clip)) return;
    std::erase_if(b->swaps_, [&](const Bone::Swap& s) { return s.clip == clip; });
    std::erase_if(b->restoredIn_, [&](const auto& r) { return r.first == clip; });
    b->restoredIn_.emplace_back(clip, swapSequence_);
    Reresolve(*b);
    meshDirty_ = true;
}

// The picture `base` becomes on the bone within `clip` (-1: at rest) after the swaps.
TextureRef BoneAnimation::Resolve(const Bone& bone, TextureRef base, int clip) const {
    std::uint64_t restored = 0;
    for (const auto& [c, sequence] : bone.restoredIn_) {
        if (c == clip) restored = sequence;
    }
    TextureRef t = base;
    for (const Bone::Swap& s : bone.swaps_) {
        if (s.clip != -1 && s.clip != clip) continue;
        if (s.sequence <= restored) continue;
        if (t == s.from) t = s.to;
    }
    return t;
}

void BoneAnimation::Reresolve(Bone& bone) { bone.texture_ = Resolve(bone, bone.baseTexture_, bone.baseClip_); }

TextureRef BoneAnimation::FirstKeyedTexture(int clip, int bone) const {
    const Bone* b = GetBone(bone);
    if (!b) return {};
    if (const ClipData* c = Clip(clip)) {
        if (const BoneTrack* t = c->TrackOf(bone); t && !t->texture.empty()) return Resolve(*b, t->texture.front().value, clip);
    }
    return Resolve(*b, b->data_->texture, -1);
}

bool BoneAnimation::HasKeyedDepth(int clip, int bone) const {
    const ClipData* c = Clip(clip);
    if (!c) return false;
    const BoneTrack* t = c->TrackOf(bone);
    return t && !t->depth.empty();
}

bool BoneAnimation::SetKeyedDepth(int clip, int bone, int depth) {
    if (!HasKeyedDepth(clip, bone)) return false;
    auto& overrides = depthOverrides_[static_cast<std::size_t>(clip)];
    auto it = std::find_if(overrides.begin(), overrides.end(), [&](const auto& o) { return o.first == bone; });
    if (it == overrides.end()) overrides.emplace_back(bone, depth);
    else it->second = depth;
    if (IsPlaying(clip)) poseDirty_ = true;
    return true;
}

// --- Colour and materials ---

void BoneAnimation::SetColor(const Rgba& color) {
    color_ = color;
    meshDirty_ = true;
}

void BoneAnimation::SwapMaterial(const std::shared_ptr<Material>& old, std::shared_ptr<Material> replacement) {
    for (auto& m : materials_) {
        if (m == old) m = replacement;
    }
    meshDirty_ = true;
}

void BoneAnimation::SetMaterial(int atlas, std::shared_ptr<Material> material) {
    if (atlas < 0 || atlas >= static_cast<int>(materials_.size())) return;
    materials_[static_cast<std::size_t>(atlas)] = std::move(material);
    meshDirty_ = true;
}

// --- Drawing ---

void BoneAnimation::RebuildNow() {
    if (!data_) return;
    Evaluate();
    BuildMesh();
}

void BoneAnimation::LateRefresh() {
    if (!data_) return;
    if (poseDirty_) Evaluate();
    BuildMesh();
}

void BoneAnimation::EnsureMesh() const {
    // A move, turn or scale of the object, of a parent or of a bone since the build shows at once:
    // a layout that rescales a tooth measures it again in the same frame.
    if (meshDirty_ || builtFrame_ != Time::FrameCount() || Owner()->TransformChangedSince(builtClock_)) BuildMesh();
}

// Builds the mesh from the bones as they stand:
//   1. a bone draws when it and every bone above it are active, it is visible, and its
//      picture is a real one (not "_EmptyTexture") with a material;
//   2. the drawn bones are ordered by depth, stable in bone order;
//   3. each bone adds a quad (its picture's size, centred at -pivot * size, through its
//      sprite transform and its world matrix); consecutive bones of one material share a run;
//   4. the bounds of every quad are gathered in world space and in the object's space.
void BoneAnimation::BuildMesh() const {
    builtFrame_ = Time::FrameCount();
    builtClock_ = GameObject::TransformClock();
    meshDirty_ = false;
    for (MeshRun& run : runs_) {
        run.vertices.clear();
        run.indices.clear();
    }
    std::size_t runCount = 0;
    const Vec3 origin = Owner()->Position();
    worldBounds_ = {origin, {}};
    localBounds_ = {};
    if (!data_) return;

    const std::size_t n = bones_.size();
    drawOrder_.clear();
    std::vector<char>& active = activeScratch_;
    active.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Bone& b = bones_[i];
        const int parent = b.data_->parent;
        active[i] = b.active_ && (parent < 0 || active[static_cast<std::size_t>(parent)]);
        const TextureRef t = b.texture_;
        if (!active[i] || !b.visible_ || !t.Valid() || !b.Transform()) continue;
        if (t.atlas >= static_cast<int>(atlases_.size()) || !materials_[static_cast<std::size_t>(t.atlas)]) continue;
        if (t.texture == emptyTexture_[static_cast<std::size_t>(t.atlas)]) continue;
        drawOrder_.push_back(static_cast<int>(i));
    }
    // A stable insertion sort: the list is a few dozen bones, nearly in order already, and unlike
    // std::stable_sort it needs no buffer, so a rebuild allocates nothing once the rig is warm.
    for (std::size_t i = 1; i < drawOrder_.size(); ++i) {
        const int bone = drawOrder_[i];
        const float depth = bones_[static_cast<std::size_t>(bone)].depth_;
        std::size_t j = i;
        for (; j > 0 && depth < bones_[static_cast<std::size_t>(drawOrder_[j - 1])].depth_; --j) drawOrder_[j] = drawOrder_[j - 1];
        drawOrder_[j] = bone;
    }

    const Mat4 toLocal = Owner()->WorldToLocal();
    bool any = false;
    Vec3 wMin, wMax, lMin, lMax;
    int lastMaterial = -1;
    for (int index : drawOrder_) {
        const Bone& b = bones_[static_cast<std::size_t>(index)];
        const TextureRef t = b.texture_;
        const TextureAtlas& atlas = *atlases_[static_cast<std::size_t>(t.atlas)];
        const AtlasTexture& tex = atlas.Textures()[static_cast<std::size_t>(t.texture)];
        const Material& material = *materials_[static_cast<std::size_t>(t.atlas)];
        if (runCount == 0 || lastMaterial != t.atlas) {
            if (runCount == runs_.size()) runs_.emplace_back();
            runs_[runCount].material = t.atlas;
            ++runCount;
            lastMaterial = t.atlas;
        }
        MeshRun& run = runs_[runCount - 1];

        Vec3 corners[4];
        PictureCorners(b, tex, corners);
        float u0, v0, u1, v1;
        atlas.Uv(tex, u0, v0, u1, v1);
        const Rgba8 colour = Rgba8::From(color_ * b.color_ * material.color);
        const int first = static_cast<int>(run.vertices.size());
        run.vertices.push_back({corners[0].x, corners[0].y, u0, v0, colour});
        run.vertices.push_back({corners[1].x, corners[1].y, u1, v0, colour});
        run.vertices.push_back({corners[2].x, corners[2].y, u1, v1, colour});
        run.vertices.push_back({corners[3].x, corners[3].y, u0, v1, colour});
        for (int k : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + k);

        for (const Vec3& w : corners) {
            const Vec3 l = toLocal.TransformPoint(w);
            if (!any) {
                wMin = wMax = w;
                lMin = lMax = l;
                any = true;
            }
            wMin = {std::min(wMin.x, w.x), std::min(wMin.y, w.y), std::min(wMin.z, w.z)};
            wMax = {std::max(wMax.x, w.x), std::max(wMax.y, w.y), std::max(wMax.z, w.z)};
            lMin = {std::min(lMin.x, l.x), std::min(lMin.y, l.y), std::min(lMin.z, l.z)};
            lMax = {std::max(lMax.x, l.x), std::max(lMax.y, l.y), std::max(lMax.z, l.z)};
        }
    }
    runs_.resize(std::max(runCount, runs_.size()));
    for (std::size_t r = runCount; r < runs_.size(); ++r) runs_[r].material = -1;
    if (any) {
        worldBounds_ = Bounds::FromMinMax(wMin, wMax);
        localBounds_ = Bounds::FromMinMax(lMin, lMax);
    }
}

void BoneAnimation::PictureCorners(const Bone& b, const AtlasTexture& tex, Vec3 (&corners)[4]) const {
    const SpriteTransform& sp = b.sprite_;
    const Mat4 m = b.Transform()->LocalToWorld() *
                   Mat4::Trs({sp.position.x, sp.position.y, 0.0f}, {0.0f, 0.0f, sp.rotation}, {sp.scale.x, sp.scale.y, 1.0f});
    const Vec2 c{-tex.pivotOffset.x * tex.size.x, -tex.pivotOffset.y * tex.size.y};
    const float hw = tex.size.x * 0.5f, hh = tex.size.y * 0.5f;
    corners[0] = m.TransformPoint({c.x - hw, c.y + hh, 0});
    corners[1] = m.TransformPoint({c.x + hw, c.y + hh, 0});
    corners[2] = m.TransformPoint({c.x + hw, c.y - hh, 0});
    corners[3] = m.TransformPoint({c.x - hw, c.y - hh, 0});
}

std::optional<Bounds> BoneAnimation::BoneWorldBounds(int bone) const {
    if (!data_ || bone < 0 || bone >= static_cast<int>(bones_.size())) return std::nullopt;
    EnsureMesh();
    const Bone& b = bones_[static_cast<std::size_t>(bone)];
    for (int i = bone; i >= 0; i = bones_[static_cast<std::size_t>(i)].data_->parent) {
        if (!bones_[static_cast<std::size_t>(i)].active_) return std::nullopt;
    }
    const TextureRef t = b.texture_;
    if (!b.visible_ || !t.Valid() || !b.Transform()) return std::nullopt;
    if (t.atlas >= static_cast<int>(atlases_.size()) || !atlases_[static_cast<std::size_t>(t.atlas)]) return std::nullopt;
    if (t.texture == emptyTexture_[static_cast<std::size_t>(t.atlas)]) return std::nullopt;
    Vec3 corners[4];
    PictureCorners(b, atlases_[static_cast<std::size_t>(t.atlas)]->Textures()[static_cast<std::size_t>(t.texture)], corners);
    Vec3 lo = corners[0], hi = corners[0];
    for (const Vec3& w : corners) {
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return Bounds::FromMinMax(lo, hi);
}

Bounds BoneAnimation::WorldBounds() const {
    EnsureMesh();
    return worldBounds_;
}

Bounds BoneAnimation::LocalBounds() const {
    EnsureMesh();
    return localBounds_;
}

void BoneAnimation::Submit(DrawList& list) const {
    EnsureMesh();
    if (color_.a <= 0.0f) return;
    const float depth = Owner()->Position().z;
    for (const MeshRun& run : runs_) {
        if (run.material < 0 || run.indices.empty()) continue;
        const auto& material = materials_[static_cast<std::size_t>(run.material)];
        list.AddMesh(material ? material->mainTexture.get() : nullptr, SortingOrder(), depth, run.vertices, run.indices);
    }
}

// --- Events ---

BoneAnimation::ListenerId BoneAnimation::AddEventListener(Listener listener, Component* guard) {
    ListenerSlot slot;
    slot.id = nextListener_++;
    if (listener) slot.call = std::make_shared<const Listener>(std::move(listener));  // an empty one stays empty
    slot.guard = guard;
    slot.guarded = guard != nullptr;
    listeners_.push_back(std::move(slot));
    return listeners_.back().id;
}

void BoneAnimation::RemoveEventListener(ListenerId id) {
    for (ListenerSlot& s : listeners_) {
        if (s.id == id) s.call = nullptr;
    }
    if (!draining_) std::erase_if(listeners_, [](const ListenerSlot& s) { return !s.call; });
}

void BoneAnimation::RemoveAllEventListeners() {
    for (ListenerSlot& s : listeners_) s.call = nullptr;
    if (!draining_) listeners_.clear();
}

// --- Lifecycle ---

void BoneAnimation::OnEnable() {
    Renderer::OnEnable();
    BoneAnimationSystem::Get().Add(this);
}

void BoneAnimation::OnDisable() {
    Renderer::OnDisable();
    BoneAnimationSystem::Get().Remove(this);
}

void BoneAnimation::OnDestroy() { DestroyBoneObjects(); }

}  // namespace engine

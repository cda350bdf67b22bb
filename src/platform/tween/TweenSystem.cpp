#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/core/ColorTarget.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/VolumeTarget.h"

namespace engine {
namespace {
// Frame times summed in floats fall a hair short of round numbers (60 x 1/60 < 1);
// a tween within this much of its end has ended.
constexpr float kTimeEpsilon = 1e-4f;
// The longest tween the pass's short way takes. Up to about 1000 s, a time still more than
// kTimeEpsilon short of the end gives a ratio below 1 after rounding, so that way need not ask.
constexpr float kSteadyTime = 100.0f;

std::uint16_t SteadyFlag(float time) {
    return time > kTimeEpsilon && time <= kSteadyTime ? std::uint16_t{256} : std::uint16_t{0};
}

static_assert(sizeof(Tween::Kind) == 1);

// Engine::System looks its systems up by type on every call; every tween made asks for this one,
// so the answer is kept for the engine that gave it. The system forgets it when it goes, so a
// later engine (in the same place) asks again.
Engine* gAskedEngine = nullptr;
TweenSystem* gSystem = nullptr;
}  // namespace

TweenSystem& TweenSystem::Get() {
    Engine& engine = Engine::Current();
    if (&engine != gAskedEngine || !gSystem) {
        gSystem = &engine.System<TweenSystem>();
        gAskedEngine = &engine;
    }
    return *gSystem;
}

// --- A tween's running state ---

TweenSystem::State::State(Tween::Kind k, ObjectId o, float t, std::uint32_t s)
    : owner(o), time(t), slot(s), kind(k), curve(static_cast<std::uint8_t>(kDefaultEase)), flags(SteadyFlag(t)) {
    static_assert(sizeof(State) == 64, "a tween's running state fills one cache line");
    static_assert(kSteady == 256, "SteadyFlag sets this bit");
    if (HoldsValue(k)) {
        new (&value) ValuePart();
    } else if (k == Tween::Kind::Color) {
        new (&color) ColorPart();
    } else {
        new (&vec) VecPart();
    }
}

void TweenSystem::State::MovePartFrom(State& other) noexcept {
    if (HoldsValue(kind)) {
        new (&value) ValuePart(std::move(other.value));
    } else if (kind == Tween::Kind::Color) {
        new (&color) ColorPart(other.color);
    } else {
        new (&vec) VecPart(other.vec);
    }
}

TweenSystem::State::State(State&& other) noexcept
    : owner(other.owner), elapsed(other.elapsed), time(other.time), slot(other.slot), kind(other.kind),
      curve(other.curve), flags(other.flags) {
    MovePartFrom(other);
}

TweenSystem::State& TweenSystem::State::operator=(State&& other) noexcept {
    if (this == &other) return *this;
    DestroyPart();
    owner = other.owner;
    elapsed = other.elapsed;
    time = other.time;
    slot = other.slot;
    kind = other.kind;
    curve = other.curve;
    flags = other.flags;
    MovePartFrom(other);
    return *this;
}



// --- One tween's step, beside the pass that runs it, so the compiler folds it into the loop ---

void TweenSystem::Begin(State& s, const Tween& t, GameObject* o) {
    s.flags |= kStarted;
    switch (s.kind) {
        case Tween::Kind::Move:
            if (!t.hasFrom_) s.vec.from = o->Position();
            break;
        case Tween::Kind::MoveLocal:
            if (!t.hasFrom_) s.vec.from = o->LocalPosition();
            break;
        case Tween::Kind::Scale:
            if (!t.hasFrom_) s.vec.from = o->LocalScale();
            break;
        case Tween::Kind::Rotate:
            if (!t.hasFrom_) s.vec.from = o->LocalEulerAngles();
            break;
        case Tween::Kind::Color:
            if (auto* target = o->GetComponent<ColorTarget>()) s.color.from = target->TweenColor();
            break;
        case Tween::Kind::Volume:
            if (!t.hasFrom_) {
                if (auto* target = o->GetComponent<VolumeTarget>()) s.value.from = target->TweenVolume();
            }
            break;
        case Tween::Kind::Value:
        case Tween::Kind::ValueVec3:
            break;
    }
    if (t.speed_ > 0.0f) {
        s.time = Distance(s) / t.speed_;
        s.flags = static_cast<std::uint16_t>((s.flags & ~kSteady) | SteadyFlag(s.time));
    }
}

float TweenSystem::Distance(const State& s) {
    switch (s.kind) {
        case Tween::Kind::Value:
        case Tween::Kind::Volume: return std::fabs(s.value.to - s.value.from);
        case Tween::Kind::Color: {
            const Rgba& a = s.color.from;
            const Rgba& b = s.color.to;
            const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
            return std::sqrt(dr * dr + dg * dg + db * db + da * da);
        }
        default: return Vec3::Distance(s.vec.from, s.vec.to);
    }
}

void TweenSystem::Apply(State& s, GameObject* o, float eased) {
    switch (s.kind) {
        case Tween::Kind::Move: o->SetPosition(Vec3::Lerp(s.vec.from, s.vec.to, eased)); break;
        case Tween::Kind::MoveLocal: o->SetLocalPosition(Vec3::Lerp(s.vec.from, s.vec.to, eased)); break;
        case Tween::Kind::Scale: o->SetLocalScale(Vec3::Lerp(s.vec.from, s.vec.to, eased)); break;
        case Tween::Kind::Rotate: o->SetLocalEulerAngles(Vec3::Lerp(s.vec.from, s.vec.to, eased)); break;
        case Tween::Kind::Value:
            if (s.value.update) s.value.update(s.value.from + (s.value.to - s.value.from) * eased);
            return;
        case Tween::Kind::ValueVec3:
            if (s.flags & kHasUpdate) At(s.slot).onUpdateVec3_(Vec3::Lerp(s.vec.from, s.vec.to, eased));
            return;
        case Tween::Kind::Color:
            if (auto* target = o->GetComponent<ColorTarget>()) {
                target->SetTweenColor(Rgba::Lerp(s.color.from, s.color.to, eased));
            }
            break;
        case Tween::Kind::Volume:
            if (auto* target = o->GetComponent<VolumeTarget>()) {
                target->SetTweenVolume(s.value.from + (s.value.to - s.value.from) * eased);
            }
            break;
    }
    if ((s.flags & kHasUpdate) && !o->IsDestroyed()) At(s.slot).onUpdate_(eased);
}

bool TweenSystem::Start(State& s, Tween& t, GameObject* o, float& dt) {
    dt = std::max(0.0f, dt - t.delay_);  // the part of the frame after the delay counts
    t.delay_ = 0.0f;
    Begin(s, t, o);
    if (t.onStart_) {
        t.onStart_();
        if ((s.flags & kDead) || o->IsDestroyed()) return false;
    }
    return true;
}

inline bool TweenSystem::Advance(State& s, float gameDelta, float realDelta) {
    if (s.flags & kDead) return false;
    // The owner is looked up once a frame. A callback that destroys it marks it destroyed at once,
    // and its memory stays until the end of the frame (after every tween has run), so the same
    // pointer tells whether it still lives. An id of no live object finds nothing.
    auto* o = static_cast<GameObject*>(ObjectRegistry::Find(s.owner));
    if (!o) return false;
    if (s.flags & kPaused) return true;
    float dt = (s.flags & kRealTime) ? realDelta : gameDelta;
    if (!(s.flags & kStarted)) {
        Tween& t = At(s.slot);
        if (t.delay_ > dt + kTimeEpsilon) {
            t.delay_ -= dt;
            return true;
        }
        if (!Start(s, t, o, dt)) return false;
    }
    s.elapsed += dt;
    // Runs at most a few legs per frame: a zero-time ping-pong would otherwise spin.
    for (int guard = 0; guard < 4; ++guard) {
        const float ratio = s.time > kTimeEpsilon && s.elapsed < s.time - kTimeEpsilon ? s.elapsed / s.time : 1.0f;
        const float eased = kEaseCurves[s.curve]((s.flags & kBackward) ? 1.0f - ratio : ratio);
        Apply(s, o, eased);
        if ((s.flags & kDead) || o->IsDestroyed()) return false;
        if (ratio < 1.0f) return true;
        Tween& t = At(s.slot);
        if (s.flags & kPingPong) {
            ++t.legsDone_;
            const bool finished = t.cycles_ >= 0 && t.legsDone_ >= 2 * std::max(t.cycles_, 1);
            if (!finished) {
                s.flags ^= kBackward;
                s.elapsed = s.time > 0.0f ? s.elapsed - s.time : 0.0f;
                if (s.time <= 0.0f) return true;
                continue;
            }
        }
        s.flags |= kDead;
        if (t.onComplete_) t.onComplete_();
        return false;
    }
    return true;
}

// --- The store ---

TweenSystem::~TweenSystem() {
    for (std::uint32_t slot = 0; slot < slotIds_.size(); ++slot) {
        if (slotIds_[slot] != 0) At(slot).~Tween();
    }
    if (gSystem == this) {
        gSystem = nullptr;
        gAskedEngine = nullptr;
    }
}

Tween& TweenSystem::Add(Tween::Kind kind, GameObject* owner, float time) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slotIds_.size());
        if ((slot & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
        slotIds_.push_back(0);
        place_.push_back(0);
    }
    if (++serial_ == 0) serial_ = 1;  // 0 would make id 0 possible, which reads as "no tween"
    const Tween::Id id = (static_cast<Tween::Id>(serial_) << 32) | slot;
    Tween* t = new (&At(slot)) Tween(*this, kind, owner, id);
    slotIds_[slot] = id;
    ++made_;
    std::vector<State>& list = updating_ ? added_ : states_;
    place_[slot] = static_cast<std::uint32_t>(list.size()) | (updating_ ? kAddedBit : 0u);
    State& s = list.emplace_back(kind, owner ? owner->Id() : ObjectId{}, time, slot);
    if (!owner) s.flags |= kDead;  // nothing to tween; configuring it stays harmless
    return *t;
}

void TweenSystem::Free(std::uint32_t slot) {
    At(slot).~Tween();  // its callbacks and what they captured go now
    slotIds_[slot] = 0;
    free_.push_back(slot);
}

Tween* TweenSystem::Find(Tween::Id id) {
    const auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (id == 0 || slot >= slotIds_.size() || slotIds_[slot] != id) return nullptr;
    const State& s = StateOf(slot);
    return !(s.flags & kDead) && ObjectRegistry::Find(s.owner) ? &At(slot) : nullptr;
}

std::size_t TweenSystem::LiveCount() const {
    std::size_t n = 0;
    for (const auto* list : {&states_, &added_}) {
        for (const State& s : *list) n += (!(s.flags & kDead) && ObjectRegistry::Find(s.owner)) ? 1 : 0;
    }
    return n;
}

void TweenSystem::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = head_; i < states_.size(); ++i) {
        State& s = states_[i];
        if (s.flags & kGone) continue;
        if (kept != i) states_[kept] = std::move(s);
        place_[states_[kept].slot] = static_cast<std::uint32_t>(kept);
        ++kept;
    }
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(kept), states_.end());
    head_ = 0;
    holes_ = 0;
}

void TweenSystem::AfterUpdate() {
    const float gameDelta = Time::DeltaTime();
    const float realDelta = Time::UnscaledDeltaTime();
    // 1. Every tween made before the pass, in the order made. A callback may make tweens (they
    //    wait in added_, in free slots or a new chunk: nothing here moves), stop any tween (one
    //    already passed ends next frame) or destroy any object; no slot is freed and no state
    //    moves before the end of the pass.
    updating_ = true;
    ending_.clear();
    State* const first = states_.data();
    State* const end = first + states_.size();
    const float deltas[2] = {gameDelta, realDelta};
    for (State* p = first + head_; p != end; ++p) {
        State& s = *p;
        const std::uint16_t flags = s.flags;
        // Most tweens are in mid flight: started, not paused, not at a leg's end. Their step is
        // Advance's first leg written out here, with no call but the curve and the callbacks; the
        // rest (a delay, a start, a leg's end, an end, a tween too short or too long for the
        // shortcut on the ratio below) goes through Advance, which is the rule.
        if ((flags & (kGone | kDead | kPaused | kStarted | kSteady)) == (kStarted | kSteady)) [[likely]] {
            auto* o = static_cast<GameObject*>(ObjectRegistry::Find(s.owner));
            const float elapsed = s.elapsed + deltas[(flags & kRealTime) ? 1 : 0];
            const float time = s.time;
            if (o && elapsed < time - kTimeEpsilon) [[likely]] {
                const float ratio = elapsed / time;  // below 1, as Advance would find (kSteadyTime)
                s.elapsed = elapsed;
                const float eased = kEaseCurves[s.curve]((flags & kBackward) ? 1.0f - ratio : ratio);
                if (s.kind == Tween::Kind::Value) [[likely]] {
                    if (s.value.update) s.value.update(s.value.from + (s.value.to - s.value.from) * eased);
                } else if (s.kind == Tween::Kind::Move && !(flags & kHasUpdate)) {
                    o->SetPosition(Vec3::Lerp(s.vec.from, s.vec.to, eased));  // Apply's first case
                } else {
                    Apply(s, o, eased);
                }
                if (!(s.flags & kDead) && !o->IsDestroyed()) [[likely]] continue;
                s.flags |= kDead;
                ending_.push_back(static_cast<std::uint32_t>(p - first));
                continue;
            }
        } else if (flags & kGone) {
            continue;
        }
        if (!Advance(s, gameDelta, realDelta)) {
            s.flags |= kDead;
            ending_.push_back(static_cast<std::uint32_t>(p - first));
        }
    }
    // 2. Ended tweens leave their slots and their states become holes (what their callbacks
    //    captured goes now, and whatever that does, a tween made meanwhile still waits in added_);
    //    the new ones follow the others.
    for (const std::uint32_t i : ending_) {
        State& s = states_[i];
        Free(s.slot);
        if (State::HoldsValue(s.kind)) s.value.update = nullptr;
        s.flags = kDead | kGone;
    }
    ended_ += ending_.size();
    holes_ += ending_.size();
    // Tweens of one length end in the order they were made, so holes gather at the front: the
    // walk simply starts past them. Holes further in are closed once they are a quarter of the
    // rest, and the front is given back once it is as long as the rest; either way a state moves
    // about once for every tween that ends.
    while (head_ < states_.size() && (states_[head_].flags & kGone)) {
        ++head_;
        --holes_;
    }
    const std::size_t span = states_.size() - head_;
    if (holes_ * 4 > span || (head_ > 0 && head_ >= span)) Compact();
    for (State& s : added_) {
        place_[s.slot] = static_cast<std::uint32_t>(states_.size());
        states_.push_back(std::move(s));
    }
    added_.clear();
    updating_ = false;
}

}  // namespace engine

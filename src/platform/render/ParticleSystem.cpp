/*
 * Simulates particles on the CPU and batches them into one mesh. Update first ages and moves the
 * living particles, then lets Emitting work out what fell due during the frame, and finally ends
 * the system once emission is over and none are left. Spawn gives a newborn its place on the
 * emitter's path and runs it forward by the time since it was due, so results stay even at low
 * frame rates. Submit derives size, colour and fades from age over lifetime, so those settings
 * also act on living particles.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/TextureAtlas.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// A fixed range uses up no random number, so widening one shifts the later draws of a seeded run.
float Draw(const ParticleSystem::Range& r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

Vec2 Rotate(Vec2 v, float degrees) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The atlas image for this screen, shared while any system holds it: the double-density
// image when the screen's shorter side passes 768 pixels, else (or when that is missing) the normal one.
std::shared_ptr<Texture> AtlasImage(const TextureAtlas& atlas) {
    // Weak entries do not keep an image alive: once its last holder lets go, lock() gives null and
    // the path is loaded again.
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    std::vector<std::string> paths;
    if (std::min(Screen::Width(), Screen::Height()) > 768) paths.push_back(atlas.ImagePath() + "@2x");
    paths.push_back(atlas.ImagePath());
    for (const std::string& path : paths) {
        if (auto alive = loaded[path].lock()) return alive;
        std::string error;
        if (auto texture = Texture::LoadShared(path, atlas.Name(), error)) {
            loaded[path] = texture;
            return texture;
        }
    }
    Log::Error(atlas.ImagePath() + " Load Error texture");
    return nullptr;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::SetAtlasTexture(const std::string& atlas, const std::string& texture) {
    return SetAtlasTextures(atlas, {texture});
}

bool ParticleSystem::SetAtlasTextures(const std::string& atlasName, const std::vector<std::string>& textures) {
    const auto atlas = TextureAtlas::Load(atlasName);
    if (!atlas) return false;
    std::vector<Picture> pictures;
    for (const std::string& name : textures) {
        const AtlasTexture* t = atlas->Find(name);
        if (!t) {
            Log::Error("Atlas " + atlasName + " has no texture " + name);
            continue;
        }
        Picture p;
        atlas->Uv(*t, p.u0, p.v0, p.u1, p.v1);
        // Size means width, so a 40 x 20 picture gets aspect 0.5 and is drawn half as high as it
        // is wide.
        p.aspect = t->size.x > 0.0f ? t->size.y / t->size.x : 1.0f;
        pictures.push_back(p);
    }
    auto image = AtlasImage(*atlas);
    // Checked before the members are touched, so a failed call keeps the former image and
    // pictures. Unknown names alone do not fail it while one picture was found.
    if (pictures.empty() || !image) return false;
    texture_ = std::move(image);
    pictures_ = std::move(pictures);
    return true;
}

void ParticleSystem::SetTexture(std::shared_ptr<Texture> texture) {
    Picture p;
    if (texture && texture->Width() > 0) p.aspect = static_cast<float>(texture->Height()) / static_cast<float>(texture->Width());
    texture_ = std::move(texture);
    pictures_ = {p};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Forgets the old place, so an object moved while disabled does not draw a trail from there to
    // its new position.
    hasLastPosition_ = false;
    if (playOnEnable_) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    playing_ = emitting_ = false;
}

void ParticleSystem::Play() {
    // Does nothing during emission. While the last particles are still playing out it starts a new
    // cycle beside them.
    if (emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0.0f;
    nextBurst_ = 0;
    rateDebt_ = distanceDebt_ = 0.0f;
}

void ParticleSystem::AddBurst(float time, int count) {
    // Finds the place after bursts of equal time, so those fire in the order they were added.
    const auto at = std::upper_bound(bursts_.begin(), bursts_.end(), time, [](float t, const Burst& b) { return t < b.time; });
    const auto index = static_cast<std::size_t>(at - bursts_.begin());
    bursts_.insert(at, {time, count});
    // One that falls before the cycle's position has been passed already this cycle.
    if (emitting_ && index < nextBurst_) ++nextBurst_;
}

void ParticleSystem::Stop(bool clear) {
    // playing_ stays set, so the stop action still runs, in a later Update that finds no particles
    // left.
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vec2 at = EmitterWorld();
    // Leaves playing_ alone, so on an idle system these particles live and die without setting off
    // the stop action.
    for (int i = 0; i < count; ++i) Spawn(at, 0.0f);
}

Vec2 ParticleSystem::EmitterWorld() const { return Owner()->Position().XY(); }

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    // While time stands still lastPosition_ is kept too, so movement made during a pause counts
    // towards the trail of the next running frame.
    if (dt <= 0.0f) return;
    const Vec2 now = EmitterWorld();
    const Vec2 from = hasLastPosition_ ? lastPosition_ : now;
    lastPosition_ = now;
    hasLastPosition_ = true;

    // Runs before emission, because Spawn already advances newborns through their share of this
    // frame and they would otherwise move twice.
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime) return true;
        Simulate(p, dt);
        return false;
    });
    if (emitting_) Emitting(dt, from, now);
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
        if (stopAction_ == StopAction::Deactivate) Owner()->SetActive(false);
    }
}

void ParticleSystem::Emitting(float dt, Vec2 from, Vec2 to) {
    // The trail: particles spread evenly along the way moved this frame.
    const float perUnit = rateOverDistance_ * rateOverDistanceMultiplier_;
    const float moved = (to - from).Length();
    if (emissionEnabled_ && perUnit > 0.0f && moved > 0.0f) {
        const float owedBefore = distanceDebt_;
        const float added = moved * perUnit;
        distanceDebt_ += added;
        // With 0.4 owed and 50 units moved at 0.04 per unit, the debt becomes 2.4: particles
        // appear 0.3 and 0.8 of the way along, and 0.4 is carried over.
        for (int k = 1; static_cast<float>(k) <= distanceDebt_; ++k) {
            // The k-th whole particle fell due this far along the way.
            const float along = std::clamp((static_cast<float>(k) - owedBefore) / added, 0.0f, 1.0f);
            Spawn(from + (to - from) * along, dt * (1.0f - along));
        }
        distanceDebt_ -= std::floor(distanceDebt_);
    } else if (perUnit <= 0.0f) {
        // A trail switched off drops its fraction and starts afresh. Standing still or disabling
        // emission keeps it.
        distanceDebt_ = 0.0f;
    }

    // The cycle: bursts and the stream, across as many cycle ends as this frame covers.
    float remaining = dt;
    float elapsed = 0.0f;  // seconds of this frame already run
    auto where = [&](float at) { return from + (to - from) * std::clamp(at / dt, 0.0f, 1.0f); };
    while (remaining > 0.0f && emitting_) {
        const float cycleLeft = std::max(0.0f, duration_ - time_);
        const float step = std::min(remaining, cycleLeft);
        const float end = time_ + step;
        const bool cycleEnds = step >= cycleLeft;
        // The window excludes its end so that a burst on a frame boundary fires once, in the next
        // frame. At the cycle's end it is included, or a burst timed exactly at the duration would
        // be lost.
        while (nextBurst_ < bursts_.size() && (bursts_[nextBurst_].time < end || (cycleEnds && bursts_[nextBurst_].time <= end))) {
            const Burst& b = bursts_[nextBurst_++];
            const float dueAt = elapsed + std::max(0.0f, b.time - time_);
            // Bursts passed with emission off are used up, not saved for later.
            if (emissionEnabled_) {
                for (int i = 0; i < b.count; ++i) Spawn(where(dueAt), dt - dueAt);
            }
        }
        if (emissionEnabled_ && rateOverTime_ > 0.0f) {
            rateDebt_ += rateOverTime_ * step;
            while (rateDebt_ >= 1.0f) {
                rateDebt_ -= 1.0f;
                // What is left of the debt tells how long ago the particle fell due. At 10 a
                // second over a 0.25 second step the debt is 2.5, giving particles at 0.10 and
                // 0.20 seconds and 0.5 carried over.
                const float dueAt = elapsed + step - rateDebt_ / rateOverTime_;
                Spawn(where(dueAt), dt - dueAt);
            }
        }
        time_ = end;
        elapsed += step;
        remaining -= step;
        if (cycleEnds) {
            // A zero duration must end emission even when looping: its steps would be 0 long,
            // remaining would never shrink and the loop would not end.
            if (looping_ && duration_ > 0.0f) {
                time_ = 0.0f;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::Spawn(Vec2 at, float advance) {
    // Particles over the cap are dropped, not owed.
    if (static_cast<int>(particles_.size()) >= maxParticles_) return;
    Particle p;
    p.lifetime = std::max(1e-3f, Draw(lifetime_));
    // In local space the object's transform turns the particles when drawn, so adding its angle
    // here would turn them twice.
    const float turn = space_ == SimulationSpace::World ? Owner()->EulerAngles().z : 0.0f;
    const float angle = directionAngle_ + turn + (spread_ != 0.0f ? Random::Range(-0.5f * spread_, 0.5f * spread_) : 0.0f);
    p.velocity = Rotate({1.0f, 0.0f}, angle) * Draw(speed_);
    Vec2 offset;
    if (shapeRadius_ > 0.0f) {
        // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        const float r = shapeRadius_ * std::sqrt(Random::Value());
        offset = Rotate({r, 0.0f}, Random::Range(0.0f, 360.0f));
    }
    float scale = 1.0f;
    if (space_ == SimulationSpace::World) {
        // World particles never pass through the object's transform, so its scale is applied to
        // size and offset at birth; speed stays unscaled.
        scale = std::abs(Owner()->LossyScale().x);
        p.position = at + Rotate(offset, turn) * scale;
    } else {
        p.position = Owner()->InverseTransformPoint(Vec3(at)).XY() + offset;
    }
    p.size = Draw(startSize_) * scale;
    p.rotation = Draw(startRotation_);
    p.rotationSpeed = Draw(rotationSpeed_);
    if (rotationRandomSign_ && Random::Range(0, 2) == 1) p.rotationSpeed = -p.rotationSpeed;
    if (flutter_.max > 0.0f) {
        p.flutterSpeed = Draw(flutter_);
        p.flutterPhase = Random::Range(0.0f, 1.0f);
    }
    p.color = startColors_.empty() ? Rgba::White()
                                   : startColors_[static_cast<std::size_t>(Random::Range(0, static_cast<int>(startColors_.size())))];
    p.picture = pictures_.size() > 1 ? Random::Range(0, static_cast<int>(pictures_.size())) : 0;
    // In a long frame a particle may be due and dead already; it is then not stored.
    if (advance >= p.lifetime) return;
    p.age = std::max(0.0f, advance);
    Simulate(p, p.age);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(Particle& p, float dt) const {
    p.velocity += gravity_ * dt;
    // Clamped so that a long step stops a particle instead of reversing it: damping 3 over 0.5
    // seconds would give a factor of -0.5.
    if (damping_ > 0.0f) p.velocity = p.velocity * std::max(0.0f, 1.0f - damping_ * dt);
    p.position += p.velocity * dt;
    p.rotation += p.rotationSpeed * dt;
}

Bounds ParticleSystem::WorldBounds() const {
    const bool local = space_ == SimulationSpace::Local;
    const Mat4& m = Owner()->LocalToWorld();
    // Half the largest side with room for the diagonal of a turning picture (0.75 > 0.5 * sqrt 2).
    float tallest = 1.0f;
    for (const Picture& pic : pictures_) tallest = std::max(tallest, pic.aspect);
    const float growth = std::max(sizeStart_, sizeEnd_) * tallest;
    Bounds b{Owner()->Position(), {}};
    bool first = true;
    for (const Particle& p : particles_) {
        const Vec3 centre = local ? m.TransformPoint(Vec3(p.position)) : Vec3(p.position, Owner()->Position().z);
        // A square 40 wide with no growth reaches 30, which covers its half diagonal of about
        // 28.3.
        const float reach = 0.75f * p.size * growth * (local ? std::abs(Owner()->LossyScale().x) : 1.0f);
        const Bounds one{centre, {reach, reach, 0}};
        // The first particle replaces the starting point, so the emitter's own position counts
        // only when there are no particles.
        if (first) {
            b = one;
            first = false;
        } else {
            b.Encapsulate(one);
        }
    }
    return b;
}

void ParticleSystem::Submit(DrawList& list) const {
    if (particles_.empty()) return;
    static thread_local std::vector<DrawList::Vertex> vertices;
    static thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    const bool local = space_ == SimulationSpace::Local;
    const Mat4& m = Owner()->LocalToWorld();
    const Picture whole;
    for (const Particle& p : particles_) {
        const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Rgba c = p.color * Rgba::Lerp(colorStart_, colorEnd_, f);
        if (fadeIn_ > 0.0f && f < fadeIn_) c.a *= f / fadeIn_;
        // With a fade-out of 0.25, a particle at 0.9 of its life keeps 0.1 / 0.25 = 40% of its
        // alpha. Overlapping fades multiply.
        if (fadeOut_ > 0.0f && f > 1.0f - fadeOut_) c.a *= (1.0f - f) / fadeOut_;
        if (c.a <= 0.0f) continue;
        const Picture& pic = pictures_.empty() ? whole : pictures_[static_cast<std::size_t>(p.picture)];
        const float size = p.size * (sizeStart_ + (sizeEnd_ - sizeStart_) * f);
        float hw = 0.5f * size;
        const float hh = hw * pic.aspect;
        // The cosine narrows the width to zero and then turns it negative, which mirrors the
        // picture like the back of a scrap; hh is computed beforehand and keeps its full height.
        if (p.flutterSpeed > 0.0f) hw *= std::cos(2.0f * std::numbers::pi_v<float> * (p.flutterPhase + p.age * p.flutterSpeed));
        const Vec2 corners[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        // Same order as the corners, clockwise from top left; v0 goes with the top because v runs
        // down the image.
        const float uv[4][2] = {{pic.u0, pic.v0}, {pic.u1, pic.v0}, {pic.u1, pic.v1}, {pic.u0, pic.v1}};
        const Rgba8 color = Rgba8::From(c);
        const int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            const Vec2 q = p.position + Rotate(corners[k], p.rotation);
            const Vec3 w = local ? m.TransformPoint(Vec3(q)) : Vec3(q);
            vertices.push_back({w.x, w.y, uv[k][0], uv[k][1], color});
        }
        // Two triangles share the diagonal from the first corner to the third. Indices count from
        // base, so skipped, invisible particles leave no gaps.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!indices.empty()) list.AddMesh(texture_.get(), SortingOrder(), Owner()->Position().z, vertices, indices);
}

}  // namespace engine

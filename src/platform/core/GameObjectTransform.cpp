// The transform half of GameObject: local values, the cached world matrix and conversions.
#include "platform/core/GameObject.h"

namespace engine {

namespace {
std::uint64_t transformClock = 0;
}  // namespace

void GameObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkWorldDirty();
    StampTransform();
}

void GameObject::SetLocalEulerAngles(const Vec3& e) {
    localEuler_ = e;
    MarkWorldDirty();
    StampTransform();
}

void GameObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkWorldDirty();
    StampTransform();
}

std::uint64_t GameObject::TransformClock() { return transformClock; }

// A change is stamped on the object and on every ancestor's subtree stamp, so a question about
// an object looks at its own subtree stamp and at its ancestors' own stamps only.
void GameObject::StampTransform(bool own) {
    const std::uint64_t tick = ++transformClock;
    if (own) localStamp_ = tick;
    for (GameObject* o = this; o; o = o->parent_) o->subtreeStamp_ = tick;
}

bool GameObject::TransformChangedSince(std::uint64_t clock) const {
    if (subtreeStamp_ > clock) return true;
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o->localStamp_ > clock) return true;
    }
    return false;
}

void GameObject::MarkWorldDirty() {
    // A clean object never has a dirty ancestor (a world matrix is computed from its
    // parent's), so a subtree already dirty needs no visit.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& child : children_) child->MarkWorldDirty();
}

const Mat4& GameObject::LocalToWorld() const {
    if (worldDirty_) {
        const Mat4 local = Mat4::Trs(localPosition_, localEuler_, localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Vec3 GameObject::Position() const { return LocalToWorld().GetTranslation(); }

void GameObject::SetPosition(const Vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 GameObject::EulerAngles() const {
    return parent_ ? parent_->EulerAngles() + localEuler_ : localEuler_;
}

void GameObject::SetEulerAngles(const Vec3& world) {
    SetLocalEulerAngles(parent_ ? world - parent_->EulerAngles() : world);
}

Vec3 GameObject::LossyScale() const {
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

}  // namespace engine

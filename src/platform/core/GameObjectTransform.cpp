// The transform half of GameObject: local values, the cached world matrix and conversions.
#include "platform/core/GameObject.h"

namespace engine {

void GameObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkWorldDirty();
}

void GameObject::SetLocalEulerAngles(const Vec3& e) {
    localEuler_ = e;
    MarkWorldDirty();
}

void GameObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkWorldDirty();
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

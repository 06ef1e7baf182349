/*
 * Works out an object's place in its parent and in the world from the stored local values at every
 * call; nothing is cached, so moving a parent needs no update of its children. For a widget, x and
 * y come from the anchors in the parent's rectangle, and localPosition supplies the depth.
 * SetPosition runs the same derivation backwards, through the inverse of the parent's matrix.
 */
#include "engine/scene/component.h"

namespace engine {
namespace {

bool IsMirrored(const Object* object) {
    bool isMirrored = false;
    for (; object; object = object->Parent()) isMirrored ^= object->LocalScale().x * object->LocalScale().y < 0;
    return isMirrored;
}

Box ParentRect(const Object& object) {
    return object.Parent() ? object.Parent()->LocalRect() : Box{};
}

}  // namespace

Box Object::LocalRect() const {
    if (!rect) return {};
    Vec2 size = rect->sizeDelta;
    // Equal anchors leave the parent's size out. Under a parent 200 wide, anchors 0.25 and 0.75
    // with a sizeDelta of -20 give a width of 80.
    if (rect->anchorMin != rect->anchorMax) size += ParentRect(*this).Size() * (rect->anchorMax - rect->anchorMin);
    return {-size * rect->pivot, size * (Vec2(1) - rect->pivot)};
}

Vec2 Object::AnchorPoint() const {
    const Box outer = ParentRect(*this);
    return outer.min + outer.Size() * (rect->anchorMin + (rect->anchorMax - rect->anchorMin) * rect->pivot);
}

Vec3 Object::WidgetPosition() const {
    return {AnchorPoint() + rect->anchoredPosition, localPosition.z};
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    if (rect) rect->anchoredPosition = Vec2(position) - AnchorPoint();
}

Vec3 Object::NestedPosition() const {
    Vec3 position = LocalPosition();
    for (const Object* above = parent; above; above = above->parent) {
        position = {above->LocalToParent() * Vec2(position), position.z + above->localPosition.z};
    }
    return position;
}

void Object::SetPosition(Vec3 position) {
    if (parent) position = {parent->LocalToWorld().Inverse() * Vec2(position), position.z - parent->Position().z};
    SetLocalPosition(position);
}

void Object::SetX(float x) {
    const Vec3 position = Position();
    SetPosition({x, position.y, position.z});
}

void Object::SetY(float y) {
    const Vec3 position = Position();
    SetPosition({position.x, y, position.z});
}

void Object::SetZ(float z) {
    localPosition.z = parent ? z - parent->Position().z : z;
}

float Object::Rotation() const {
    if (!parent) return localRotation;
    // A mirrored parent reverses the sense of turning: a local 30 under a mirrored root at 10
    // degrees gives -20.
    return parent->Rotation() + (IsMirrored(parent) ? -localRotation : localRotation);
}

void Object::SetRotation(float degrees) {
    if (parent) degrees -= parent->Rotation();
    localRotation = IsMirrored(parent) ? -degrees : degrees;
}

Affine Object::LocalToParent() const {
    return Affine::From(LocalPosition(), localRotation, localScale);
}

Affine Object::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

}  // namespace engine

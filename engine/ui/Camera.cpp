/*
 * Converts between world points and screen pixels, and lists every constructed camera so that
 * main() can choose one. Both conversions use the same centre and scale, so they undo each other
 * while the camera and the screen size stay unchanged.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneChanges.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }
// Must leave the list here, or main() would follow a dangling pointer.
Camera::~Camera() { std::erase(Cameras(), this); }

namespace {
// Sets `field` to `value`, counting a change of placement when it differs.
template <class T>
void SetView(T& field, T value) {
  if (field == value) return;
  field = value;
  SceneChanges::NotePlacement();
}
}  // namespace

void Camera::SetOrthographic(bool orthographic) { SetView(mOrthographic, orthographic); }
void Camera::SetOrthographicSize(float size) { SetView(mOrthographicSize, size); }
void Camera::SetFieldOfView(float degrees) { SetView(mFieldOfView, degrees); }
void Camera::SetIsMain(bool isMain) { SetView(mIsMain, isMain); }

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Cameras()) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    // The mark is set by default, so the earliest constructed usable camera wins unless its mark
    // has been cleared.
    if (c->mIsMain) return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::PixelsPerUnit(float depth) const {
  if (!mOrthographic) {
    // Half the angle spans half the visible height. At 60 degrees and depth 10 that is about 5.77
    // units, so a screen 1080 pixels high gives about 93.5 pixels per unit.
    const float halfHeight = std::max(depth, 1.0f) * std::tan(mFieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    return halfHeight > 0 ? float(Screen::height()) / (2.0f * halfHeight) : 1.0f;
  }
  // Size 5 on a screen 1080 pixels high gives 108. A size of zero or less gives 1 instead of a
  // division by zero.
  return mOrthographicSize > 0 ? float(Screen::height()) / (2.0f * mOrthographicSize) : 1.0f;
}

Vector3 Camera::Center() const {
  const Transform* t = Transform::Of(gameObject());
  return t ? t->position() : Vector3{};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 c = Center();
  const float ppu = PixelsPerUnit(world.z - c.z);
  // The z returned is the distance from the camera, which ScreenToWorldPoint needs to find the
  // same scale again.
  return {(world.x - c.x) * ppu + float(Screen::width()) / 2, (world.y - c.y) * ppu + float(Screen::height()) / 2,
          world.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 c = Center();
  const float ppu = PixelsPerUnit(screen.z);
  return {(screen.x - float(Screen::width()) / 2) / ppu + c.x, (screen.y - float(Screen::height()) / 2) / ppu + c.y,
          screen.z + c.z};
}

}  // namespace engine

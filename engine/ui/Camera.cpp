#include "engine/ui/Camera.h"

#include <algorithm>
#include <vector>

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
Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Cameras()) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (c->isMain) return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::PixelsPerUnit() const {
  return orthographicSize > 0 ? float(Screen::height()) / (2.0f * orthographicSize) : 1.0f;
}

Vector3 Camera::Center() const {
  const Transform* t = Transform::Of(gameObject());
  return t ? t->position() : Vector3{};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 c = Center();
  const float ppu = PixelsPerUnit();
  return {(world.x - c.x) * ppu + float(Screen::width()) / 2, (world.y - c.y) * ppu + float(Screen::height()) / 2,
          world.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 c = Center();
  const float ppu = PixelsPerUnit();
  return {(screen.x - float(Screen::width()) / 2) / ppu + c.x, (screen.y - float(Screen::height()) / 2) / ppu + c.y,
          screen.z + c.z};
}

}  // namespace engine

#pragma once
// A running engine on the manual clock with a 1280 x 720 screen, and helpers that build UI nodes.
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiFixture : public testsupport::EngineFixture {
protected:
  UiFixture() {
    engine::Screen::Reset();
    engine::Input::Reset();
  }
  ~UiFixture() override {
    engine::Screen::Reset();
    engine::Input::Reset();
  }

  // A node with a rectangle under `parent`.
  static engine::RectTransform* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 size = {100, 100}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  static engine::RectTransform* Node(const std::string& name, engine::RectTransform* parent,
                                     engine::Vector2 size = {100, 100}) {
    return Node(name, parent->gameObject(), size);
  }
  // A root overlay canvas with the given sort order.
  static engine::Canvas* RootCanvas(const std::string& name, int order = 0) {
    engine::RectTransform* rect = Node(name, static_cast<engine::GameObject*>(nullptr));
    auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
    rect->gameObject()->AddComponent<engine::GraphicRaycaster>();
    canvas->SetSortingOrder(order);
    return canvas;
  }
  static engine::RectTransform* RectOf(engine::Component* c) { return engine::RectTransform::Of(c->gameObject()); }

  // A node at a place on an overlay canvas (bottom-left corner at `at`, in screen pixels).
  static engine::RectTransform* Placed(const std::string& name, engine::RectTransform* parent, engine::Vector2 at,
                                       engine::Vector2 size) {
    engine::RectTransform* rect = Node(name, parent, size);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(at);
    return rect;
  }

  // The world rectangle spanned by the node's corners.
  static engine::Rect WorldRect(const engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return engine::Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
  }
};

}  // namespace uitest

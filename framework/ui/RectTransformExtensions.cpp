#include "framework/ui/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

struct AnchorPair {
  Vector2 min, max;
};

// Anchors of the presets in enumeration order; BottomStretch (9) has none.
constexpr AnchorPair kAnchors[] = {
    {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}}, {{1, 1}, {1, 1}},       {{0, 0.5f}, {0, 0.5f}},
    {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}}, {{0, 0}, {0, 0}}, {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},       {{0, 0}, {0, 0}},       {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}},
    {{0.5f, 0}, {0.5f, 1}}, {{0, 1}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}}, {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
};

constexpr Vector2 kPivots[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f},
                               {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};

Rect Normalised(Rect r) {
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

Vector3 ToScreen(const engine::Camera* camera, Vector3 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

void RectTransformExtensions::SetAnchor(RectTransform* source, AnchorPresets allign, int offsetX, int offsetY) {
  if (!source) return;
  source->SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
  const int index = static_cast<int>(allign);
  if (index < 0 || index > static_cast<int>(AnchorPresets::StretchAll) || allign == AnchorPresets::BottomStretch)
    return;
  source->SetAnchorMin(kAnchors[index].min);
  source->SetAnchorMax(kAnchors[index].max);
  if (allign == AnchorPresets::StretchAll) source->SetSizeDelta({0, 0});
}

PivotPresets RectTransformExtensions::GetPivot(const RectTransform* rect) {
  if (rect) {
    const Vector2 pivot = rect->pivot();
    for (int i = 0; i <= static_cast<int>(PivotPresets::BottomRight); ++i)
      if (kPivots[i].x == pivot.x && kPivots[i].y == pivot.y) return static_cast<PivotPresets>(i);
  }
  VDebug::LogException("Could not find Pivot", Priority::High);
  return PivotPresets::MiddleCenter;
}

PivotPresets RectTransformExtensions::GetPivot(const engine::GameObject* node) {
  return GetPivot(node ? RectTransform::Of(node) : nullptr);
}

void RectTransformExtensions::SetPivot(RectTransform* source, PivotPresets preset) {
  const int index = static_cast<int>(preset);
  if (!source || index < 0 || index > static_cast<int>(PivotPresets::BottomRight)) return;
  source->SetPivot(kPivots[index]);
}

Vector3 RectTransformExtensions::GetWorldPosition(const RectTransform* rect) {
  if (!rect) return {};
  const auto corners = rect->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[1].y) / 2, 0};
}

Vector2 RectTransformExtensions::GetSize(const RectTransform* rect) { return rect ? rect->sizeDelta() : Vector2{}; }

void RectTransformExtensions::Width(RectTransform* rect, float width) {
  if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void RectTransformExtensions::Height(RectTransform* rect, float height) {
  if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void RectTransformExtensions::SnapTo(engine::ScrollRect* scrollView, const RectTransform* target) {
  if (!scrollView || !target || !scrollView->content()) return;
  engine::Canvas::ForceUpdateCanvases();
  const auto* view = RectTransform::Of(scrollView->gameObject());
  RectTransform* content = scrollView->content();
  const Vector3 contentLocal = view ? view->InverseTransformPoint(content->position()) : content->position();
  const Vector3 targetLocal = view ? view->InverseTransformPoint(target->position()) : target->position();
  content->SetAnchoredPosition({contentLocal.x - targetLocal.x, contentLocal.y - targetLocal.y});
}

Rect RectTransformExtensions::WorldRect(const RectTransform* rect) {
  if (!rect) return {};
  const Vector2 scale = rect->WorldScale();
  const Vector2 size{rect->sizeDelta().x * scale.x, rect->sizeDelta().y * scale.y};
  const Vector3 at = rect->position();
  return {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
}

bool RectTransformExtensions::Overlaps(const RectTransform* a, const RectTransform* b) {
  return WorldRect(a).Overlaps(WorldRect(b));
}

bool RectTransformExtensions::Overlaps(const RectTransform* a, const RectTransform* b, bool allowInverse) {
  if (!allowInverse) return Overlaps(a, b);
  return Normalised(WorldRect(a)).Overlaps(Normalised(WorldRect(b)));
}

bool RectTransformExtensions::OverlapsWorldRect(const RectTransform* a, const RectTransform* b) {
  if (!a || !b) return false;
  const auto ca = a->GetWorldCorners();
  const auto cb = b->GetWorldCorners();
  const Rect ra = Rect::MinMax({ca[0].x, ca[0].y}, {ca[2].x, ca[2].y});
  const Rect rb = Rect::MinMax({cb[0].x, cb[0].y}, {cb[2].x, cb[2].y});
  return ra.Overlaps(rb);
}

float RectTransformExtensions::OverlapArea(const engine::Camera* camera, const RectTransform* a, const RectTransform* b) {
  if (!a) return 0;
  Vector3 bLow{0, 0, 0};
  Vector3 bHigh{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0};
  if (b) {
    const auto cb = b->GetWorldCorners();
    bLow = ToScreen(camera, cb[0]);
    bHigh = ToScreen(camera, cb[2]);
  }
  const auto ca = a->GetWorldCorners();
  const Vector3 aLow = ToScreen(camera, ca[0]);
  const Vector3 aHigh = ToScreen(camera, ca[2]);
  const float width = std::max(0.0f, std::min(aHigh.x, bHigh.x - 1) - std::max(aLow.x, bLow.x + 1));
  const float height = std::max(0.0f, std::min(aHigh.y, bHigh.y - 1) - std::max(aLow.y, bLow.y + 1));
  return width * height;
}

Rect RectTransformExtensions::ToScreenRelativeRect(const Rect& absoluteRect) {
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  return {absoluteRect.x / w, absoluteRect.y / h, absoluteRect.width / w, absoluteRect.height / h};
}

Rect RectTransformExtensions::RelativeToReal(const Rect& relative) {
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  return {relative.x * w, relative.y * h, relative.width * w, relative.height * h};
}

}  // namespace VantrelGames

#pragma once
// Effects on how a node is drawn:
//   UiScrollUV       scrolls its image's texture at `_Speed` texture units a second along one axis,
//                    through the texture offset `_PropertyName` of the image's own material (an
//                    image without one gets a material of its own, so no other image scrolls);
//   UiShinyEffect    sweeps a shine across `_Container` and starts it again from where it began;
//   ReplaceMaterial  `_Delay` seconds after its first frame, puts `_Material` (its shader found
//                    again by name) on every mesh renderer of its node, and below with `_Recursive`.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace engine {
class RectTransform;
}

namespace VantrelGames {

class UiScrollUV : public engine::Component {
public:
  enum class ScrollDirection : int32_t { Vertical = 0, Horizontal = 1 };

  // The settings a frame reads first, then what it keeps, so that a frame reads few cache lines.
  ScrollDirection _Direction = ScrollDirection::Vertical;
  float _Speed = 0.25f;
  bool _UseUnscaledTime = false;

private:
  uint32_t mSlot = 0;
  engine::Vector2 mTexOffset;
  // The tree count, the count of materials set on images and the image's address when the image
  // last showed `mSlotMaterial`: while they stand, the image still draws with it, and a frame
  // sets the offset without reading the image.
  uint64_t mSlotTree = ~uint64_t(0);
  uint64_t mSlotMaterials = ~uint64_t(0);
  const void* mSlotImage = nullptr;
  // The material whose offset slot for `_PropertyName` was found last (the property is looked up
  // by name only when the image's material changes). Held, so no other material takes its address.
  std::shared_ptr<engine::Material> mSlotMaterial;

public:
  engine::Handle<engine::Image> _Image;
  std::string _PropertyName = "_MainTex";

  void OnCreate() override;
  virtual void Update();
  void OnUpdate() override { Update(); }

  engine::Vector2 TexOffset() const { return mTexOffset; }
};

class UiShinyEffect : public engine::Component {
public:
  enum class ScrollDirection : int32_t { BottomRightToTopLeft = 0, TopLeftToBottomRight = 1, LeftToRight = 2 };

  engine::Handle<engine::RectTransform> _Container;
  float _Speed = 1;
  ScrollDirection _ScrollDirection = ScrollDirection::BottomRightToTopLeft;

  void OnCreate() override;
  void OnUpdate() override;

private:
  engine::Vector3 mDirection;
  float mLastDiff = std::numeric_limits<float>::max();
  engine::Vector3 mStartPosition;
  engine::Vector3 corners[4];
};

class ReplaceMaterial : public engine::Component {
public:
  float _Delay = 1;
  std::shared_ptr<engine::Material> _Material;
  bool _Recursive = true;

  void OnCreate() override;
  void OnStart() override;
  void ChangeMaterial();
};

}  // namespace VantrelGames

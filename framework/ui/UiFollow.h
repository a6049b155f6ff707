#pragma once
// Keeps its node beside another: after every frame's updates it moves to the target's world
// position, shifted right by the target rectangle's right edge, `_Offset`.x and its own width, and
// up by the target's top edge, `_Offset`.y and its own height, at the target's depth. Main thread
// only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace VantrelGames {

class UiFollow : public engine::Component {
public:
  enum class Side : int32_t { Right = 0 };

  engine::Handle<engine::RectTransform> _Target;
  engine::Vector3 _Offset;
  Side _Side = Side::Right;

  void OnStart() override;
  void OnLateUpdate() override;

private:
  engine::Handle<engine::RectTransform> mTransform;
};

}  // namespace VantrelGames

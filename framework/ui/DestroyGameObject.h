#pragma once
// Offers `DestroyMe` to events wired in templates: the component's node goes at the end of the
// frame. Main thread only.
#include "engine/core/Component.h"

namespace VantrelGames {

class DestroyGameObject : public engine::Component {
public:
  void OnCreate() override;
  void DestroyMe();
};

}  // namespace VantrelGames

#include "game/table/UiPlayer.h"

#include "engine/ui/Transform.h"

namespace PelorinGames::Rummy {

void UiPlayer::SetParent(engine::Transform* parent) {
  gameObject()->SetParent(parent ? parent->gameObject() : nullptr);
  engine::Transform* own = engine::Transform::Of(gameObject());
  if (!own) return;
  own->SetLocalPosition({0, 0, 0});
  own->SetLocalScale({1, 1, 1});
}

}  // namespace PelorinGames::Rummy

/*
 * Registers the first instance and has any later one destroyed while the first lives.
 */
#include "framework/ui/IDMapper.h"

namespace VantrelGames {

void IDMapper::OnCreate() {
  BaseBehaviour::OnCreate();
  gameObject()->DontDestroyOnLoad();
  if (sInstance) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  sInstance = this;
}

}  // namespace VantrelGames

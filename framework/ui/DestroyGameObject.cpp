/*
 * Binds the operation name "DestroyMe" to a call that has the engine destroy the component's node.
 */
#include "framework/ui/DestroyGameObject.h"

#include "engine/core/Engine.h"

namespace VantrelGames {

void DestroyGameObject::OnCreate() { RegisterOperation("DestroyMe", [this] { DestroyMe(); }); }

void DestroyGameObject::DestroyMe() { engine::Engine::Current().Destroy(gameObject()); }

}  // namespace VantrelGames

/*
 * Puts a table's screen under that table's node and ties its canvas to whether the table is
 * active.
 */
#include "game/popups/TableScreenPlacement.h"

#include "engine/ui/Canvas.h"

namespace PelorinGames::Rummy::TableScreenPlacement {

Networking::SocketModelBase* SessionOf(Networking::SocketDataModel* sessions, int64_t tableId) {
  return sessions != nullptr ? sessions->_socketValue.Find(tableId) : nullptr;
}

// Reparents only when the parent differs, so calling it again for a placed node is harmless. The
// canvas is looked up on the node itself, not its children.
void PlaceOverTable(engine::GameObject* node, const Networking::SocketModelBase* session) {
  if (node == nullptr) return;
  if (session != nullptr && session->_parentTransform && node->GetParent() != session->_parentTransform.Get())
    node->SetParent(session->_parentTransform.Get());
  // Its own order among the table's layers, not the container's.
  if (engine::Canvas* canvas = node->GetComponent<engine::Canvas>(); canvas && !canvas->overrideSorting())
    canvas->SetOverrideSorting(true);
  // Runs even without a session, which turns the canvas off.
  EnableCanvasForActiveTable(node, session);
}

void EnableCanvasForActiveTable(engine::GameObject* node, const Networking::SocketModelBase* session) {
  if (node == nullptr) return;
  if (engine::Canvas* canvas = node->GetComponent<engine::Canvas>())
    canvas->SetEnabled(session != nullptr && session->_isActiveTable);
}

}  // namespace PelorinGames::Rummy::TableScreenPlacement

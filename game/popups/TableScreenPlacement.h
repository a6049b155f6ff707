#pragma once
// Where a table's own screens and overlays sit: under the table's container (so they show over
// their table only), their canvas drawn only while their table is the shown one. Main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy::TableScreenPlacement {

// The table's session, or null when the model or the session is missing.
Networking::SocketModelBase* SessionOf(Networking::SocketDataModel* sessions, int64_t tableId);

// Parents `node` under the table's container (when the session has one), sorts the node's own canvas
// by its own order, and turns it on only for the active table. A missing session leaves the node where it is, canvas off.
void PlaceOverTable(engine::GameObject* node, const Networking::SocketModelBase* session);

// Only the canvas part: on for the active table, off otherwise (and without a session).
void EnableCanvasForActiveTable(engine::GameObject* node, const Networking::SocketModelBase* session);

}  // namespace PelorinGames::Rummy::TableScreenPlacement

#pragma once
// Reading one text received on a table connection: the JSON object, its message id, and the record.
// A text that cannot be read is logged and reported as false; nothing is thrown to the caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data/ExtensionMethods.h"
#include "game/protocol/QelPacket.h"

namespace PelorinGames::Networking {

struct ReceivedFrame {
  nlohmann::json root;  // the whole JSON object
  std::string id;       // its "_id"
};

// Parses the text as one JSON object and takes its "_id" as text: a JSON string without its quotes,
// another value in its JSON form, JSON null as the empty text. False when the text is not a JSON object
// (logged, as every unreadable text) or when the object has no "_id" (not logged).
bool ReadFrame(std::string_view text, ReceivedFrame& out);

// Reads the frame's record and stamps it with the table whose connection delivered the text, whatever
// the frame's "socketid" said. False, logged, when a member has the wrong type.
template <class R>
bool ReadRecord(const ReceivedFrame& frame, int64_t tableId, R& out) {
  static_assert(std::is_base_of_v<Rummy::QelPacket, R>, "game-server records derive from QelPacket");
  try {
    R record = VantrelGames::ExtensionMethods::FromJsonNode<R>(frame.root);
    record.tableID = tableId;
    out = std::move(record);
    return true;
  } catch (const VantrelGames::JsonException&) {
    return false;
  }
}

}  // namespace PelorinGames::Networking

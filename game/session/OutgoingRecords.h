#pragma once
// Writing a game-server record that is held behind its base (as the send path and the pending list
// hold it): the record's message id names its type, and the record is written as that type. Every
// catalogued record type is known here by the id its constructor sets; an id that two types would
// share is refused rather than guessed.
//
// Besides the wire text, each written record has a log form: members marked secret ("at", the
// token) and the player's id, location and machine id are replaced by "***".
#include <string>
#include <string_view>

#include "game/protocol/QelPacket.h"

namespace PelorinGames::Networking {

struct WrittenRecord {
  std::string wire;  // what goes on the connection
  std::string log;   // the same with the identifying members masked
};

struct OutgoingRecords {
  // False (nothing written) when no single record type carries the record's id.
  static bool Write(const Rummy::QelPacket& record, WrittenRecord& out);
  // The wire text only; empty when the id is unknown.
  static std::string WireText(const Rummy::QelPacket& record);
  // Whether a message with this id ever comes from the server (an SM_ id of the catalogue); a
  // request waiting for any other id would wait for ever.
  static bool IsServerMessageId(std::string_view id);
};

}  // namespace PelorinGames::Networking

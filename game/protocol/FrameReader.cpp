/*
 * Turns a received text into a JSON object and its `_id`; a JsonException from parsing ends here
 * as false.
 */
#include "game/protocol/FrameReader.h"

namespace PelorinGames::Networking {

bool ReadFrame(std::string_view text, ReceivedFrame& out) {
  namespace Json = VantrelGames::Json;
  const std::string& packetType = Json::TypeName<Rummy::QelPacket>();
  try {
    nlohmann::json root = Json::Parse(text, packetType);
    if (!root.is_object())
      Json::Fail("The received text is not a JSON object.", "PelorinGames.Networking", "", "", packetType);
    const auto it = root.find("_id");
    if (it == root.end()) return false;
    out.id = it->is_string() ? it->get<std::string>() : it->is_null() ? std::string() : it->dump();
    // Moved last, because `it` points into `root`. The two early false returns leave `out` as it
    // was.
    out.root = std::move(root);
    return true;
  } catch (const VantrelGames::JsonException&) {
    return false;
  }
}

}  // namespace PelorinGames::Networking

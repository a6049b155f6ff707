/*
 * Adds the identifying fields of player, game and table to the device-log form and leaves the
 * sending to the base class. Execute runs the base's steps in a fixed order, and the fields are
 * written between Init and BeginUpload. FormTableId reads the table id back from the form, so the
 * game id is looked up for the table the form really names.
 */
#include "game/session/CmdUploadDeviceLogsRummy.h"

#include <charconv>
#include <string>

#include "framework/core/DateTime.h"
#include "framework/core/TextForm.h"
#include "framework/services/MinigameRecords.h"
#include "framework/services/ProductSettings.h"
#include "framework/text/DateTimeFormat.h"

namespace PelorinGames::Rummy {

using VantrelGames::TextTable;

void CmdUploadDeviceLogsRummy::Execute() {
  // A refused upload starts no request whose answer could release the command, so it releases
  // here.
  if (!CanUpload()) {
    Release();
    return;
  }
  Init();
  AddGameFields(*mData);
  BeginUpload();
}

void CmdUploadDeviceLogsRummy::AddGameFields(TextTable& data) const {
  // Before the host's "Init" the player is not known yet: the upload goes as user 0.
  const int64_t playerId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  data["UserId"] = std::to_string(playerId);
  data["FileName"] = "DeviceLogs-" +
                     VantrelGames::DateTimeFormat::Format(VantrelGames::DateTime::Now(), "dd-MM-yyyy_HH-mm-ss.fff") +
                     ".txt";
  data["Game"] = VantrelGames::TextForm::EnumName(PelorinGames::Game::Rummy);
  data["Version"] = VantrelGames::ProductSettings::GetProductVersion();

  if (!mSocketDataModel) return;
  const int64_t activeTable = mSocketDataModel->GetActiveTableID();
  if (activeTable > 0 && data.count("TableId") == 0) data["TableId"] = std::to_string(activeTable);
  if (data.count("GameId") != 0) return;
  // The game id comes from the session of the table the form names, whoever named it.
  const std::optional<int64_t> tableId = FormTableId(data);
  if (!tableId) return;
  const Networking::SocketModelBase* session = mSocketDataModel->_socketValue.Find(*tableId);
  if (session != nullptr && session->_gameId > 0) data["GameId"] = std::to_string(session->_gameId);
}

std::optional<int64_t> CmdUploadDeviceLogsRummy::FormTableId(const TextTable& data) const {
  const auto it = data.find("TableId");
  if (it == data.end()) return std::nullopt;
  const std::string& text = it->second;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a positive decimal: "12a" stops before its end, "0" and "-5" fail the
  // range test, and an empty text is a conversion error.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace PelorinGames::Rummy

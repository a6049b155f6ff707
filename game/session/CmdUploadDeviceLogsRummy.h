#pragma once
// Runs on SigUploadDeviceLogs (form data, exception text, done): the framework's device-log upload
// with the game's identification fields added to the form: "UserId" (the local player's id, "0"
// before the host's "Init"), "FileName" ("DeviceLogs-" + local time as dd-MM-yyyy_HH-mm-ss.fff +
// ".txt"), "Game" ("Rummy") and "Version" (the product version), always written; then "TableId" (the
// table on screen, when one is and the caller gave none) and "GameId" (the current game of the table
// that "TableId" names, when that table has a session with a game under way and the caller gave
// none). A game id is never paired with another table's id. A repeated exception text is skipped by
// the base. Main thread only; releases when the upload answers.
#include <cstdint>
#include <optional>

#include "framework/diagnostics/CmdUploadDeviceLogs.h"
#include "framework/ioc/Injectable.h"
#include "game/core/SessionModels.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class CmdUploadDeviceLogsRummy : public VantrelGames::CmdUploadDeviceLogs {
public:
  void Execute() override;

private:
  void AddGameFields(VantrelGames::TextTable& data) const;
  std::optional<int64_t> FormTableId(const VantrelGames::TextTable& data) const;

  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
};

}  // namespace PelorinGames::Rummy

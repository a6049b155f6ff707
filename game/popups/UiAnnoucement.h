#pragma once
// A server announcement over its table: a title, a body and a bar that empties over the
// announcement's time (whole seconds of its milliseconds: 2500 runs 2 s, 999 ends at once), after
// which the screen hides. A new deal or a wait for players at its table hides it at once. The
// server's texts are shown as written, never read as label markup. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiAnnoucement : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "announcement";

  engine::Handle<VantrelGames::UiItem> mHeader;
  engine::Handle<VantrelGames::UiItem> mBody;
  engine::Handle<VantrelGames::UiItem> mBG;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  VantrelGames::IOC::InjectSignal<Networking::SigWaitingOnPlayers> mSigWaitingOnPlayers{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewDeal> mSigBeginNewDeal{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  int64_t mTableID = 0;

  // The base creation, then shown with its background hidden until Init fills it.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Places the screen over its table, fills it and starts the bar over `duration` milliseconds.
  void Init(const std::optional<std::string>& header, const std::optional<std::string>& msg, int32_t duration,
            int64_t tableId);

private:
  void OnWaitingOnPlayers(int64_t tableId);
  void OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record);
  void OnBarEmpty(VantrelGames::UiProgressBarBase* bar);
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy

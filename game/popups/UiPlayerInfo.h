#pragma once
// The player-profile panel, opened when the server sends a player's profile (SM_PLAYER_PROFILE): the
// level, the rank title, the progress to the next level, the games played, and the local player's
// avatar and name, with an edit button that opens the avatar picker (hidden on tournament tables).
//
// One panel is on screen at a time: the first one registers itself as `_UiPlayerInfo`, and a
// second one still fills itself but is not shown and destroys its object. The rank title
// and the name are escaped before they reach rich-text labels. A profile whose next level needs no
// experience (newXP 0 or less) leaves the progress bar empty. Main thread only.
#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace VantrelGames {
class UiItem;
class UiProgressBar;
}  // namespace VantrelGames

namespace PelorinGames::Rummy {

class UiPlayerInfo : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "playerinfo";
  // The content id of the avatar picker the edit button opens.
  static constexpr const char* kAvatarSelectAssetId = "playeravatarselect";

  // The panel on screen, if any.
  static engine::Handle<UiPlayerInfo> _UiPlayerInfo;

  // Set in the template.
  engine::Handle<VantrelGames::UiItem> _Level, _RankName, _NewbieProgress, _CashGames, _PracticeGames, _Avatar;
  engine::Handle<VantrelGames::UiProgressBar> _NewbieProgressBar;
  engine::Handle<engine::GameObject> _Divider;
  engine::Handle<VantrelGames::UiItem> mEditBttn;

  int64_t mTableId = -1;
  // The profile shown.
  std::optional<SM_PLAYER_PROFILE> mProfile;

  void Init(const SM_PLAYER_PROFILE& record);
  // Opens the avatar picker for the table and hides the panel.
  void OnClickEdit(VantrelGames::UiItem* button);

  void OnStart() override;
  void OnDestroy() override;

  VantrelGames::IOC::InjectSignal<SigSetPlayerAvatar> mSigSetPlayerAvatar{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateAvatar> mSigUpdateAvatar{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};

private:
  void OnHideUserActionPopup(int64_t tableId);
  void OnUpdateAvatar(SM_UPDATE_AVATAR record);
  bool IsTournamentTable() const;

  bool mListening = false;
};

// Registers the panel's component and its template fields (once).
void RegisterPlayerInfoComponent();

}  // namespace PelorinGames::Rummy

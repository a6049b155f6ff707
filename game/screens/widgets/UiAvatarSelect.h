#pragma once
// The avatar chooser, opened from the player-information panel: every avatar of the host's list as
// a picture, the player's current one pre-selected, and an OK button that asks the game server for
// the picked avatar (CM_REQUEST_AVATAR_CHANGE). OK reacts only for an avatar other than the current
// one. It sits on its table and hides when the table's user-action pop-ups are hidden.
//
// A picture that fails while the device is online is asked again at most kMaxReloads times, after
// 1, 2 and 4 s; one that fails offline waits for the network: until the first picture loads, going
// online reloads every picture still missing. A file name that is not a decimal number with an
// extension stops the list at that name (logged). Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/services/ConnectivityMonitor.h"
#include "framework/ui/UiMenu.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace engine {
class RectTransform;
}

namespace PelorinGames::Rummy {

class UiAvatarSelect : public VantrelGames::UiMenu {
public:
  static constexpr const char* kAssetId = "playeravatarselect";
  static constexpr int32_t kMaxReloads = 3;

  // Set in the template.
  engine::Handle<VantrelGames::UiItem> _OkBtn;
  engine::Handle<engine::RectTransform> _SelectionFrame;

  int32_t mSelectedAvatar = -1;
  // Pictures that failed while offline, waiting for the network.
  std::vector<engine::Handle<VantrelGames::UiItem>> mFailedAvatars;
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<SigSetPlayerAvatar> mSigSetPlayerAvatar{this};
  VantrelGames::IOC::InjectModel<AvatarDataModel> mAvatarDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  int64_t mTableId = 0;

  UiAvatarSelect();
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Init(int64_t tableID);
  void OnClickOk(VantrelGames::UiItem* item);
  void OnSelect(VantrelGames::UiItem* item) override;
  void OnImageLoaded(bool loaded, VantrelGames::UiItem* item);
  void OnNetworkStatusChanged(VantrelGames::ConnectivityMonitor::Status status);
  void OnHideSignalRecieved(int64_t tableId);

  // The avatar id a widget of the list stands for; -1 for none.
  static int32_t IdOf(const VantrelGames::UiItem* item);

private:
  void LoadPicture(VantrelGames::UiItem* item);
  void RemoveNetworkListener();
  int32_t CurrentAvatar() const;
  engine::Task ReloadLater(engine::Handle<VantrelGames::UiItem> item, double seconds);

  // Reloads asked so far per widget, while online.
  std::map<const VantrelGames::UiItem*, int32_t> mReloads;
  bool mNetworkListening = false;
  bool mListening = false;
};

// Shows the table themes of the game core's theme model as a list of pictures; picking one raises
// SigOnThemeIdUpdated. Built once when it starts. Nothing in the game opens it yet.
class UiThemeitem : public VantrelGames::UiItem {
public:
  engine::Handle<VantrelGames::UiItem> _themeBg;
  void Init(const ThemeItem& item);
};

class UiTheme : public VantrelGames::UiMenu {
public:
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectModel<ThemeDataModel> mThemeDataModel{this};
  VantrelGames::IOC::InjectSignal<SigOnThemeIdUpdated> mSigOnThemeIdUpdated{this};

  void OnStart() override;
  void OnThemeClicked(UiThemeitem* item);
  void OnThemeSelected(const std::string& assetPath);
};

// Registers the chooser's and the theme list's components and their template fields (once).
void RegisterAvatarComponents();

}  // namespace PelorinGames::Rummy

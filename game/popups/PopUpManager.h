#pragma once
// One per table screen: every modal dialog of the table is asked for through SigLoadDialogBox and
// this manager decides. At most one dialog is current; a request wins over it when its priority
// number is equal or lower (more important), unless it carries the same text; the four pop-up
// screens (shield, report-a-problem, rank list, best group) count as priority 5 and are gated the
// same way. A dialog is made, numbered (ids count across all tables), placed under the requester's
// parent and handed to the requester's callback, which is not called on a refusal. When the
// table's connection drops, everything the manager opened closes. Every handler ignores other
// tables. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/PopUpScreens.h"
#include "game/popups/UiSecurityFeature.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

// The dialog now open on a table.
struct DialogBoxinfo {
  engine::Handle<UiRummyDialogBox> uiDialogBox;
  int32_t Priority = 0;
  std::string Message;
  RummyDialoBoxActionType boxActionType = RummyDialoBoxActionType::UserAction;
};

class PopUpManager : public VantrelGames::BaseBehaviour {
public:
  using DialogCallback = engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>;

  static constexpr const char* kShieldAssetId = "shieldpopup";
  static constexpr const char* kContactUsAssetId = "contactus";
  static constexpr const char* kBestGroupAssetId = "bestgrouppopup";
  static constexpr const char* kRankSystemAssetId = "ranksystem";

  // Shared by the managers of every table: the last id given ("1" is the first).
  static inline uint64_t IDCounter = 0;

  void Init(int64_t tableId) { mTableID = tableId; }
  int64_t TableId() const { return mTableID; }
  const std::optional<DialogBoxinfo>& CurrentDialog() const { return mCurrentDialogBoxInfo; }
  UiSecurityFeature* SecurityFeature() const { return mUiSecurityFeature.Get(); }
  ContactUsScreen* ContactUs() const { return mUiContactUs.Get(); }
  // The rank list: the screen at the root of the "ranksystem" asset.
  VantrelGames::UiBase* RankSystem() const { return mUiRankSystem.Get(); }

  // Whether a dialog of this priority and text may open; hides what it displaces.
  bool CanShowDialogBox(int32_t priority, const std::string& message);
  // The gate before a pop-up screen opens; hides a displaced current dialog.
  bool CanShowUiAndHidePopUp(int32_t priority);
  void AddCurrent(UiRummyDialogBox* box, int32_t priority, const std::string& message,
                  RummyDialoBoxActionType actionType);
  void CleanCurrentPopUp(const std::string& id);
  UiRummyDialogBox* Create(const DialogBoxWithCustomHeaderParameters& parameters);
  UiRummyDialogBox* Create(const DialogBoxWithPredefinedHeaderParameters& parameters);

  // Listeners from the first frame on.
  void OnStart() override;
  void OnDestroy() override;

  // The handlers.
  void LoadDialogBox(int64_t tableId, std::shared_ptr<DialogBoxWithCustomHeaderParameters> custom,
                     std::shared_ptr<DialogBoxWithPredefinedHeaderParameters> predefined, DialogCallback callback);
  void ShowShieldPopUp(int64_t tableId);
  void OnDisconnectOrConnect(int64_t tableId, bool connected);
  void ShowReportAProblem(int64_t tableId);
  void OnTurnChangeForLocalPlayer(int64_t tableId);
  void OnHideUserActionPopUp(int64_t tableId);
  void OnHideCustomServerMessage(int64_t tableId);
  void OnnShowBestGroup(int64_t tableId, SM_BEST_HAND record, NodeCallback callback);
  void OnShowRankPopUp(int64_t tableId, NodeCallback callback);

private:
  using Loaded = engine::Delegate<void(engine::GameObject*)>;
  void Listen(bool add);
  void HideCurrentBox();
  void DropCurrentOfType(RummyDialoBoxActionType type);
  void LoadScreen(const char* assetId, engine::Handle<engine::GameObject> parent, bool showCursor, Loaded onLoaded);
  // The table's node, when its session exists.
  engine::Handle<engine::GameObject> TableNode() const;
  const Networking::SocketModelBase* Session() const;
  void OnShieldLoaded(engine::GameObject* node);
  void OnContactUsLoaded(engine::GameObject* node);
  void OnCallbackScreenLoaded(engine::GameObject* node);
  void OnRankSystemLoaded(engine::GameObject* node);

  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigShowShieldPopUp> mSigShowShieldPopUp{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<SigHangleUiOnDisconnectOrConnect> mSigHangleUiOnDisconnectOrConnect{this};
  VantrelGames::IOC::InjectSignal<SigShowReportAProblem> mSigShowReportAProblem{this};
  VantrelGames::IOC::InjectSignal<SigOnLocalPlayerTurnStart> mSigOnLocalPlayerTurnStart{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<SigHideCustomServerMessage> mSigHideCustomServerMessage{this};
  VantrelGames::IOC::InjectSignal<SigCloseAddGamePopup> mSigCloseAddGamePopup{this};
  VantrelGames::IOC::InjectSignal<SigShowBestGroup> mSigShowBestGroup{this};
  VantrelGames::IOC::InjectSignal<SigShowRankPopUp> mSigShowRankPopUp{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  std::optional<DialogBoxinfo> mCurrentDialogBoxInfo;
  engine::Handle<UiSecurityFeature> mUiSecurityFeature;
  engine::Handle<ContactUsScreen> mUiContactUs;
  engine::Handle<VantrelGames::UiBase> mUiRankSystem;
  int64_t mTableID = 0;
  // The requester of the best-group or rank load that is under way.
  NodeCallback mCallback;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy

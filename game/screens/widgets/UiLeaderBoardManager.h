#pragma once
// The leaderboard widget over the cash tables: a button shown while one of the host's timed
// leaderboard events runs, and a panel that offers to join it (prize pool, entry fee) or, once
// joined, shows the player's rank and points beside one other player's. Every event datum comes
// from the host over the bridge; the game server is not involved.
//
// The host-message command loads it once, when the first enabled configuration arrives, and calls
// Init. From then on it asks the host for the event list every mFetchTime minutes, picks the event
// to show (the earliest that ends more than 10 s from now, a running "happy_hours" event before any
// other kind), and waits in real time for the picked event's start or end to look again. The opened
// panel folds after the configuration's autofold seconds (game time).
//
// Host data is untrusted: an event whose dates do not read in kDateFormat is dropped with a log
// line, a list keeps at most kMaxEvents events and a response at most kMaxResults results (the rest
// logged and dropped), a negative autofold counts as 0, and names are escaped before they reach a
// rich-text label. Main thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "framework/core/DateTime.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/LeaderboardRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace VantrelGames {
class UiItem;
}

namespace PelorinGames::Rummy {

class UiLeaderBoardManager : public VantrelGames::UiMenu {
public:
  static constexpr const char* kAssetId = "leaderboard";
  // How the host writes an event's start and end (read in the invariant culture).
  static constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss.f";
  static constexpr size_t kMaxEvents = 50;
  static constexpr size_t kMaxResults = 100;
  // An event that ends this close to now, or closer, is not shown.
  static constexpr double kMinRemainingSeconds = 10.0;

  // One standings row of the panel.
  struct Details {
    engine::Handle<engine::GameObject> parentObj;
    engine::Handle<VantrelGames::UiItem> name, points, rank;
  };
  // An event of the list with its dates read.
  struct Event {
    Leaderboard record;
    VantrelGames::DateTime start, end;
  };

  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardListMessage> mSigFendrowLeaderBoardListMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardResponseMessage>
      mSigFendrowLeaderBoardResponseMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardListMessage_Get>
      mSigFendrowLeaderBoardListMessage_get{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardResponseMessage_Get>
      mSigFendrowLeaderBoardResponseMessage_get{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderOptIn_Request> mSigFendrowLeaderOptIn_request{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderOptIn_Response> mSigFendrowLeaderOptIn_response{this};
  VantrelGames::IOC::InjectSignal<Networking::SigRummyFendrowConfig> mSigRummyFendrowConfig{this};
  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectSignal<SigOnLocalPlayerTurnStart> mSigOnLocalPlayerTurnStart{this};
  VantrelGames::IOC::InjectSignal<SigHangleUiOnDisconnectOrConnect> mSigHangleUiOnDisconnectOrConnect{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdatePlayerBalance> mSigUpdatePlayerBalance{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  // Set in the template.
  engine::Handle<VantrelGames::UiItem> mHeaderText, mLeaderBoardButton;
  engine::Handle<engine::GameObject> mParent;  // holds the panel's alternative blocks
  engine::Handle<VantrelGames::UiItem> mJoinButton, mPrizeStrip;
  engine::Handle<engine::GameObject> mJoinInfo, mInsufficientFundText, mTnCText, mJoinSuccess, mJoinFailText, mRankGo;
  engine::Color mJoinButtonActiveColor = engine::Color::White();
  engine::Color mJoinButtonDeActiveColor = engine::Color::White();
  Details mPlayer, mOther;
  engine::Handle<engine::GameObject> Panel;
  engine::Handle<VantrelGames::UiItem> mCloseButton;
  float mFetchTime = 5.0f;  // minutes between list requests

  // The event shown (0: none) and its schedule type.
  int64_t leaderboardID = 0;
  std::string lbType;
  int64_t mTableID = 0;
  bool isBalanceFetched = false;
  bool isLbAvailableToShow = false;
  std::optional<SM_FENDROW_LEADERBOARD_RESPONSE_MSG> mSM_FENDROW_LEADERBOARD_RESPONSE_MSG;
  // The last list's events whose dates read; none before the first list.
  std::optional<std::vector<Event>> mEvents;
  std::optional<Event> selectedLB;
  // The panel was asked for and waits for data.
  bool show = false;

  void OnCreate() override;
  void OnDestroy() override;

  void Init();
  void OnLBListMessage(SM_FENDROW_LEADERBOARD_LIST_MESSAGE list);
  void OnLBResponseMessage(SM_FENDROW_LEADERBOARD_RESPONSE_MSG response);
  void OnOptInRespose(SM_USER_OPTIN_RESPOSNE answer);
  void OnLBButtonClick(VantrelGames::UiItem* item);
  void OnJoinClick(VantrelGames::UiItem* item);
  void OnCloseClick(VantrelGames::UiItem* item);
  void CloseWidget();
  bool IsCashGame() const;

  void ShowJoinLB();
  void ShowJoinLB_Insufficient();
  void ShowJoinLB_Unsucessfull();
  void ShowJoinSuccess();
  void ShowRankings();

  // A fold of the open panel is pending.
  bool IsFoldPending() const { return static_cast<bool>(mFold); }

private:
  // Picks the event to show from the kept events (see the file comment).
  void ChooseEvent();
  void ShowPanelData(const SM_FENDROW_LEADERBOARD_RESPONSE_MSG& response);
  void FillOtherRow(const SM_FENDROW_LEADERBOARD_RESPONSE_MSG& response);
  void SendClickStreamData(const char* key);
  void OnConfig(SM_RUMMY_FENDROW_CONFIG config);
  void OnOpenLobby(int64_t tableId);
  void OnBalance(SM_UPDATE_PLAYER_BALANCE balance);
  void OnSwitchTab(int64_t tableId, bool toggle);
  void OnTurnStart(int64_t tableId);
  void OnConnectionChange(int64_t tableId, bool connected);
  void Quit();
  void StopWaits();
  void HideAllBlocks();
  void RefreshLayout();
  void SetButtonShown(bool shown);
  float AutofoldSeconds() const;
  static VantrelGames::DateTime Now();

  engine::Task FetchFendrowLBList();
  engine::Task LookAgainAfter(double seconds, bool clearShown);
  engine::Task FoldAfter(double seconds);

  engine::TaskHandle mFetch, co_EndTime, co_nextLbStart, mFold;
  bool mListening = false;
};

// Registers the widget's component and its template fields (once).
void RegisterLeaderBoardComponent();

}  // namespace PelorinGames::Rummy

// In template JSON: {"parentObj": {"ref": "row"}, "name": {"ref": "rowName"}, ...}.
template <>
struct engine::RecordType<PelorinGames::Rummy::UiLeaderBoardManager::Details> {
  static std::vector<FieldInfo> Fields() {
    using D = PelorinGames::Rummy::UiLeaderBoardManager::Details;
    return {Field<D>("parentObj", &D::parentObj), Field<D>("name", &D::name), Field<D>("points", &D::points),
            Field<D>("rank", &D::rank)};
  }
};

#pragma once
// The live cricket score widget over the table: a button with a fold-out panel showing the score of
// a live match, or the countdown to one that starts soon. The host switches it on and configures it
// ("ScoreBoard", PlayerModel.scoreboardData); from the first table load it polls the score service
// (WSIPLGame) every mScoreboardSyncIntervalInSec after the last answer, picks at most one match and
// folds its opened panel after the configured time. One widget serves the whole game scene and
// follows the table in front.
//
// At most one request is in flight: a poll waits for the answer of the one before, and the widget
// kills its request when it goes, so no answer reaches a widget that is gone. A failed request only
// re-arms the poll; an answer that does not read as a match list is logged and re-arms it too.
// Team names are escaped before they reach rich-text labels. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "framework/web/WebServiceEvents.h"
#include "game/core/SessionModels.h"
#include "game/screens/widgets/IPLMatchData.h"
#include "game/screens/widgets/RummyWebServices.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace VantrelGames {
class UiItem;
}

namespace PelorinGames::Rummy {

class IPLWidget : public VantrelGames::UiMenu {
public:
  static constexpr const char* kAssetId = "IPLWidget";

  float mScoreboardSyncIntervalInSec = 1.5f;
  float mScoreboardAutoCloseInSec = 3.0f;
  double mLastCacheTime = 0;
  std::optional<IPLMatchData> runningMatch;
  bool mOnTableLoaded = false;
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectSignal<SigTableLoaded> mSigTableLoaded{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectSignal<Networking::SigCricketScoreBoardMsg> mSigCricketScoreBoard{this};
  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateTable> mSigUpdateTable{this};

  // Set in the template.
  engine::Handle<engine::GameObject> mUiRunning;
  engine::Handle<VantrelGames::UiItem> mIPLBtn, mScorePanel;
  engine::Handle<engine::GameObject> mUiUpComing;
  engine::Handle<VantrelGames::UiItem> mUpcomingTitle, mRemainingTime, BattingTeamName, BattingTeamData, BowlingTeamName,
      BowlingTeamData, mCloseBtn;

  int32_t mCurrentMatchStatus = int32_t(MatchStatus::NONE);
  // The request last started, while it is outstanding.
  engine::Handle<RummyWebServices> mWebRequest;
  bool mRequestApi = false;
  int64_t mTableid = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void InitializeData();
  void OnTableLoaded(int64_t tableId);
  void OnOpenLobby(int64_t tableId);
  void OnTabSwitched(int64_t tableId, bool isButtonToggle);
  void OnTableUpdate(SM_UPDATE_TABLE record);
  void OnApiResponse(VantrelGames::WebServices::WebServiceEvent event, const std::optional<std::string>& text);
  void TryRenderingScoreboard(const std::optional<std::vector<IPLMatchData>>& list);
  // The match to show among the candidates, with its timeOffset (and for an upcoming one timeDiff) set.
  std::optional<IPLMatchData> FindEligibleMatchToShow(std::vector<IPLMatchData> candidates) const;
  void OnScoreBtnClicked(VantrelGames::UiItem* item);
  void OnCloseBtnClicked(VantrelGames::UiItem* item);
  void CloseScorePanel();

  // A request is outstanding.
  bool IsRequesting() const { return static_cast<bool>(mWebRequest); }

private:
  void StartRequest();
  bool IsEnabled() const;
  void ShowUpcoming(IPLMatchData& match);
  void ShowScore(const IPLMatchData& match);
  void StartCountdown();
  void StopCountdown();
  void UpdatePosition(const SM_UPDATE_TABLE& detail);
  void SetButtonShown(bool shown);
  void SetPanelShown(bool shown);
  engine::Task Countdown();
  engine::Task FoldLater(float seconds);
  static int64_t Now();

  engine::TaskHandle mCountdown;
  engine::TaskHandle mFold;
  bool mListening = false;
  // The last request answered inside its own start (a refused address, say).
  bool mAnswered = false;
};

// Registers the widget's component and its template fields (once).
void RegisterIPLWidgetComponent();

}  // namespace PelorinGames::Rummy

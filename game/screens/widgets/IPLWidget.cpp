/*
 * Polls the score service, picks one match out of the answer and draws it as a running score or as
 * a countdown to its start. Control runs from a table load, a configuration signal or OnUpdate
 * into StartRequest, comes back through OnApiResponse and goes on to TryRenderingScoreboard, which
 * keeps the choice in runningMatch. The click, countdown and fold code works from that stored
 * match, not from the answer. mCurrentMatchStatus also tells whether the countdown is going, so
 * code that starts or stops that task changes both together.
 */
#include "game/screens/widgets/IPLWidget.h"

#include <cmath>
#include <exception>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/time/ServerTime.h"
#include "framework/time/TimeUtilities.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/screens/widgets/WebCalls.h"

namespace PelorinGames::Rummy {

using VantrelGames::PlaceholderText;
using VantrelGames::UiItem;
using VantrelGames::VDebug;
using VantrelGames::WebServices::WebServiceEvent;

namespace {

// The look-ahead of the second pass in TryRenderingScoreboard.
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
// A completed match stays eligible this long after its end.
constexpr int64_t kCompletedShownSeconds = 600000;

void SetText(const engine::Handle<UiItem>& item, const std::string& text) {
  if (UiItem* label = item.Get()) label->SetText(text);
}

void SetActive(const engine::Handle<engine::GameObject>& node, bool active) {
  if (engine::GameObject* object = node.Get()) object->SetActive(active);
}

// The configuration's integer texts; a text that does not read as a number counts as 0.
int64_t ParseInteger(const std::optional<std::string>& text) {
  if (!text) return 0;
  // std::stoll throws on a text without a leading number and on a value out of range; both end as
  // 0.
  try {
    size_t used = 0;
    const long long value = std::stoll(*text, &used);
    // The whole text must be used up: "600" gives 600, "600s" gives 0.
    return used == text->size() ? int64_t(value) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

void SetAnchoredY(UiItem* item, float y) {
  if (item == nullptr) return;
  if (auto* rect = item->GetComponent<engine::RectTransform>()) {
    engine::Vector2 position = rect->anchoredPosition();
    position.y = y;
    rect->SetAnchoredPosition(position);
  }
}

}  // namespace

// Rounds down to whole seconds, the unit of the match times, so 1000.9 counts as 1000.
int64_t IPLWidget::Now() { return int64_t(std::floor(VantrelGames::Timer::ServerTime::pCurrentTime())); }

void IPLWidget::OnCreate() {
  UiMenu::OnCreate();
  // Stands in for a last answer, so OnUpdate's first poll waits a full interval; InitializeData
  // does not wait.
  mLastCacheTime = engine::Time::time();
  SetPanelShown(false);
  SetButtonShown(false);
  if (mListening) return;
  mListening = true;
  // Each signal listener added here needs its twin in OnDestroy, built from the same object and
  // method.
  if (mSigTableLoaded) mSigTableLoaded->AddListener(SigTableLoaded::Listener(this, &IPLWidget::OnTableLoaded));
  if (mSigOpenLobby) mSigOpenLobby->AddListener(SigOpenLobby::Listener(this, &IPLWidget::OnOpenLobby));
  if (mSigCricketScoreBoard)
    mSigCricketScoreBoard->AddListener(Networking::SigCricketScoreBoardMsg::Listener(this, &IPLWidget::InitializeData));
  if (mSigSwitchTab) mSigSwitchTab->AddListener(SigSwitchTab::Listener(this, &IPLWidget::OnTabSwitched));
  if (mSigUpdateTable) mSigUpdateTable->AddListener(Networking::SigUpdateTable::Listener(this, &IPLWidget::OnTableUpdate));
  if (UiItem* button = mIPLBtn.Get())
    button->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &IPLWidget::OnScoreBtnClicked));
  if (UiItem* close = mCloseBtn.Get())
    close->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &IPLWidget::OnCloseBtnClicked));
}

void IPLWidget::OnDestroy() {
  if (mListening) {
    mListening = false;
    if (mSigTableLoaded) mSigTableLoaded->RemoveListener(SigTableLoaded::Listener(this, &IPLWidget::OnTableLoaded));
    if (mSigOpenLobby) mSigOpenLobby->RemoveListener(SigOpenLobby::Listener(this, &IPLWidget::OnOpenLobby));
    if (mSigCricketScoreBoard)
      mSigCricketScoreBoard->RemoveListener(Networking::SigCricketScoreBoardMsg::Listener(this, &IPLWidget::InitializeData));
    if (mSigSwitchTab) mSigSwitchTab->RemoveListener(SigSwitchTab::Listener(this, &IPLWidget::OnTabSwitched));
    if (mSigUpdateTable)
      mSigUpdateTable->RemoveListener(Networking::SigUpdateTable::Listener(this, &IPLWidget::OnTableUpdate));
  }
  // No answer may reach a widget that is gone.
  if (RummyWebServices* request = mWebRequest.Get()) {
    // The callback goes first, so nothing that Kill sets off can come back into OnApiResponse.
    request->ClearCallBack();
    request->Kill();
  }
  mWebRequest.Reset();
  UiMenu::OnDestroy();
}

// True also means that both pointers are set, which lets TryRenderingScoreboard read
// scoreboardData without another check.
bool IPLWidget::IsEnabled() const { return mPlayerModel && mPlayerModel->scoreboardData && mPlayerModel->scoreboardData->enabled; }

void IPLWidget::InitializeData() {
  // Until the configuration is there, nothing is requested or armed; its signal runs this method
  // too.
  if (!mPlayerModel || !mPlayerModel->scoreboardData) return;
  if (IsEnabled()) {
    StartRequest();
  } else {
    SetButtonShown(false);
    SetPanelShown(false);
  }
  // Armed even while switched off, so that OnUpdate takes up polling by itself if the
  // configuration is enabled later.
  mRequestApi = true;
}

void IPLWidget::OnTableLoaded(int64_t tableId) {
  mOnTableLoaded = true;
  mTableid = tableId;
  InitializeData();
}

void IPLWidget::StartRequest() {
  if (IsRequesting()) return;
  // The callback holds a handle instead of this, so an answer that outlives the widget finds null
  // and is dropped.
  engine::Handle<IPLWidget> self(this);
  // Cleared before the call because the answer can arrive inside Get, before its result is back
  // here.
  mAnswered = false;
  RummyWebServices* request = WSIPLGame::Get(VantrelGames::WebServiceEventHandler::Target(
      [self](WebServiceEvent event, const std::optional<std::string>& text, const std::any&) {
        if (IPLWidget* widget = self.Get()) widget->OnApiResponse(event, text);
      }));
  // A request that ends within its own start has answered already.
  if (request != nullptr && request->gameObject()->activeSelf() && !mAnswered) mWebRequest = request;
}

void IPLWidget::OnUpdate() {
  UiMenu::OnUpdate();
  if (!mOnTableLoaded || !mRequestApi || IsRequesting() || !IsEnabled()) return;
  // With an interval of 1.5 and the last answer at 10.0, the next poll starts on the first frame
  // after 11.5.
  if (engine::Time::time() - mLastCacheTime <= mScoreboardSyncIntervalInSec) return;
  // Cleared before the start: a request that answers at once sets it again in OnApiResponse, and
  // clearing it afterwards would end the polling.
  mRequestApi = false;
  StartRequest();
}

void IPLWidget::OnApiResponse(WebServiceEvent event, const std::optional<std::string>& text) {
  // Progress is not an end. Going on would release the handle and let a second request start
  // beside the running one.
  if (event == WebServiceEvent::PROGRESS) return;
  mWebRequest.Reset();
  mAnswered = true;
  if (event == WebServiceEvent::COMPLETE) {
    std::string error;
    const auto list = ReadMatchList(text.value_or(""), error);
    // An empty list is still a list: it is rendered, yields no match and hides the widget. A
    // failed request or an unreadable text leaves the last rendering in place.
    if (list) {
      TryRenderingScoreboard(list);
    } else {
      VDebug::LogException("Failed to Deserilaised in IPLMatchData  " + error, VantrelGames::Priority::High);
    }
  }
  // Set after failures too, so a failing service is asked again at the usual interval and not on
  // the next frame.
  mLastCacheTime = engine::Time::time();
  mRequestApi = true;
}

void IPLWidget::TryRenderingScoreboard(const std::optional<std::vector<IPLMatchData>>& list) {
  try {
    if (!list || !IsEnabled()) {
      SetButtonShown(false);
      SetPanelShown(false);
      return;
    }
    const int64_t now = Now();
    std::vector<IPLMatchData> candidates;
    for (const IPLMatchData& match : *list) {
      // First pass: what is not upcoming, cancelled or completed counts as live, including delays,
      // breaks and numbers the enum does not name.
      const MatchStatus status = match.Status();
      if (status != MatchStatus::UPCOMING && status != MatchStatus::CANCELLED && status != MatchStatus::COMPLETED)
        candidates.push_back(match);
    }
    // Second pass, only without a live match: starts within the coming day, both ends excluded. At
    // now = 1000000 that means 1000001 to 1086399.
    if (candidates.empty())
      for (const IPLMatchData& match : *list)
        if (match.Status() != MatchStatus::CANCELLED && match.startTime > now && match.startTime < now + kSecondsPerDay)
          candidates.push_back(match);
    std::optional<IPLMatchData> chosen = FindEligibleMatchToShow(std::move(candidates));
    if (!chosen) {
      // With no match kept, CloseScorePanel does not bring the button back, and a countdown still
      // going skips its ticks until a match is there again.
      runningMatch.reset();
      SetButtonShown(false);
      SetPanelShown(false);
      return;
    }
    runningMatch = std::move(chosen);
    const UiItem* panel = mScorePanel.Get();
    // While the panel is open the button stays hidden, and a poll only redraws the panel's
    // content.
    if (panel == nullptr || !panel->gameObject()->activeSelf()) SetButtonShown(true);
    if (runningMatch->Status() == MatchStatus::UPCOMING)
      ShowUpcoming(*runningMatch);
    else
      ShowScore(*runningMatch);
    // Replaces the template's value at each rendering. A fold already waiting keeps the time it
    // was started with.
    mScoreboardAutoCloseInSec = mPlayerModel->scoreboardData->widdgetAutofoldTimeout;
  } catch (const std::exception& e) {
    VDebug::LogException(e, VantrelGames::Priority::High);
  }
}

// Works on its own copy of the candidates, so the values written here reach the caller only in the
// returned match. Only the first two in list order are looked at.
std::optional<IPLMatchData> IPLWidget::FindEligibleMatchToShow(std::vector<IPLMatchData> candidates) const {
  if (!mPlayerModel || !mPlayerModel->scoreboardData) return std::nullopt;
  const CricketScoreBoardData& config = *mPlayerModel->scoreboardData;
  const int64_t now = Now();
  // An absent or unreadable offset gives 0. A live match still passes with it, but an upcoming one
  // cannot, since its distance would have to be at least 1 and at most 0.
  const int64_t offset1 = ParseInteger(config.match_1_Timeoffset);
  const int64_t offset2 = ParseInteger(config.match_2_Timeoffset);
  const bool preferSecond = ParseInteger(config.matchPriority) == 2;
  // A negative offset takes its slot out of the choice, whatever the match's status.
  IPLMatchData* first = !candidates.empty() && offset1 >= 0 ? &candidates[0] : nullptr;
  IPLMatchData* second = candidates.size() >= 2 && offset2 >= 0 ? &candidates[1] : nullptr;
  if (first != nullptr) first->timeOffset = offset1;
  if (second != nullptr) second->timeOffset = offset2;
  const auto eligible = [now](IPLMatchData* match) {
    if (match == nullptr) return false;
    switch (match->Status()) {
      case MatchStatus::COMPLETED:
        // A match that ended at 1000 passes up to 600999.
        return now - match->endTime < kCompletedShownSeconds;
      case MatchStatus::UPCOMING: {
        const int64_t diff = match->startTime - now;
        // With an offset of 3600, a start 1 to 3600 seconds ahead passes; 0 and 3601 do not.
        if (diff < 1 || diff > match->timeOffset) return false;
        match->timeDiff = diff;
        return true;
      }
      default:
        return true;
    }
  };
  const bool firstEligible = eligible(first);
  // The second match wins if it is eligible and either preferred or the only eligible one. With
  // priority 2 and a second match outside its window, the first is returned.
  if (firstEligible && !(second != nullptr && preferSecond)) return *first;
  if (eligible(second)) return *second;
  if (firstEligible) return *first;
  return std::nullopt;
}

void IPLWidget::ShowUpcoming(IPLMatchData& match) {
  SetActive(mUiUpComing, true);
  SetActive(mUiRunning, false);
  SetText(mUpcomingTitle, PlaceholderText::EscapeRichText(match.teamA.name) + " vs " +
                              PlaceholderText::EscapeRichText(match.teamB.name));
  match.timeDiff = match.startTime - Now();
  // Rendering repeats with each poll, so the countdown starts only on the change to upcoming;
  // otherwise each answer would restart it.
  if (mCurrentMatchStatus != int32_t(MatchStatus::UPCOMING)) {
    mCurrentMatchStatus = int32_t(MatchStatus::UPCOMING);
    StartCountdown();
  }
}

void IPLWidget::ShowScore(const IPLMatchData& match) {
  SetActive(mUiUpComing, false);
  SetActive(mUiRunning, true);
  // Team B's flag alone decides. If neither team is marked as batting, team A takes the batting
  // row; if both are, team B does.
  const IPLScoreData& batting = match.teamB.batting ? match.teamB : match.teamA;
  const IPLScoreData& bowling = match.teamB.batting ? match.teamA : match.teamB;
  const auto data = [](const IPLScoreData& team) {
    return VantrelGames::Locale::Localization::Format(
        "cricket_score_info", {std::to_string(team.runs), std::to_string(team.wickets), PlaceholderText::EscapeRichText(team.overs)});
  };
  SetText(BattingTeamName, PlaceholderText::EscapeRichText(batting.name));
  SetText(BowlingTeamName, PlaceholderText::EscapeRichText(bowling.name));
  SetText(BattingTeamData, data(batting));
  SetText(BowlingTeamData, data(bowling));
  if (mCurrentMatchStatus == int32_t(MatchStatus::UPCOMING)) StopCountdown();
  mCurrentMatchStatus = match.status;
}

void IPLWidget::StartCountdown() {
  // Ends an earlier countdown first, so that two tasks never write the same label.
  StopCountdown();
  mCountdown = StartTask(Countdown());
}

void IPLWidget::StopCountdown() {
  if (mCountdown) StopTask(mCountdown);
  mCountdown = {};
}

engine::Task IPLWidget::Countdown() {
  while (true) {
    if (runningMatch) {
      // Taken from the clock at each tick, so late ticks do not add up and a match swapped in by a
      // poll is picked up.
      runningMatch->timeDiff = runningMatch->startTime - Now();
      SetText(mRemainingTime, VantrelGames::TimeUtilities::GetTimerStringFull(double(runningMatch->timeDiff)));
    }
    co_await engine::WaitSeconds(1.0);
  }
}

void IPLWidget::OnScoreBtnClicked(UiItem*) {
  SetButtonShown(false);
  SetPanelShown(true);
  if (!runningMatch) return;
  // A fold left over from an earlier opening would close this one too soon.
  if (mFold) StopTask(mFold);
  mFold = StartTask(FoldLater(mScoreboardAutoCloseInSec));
  switch (runningMatch->Status()) {
    case MatchStatus::RUNNING:
      SetActive(mUiRunning, true);
      SetActive(mUiUpComing, false);
      break;
    case MatchStatus::UPCOMING:
      SetActive(mUiRunning, false);
      SetActive(mUiUpComing, true);
      break;
    // Other statuses, INNINGS_BREAK among them, undo the swap above: the button returns and the
    // panel is hidden again.
    default:
      SetButtonShown(true);
      SetPanelShown(false);
      break;
  }
}

engine::Task IPLWidget::FoldLater(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // Cleared first, so that a later click or tab switch does not try to stop a task that has run
  // out.
  mFold = {};
  CloseScorePanel();
}

void IPLWidget::OnCloseBtnClicked(UiItem*) {
  VDebug::Log("OnCloseIplScorePanelClicked", VantrelGames::Mask::UI);
  CloseScorePanel();
}

void IPLWidget::CloseScorePanel() {
  SetPanelShown(false);
  SetButtonShown(IsEnabled() && runningMatch.has_value());
  StopCountdown();
  // The countdown starts again with the next upcoming rendering.
  if (mCurrentMatchStatus == int32_t(MatchStatus::UPCOMING)) mCurrentMatchStatus = int32_t(MatchStatus::NONE);
}

void IPLWidget::OnOpenLobby(int64_t) {
  SetPanelShown(false);
  SetButtonShown(false);
}

void IPLWidget::OnTabSwitched(int64_t tableId, bool) {
  mTableid = tableId;
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  // Without a session or its table detail the position stays until OnTableUpdate brings a record
  // for the new id.
  if (session != nullptr && session->_TableDetail) UpdatePosition(*session->_TableDetail);
  if (mFold) StopTask(mFold);
  mFold = {};
  CloseScorePanel();
}

void IPLWidget::OnTableUpdate(SM_UPDATE_TABLE record) {
  if (record.tableID == mTableid || record.tableId == mTableid) UpdatePosition(record);
}

void IPLWidget::UpdatePosition(const SM_UPDATE_TABLE& detail) {
  // A non-zero currency type counts as practice and puts the button at 200 and the panel at 199,
  // against 97 and 96 otherwise.
  const bool practice = detail.currencyType != 0;
  SetAnchoredY(mIPLBtn.Get(), practice ? 200.0f : 97.0f);
  SetAnchoredY(mScorePanel.Get(), practice ? 199.0f : 96.0f);
}

void IPLWidget::SetButtonShown(bool shown) {
  if (UiItem* button = mIPLBtn.Get()) button->gameObject()->SetActive(shown);
}

void IPLWidget::SetPanelShown(bool shown) {
  if (UiItem* panel = mScorePanel.Get()) panel->gameObject()->SetActive(shown);
}

void RegisterIPLWidgetComponent() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (registry.Find("IPLWidget")) return;
  using W = IPLWidget;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<W>();
  // The loop moves the entries out of a temporary list, which lives until the loop ends.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("mScoreboardSyncIntervalInSec", &W::mScoreboardSyncIntervalInSec),
           engine::Field("mScoreboardAutoCloseInSec", &W::mScoreboardAutoCloseInSec),
           engine::Field("mUiRunning", &W::mUiRunning), engine::Field("mIPLBtn", &W::mIPLBtn),
           engine::Field("mScorePanel", &W::mScorePanel), engine::Field("mUiUpComing", &W::mUiUpComing),
           engine::Field("mUpcomingTitle", &W::mUpcomingTitle), engine::Field("mRemainingTime", &W::mRemainingTime),
           engine::Field("BattingTeamName", &W::BattingTeamName), engine::Field("BattingTeamData", &W::BattingTeamData),
           engine::Field("BowlingTeamName", &W::BowlingTeamName), engine::Field("BowlingTeamData", &W::BowlingTeamData),
           engine::Field("mCloseBtn", &W::mCloseBtn)})
    fields.push_back(std::move(field));
  registry.Register<IPLWidget>("IPLWidget", std::move(fields));
}

}  // namespace PelorinGames::Rummy

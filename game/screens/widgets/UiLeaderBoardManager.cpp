/*
 * Runs the leaderboard widget of a game table: a button that appears while an event is running,
 * and a panel to join it or to see the standings. Init starts a loop that asks for the event list;
 * OnLBListMessage parses the answer and ChooseEvent picks one event, asks for its standings and
 * sets a timer to choose again. The response is cached, and the flag show, set by a click on the
 * button, decides whether it also opens the panel. The panel closes by itself after a configured
 * time, or on a turn start, a tab switch or a connection change. Timers clear their own task
 * handle before calling code that stops tasks.
 */
#include "game/screens/widgets/UiLeaderBoardManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/text/PlaceholderText.h"
#include "framework/time/ServerTime.h"
#include "framework/time/TimeUtilities.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/popups/ContentFitterRefresh.h"

namespace PelorinGames::Rummy {

using VantrelGames::DateTime;
using VantrelGames::DateTimeFormat;
using VantrelGames::PlaceholderText;
using VantrelGames::UiItem;
using VantrelGames::VDebug;
using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::Locale::Localization;

namespace {

constexpr const char* kHappyHours = "happy_hours";

std::string Lower(std::string text) {
  // The character passes as unsigned char because tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Letter case does not matter, and an event without a schedule type counts as not happy hours.
bool IsHappyHours(const Leaderboard& event) { return Lower(event.scheduleType.value_or("")) == kHappyHours; }

// The difference counts microseconds, so 1,500,000 gives 1.5 s. The result is negative when "to"
// lies before "from".
double SecondsBetween(const DateTime& from, const DateTime& to) { return double((to - from).count()) / 1e6; }

void SetActive(const engine::Handle<engine::GameObject>& node, bool active) {
  if (engine::GameObject* object = node.Get()) object->SetActive(active);
}

void SetText(const engine::Handle<UiItem>& item, const std::string& text) {
  if (UiItem* label = item.Get()) label->SetText(text);
}

// Switches the direct children and leaves the node itself as it is, so a hidden block's container
// stays active and can show other children later.
void SetChildrenActive(const engine::Handle<engine::GameObject>& node, bool active) {
  if (engine::GameObject* object = node.Get())
    for (size_t i = 0; i < object->ChildCount(); ++i)
      if (engine::GameObject* child = object->GetChild(i)) child->SetActive(active);
}

}  // namespace

// Event times are compared with the server's clock, converted to local date and time, so a wrong
// device clock does not shift the events.
DateTime UiLeaderBoardManager::Now() {
  return VantrelGames::TimeUtilities::GetEpoch2LocalDateTime(VantrelGames::Timer::ServerTime::pCurrentTime());
}

void UiLeaderBoardManager::OnCreate() {
  UiMenu::OnCreate();
  SetButtonShown(false);
  SetActive(Panel, false);
  // A second creation call still hides the button and panel but adds no listener twice, which
  // would run every handler twice.
  if (mListening) return;
  mListening = true;
  using Self = UiLeaderBoardManager;
  if (mSigFendrowLeaderBoardListMessage)
    mSigFendrowLeaderBoardListMessage->AddListener({this, &Self::OnLBListMessage, "OnLBListMessage"});
  if (mSigFendrowLeaderBoardResponseMessage)
    mSigFendrowLeaderBoardResponseMessage->AddListener({this, &Self::OnLBResponseMessage, "OnLBResponseMessage"});
  if (mSigFendrowLeaderOptIn_response)
    mSigFendrowLeaderOptIn_response->AddListener({this, &Self::OnOptInRespose, "OnOptInRespose"});
  if (mSigRummyFendrowConfig) mSigRummyFendrowConfig->AddListener({this, &Self::OnConfig, "OnConfig"});
  if (mSigOpenLobby) mSigOpenLobby->AddListener({this, &Self::OnOpenLobby, "OnOpenLobby"});
  if (mSigUpdatePlayerBalance) mSigUpdatePlayerBalance->AddListener({this, &Self::OnBalance, "OnBalance"});
  if (mSigSwitchTab) mSigSwitchTab->AddListener({this, &Self::OnSwitchTab, "OnSwitchTab"});
  if (mSigOnLocalPlayerTurnStart) mSigOnLocalPlayerTurnStart->AddListener({this, &Self::OnTurnStart, "OnTurnStart"});
  if (mSigHangleUiOnDisconnectOrConnect)
    mSigHangleUiOnDisconnectOrConnect->AddListener({this, &Self::OnConnectionChange, "OnConnectionChange"});
  if (UiItem* button = mLeaderBoardButton.Get())
    button->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &Self::OnLBButtonClick));
  if (UiItem* join = mJoinButton.Get()) join->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &Self::OnJoinClick));
  if (UiItem* close = mCloseButton.Get())
    close->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &Self::OnCloseClick));
}

void UiLeaderBoardManager::OnDestroy() {
  // Each listener is removed with the same object, method and name it was added with. Keep this
  // list in step with OnCreate: a listener left behind would be called on a destroyed widget.
  if (mListening) {
    mListening = false;
    using Self = UiLeaderBoardManager;
    if (mSigFendrowLeaderBoardListMessage)
      mSigFendrowLeaderBoardListMessage->RemoveListener({this, &Self::OnLBListMessage, "OnLBListMessage"});
    if (mSigFendrowLeaderBoardResponseMessage)
      mSigFendrowLeaderBoardResponseMessage->RemoveListener({this, &Self::OnLBResponseMessage, "OnLBResponseMessage"});
    if (mSigFendrowLeaderOptIn_response)
      mSigFendrowLeaderOptIn_response->RemoveListener({this, &Self::OnOptInRespose, "OnOptInRespose"});
    if (mSigRummyFendrowConfig) mSigRummyFendrowConfig->RemoveListener({this, &Self::OnConfig, "OnConfig"});
    if (mSigOpenLobby) mSigOpenLobby->RemoveListener({this, &Self::OnOpenLobby, "OnOpenLobby"});
    if (mSigUpdatePlayerBalance) mSigUpdatePlayerBalance->RemoveListener({this, &Self::OnBalance, "OnBalance"});
    if (mSigSwitchTab) mSigSwitchTab->RemoveListener({this, &Self::OnSwitchTab, "OnSwitchTab"});
    if (mSigOnLocalPlayerTurnStart)
      mSigOnLocalPlayerTurnStart->RemoveListener({this, &Self::OnTurnStart, "OnTurnStart"});
    if (mSigHangleUiOnDisconnectOrConnect)
      mSigHangleUiOnDisconnectOrConnect->RemoveListener({this, &Self::OnConnectionChange, "OnConnectionChange"});
  }
  UiMenu::OnDestroy();
}

void UiLeaderBoardManager::Init() {
  mTableID = mSocketDataModel ? mSocketDataModel->GetActiveTableID() : 0;
  // Stops the loop of an earlier Init, otherwise two loops would ask for the list side by side.
  if (mFetch) StopTask(mFetch);
  mFetch = StartTask(FetchFendrowLBList());
}

engine::Task UiLeaderBoardManager::FetchFendrowLBList() {
  while (true) {
    if (mSigFendrowLeaderBoardListMessage_get) mSigFendrowLeaderBoardListMessage_get->Dispatch();
    // mFetchTime counts minutes, so 2.5 waits 150 s between requests. A negative value is raised
    // to 0.
    co_await engine::WaitSecondsRealtime(double(std::max(mFetchTime, 0.0f)) * 60.0);
  }
}

// Replaces the whole event list and then chooses again, so a message without leaderboards empties
// the list and hides the button.
void UiLeaderBoardManager::OnLBListMessage(SM_FENDROW_LEADERBOARD_LIST_MESSAGE list) {
  std::vector<Event> events;
  if (list.leaderboards) {
    for (Leaderboard& record : *list.leaderboards) {
      // Counts the events kept, not the records read, so a record dropped for its dates takes up
      // no place. A list with exactly kMaxEvents good records ends without the warning.
      if (events.size() == kMaxEvents) {
        VDebug::LogWarning(fmt::format("Leaderboard list: {0} events, only the first {1} are kept",
                                       list.leaderboards->size(), kMaxEvents),
                           VantrelGames::Mask::UI, VantrelGames::Priority::High);
        break;
      }
      Event event;
      if (!record.startDate || !record.endDate ||
          !DateTimeFormat::TryParseExact(*record.startDate, kDateFormat, event.start) ||
          !DateTimeFormat::TryParseExact(*record.endDate, kDateFormat, event.end)) {
        VDebug::LogWarning(fmt::format("Leaderboard {0}: dates that do not read as {1}, event dropped",
                                       record.leaderboardId, kDateFormat),
                           VantrelGames::Mask::UI, VantrelGames::Priority::High);
        continue;
      }
      // Moved only after both dates are read, because the checks and the warning above still use
      // the record.
      event.record = std::move(record);
      events.push_back(std::move(event));
    }
  }
  mEvents = std::move(events);
  ChooseEvent();
}

// Runs on every new list, on a button click and when a wait ends. It ends in one of three states:
// no usable event, a running event with its button and end timer, or a future event with a start
// timer.
void UiLeaderBoardManager::ChooseEvent() {
  const DateTime now = Now();
  std::vector<const Event*> candidates;
  // An event that is about to end is left out, so nobody is offered one with kMinRemainingSeconds
  // or less to go. The pointers refer into mEvents, which must not change while they are in use.
  if (mEvents)
    for (const Event& event : *mEvents)
      if (SecondsBetween(now, event.end) > kMinRemainingSeconds) candidates.push_back(&event);
  if (candidates.empty()) {
    StopWaits();
    SetButtonShown(false);
    isLbAvailableToShow = false;
    show = false;
    return;
  }
  // The earliest start comes first, and events that start together keep the order of the list.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Event* a, const Event* b) { return a->start < b->start; });
  const Event* chosen = candidates.front();
  // A running happy-hours event goes before an ordinary one that started earlier. With an ordinary
  // event from 10:00 and happy hours from 12:00, the first is chosen at 11:00 and the second at
  // 12:30.
  if (!IsHappyHours(chosen->record)) {
    const auto running = std::find_if(candidates.begin(), candidates.end(), [&now](const Event* event) {
      return IsHappyHours(event->record) && event->start <= now;
    });
    if (running != candidates.end()) chosen = *running;
  }
  selectedLB = *chosen;
  if (chosen->start <= now) {
    // The event is unchanged and its standings are cached, so no request is sent and the end timer
    // keeps running. The handler takes its argument by value, so passing the cached response makes
    // a copy that it can move back into the member.
    if (chosen->record.leaderboardId == leaderboardID && mSM_FENDROW_LEADERBOARD_RESPONSE_MSG) {
      OnLBResponseMessage(*mSM_FENDROW_LEADERBOARD_RESPONSE_MSG);
      return;
    }
    lbType = chosen->record.scheduleType.value_or("");
    leaderboardID = chosen->record.leaderboardId;
    SetButtonShown(IsCashGame() && isBalanceFetched);
    isLbAvailableToShow = true;
    // The old standings belong to another event. Clearing them before the request means a click in
    // the meantime cannot show them.
    mSM_FENDROW_LEADERBOARD_RESPONSE_MSG.reset();
    if (mSigFendrowLeaderBoardResponseMessage_get) mSigFendrowLeaderBoardResponseMessage_get->Dispatch(leaderboardID);
    StopWaits();
    // Wakes one second after the end, when the event no longer passes the remaining-time test.
    co_EndTime = StartTask(LookAgainAfter(SecondsBetween(now, chosen->end) + 1.0, true));
    return;
  }
  StopWaits();
  SetButtonShown(false);
  // The whole seconds plus one land just after the start: 90.7 s gives a wait of 91 s, 0.3 s past
  // it. Waking earlier would find the event still in the future.
  co_nextLbStart = StartTask(LookAgainAfter(std::trunc(SecondsBetween(now, chosen->start)) + 1.0, false));
  isLbAvailableToShow = false;
  // A click on a button for an event that is not running is forgotten, so the panel does not open
  // by surprise when the event starts.
  show = false;
}

engine::Task UiLeaderBoardManager::LookAgainAfter(double seconds, bool clearShown) {
  co_await engine::WaitSecondsRealtime(seconds);
  if (clearShown) {
    // The handle is cleared first because ChooseEvent calls StopWaits, which would otherwise stop
    // this very task while it runs.
    co_EndTime = {};
    // With the id forgotten, the next chosen event does not match the cached standings and is
    // asked for anew.
    leaderboardID = 0;
  } else {
    co_nextLbStart = {};
  }
  ChooseEvent();
}

// At most one of the two waits is needed at a time, so both are dropped before a new one is set.
void UiLeaderBoardManager::StopWaits() {
  if (co_EndTime) StopTask(co_EndTime);
  if (co_nextLbStart) StopTask(co_nextLbStart);
  co_EndTime = {};
  co_nextLbStart = {};
}

void UiLeaderBoardManager::OnLBResponseMessage(SM_FENDROW_LEADERBOARD_RESPONSE_MSG response) {
  if (response.results && response.results->size() > kMaxResults) {
    VDebug::LogWarning(fmt::format("Leaderboard {0}: {1} results, only the first {2} are kept", response.leaderboardId,
                                   response.results->size(), kMaxResults),
                       VantrelGames::Mask::UI, VantrelGames::Priority::High);
    response.results->resize(kMaxResults);
  }
  mSM_FENDROW_LEADERBOARD_RESPONSE_MSG = std::move(response);
  // Without a pending click the response is just cached. The flag is used up here, so one click
  // opens the panel once and later responses leave it closed.
  if (!show) return;
  show = false;
  ShowPanelData(*mSM_FENDROW_LEADERBOARD_RESPONSE_MSG);
}

// Fills the texts from the chosen event, then shows either the join block or the standings,
// depending on whether the response still offers to opt in.
void UiLeaderBoardManager::ShowPanelData(const SM_FENDROW_LEADERBOARD_RESPONSE_MSG& response) {
  if (selectedLB) {
    const Leaderboard& event = selectedLB->record;
    SetText(mPrizeStrip, Localization::Get("txt_prize") + std::to_string(event.prizePool));
    SetText(mJoinButton, Localization::Get("txt_join") + fmt::format("{}", event.entryFee));
    // The name comes from the server, so it is escaped to keep markup in it from being interpreted
    // by the label.
    SetText(mHeaderText, PlaceholderText::EscapeRichText(event.leaderboardName.value_or("")));
  }
  SetActive(Panel, true);
  if (response.optIn) {
    if (mPlayerModel && response.entryFee < double(mPlayerModel->playerBalance))
      ShowJoinLB();
    else
      ShowJoinLB_Insufficient();
  } else {
    // A player without a result still gets a row, built from an empty result. A rank of 0 or less
    // means not ranked and shows as "-".
    const IndividualResult own = response.individualResult.value_or(IndividualResult{});
    SetText(mPlayer.name, Localization::Get("txt_lb_you"));
    SetText(mPlayer.points, std::to_string(own.points));
    SetText(mPlayer.rank, own.rank > 0 ? std::to_string(own.rank) : std::string("-"));
    FillOtherRow(response);
    ShowRankings();
  }
  // Showing the panel again restarts the countdown, so an older timer cannot close it early.
  if (mFold) StopTask(mFold);
  mFold = StartTask(FoldAfter(AutofoldSeconds()));
}

void UiLeaderBoardManager::FillOtherRow(const SM_FENDROW_LEADERBOARD_RESPONSE_MSG& response) {
  // One result or none leaves nobody to compare with, so the second row is hidden.
  if (!response.results || response.results->size() <= 1) {
    SetChildrenActive(mOther.parentObj, false);
    return;
  }
  SetChildrenActive(mOther.parentObj, true);
  const int64_t self = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  // Shows the first result that is not the local player's, in the order received: [me, A, B] and
  // [A, me, B] both show A.
  for (const Result& result : *response.results) {
    if (result.userId == self) continue;
    SetText(mOther.name, PlaceholderText::EscapeRichText(result.playerName.value_or("")));
    SetText(mOther.points, std::to_string(result.points));
    SetText(mOther.rank, result.rank > 0 ? std::to_string(result.rank) : std::string("-"));
    return;
  }
}

float UiLeaderBoardManager::AutofoldSeconds() const {
  if (!mPlayerModel || !mPlayerModel->mSM_RUMMY_FENDROW_CONFIG) return 0.0f;
  // A negative setting is raised to 0, the same value a missing configuration gives.
  return float(std::max(mPlayerModel->mSM_RUMMY_FENDROW_CONFIG->autofold, 0));
}

engine::Task UiLeaderBoardManager::FoldAfter(double seconds) {
  co_await engine::WaitSeconds(seconds);
  // Cleared before CloseWidget, which stops whatever task mFold names and would otherwise stop the
  // one now running.
  mFold = {};
  CloseWidget();
}

// Each Show method starts from this blank state and then switches on its own blocks, so nothing
// remains from the previous view.
void UiLeaderBoardManager::HideAllBlocks() { SetChildrenActive(mParent, false); }

// Has to follow the last change of visible blocks, since the layout is fitted to what is active at
// that moment.
void UiLeaderBoardManager::RefreshLayout() { ContentFitterRefresh::Refresh(mParent.Get()); }

void UiLeaderBoardManager::ShowJoinLB() {
  HideAllBlocks();
  if (UiItem* join = mJoinButton.Get()) {
    join->gameObject()->SetActive(true);
    join->SetColor(mJoinButtonActiveColor);
  }
  if (UiItem* strip = mPrizeStrip.Get()) strip->gameObject()->SetActive(true);
  SetActive(mJoinInfo, true);
  SetActive(mTnCText, true);
  RefreshLayout();
}

void UiLeaderBoardManager::ShowJoinLB_Insufficient() {
  // The common join view goes first because it hides every block and sets the active colour. The
  // text and the inactive colour added before it would be lost.
  ShowJoinLB();
  SetActive(mInsufficientFundText, true);
  if (UiItem* join = mJoinButton.Get()) join->SetColor(mJoinButtonDeActiveColor);
  RefreshLayout();
}

void UiLeaderBoardManager::ShowJoinLB_Unsucessfull() {
  // Builds on the join view, so the player can try again. The layout is refreshed a second time
  // because the failure text adds a block.
  ShowJoinLB();
  SetActive(mJoinFailText, true);
  RefreshLayout();
}

void UiLeaderBoardManager::ShowJoinSuccess() {
  HideAllBlocks();
  if (UiItem* strip = mPrizeStrip.Get()) strip->gameObject()->SetActive(true);
  SetActive(mJoinSuccess, true);
  RefreshLayout();
}

void UiLeaderBoardManager::ShowRankings() {
  HideAllBlocks();
  SetActive(mRankGo, true);
  RefreshLayout();
}

void UiLeaderBoardManager::OnOptInRespose(SM_USER_OPTIN_RESPOSNE answer) {
  switch (answer.result) {
    case 0:
      ShowJoinLB_Insufficient();
      break;
    case 1:
      // The cached response is changed along with the view, so the next click on the button shows
      // the rankings instead of offering to join again.
      if (mSM_FENDROW_LEADERBOARD_RESPONSE_MSG) mSM_FENDROW_LEADERBOARD_RESPONSE_MSG->optIn = false;
      ShowJoinSuccess();
      break;
    case 2:
      ShowJoinLB_Unsucessfull();
      break;
    default:
      VDebug::Log(fmt::format("Leaderboard join answer {0} changes nothing", answer.result), VantrelGames::Mask::UI);
      break;
  }
}

void UiLeaderBoardManager::OnLBButtonClick(UiItem*) {
  // Set before ChooseEvent, because cached standings open the panel within that call. If they must
  // be requested first, the flag waits for the response.
  show = true;
  ChooseEvent();
  SendClickStreamData("Leaderboard_Widget_clicks");
}

void UiLeaderBoardManager::OnJoinClick(UiItem*) {
  const engine::GameObject* insufficient = mInsufficientFundText.Get();
  // The visible text serves as the state: while the insufficient-funds view is up, a tap is
  // reported to analytics and no join request goes out. ShowJoinLB hides the text and so allows
  // joining again.
  if (insufficient != nullptr && insufficient->activeSelf()) {
    SendClickStreamData("Leaderboard_Widget_ISF");
    return;
  }
  SendClickStreamData("Leaderboard_Widget_Join");
  if (mSigFendrowLeaderOptIn_request) mSigFendrowLeaderOptIn_request->Dispatch(leaderboardID);
}

void UiLeaderBoardManager::OnCloseClick(UiItem*) {
  CloseWidget();
  SendClickStreamData("Leaderboard_Widget_cancel");
}

// Also forgets a click that still waits for its response, so standings that arrive after closing
// do not reopen the panel.
void UiLeaderBoardManager::CloseWidget() {
  show = false;
  SetActive(Panel, false);
  if (mFold) StopTask(mFold);
  mFold = {};
}

// Packs the event into JSON and hands it to the Flutter side as a "ClickStream" message.
// leaderboardID and lbType are those of the last event found running, and the id is sent as text.
void UiLeaderBoardManager::SendClickStreamData(const char* key) {
  if (!mSigSendMessageToFlutter) return;
  nlohmann::ordered_json data;
  data["key"] = key;
  data["source"] = "fendrow_game_widget";
  data["journey"] = "game_table";
  // The timestamp is written in the invariant culture, so that analytics can read it back.
  data["metadata"] = nlohmann::ordered_json{
      {"leaderboardId", std::to_string(leaderboardID)},
      {"leaderboardType", lbType},
      {"timestamp", DateTimeFormat::Format(Now(), "G", DateTimeFormat::Invariant())}};
  mSigSendMessageToFlutter->Dispatch(FlutterMessage("ClickStream", data.dump()));
}

bool UiLeaderBoardManager::IsCashGame() const {
  if (!mGameDataModel) return false;
  // Looked up with find, so asking about an unknown table adds no entry. A table without start
  // data counts as no cash game, and so does a tournament.
  const auto it = mGameDataModel->gameStartData.find(mTableID);
  return it != mGameDataModel->gameStartData.end() && it->second.isCashGame && !it->second.isTournament;
}

void UiLeaderBoardManager::SetButtonShown(bool shown) {
  if (UiItem* button = mLeaderBoardButton.Get()) button->gameObject()->SetActive(shown);
}

// Ends the widget for good and clears the configuration in the shared player model, so other
// readers of that model no longer find it either.
void UiLeaderBoardManager::Quit() {
  if (mPlayerModel) mPlayerModel->mSM_RUMMY_FENDROW_CONFIG.reset();
  engine::Engine::Current().Destroy(gameObject());
}

void UiLeaderBoardManager::OnConfig(SM_RUMMY_FENDROW_CONFIG config) {
  if (!config.isEnabled) Quit();
}

void UiLeaderBoardManager::OnOpenLobby(int64_t) { Quit(); }

void UiLeaderBoardManager::OnBalance(SM_UPDATE_PLAYER_BALANCE) {
  isBalanceFetched = true;
  // The balance may arrive after the event was chosen. The button needs a cash table, a running
  // event and a known balance, so whichever comes last has to show it.
  if (IsCashGame() && isLbAvailableToShow) SetButtonShown(true);
}

void UiLeaderBoardManager::OnSwitchTab(int64_t tableId, bool) {
  mTableID = tableId;
  // The new table may be of another kind, so the button is decided afresh. The panel closes
  // because it was opened for the table just left.
  SetButtonShown(IsCashGame() && isLbAvailableToShow && isBalanceFetched);
  CloseWidget();
}

void UiLeaderBoardManager::OnTurnStart(int64_t tableId) {
  // Turns at other tables leave the panel open; at the front table it makes way for the player's
  // move.
  if (tableId == mTableID) CloseWidget();
}

void UiLeaderBoardManager::OnConnectionChange(int64_t, bool) { CloseWidget(); }

void RegisterLeaderBoardComponent() {
  auto& registry = engine::ComponentRegistry::Instance();
  // A second call finds the name and returns, so the component is registered once.
  if (registry.Find("UiLeaderBoardManager")) return;
  using W = UiLeaderBoardManager;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<W>();
  // The strings are the names the template uses for these members, and a member left out of the
  // list would keep its default value.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("mHeaderText", &W::mHeaderText), engine::Field("mLeaderBoardButton", &W::mLeaderBoardButton),
           engine::Field("mParent", &W::mParent), engine::Field("mJoinButton", &W::mJoinButton),
           engine::Field("mPrizeStrip", &W::mPrizeStrip), engine::Field("mJoinInfo", &W::mJoinInfo),
           engine::Field("mInsufficientFundText", &W::mInsufficientFundText), engine::Field("mTnCText", &W::mTnCText),
           engine::Field("mJoinSuccess", &W::mJoinSuccess), engine::Field("mJoinFailText", &W::mJoinFailText),
           engine::Field("mRankGo", &W::mRankGo), engine::Field("mJoinButtonActiveColor", &W::mJoinButtonActiveColor),
           engine::Field("mJoinButtonDeActiveColor", &W::mJoinButtonDeActiveColor),
           engine::Field("mPlayer", &W::mPlayer), engine::Field("mOther", &W::mOther), engine::Field("Panel", &W::Panel),
           engine::Field("mCloseButton", &W::mCloseButton), engine::Field("mFetchTime", &W::mFetchTime)})
    fields.push_back(std::move(field));
  registry.Register<UiLeaderBoardManager>("UiLeaderBoardManager", std::move(fields));
}

}  // namespace PelorinGames::Rummy

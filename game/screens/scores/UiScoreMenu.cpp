/*
 * Turns the hand's groups into a point total and check marks, and decides when the menu may be
 * seen. UpdateData is the main path: it resets the groups that count, tallies them all, judges
 * visibility again and redraws from the stored counts. Signals about player status, game state and
 * the result screen also end in SetUi, which combines them with the stored group count, so the
 * menu can come and go without new groups. Those handlers ignore other tables by comparing ids,
 * and Session looks the table's session up afresh at each use.
 */
#include "game/screens/scores/UiScoreMenu.h"

#include <algorithm>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/core/AnalyticEvent.h"
#include "framework/ui/UiCanvasCamera.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/table/hand/UiGroupElements.h"

namespace PelorinGames::Rummy {

using VantrelGames::UiItem;

namespace {

// The engine's grey and green: a mark not yet earned, and one earned.
constexpr engine::Color kUnlitMark{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kLitMark{0.0f, 1.0f, 0.0f, 1.0f};

// True only in the frame in which the mouse button goes down or a touch begins, so a held or
// moving finger does not count as a new press.
bool PressedThisFrame() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i)
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
  return false;
}

}  // namespace

UiScoreMenu::UiScoreMenu() {
  RegisterOperation("HideMenuPanel", [this] { HideMenuPanel(); });
}

void UiScoreMenu::OnCreate() {
  ScoreMenuOverlay::OnCreate();
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) VantrelGames::UiCanvasCamera::UseMainCamera(*canvas);
}

void UiScoreMenu::OnStart() {
  ScoreMenuOverlay::OnStart();
  Hide();
  Listen(true);
}

void UiScoreMenu::OnDestroy() {
  Listen(false);
  ScoreMenuOverlay::OnDestroy();
}

void UiScoreMenu::Listen(bool add) {
  // Makes repeated calls harmless: listeners are added once, and removed only if they were added.
  if (add == mListening) return;
  mListening = add;
  mSigOnLocalPlayerStatusUpdate.Listen(add, SigOnLocalPlayerStatusUpdate::Listener(this, &UiScoreMenu::OnLocalPlayerStatusUpdate, "OnLocalPlayerStatusUpdate"));
  mSigLoadResultsScreen.Listen(add, SigLoadResultsScreen::Listener(this, &UiScoreMenu::OnLoadResultScreen, "OnLoadResultScreen"));
  mSigChangeGameState.Listen(add, SigChangeGameState::Listener(this, &UiScoreMenu::OnChangeGameState, "OnChangeGameState"));
  if (UiItem* bulb = mBulbBttn.Get()) {
    const VantrelGames::CGClickEvent::Handler click(this, &UiScoreMenu::OnBulbBttnClick, "OnBulbBttnClick");
    if (add)
      bulb->_OnClick.Add(click);
    else
      bulb->_OnClick.Remove(click);
  }
}

void UiScoreMenu::Init(int64_t tableId) {
  ScoreMenuOverlay::Init(tableId);
  checkcount = 0;
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
    canvas->SetOverrideSorting(true);
    const Networking::SocketModelBase* session = Session();
    // The canvas is switched apart from the game object, so the menu can be active yet undrawn
    // while another table is in front.
    canvas->SetEnabled(session != nullptr && session->_isActiveTable);
  }
}

void UiScoreMenu::UpdateData(const std::vector<engine::Handle<UiGroupElements>>& groups) {
  // Must come before the tally, which reads the scores this call resets.
  ManageGroupsScoreVisibility(groups);
  int32_t pure = 0, impure = 0, sets = 0, total = 0, count = 0;
  for (const auto& handle : groups) {
    const UiGroupElements* group = handle.Get();
    if (group == nullptr) continue;
    // Groups of other types still count here and add their points, though they earn no check mark.
    ++count;
    switch (group->_GroupType) {
      case Group::PureSequence: ++pure; break;
      case Group::ImpureSequence: ++impure; break;
      case Group::Set: ++sets; break;
      default: break;
    }
    // Read after the counted groups were reset: they add 0.
    total += group->pScore();
  }
  // SetUi tests this count, so it has to be stored first; otherwise visibility would be judged by
  // the previous arrangement.
  mGroupCounts = count;
  SetUiFromSession();
  mPureSeqCount = pure;
  mSeqCount = impure;
  mSetCount = sets;
  mTotalScore = total;
  ShowScoreUi();
}

// Works in two passes because whether a group counts depends on the whole hand: an impure sequence
// may stand in the list before the pure one that validates it. With one pure sequence, one impure
// and one set, all three are reset; with an impure sequence and a set but no pure one, none is.
void UiScoreMenu::ManageGroupsScoreVisibility(const std::vector<engine::Handle<UiGroupElements>>& groups) const {
  int32_t pure = 0, impure = 0;
  for (const auto& handle : groups) {
    if (const UiGroupElements* group = handle.Get()) {
      if (group->_GroupType == Group::PureSequence) ++pure;
      if (group->_GroupType == Group::ImpureSequence) ++impure;
    }
  }
  const bool impureCount = pure >= 1;
  const bool setsCount = pure >= 2 || (pure == 1 && impure >= 1);
  for (const auto& handle : groups) {
    UiGroupElements* group = handle.Get();
    if (group == nullptr) continue;
    const Group type = group->_GroupType;
    const bool counted = type == Group::PureSequence || (type == Group::ImpureSequence && impureCount) ||
                         (type == Group::Set && setsCount);
    if (counted) group->ShowGroupNameOnlyAndResetScores();
  }
}

// Without a pure sequence the maximum is shown whatever the total, also right after a reset. With
// one, a total of 37 shows as 37 and a total of 95 as 80.
int32_t UiScoreMenu::ShownScore() const {
  if (mPureSeqCount == 0) return kMaxShownScore;
  return std::clamp(mTotalScore, 0, kMaxShownScore);
}

void UiScoreMenu::ShowScoreUi() {
  if (UiItem* total = mTotalScoreText.Get()) total->SetText("Total Score : " + std::to_string(ShownScore()));
  // All marks go back to unlit first, since a rearranged hand may earn fewer than before.
  for (const auto& mark : mScoreCheckSprites)
    if (UiItem* item = mark.Get()) item->SetColor(kUnlitMark);
  // Each step opens the next. One pure sequence and two sets light 1 mark, because the sets need a
  // second sequence; add an impure sequence and it is 1 + 1 + 2 = 4. Two impure sequences alone
  // light none.
  int32_t lit = mPureSeqCount;
  if (lit > 0) lit += mSeqCount;
  if (lit > 1) lit += mSetCount;
  checkcount = std::clamp(lit, 0, kMaxCheckMarks);
  // Also bounded by the list, as a template may supply fewer sprites than there are marks to
  // light.
  for (int32_t i = 0; i < checkcount && i < int32_t(mScoreCheckSprites.size()); ++i)
    if (UiItem* item = mScoreCheckSprites[size_t(i)].Get()) item->SetColor(kLitMark);
}

void UiScoreMenu::Reset() {
  HideMenuPanel();
  // With no groups counted, SetUi keeps the menu hidden until UpdateData brings a hand of two or
  // more.
  mGroupCounts = 0;
  mPureSeqCount = 0;
  mSeqCount = 0;
  mSetCount = 0;
  mTotalScore = 0;
  isResultScreenLoaded = false;
  Hide();
}

void UiScoreMenu::HideMenuPanel(UiItem*) {
  if (UiItem* panel = mMenuPanel.Get()) panel->gameObject()->SetActive(false);
}

void UiScoreMenu::SetUi(GameStateEnum state, PlayerStatus status) {
  const bool phase =
      state == GameStateEnum::RUNNING || (state == GameStateEnum::DECLARATION_PHASE && !isResultScreenLoaded);
  const bool playing = status == PlayerStatus::Active || status == PlayerStatus::Away;
  const bool shown = phase && playing && mGroupCounts >= 2;
  if (!shown) {
    if (gameObject()->activeSelf()) Hide();
    return;
  }
  if (!gameObject()->activeSelf()) Show();
  // Refreshed even when the menu was already showing, because the active table can change without
  // the menu being hidden.
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
    const Networking::SocketModelBase* session = Session();
    canvas->SetEnabled(session != nullptr && session->_isActiveTable);
  }
}

bool UiScoreMenu::IsShown() const { return gameObject()->activeSelf(); }

bool UiScoreMenu::IsMenuPanelShown() const {
  const UiItem* panel = mMenuPanel.Get();
  return panel != nullptr && panel->gameObject()->activeSelf();
}

void UiScoreMenu::SetUiFromSession() {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) {
    // Neither value passes the tests in SetUi, so a table without a session hides its menu.
    SetUi(GameStateEnum::NONE, PlayerStatus::Removed);
    return;
  }
  SetUi(session->_GameStateEnum, session->_localPlayerStatus);
}

const Networking::SocketModelBase* UiScoreMenu::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

void UiScoreMenu::OnBulbBttnClick(UiItem*) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::ScoreIndicatorClicked, mTableId, std::nullopt);
  // Redrawn before the toggle, so the panel opens on the current counts.
  ShowScoreUi();
  if (UiItem* panel = mMenuPanel.Get()) panel->gameObject()->SetActive(!panel->gameObject()->activeSelf());
}

void UiScoreMenu::OnLocalPlayerStatusUpdate(int64_t tableId) {
  if (tableId == mTableId) SetUiFromSession();
}

void UiScoreMenu::OnChangeGameState(int64_t tableId, GameStateEnum state) {
  if (tableId != mTableId) return;
  const Networking::SocketModelBase* session = Session();
  // Takes the state from the signal, not from the session, so the outcome does not depend on which
  // of the two is updated first.
  SetUi(state, session != nullptr ? session->_localPlayerStatus : PlayerStatus::Removed);
}

void UiScoreMenu::OnLoadResultScreen(Node, std::shared_ptr<ResultScreenParameters>,
                                     engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t tableId) {
  if (tableId != mTableId) return;
  // Set before SetUi runs, which reads it to hide the menu during the declaration phase.
  isResultScreenLoaded = true;
  HideMenuPanel();
  SetUiFromSession();
}

void UiScoreMenu::OnLateUpdate() {
  ScoreMenuOverlay::OnLateUpdate();
  if (!IsMenuPanelShown() || !PressedThisFrame()) return;
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
  const UiItem* bulb = mBulbBttn.Get();
  // The bulb is left out because its own click toggles the panel: closing it on the press would
  // make the click that follows open it again. A press that selects nothing does close it.
  if (selected != nullptr && (selected == mScoreMenuBg.Get() || (bulb != nullptr && selected == bulb->gameObject())))
    return;
  HideMenuPanel();
}

void RegisterScoreMenuComponent() {
  auto& registry = engine::ComponentRegistry::Instance();
  // A second call finds the name taken and leaves the registration as it is.
  if (registry.Find("UiScoreMenu")) return;
  auto fields = VantrelGames::ScreenFieldsOf<UiScoreMenu>();
  for (engine::FieldInfo& field :
       std::vector<engine::FieldInfo>{engine::Field<UiScoreMenu>("mMenuPanel", &UiScoreMenu::mMenuPanel),
                                      engine::Field<UiScoreMenu>("mScoreCheckSprites", &UiScoreMenu::mScoreCheckSprites),
                                      engine::Field<UiScoreMenu>("mTotalScoreText", &UiScoreMenu::mTotalScoreText),
                                      engine::Field<UiScoreMenu>("mBulbBttn", &UiScoreMenu::mBulbBttn),
                                      engine::Field<UiScoreMenu>("mScoreMenuBg", &UiScoreMenu::mScoreMenuBg)})
    fields.push_back(std::move(field));
  registry.Register<UiScoreMenu>("UiScoreMenu", std::move(fields));
}

}  // namespace PelorinGames::Rummy

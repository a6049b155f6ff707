/*
 * Shows the best arrangement of a hand by copying one template row per group, then waits to be
 * closed. OnCreate subscribes the handlers and OnDestroy removes them again. Init stores the table
 * id that the signal handlers compare against, so events of other tables leave this view alone.
 * The back button, a loaded result screen and a connection change all end in Hide.
 */
#include "game/table/cardviews/UiTipsToDeclare.h"

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UiItem.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/HostRecords.h"
#include "game/table/cardviews/UiCardGroupNonInteractiveWithGroupInfo.h"

namespace PelorinGames::Rummy {

void UiTipsToDeclare::OnCreate() {
  UiMenu::OnCreate();
  if (mSigLoadResultsScreen)
    mSigLoadResultsScreen->AddListener(SigLoadResultsScreen::Listener(this, &UiTipsToDeclare::OnResultsScreenLoaded));
  if (mSigHangleUiOnDisconnectOrConnect)
    mSigHangleUiOnDisconnectOrConnect->AddListener(
        SigHangleUiOnDisconnectOrConnect::Listener(this, &UiTipsToDeclare::OnConnectionChanged));
  if (VantrelGames::UiItem* back = _BackBtn.Get())
    back->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiTipsToDeclare::OnBackClicked));
}

// Each listener is rebuilt from the same object and method as in OnCreate, so the two functions
// must change together. The base class is torn down last, the reverse of the creation order.
void UiTipsToDeclare::OnDestroy() {
  if (mSigLoadResultsScreen)
    mSigLoadResultsScreen->RemoveListener(SigLoadResultsScreen::Listener(this, &UiTipsToDeclare::OnResultsScreenLoaded));
  if (mSigHangleUiOnDisconnectOrConnect)
    mSigHangleUiOnDisconnectOrConnect->RemoveListener(
        SigHangleUiOnDisconnectOrConnect::Listener(this, &UiTipsToDeclare::OnConnectionChanged));
  if (VantrelGames::UiItem* back = _BackBtn.Get())
    back->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiTipsToDeclare::OnBackClicked));
  UiMenu::OnDestroy();
}

// Looked up afresh on each call instead of being cached. The result is null without the model or
// when the table has no session, and callers must test for that.
const Networking::SocketModelBase* UiTipsToDeclare::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

// Also false when the session or its table detail is missing, so Init then shows the points.
bool UiTipsToDeclare::isKnockOut() const {
  const Networking::SocketModelBase* session = Session();
  return session != nullptr && session->_TableDetail && session->_TableDetail->gameVariant == static_cast<int32_t>(GameVariant::KNOCK_OUT);
}

void UiTipsToDeclare::Init(const SM_BEST_HAND& record, int64_t tableId, int32_t jokerCardId) {
  // Set before anything else, because Session and isKnockOut both look the table up by this id.
  mTableId = tableId;
  mHidden = false;
  const Networking::SocketModelBase* session = Session();
  if (session != nullptr && session->_parentTransform) gameObject()->SetParent(session->_parentTransform.Get());
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>())
    canvas->SetEnabled(session != nullptr && session->_isActiveTable);
  engine::GameObject* row = _Template.Get();
  // Without a row template or a best hand the view is still placed under its table, just with no
  // rows.
  if (row == nullptr || !record.bestHand) return;
  const bool showScores = !isKnockOut();
  const std::vector<CARD_GROUP_EXT_PD>& groups = *record.bestHand;
  if (groups.size() > kMaxGroups)
    engine::Log::Error(fmt::format("Table {0}: a best hand of {1} groups; only the first {2} are shown", tableId,
                                   groups.size(), kMaxGroups));
  // Both limits apply: eight groups give rows 0 to 5, while three groups give rows 0 to 2.
  for (size_t i = 0; i < groups.size() && i < kMaxGroups; ++i) {
    engine::GameObject* copy = engine::CopyObject(*row, row->GetParent());
    auto* view = copy != nullptr ? copy->GetComponent<UiCardGroupNonInteractiveWithGroupInfo>() : nullptr;
    if (view == nullptr) {
      engine::Log::Error(fmt::format("Table {0}: the tips' row template holds no group row", tableId));
      return;
    }
    copy->SetActive(true);
    const CARD_GROUP_EXT_PD& group = groups[i];
    // A group without card ids is passed on as an empty list.
    view->InstantiateCards(group.cardIds.value_or(std::vector<int32_t>{}), group.groupType, group.score, jokerCardId,
                           tableId, showScores);
    mRows.emplace_back(view);
  }
}

void UiTipsToDeclare::Hide() {
  // Hidden once: a later signal of its table finds it closed already.
  if (mHidden) return;
  // Set before the dispatch, so a listener that calls Hide again returns at once and the signal
  // goes out a single time.
  mHidden = true;
  if (mSigTipsToDeclareCloseClick) mSigTipsToDeclareCloseClick->Dispatch(mTableId);
  UiMenu::Hide();
}

void UiTipsToDeclare::OnResultsScreenLoaded(Node, std::shared_ptr<ResultScreenParameters>,
                                            engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t tableId) {
  if (tableId == mTableId) Hide();
}

void UiTipsToDeclare::OnConnectionChanged(int64_t tableId, bool) {
  if (tableId == mTableId) Hide();
}

void UiTipsToDeclare::OnBackClicked(VantrelGames::UiItem*) {
  // Sent only from the button, so a view closed by a signal is not reported as closed by the
  // player.
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::WrongDeclareClose, mTableId, std::nullopt);
  Hide();
}

}  // namespace PelorinGames::Rummy

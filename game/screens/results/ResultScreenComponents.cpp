/*
 * Makes the result screens, their player rows and the congratulations popup known to the component
 * registry, each under a name and with a list of its fields. The lists are put together from the
 * framework's common fields, a template shared by the rows or the screens, and the few members a
 * type adds itself. The single entry point also gives the last-deal panels the function that fills
 * their rows, so both kinds of screen use the same row code. That function is set on every call,
 * while the types are registered once.
 */
#include "game/screens/results/ResultScreenComponents.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/screens/results/UiCongratulationsPopup.h"
#include "game/screens/results/UiPlayerFinalHands.h"
#include "game/screens/results/UiResultScreens.h"
#include "game/screens/scores/UiLastDealBase.h"
#include "game/table/cardviews/UiCardNonInteractive.h"

namespace PelorinGames::Rummy {

namespace {

using Fields = std::vector<engine::FieldInfo>;

// Both lists are taken by value, so the caller's lists stay as they were unless moved in. The
// order is kept: all of `first`, then all of `more`.
Fields Join(Fields first, Fields more) {
  for (engine::FieldInfo& field : more) first.push_back(std::move(field));
  return first;
}

// Fields shared by the four row types. T is named in each Field call because a pointer to an
// inherited member has the type of the class that declares it; deduction would then pick that
// class instead of the row being registered.
template <class T>
Fields RowFields() {
  return Join(VantrelGames::ItemFieldsOf<T>(),
              {engine::Field<T>("_UserName", &T::_UserName), engine::Field<T>("_Score", &T::_Score),
               engine::Field<T>("_ResultText", &T::_ResultText), engine::Field<T>("_WinnerImage", &T::_WinnerImage),
               engine::Field<T>("_DeclaringText", &T::_DeclaringText),
               engine::Field<T>("_WinnerBackgroundImage", &T::_WinnerBackgroundImage),
               engine::Field<T>("_WinnerTextColor", &T::_WinnerTextColor),
               engine::Field<T>("_TemplateUiCardGroupNonInteractive", &T::_TemplateUiCardGroupNonInteractive),
               engine::Field<T>("_TemplateUiCardGroupNonInteractiveForFaceDownCards",
                                &T::_TemplateUiCardGroupNonInteractiveForFaceDownCards),
               engine::Field<T>("_BestDeclareButton", &T::_BestDeclareButton), engine::Field<T>("_YouIcon", &T::_YouIcon),
               engine::Field<T>("_Background", &T::_Background)});
}

// Fields shared by the four result screens, placed after the framework's screen and list fields.
// The strings are independent of the C++ names, so renaming a member does not rename its
// registered field.
template <class T>
Fields ScreenFields() {
  return Join(Join(VantrelGames::ScreenFieldsOf<T>(), VantrelGames::ListFieldsOf<T>()),
              {engine::Field<T>("mGameId", &T::mGameId),
               engine::Field<T>("mDeclarationTimeLeftForOtherPlayersText", &T::mDeclarationTimeLeftForOtherPlayersText),
               engine::Field<T>("mNextGameCountdownTimerText", &T::mNextGameCountdownTimerText),
               engine::Field<T>("mLeaveTableButton", &T::mLeaveTableButton), engine::Field<T>("mUiProgressBar", &T::mUiProgressBar),
               engine::Field<T>("mHalfScoreApplicableMessageContainer", &T::mHalfScoreApplicableMessageContainer),
               engine::Field<T>("mHalfScoreApplicableMessage", &T::mHalfScoreApplicableMessage),
               engine::Field<T>("mRoundSeprator", &T::mRoundSeprator), engine::Field<T>("mRoundLabel", &T::mRoundLabel),
               engine::Field<T>("mRoundlNo", &T::mRoundlNo), engine::Field<T>("_DealNumText", &T::_DealNumText),
               engine::Field<T>("_DealNumLabel", &T::_DealNumLabel), engine::Field<T>("_DealNumSeperator", &T::_DealNumSeperator),
               engine::Field<T>("mTournamentNextGameTime", &T::mTournamentNextGameTime),
               engine::Field<T>("mJokerCard", &T::mJokerCard), engine::Field<T>("mKnowMoreButton", &T::mKnowMoreButton),
               engine::Field<T>("mIsCashGame", &T::mIsCashGame)});
}

}  // namespace

void RegisterResultScreens() {
  // The last-deal panels' rows are these final-hand rows, filled by their full Init
  // (installed on every call: a test may have put its own in place).
  UiLastDealBase::SetRowInitialiser([](VantrelGames::UiItem& row, const SM_PLAYER_FINAL_HAND& hand, const LastDealRowValues& v) {
    // A row of another type is refused with false and left untouched, so the caller can tell that
    // nothing was filled in.
    auto* finalHand = dynamic_cast<UiPlayerFinalHandBase*>(&row);
    if (finalHand == nullptr) return false;
    finalHand->Init(hand, v.winnerId, v.jokerCardId, v.localUserId, v.wonAutomatically, v.bestDeclareEnabled, v.tableId,
                    v.state, v.isCashGame, static_cast<GameVariant>(v.gameVariant));
    return true;
  });
  auto& registry = engine::ComponentRegistry::Instance();
  // One name stands for the whole group, since all the types below are registered in the same
  // pass. It has to remain a name registered here, otherwise a second call would register
  // everything again. Work needed on every call belongs above this line.
  if (registry.Find("UiResultScreenPoints")) return;
  registry.Register<UiPlayerFinalHandPoints>(
      "UiPlayerFinalHandPoints", Join(RowFields<UiPlayerFinalHandPoints>(), {engine::Field("_Won", &UiPlayerFinalHandPoints::_Won)}));
  registry.Register<UiPlayerFinalHandKO_SNG>(
      "UiPlayerFinalHandKO_SNG", Join(RowFields<UiPlayerFinalHandKO_SNG>(), {engine::Field("_Won", &UiPlayerFinalHandKO_SNG::_Won)}));
  registry.Register<UiPlayerFinalHandPool>(
      "UiPlayerFinalHandPool",
      Join(RowFields<UiPlayerFinalHandPool>(), {engine::Field("_TotalScore", &UiPlayerFinalHandPool::_TotalScore)}));
  // The deals row inherits its total score from the pool row, so the owner type is given
  // explicitly for that field. `_Won` is looked up on the deals row itself and needs no such help.
  registry.Register<UiPlayerFinalHandDeals>(
      "UiPlayerFinalHandDeals",
      Join(RowFields<UiPlayerFinalHandDeals>(), {engine::Field<UiPlayerFinalHandDeals>("_TotalScore", &UiPlayerFinalHandPool::_TotalScore),
                                                 engine::Field("_Won", &UiPlayerFinalHandDeals::_Won)}));
  registry.Register<UiResultScreenPoints>("UiResultScreenPoints", ScreenFields<UiResultScreenPoints>());
  registry.Register<UiResultScreenKO_SNG>("UiResultScreenKO_SNG", ScreenFields<UiResultScreenKO_SNG>());
  // The pool screen is the only one of the four that adds a field to the shared list.
  registry.Register<UiResultScreenPool>(
      "UiResultScreenPool", Join(ScreenFields<UiResultScreenPool>(), {engine::Field("mSplitBtn", &UiResultScreenPool::mSplitBtn)}));
  registry.Register<UiResultScreenDeals>("UiResultScreenDeals", ScreenFields<UiResultScreenDeals>());
  using C = UiCongratulationsPopup;
  // The popup takes the framework's screen fields but not the list fields, and shares nothing with
  // the result screens' template.
  registry.Register<C>("UiCongratulationsPopup",
                       Join(VantrelGames::ScreenFieldsOf<C>(),
                            {engine::Field("mDescription", &C::mDescription), engine::Field("mBtnTxt", &C::mBtnTxt),
                             engine::Field("mPlayNowButton", &C::mPlayNowButton), engine::Field("mCancelButton", &C::mCancelButton)}));
}

}  // namespace PelorinGames::Rummy

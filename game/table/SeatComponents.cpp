// The template fields of the seat views, the opponent seat slots and the player dots.
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToolkitContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UiToggleItem.h"
#include "game/table/UiDiscardedCardItem.h"
#include "game/table/UiOpponentPlayer.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "game/table/UiPlayerDot.h"

namespace PelorinGames::Rummy {
namespace {

using Fields = std::vector<engine::FieldInfo>;

// Both lists are taken by value, so the caller's copies stay intact while the entries of `more`
// are moved across. The entries of `first` stay in front, which puts the fields of the base ahead
// of those a component adds.
Fields Join(Fields first, Fields more) {
  for (engine::FieldInfo& field : more) first.push_back(std::move(field));
  return first;
}

}  // namespace

// What every seat view carries.
std::vector<engine::FieldInfo> SeatFields() {
  using P = UiPlayer;
  // Shared by the registrations of UiPlayer, UiOpponentPlayer and, through
  // RegisterLocalPlayerComponent, UiLocalPlayer. A field added here therefore reaches all three,
  // while a field of one view only belongs in that view's own registration. The text names are
  // what the fields are registered under, so renaming a member does not change its registered name
  // unless the string is changed too.
  return Join(VantrelGames::ScreenFields(),
              {engine::Field("mGreenColor", &P::mGreenColor), engine::Field("mOrangeColor", &P::mOrangeColor),
               engine::Field("mRedColor", &P::mRedColor), engine::Field("mYellowColor", &P::mYellowColor),
               engine::Field("mWhiteColor", &P::mWhiteColor), engine::Field("mDroppedColor", &P::mDroppedColor),
               engine::Field("mWaitingColor", &P::mWaitingColor), engine::Field("mTimerBase", &P::mTimerBase),
               engine::Field("mProgressBarBase", &P::mProgressBarBase), engine::Field("mTimerInSec", &P::mTimerInSec),
               engine::Field("mTxtPlayerName", &P::mTxtPlayerName),
               engine::Field("mTxtPlayerStaus", &P::mTxtPlayerStaus),
               engine::Field("mTxtPlayerScore", &P::mTxtPlayerScore), engine::Field("mAvatar", &P::mAvatar),
               engine::Field("mDealerIcon", &P::mDealerIcon), engine::Field("mUiProgressBar", &P::mUiProgressBar),
               engine::Field("mUiProgressBarImage", &P::mUiProgressBarImage), engine::Field("mTossCard", &P::mTossCard),
               engine::Field("DroppedBG", &P::DroppedBG), engine::Field("_TossCardOffset", &P::_TossCardOffset),
               engine::Field("mPlayerOnlineObj", &P::mPlayerOnlineObj),
               engine::Field("mImgPlayerStatus", &P::mImgPlayerStatus),
               engine::Field("mRankChipsInfoContainer", &P::mRankChipsInfoContainer),
               engine::Field("mChipsValueText", &P::mChipsValueText), engine::Field("mRankValueText", &P::mRankValueText),
               engine::Field("mIsLocalPlayer", &P::mIsLocalPlayer)});
}

void RegisterSeatComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // UiPlayer is the first component registered below, so finding it means an earlier call has been
  // here, and a repeated call changes nothing. A component added to this function has to come
  // after this test to be covered by it.
  if (registry.Find("UiPlayer")) return;
  registry.Register<UiPlayer>("UiPlayer", SeatFields());
  using O = UiOpponentPlayer;
  // The opponent's view takes the whole seat list and adds its containers and blur image, so its
  // template can set everything a plain seat's can.
  registry.Register<UiOpponentPlayer>(
      "UiOpponentPlayer",
      Join(SeatFields(), {engine::Field("mContainer", &O::mContainer), engine::Field("mMaskedContainer", &O::mMaskedContainer),
                          engine::Field("mMaskedStatusContainer", &O::mMaskedStatusContainer),
                          engine::Field("blurImage", &O::blurImage)}));
  // The slot has this single template field. ArrangeSeatsOfOpponent looks slots up by it, so a
  // layout for up to six players needs slots carrying the ids 1 to 5; a lone opponent needs id 3.
  registry.Register<UiOpponentPlayerSeat>("UiOpponentPlayerSeat",
                                          {engine::Field("seatSequenceId", &UiOpponentPlayerSeat::seatSequenceId)});
  using D = UiPlayerDot;
  // The dot builds on the plain screen fields and not on SeatFields, so its colours and progress
  // bar are registered from its own class even where the names match those of the seat views.
  registry.Register<UiPlayerDot>(
      "UiPlayerDot",
      Join(VantrelGames::ScreenFields(),
           {engine::Field("mIsLocalPlayer", &D::mIsLocalPlayer), engine::Field("_BlackDot", &D::_BlackDot),
            engine::Field("_BlueDot", &D::_BlueDot), engine::Field("_OrangeDot", &D::_OrangeDot),
            engine::Field("mUiProgressBar", &D::mUiProgressBar), engine::Field("mGreenColor", &D::mGreenColor),
            engine::Field("mOrangeColor", &D::mOrangeColor), engine::Field("mRedColor", &D::mRedColor)}));
  using I = UiDiscardedCardItem;
  // Built on the item fields, as UiDiscardedCardItem derives from UiItem. The two mark colours
  // also have defaults in the class.
  registry.Register<UiDiscardedCardItem>(
      "UiDiscardedCardItem",
      Join(VantrelGames::ItemFields(), {engine::Field("_IconImage", &I::_IconImage), engine::Field("_CardImage", &I::_CardImage),
                                        engine::Field("_highlightCard", &I::_highlightCard),
                                        engine::Field("color1", &I::color1), engine::Field("color2", &I::color2)}));
  using H = UiPlayerDiscardedCards;
  // The history panel starts from the screen fields and adds its card template, toggles, toggle
  // text colours, last-deal button and scroll area.
  registry.Register<UiPlayerDiscardedCards>(
      "UiPlayerDiscardedCards",
      Join(VantrelGames::ScreenFields(),
           {engine::Field("mDiscardedCardTemplate", &H::mDiscardedCardTemplate),
            engine::Field("mToggleTextOnColor", &H::mToggleTextOnColor),
            engine::Field("mToggleTextOffColor", &H::mToggleTextOffColor),
            engine::Field("mUiToggleItems", &H::mUiToggleItems), engine::Field("mBtnLastDeal", &H::mBtnLastDeal),
            engine::Field("mScrollRect", &H::mScrollRect)}));
}

}  // namespace PelorinGames::Rummy

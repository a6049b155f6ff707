/*
 * Ties each overlay class of the table to a name in the component registry and to the list of
 * members that can be reached by text. One call goes through the classes in turn, and RegisterOnce
 * joins the fields of the framework base with those the class adds. The registry is a single
 * shared instance, so what is registered here is not tied to one table.
 */
#include "game/table/overlays/TableOverlayComponents.h"

#include <utility>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/table/overlays/UiHints.h"
#include "game/table/overlays/UiLoadingCursorRummy.h"
#include "game/table/overlays/UiSplitScreen.h"
#include "game/table/overlays/UiSplitScreenUserDetails.h"
#include "game/table/overlays/UiSquareCard.h"
#include "game/table/overlays/UiTournamentTimer.h"
#include "game/table/overlays/UiTwinkleEffect.h"
#include "game/table/overlays/UiWaitingScreen.h"

namespace PelorinGames::Rummy {

namespace {

// Both lists come by value because their fields are moved: own is appended to base, and the joined
// list goes to the registry with the base fields first. T cannot be deduced from the arguments, so
// a call has to name the class.
template <class T>
void RegisterOnce(const char* name, std::vector<engine::FieldInfo> base, std::vector<engine::FieldInfo> own) {
  auto& registry = engine::ComponentRegistry::Instance();
  // A name that is already known ends the call, so running the registration again keeps the first
  // entry and its field list.
  if (registry.Find(name)) return;
  for (engine::FieldInfo& field : own) base.push_back(std::move(field));
  registry.Register<T>(name, std::move(base));
}

}  // namespace

void RegisterTableOverlayComponents() {
  using VantrelGames::ItemFieldsOf;
  using VantrelGames::ScreenFieldsOf;
  // The compiler checks the member pointer but not the text beside it: renaming a member breaks
  // the build here, while a mistyped text still compiles.
  RegisterOnce<UiWaitingScreen>("UiWaitingScreen", ScreenFieldsOf<UiWaitingScreen>(),
                                {engine::Field("mText", &UiWaitingScreen::mText)});
  RegisterOnce<UiHints>("UiHints", ScreenFieldsOf<UiHints>(),
                        {engine::Field("mUiProgressBar", &UiHints::mUiProgressBar), engine::Field("mText", &UiHints::mText)});
  using R = UiSplitScreenUserDetails;
  RegisterOnce<R>("UiSplitScreenUserDetails", ScreenFieldsOf<R>(),
                  {engine::Field("mUserName", &R::mUserName), engine::Field("mPrizeDetails", &R::mPrizeDetails),
                   engine::Field("TxtWaiting", &R::TxtWaiting), engine::Field("ImgAccepted", &R::ImgAccepted),
                   engine::Field("ImgDeclined", &R::ImgDeclined)});
  using S = UiSplitScreen;
  RegisterOnce<S>("UiSplitScreen", ScreenFieldsOf<S>(),
                  {engine::Field("mUiSplitScreenUserDetailsTemplate", &S::mUiSplitScreenUserDetailsTemplate),
                   engine::Field("mUiProgressBar", &S::mUiProgressBar), engine::Field("mTimeRemaining", &S::mTimeRemaining),
                   engine::Field("mAcceptBottomObj", &S::mAcceptBottomObj),
                   engine::Field("mAcceptBottonBG", &S::mAcceptBottonBG), engine::Field("mAcceptBtn", &S::mAcceptBtn),
                   engine::Field("mCloseBtn", &S::mCloseBtn)});
  using Q = UiSquareCard;
  RegisterOnce<Q>("UiSquareCard", ItemFieldsOf<Q>(),
                  {engine::Field("mHoldTime", &Q::mHoldTime), engine::Field("mUiProgressBar", &Q::mUiProgressBar),
                   engine::Field("mContainer", &Q::mContainer)});
  // The base list is empty here and for the loading cursor, so just the fields named in the call
  // are registered; the other classes start from the shared screen or item fields.
  RegisterOnce<UiTwinkleEffect>("UiTwinkleEffect", {},
                                {engine::Field("_Play", &UiTwinkleEffect::_Play),
                                 engine::Field("mBuilbs", &UiTwinkleEffect::mBuilbs)});
  using T = UiTournamentTimer;
  RegisterOnce<T>("UiTournamentTimer", ItemFieldsOf<T>(),
                  {engine::Field("mGameTimeLeftBG", &T::mGameTimeLeftBG), engine::Field("mGameTimeLeft", &T::mGameTimeLeft),
                   engine::Field("mGameTimerColor", &T::mGameTimerColor)});
  using C = UiLoadingCursorRummy;
  RegisterOnce<C>("UiLoadingCursorRummy", {},
                  {engine::Field("_ProgressBar", &C::_ProgressBar), engine::Field("_ProgressFill", &C::_ProgressFill),
                   engine::Field("_ProgressText", &C::_ProgressText)});
}

}  // namespace PelorinGames::Rummy

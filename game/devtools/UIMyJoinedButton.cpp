/*
 * Turns a press of the entry's play button into SigMyJoinedGamesPlayClick carrying its tableID,
 * which the lobby filled in after copying the template.
 */
#include "game/devtools/UIMyJoinedButton.h"

namespace PelorinGames::Rummy {

void UIMyJoinedButton::OnCreate() {
  UiBase::OnCreate();
  if (engine::Button* button = playBtn.Get())
    button->onClick.Add(engine::Event<>::Handler::Bind(this, [this] { OnPlayClick(); }, "OnPlayClick"));
}

void UIMyJoinedButton::OnPlayClick() {
  if (mSigMyJoinedGamesPlayClick) mSigMyJoinedGamesPlayClick->Dispatch(tableID);
}

}  // namespace PelorinGames::Rummy

#pragma once
// The pop-up layer's two steps for the table pop-ups the session side raises (TableDialogs): the
// dialog parameters made from a request, and the request's back-button and OK choices applied once
// the dialog has loaded. Installed with the game's scene.
namespace PelorinGames::Rummy {

void InstallTableDialogSteps();

}  // namespace PelorinGames::Rummy

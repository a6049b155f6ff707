#include "framework/ui/CmdShowAudioPlayer.h"

#include "engine/core/GameObject.h"
#include "framework/content/AssetLoading.h"
#include "framework/ui/UiAudioPlayer.h"

namespace VantrelGames {

void CmdShowAudioPlayer::Execute() {
  if (!mSigLoadAssetFromBundle) {
    Release();
    return;
  }
  // The address travels with this load; the command itself may be run again before it answers.
  auto opened = AssetLoading::OneShotLoaded(
      [url = *mUrl](engine::GameObject* made) {
        if (auto* player = made ? made->GetComponent<UiAudioPlayer>() : nullptr) player->Init(url);
      },
      "CmdShowAudioPlayer::OnLoaded");
  mSigLoadAssetFromBundle->Dispatch(kTemplate, {}, true, 0, opened);
  Release();
}

}  // namespace VantrelGames

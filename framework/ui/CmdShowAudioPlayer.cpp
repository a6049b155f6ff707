#include "framework/ui/CmdShowAudioPlayer.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/ui/UiAudioPlayer.h"

namespace VantrelGames {

void CmdShowAudioPlayer::Execute() {
  if (!mSigLoadAssetFromBundle) {
    Release();
    return;
  }
  // The address travels with this load; the command itself may be run again before it answers.
  std::shared_ptr<IOC::AbstractCommand> self = shared_from_this();
  auto opened = engine::Delegate<void(engine::GameObject*)>::Bind(
      this,
      [self, url = *mUrl](engine::GameObject* made) {
        if (auto* player = made ? made->GetComponent<UiAudioPlayer>() : nullptr) player->Init(url);
      },
      "CmdShowAudioPlayer::OnLoaded");
  mSigLoadAssetFromBundle->Dispatch(kTemplate, {}, true, 0, opened);
  Release();
}

}  // namespace VantrelGames

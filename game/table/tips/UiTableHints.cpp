// The table screen's part in coaching: the server's game-play hints go to the table's hint strip,
// and the expert tips' availability is noted on the session.
#include <exception>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VDebug.h"
#include "game/table/overlays/UiHints.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using VantrelGames::Priority;
using VantrelGames::VDebug;

void UiTable::OnGetGamePlayHints(const SM_GAME_PLAY_HINTS& record) {
  if (!record.hintList || record.hintList->empty()) return;
  if (UiHints* hints = mUiHints.Get()) {
    hints->Init(record);
    return;
  }
  if (!mSigLoadAssetFromBundle) return;
  mSigLoadAssetFromBundle->Dispatch(
      UiHints::kAssetId, engine::Handle<engine::GameObject>(), false, 1,
      engine::Delegate<void(engine::GameObject*)>::Bind(
          this,
          [this, record](engine::GameObject* node) {
            UiHints* hints = node != nullptr ? node->GetComponentInChildren<UiHints>(true) : nullptr;
            if (hints == nullptr) {
              VDebug::LogException(fmt::format("Table {0}: the hint strip \"{1}\" is missing", mTableId, UiHints::kAssetId),
                                   Priority::High);
              if (node != nullptr) engine::Engine::Current().Destroy(node);
              return;
            }
            // Two hint lists may cross while the strip loads: the first strip made is kept.
            if (mUiHints) {
              engine::Engine::Current().Destroy(node);
              mUiHints->Init(record);
              return;
            }
            mUiHints = hints;
            node->SetParent(gameObject());
            const Networking::SocketModelBase* session = Session();
            if (engine::Canvas* canvas = node->GetComponent<engine::Canvas>()) {
              canvas->SetOverrideSorting(true);
              canvas->SetEnabled(session != nullptr && session->_isActiveTable);
            }
            hints->Init(record);
          },
          "UiTable::OnHintsLoaded"));
}

void UiTable::OnGetExpertTipsAvailable(const SM_EXPERT_TIPS_AVAILABLE&) {
  if (Networking::SocketModelBase* session = Session())
    session->isExpertTipsAvailable = true;
}

}  // namespace PelorinGames::Rummy

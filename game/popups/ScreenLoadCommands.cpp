#include "game/popups/ScreenLoadCommands.h"

#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/TableScreens.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::VDebug;
namespace Support = TableCommandSupport;

void CmdLoadAnnoucement::Execute() {
  const SM_ANNOUNCEMENT record = *mRecord;
  const Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), record.tableID, "CmdLoadAnnoucement");
  if (!session) {
    Release();
    return;
  }
  // Held weakly: the signal keeps its last values, this callback among them, and a strong hold
  // would keep the command (which holds the signal) alive with it. The running sequence holds it.
  std::weak_ptr<VantrelGames::IOC::AbstractCommand> weak = shared_from_this();
  Support::LoadScreen(mSigLoadAssetFromBundle.Get(), UiAnnoucement::kAssetId, session->_parentTransform, false,
                      [weak, this, record](engine::GameObject* node) {
                        const auto self = weak.lock();
                        if (!self) return;
                        if (UiAnnoucement* screen = node ? node->GetComponentInChildren<UiAnnoucement>(true) : nullptr)
                          screen->Init(record.messageTitle, record.messageBody, record.displayDuration, record.tableID);
                        Release();
                      });
}

void CmdLoadDCSettings::Execute() {
  const SM_DC_SETTINGS record = *mRecord;
  const Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), record.tableID, "CmdLoadDCSettings");
  if (!session) {
    Release();
    return;
  }
  // Held weakly: the signal keeps its last values, this callback among them, and a strong hold
  // would keep the command (which holds the signal) alive with it. The running sequence holds it.
  std::weak_ptr<VantrelGames::IOC::AbstractCommand> weak = shared_from_this();
  Support::LoadScreen(mSigLoadAssetFromBundle.Get(), DCSettingsScreen::kAssetId, session->_parentTransform, true,
                      [weak, this, record](engine::GameObject* node) {
                        const auto self = weak.lock();
                        if (!self) return;
                        try {
                          if (DCSettingsScreen* screen = node ? node->GetComponentInChildren<DCSettingsScreen>(true) : nullptr)
                            screen->Init(record);
                        } catch (const std::exception& e) {
                          VDebug::LogError(std::string("CmdLoadDCSettings: ") + e.what(), Mask::Game);
                        }
                        Release();
                      });
}

void CmdLoadPlayerProfileUI::Execute() {
  const SM_PLAYER_PROFILE record = *mRecord;
  if (Support::SessionOf(mSocketDataModel.Get(), record.tableID, "CmdLoadPlayerProfileUI"))
    Support::LoadScreen(mSigLoadAssetFromBundle.Get(), UiPlayerInfo::kAssetId, {}, false, [record](engine::GameObject* node) {
      if (UiPlayerInfo* screen = node ? node->GetComponentInChildren<UiPlayerInfo>(true) : nullptr) screen->Init(record);
    });
  Release();
}

void CmdLoadUILoadingInfo::Execute() {
  const int64_t tableId = *mTableId;
  if (mSigHideTopBar) mSigHideTopBar->Dispatch(tableId);
  if (!Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdLoadUILoadingInfo")) {
    Release();
    return;
  }
  // Held weakly: the signal keeps its last values, this callback among them, and a strong hold
  // would keep the command (which holds the signal) alive with it. The running sequence holds it.
  std::weak_ptr<VantrelGames::IOC::AbstractCommand> weak = shared_from_this();
  auto sessions = mSocketDataModel.Shared();
  Support::LoadScreen(mSigLoadAssetFromBundle.Get(), UILoadingHUD::kAssetId, {}, false,
                      [weak, this, sessions, tableId](engine::GameObject* node) {
                        const auto self = weak.lock();
                        if (!self) return;
                        try {
                          // The table may have gone while its overlay loaded: the overlay goes too.
                          const Networking::SocketModelBase* session = sessions->_socketValue.Find(tableId);
                          if (node && !session) engine::Engine::Current().Destroy(node);
                          if (node && session) {
                            node->SetParent(session->_parentTransform.Get());
                            if (UILoadingHUD* hud = node->GetComponentInChildren<UILoadingHUD>(true)) hud->mTableId = tableId;
                          }
                        } catch (const std::exception& e) {
                          VDebug::LogError(fmt::format("CmdLoadUILoadingInfo - onloadloading info : Object state: {0} , "
                                                       "exception - {1}",
                                                       "table " + std::to_string(tableId), e.what()),
                                           Mask::None, VantrelGames::Priority::High);
                        }
                        Release();
                      });
}

}  // namespace PelorinGames::Rummy

#pragma once
// The game's component of the "game" scene. When created it fills the crash-report context, forwards
// engine exceptions to the device-log upload, opens the Game log category (and Networking outside
// live builds), fills the message-id names, starts listening to the in-game requests that become host
// messages, closes the framework's loading screen and chooses the design by handing the host-message
// path a "DesignInfo" of its own. At the end of its first frame it asks the host for its design.
//
// Back in the lobby (SigOpenLobby) the host is told "GameEnd" with the table's mode, variant and
// configuration, except for a table that the host's own "QuitTable" closed. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/core/SessionModels.h"
#include "game/protocol/ObfuscationModel.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class GameManager : public VantrelGames::BaseBehaviour {
public:
  // Set in the scene: the node under which every table's socket object is made.
  engine::Handle<engine::GameObject> mSocketInstanceParentT;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnSendToLobby(int64_t tableId);
  void OnAddTable();
  void OnCloseAddTablePopup();
  void Subscribe_LB_List();
  void Subscribe_LB_Indivisual(int64_t lbID);
  void LB_OptIn_Request(int64_t lbID);
  void OnDebugLogCallbackHandler(const std::string& logString, const std::string& stackTrace, engine::LogKind type);
  void SetObfuscatedMaping();

  // "Cash" or "Practice", from the table's session; "Practice" for a table without one.
  std::string GetGameMode(int64_t tableId) const;
  // The name of the table's variant from its start data ("None" without start data).
  std::string GetGameVariant(int64_t tableId) const;
  bool GetTournament(int64_t tableId) const;

private:
  engine::Task FirstFrame();
  void SendToHost(const char* type, std::optional<std::string> data = std::nullopt);

  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigOnFlutterMessage> mSigOnFlutterMessage{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigUploadDeviceLogs> mSigUploadDeviceLogs{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectSignal<SigAddGame> mSigAddGame{this};
  VantrelGames::IOC::InjectSignal<SigCloseAddGamePopup> mSigCloseAddGamePopup{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardListMessage_Get> mSigFendrowLeaderBoardListMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardResponseMessage_Get>
      mSigFendrowLeaderBoardResponseMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderOptIn_Request> mSigFendrowLeaderOptIn{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<Networking::ObfuscationModel> mObfuscationModel{this};

  uint64_t mLogListener = 0;
  bool mListeningToLog = false;
  bool mStartingUpload = false;  // an exception upload is being dispatched
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy

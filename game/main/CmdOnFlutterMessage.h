#pragma once
// Interprets one message from the host app (SigOnFlutterMessage): the player's sign-in data, tables
// to open, avatars, texts, leaderboard events, the design choice, the support categories and the
// host's quit. The type is compared exactly, letter case included; a type the table does not hold is
// only logged. Every data text is untrusted (HostRecordReader.h): a record that cannot be read is
// logged by type and length and the message is dropped, with nothing changed.
//
// A "GameStart" that arrives before "Init" is held (at most kMaxHeldGameStarts of them) and opened
// once "Init" has been stored; beyond that it is refused with a log line. The command is the pooled
// instance of its sequence and keeps nothing between messages: what it changes lives in the models.
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class CmdOnFlutterMessage : public VantrelGames::IOC::Command {
public:
  // The card atlas every new table is built with.
  static constexpr const char* kCardAtlas = "cards1/CardAtlas";
  static constexpr size_t kMaxHeldGameStarts = 8;

  void Execute() override;
  void LoadLeaderBoardWidget();

private:
  using Handler = void (CmdOnFlutterMessage::*)(const VantrelGames::FlutterWidget::FlutterMessage&);
  struct Row {
    const char* type;
    Handler handler;  // null: nothing more is done
  };
  static const Row kRows[];

  void OnInit(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnGameStart(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnAvatarList(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnIsUnityReady(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnLocaleText(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnScoreBoard(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnNoDetails(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnRummyFendrowConfig(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnLeaderBoardList(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnLeaderBoardResponse(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnOptInResponse(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnQuitTable(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnDesignInfo(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnGetRAPData(const VantrelGames::FlutterWidget::FlutterMessage& message);
  void OnGameLog(const VantrelGames::FlutterWidget::FlutterMessage& message);

  // The table opening of a "GameStart" whose "Init" is held.
  void OpenTable(const VantrelGames::FlutterWidget::FlutterMessage& message);
  // Tables that have a session not marked removed: those on screen and those still being built.
  int32_t OpenTableCount() const;
  void SendToHost(const char* type);
  void OnLeaderBoardLoaded(engine::GameObject* node);

  VantrelGames::IOC::InjectParameter<VantrelGames::FlutterWidget::FlutterMessage> flutterMessage{this};

  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<AvatarDataModel> mAvatarDataModel{this};
  VantrelGames::IOC::InjectModel<IssueCategoryModel> mIssueCategoryModel{this};

  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigGetVersionListHash> mSigGetVersionListHash{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigAddBacktraceAttribute> mSigAddBacktraceAttribute{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<SigInitDone> mSigInitDone{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigRemoveUnusedKey> mSigRemoveUnusedKey{this};
  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectSignal<SigCreateTable> mSigCreateTable{this};
  VantrelGames::IOC::InjectSignal<SigOnGameStartFromLobby> mSigOnGameStartFromLobby{this};
  VantrelGames::IOC::InjectSignal<SigAvatarDataLoaded> mSigAvatarDataLoaded{this};
  VantrelGames::IOC::InjectSignal<SigShowFillDeatils> mSigShowFillDeatils{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<SigLoadInitUI> mSigLoadInitUI{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<Networking::SigCricketScoreBoardMsg> mSigCricketScoreBoardMsg{this};
  VantrelGames::IOC::InjectSignal<Networking::SigRummyFendrowConfig> mSigRummyFendrowConfig{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardListMessage> mSigFendrowLeaderBoardListMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderBoardResponseMessage>
      mSigFendrowLeaderBoardResponseMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFendrowLeaderOptIn_Response> mSigFendrowLeaderOptIn_Response{this};
};

}  // namespace PelorinGames::Rummy

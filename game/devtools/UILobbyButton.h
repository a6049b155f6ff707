#pragma once
// One entry of the development lobby's list: a cash or practice table configuration, or a
// tournament. Its play button asks the lobby client for a table of the configuration, or joins
// the tournament or takes its seat, depending on the caption. A tournament entry's caption
// follows its registration and start times ("UPCOMING", "JOIN", "JOINED", "TAKE SEAT"), checked
// once per frame while it is enabled.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/core/HostRecords.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

// Lobby modes of an entry.
enum class LobbyMode : int32_t { Cash = 0, Practice = 1, Tournament = 2 };

class UILobbyButton : public VantrelGames::UiBase {
public:
  engine::Handle<engine::Text> _Points;
  engine::Handle<engine::Text> _EntryFee;
  engine::Handle<engine::Button> playBtn;
  engine::Handle<engine::Text> playCaption;  // the play button's caption
  engine::Handle<engine::Image> background;
  engine::Handle<engine::GameObject> BtnPanel;  // hidden once a table has been asked for

  LobbyMode gMode = LobbyMode::Cash;
  GameVariant variant = GameVariant::Points;
  int32_t seats = 0;
  int64_t tableConfigID = 0;
  std::string currency;
  int32_t entryFee = 0;
  int32_t tournamentId = 0;
  std::string entryFeeType;
  bool isSpecificTicket = false;
  bool isRapid = false;
  bool iSTournamentJoined = false;
  int64_t registrationStart = 0;  // Unix milliseconds
  int64_t registrationEnd = 0;
  int64_t tournamentStart = 0;

  // The lobby's clock in Unix milliseconds: the wall clock when first read, then the engine's
  // real time since start, so that the frame loop's clock drives the captions.
  static int64_t NowMs();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  // Caption "Play Now", and the mode and colour from the currency.
  void Init();
  void OnPlayClick();
  void OnJoinTournamentResult(std::shared_ptr<const SM_JOIN_TOURNAMENT_RESULT> result);

  std::string Caption() const;

private:
  enum class Wait { None, RegistrationStart, RegistrationEnd, TournamentStart };
  void SetCaption(const std::string& caption, bool interactive);
  void CaptionFromClock();

  Wait mWait = Wait::None;
  bool mListening = false;
  VantrelGames::IOC::InjectSignal<SigJoinTournamentsResult> mSigJoinTournamentsResult{this};
};

}  // namespace PelorinGames::Rummy

/*
 * Drives one lobby button, whose behaviour follows from its currency: cash and practice buttons
 * ask the lobby client for a table, any other currency makes it a tournament button. A tournament
 * button walks through its captions as the clock passes the registration and start times, with
 * mWait naming the next time to watch for. The caption is also the state that a click acts on.
 * Init has to set the mode before OnEnable runs, because OnEnable starts the listening and the
 * clock for tournament buttons only.
 */
#include "game/devtools/UILobbyButton.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/VDebug.h"
#include "game/devtools/FlutterSocket.h"
#include "game/devtools/LobbyRecords.h"

namespace PelorinGames::Rummy {

using VantrelGames::VDebug;

int64_t UILobbyButton::NowMs() {
  // Both statics are set once, on the first call, and shared by all buttons. Later times add
  // engine time to that one wall reading, so a change of the system clock during the run doesn't
  // move the captions. With a first reading of 1,000,000 ms at engine second 12.5, a call at
  // second 14.0 gives 1,001,500.
  static const int64_t wallAtStart = std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
  static const double engineAtStart = engine::Time::realtimeSinceStartup();
  return wallAtStart + int64_t((engine::Time::realtimeSinceStartup() - engineAtStart) * 1000.0);
}

void UILobbyButton::OnCreate() {
  UiBase::OnCreate();
  if (engine::Button* button = playBtn.Get())
    button->onClick.Add(engine::Event<>::Handler::Bind(this, [this] { OnPlayClick(); }, "OnPlayClick"));
}

std::string UILobbyButton::Caption() const {
  const engine::Text* caption = playCaption.Get();
  // Without a caption the empty string matches neither "JOIN" nor "TAKE SEAT", so a click on a
  // tournament button then does nothing.
  return caption ? caption->text() : std::string();
}

void UILobbyButton::SetCaption(const std::string& caption, bool interactive) {
  if (engine::Text* text = playCaption.Get()) text->SetText(caption);
  if (engine::Button* button = playBtn.Get()) button->SetInteractable(interactive);
}

void UILobbyButton::Init() {
  SetCaption("Play Now", true);
  // The grey stays for tournament buttons whose variant isn't Deal.
  engine::Color colour{0.5f, 0.5f, 0.5f, 1.0f};
  if (currency == "RUPEES") {
    colour = {0.1f, 0.3f, 0.9f, 1.0f};
    gMode = LobbyMode::Cash;
  } else if (currency == "COINS") {
    colour = {0.85f, 0.15f, 0.15f, 1.0f};
    gMode = LobbyMode::Practice;
  } else {
    if (variant == GameVariant::Deal) colour = {0.0f, 0.0f, 0.0f, 1.0f};
    gMode = LobbyMode::Tournament;
  }
  if (engine::Image* image = background.Get()) image->SetColor(colour);
}

void UILobbyButton::OnEnable() {
  UiBase::OnEnable();
  if (gMode != LobbyMode::Tournament) return;
  // mListening keeps a repeated enable from adding the listener twice, which would handle one
  // result twice.
  if (!mListening && mSigJoinTournamentsResult) {
    mSigJoinTournamentsResult->AddListener(SigJoinTournamentsResult::Listener(this, &UILobbyButton::OnJoinTournamentResult));
    mListening = true;
  }
  // Recomputed from the current time, since any number of the times may have passed while the
  // button was disabled.
  CaptionFromClock();
}

void UILobbyButton::OnDisable() {
  UiBase::OnDisable();
  if (mListening && mSigJoinTournamentsResult)
    mSigJoinTournamentsResult->RemoveListener(SigJoinTournamentsResult::Listener(this, &UILobbyButton::OnJoinTournamentResult));
  mListening = false;
}

void UILobbyButton::OnDestroy() {
  // Covers a button destroyed while still listening; after OnDisable the flag is false and this is
  // skipped.
  if (mListening && mSigJoinTournamentsResult)
    mSigJoinTournamentsResult->RemoveListener(SigJoinTournamentsResult::Listener(this, &UILobbyButton::OnJoinTournamentResult));
  mListening = false;
  UiBase::OnDestroy();
}

void UILobbyButton::CaptionFromClock() {
  const int64_t now = NowMs();
  // The latest time is tested first, and the comparisons are strict. With registration from 1000
  // to 2000 and the start at 3000, 500 gives UPCOMING, 1500 JOIN or JOINED, 2500 a disabled TAKE
  // SEAT, and 3500 an enabled one with nothing left to wait for.
  if (registrationEnd < now) {
    SetCaption("TAKE SEAT", tournamentStart < now);
    mWait = tournamentStart < now ? Wait::None : Wait::TournamentStart;
  } else if (registrationStart < now) {
    if (iSTournamentJoined) {
      SetCaption("JOINED", false);
    } else {
      SetCaption("JOIN", true);
    }
    mWait = Wait::RegistrationEnd;
  } else {
    SetCaption("UPCOMING", false);
    mWait = Wait::RegistrationStart;
  }
}

void UILobbyButton::OnUpdate() {
  UiBase::OnUpdate();
  if (mWait == Wait::None) return;
  const int64_t now = NowMs();
  // Moves at most one step per update, so the caption is written only on a change; if two times
  // have passed since the last frame, the second step follows on the next.
  switch (mWait) {
    case Wait::RegistrationStart:
      if (registrationStart < now) {
        SetCaption("JOIN", true);
        mWait = Wait::RegistrationEnd;
      }
      break;
    case Wait::RegistrationEnd:
      if (registrationEnd < now) {
        SetCaption("TAKE SEAT", false);
        mWait = Wait::TournamentStart;
      }
      break;
    case Wait::TournamentStart:
      if (tournamentStart < now) {
        SetCaption("TAKE SEAT", true);
        mWait = Wait::None;
      }
      break;
    case Wait::None: break;
  }
}

void UILobbyButton::OnPlayClick() {
  FlutterSocket* lobby = FlutterSocket::instance.Get();
  if (lobby == nullptr) {
    VDebug::LogError("UILobbyButton: no lobby client");
    return;
  }
  if (gMode == LobbyMode::Tournament) {
    // These literals must match the ones passed to SetCaption; rewording a caption in one place
    // only would leave its click without effect.
    const std::string caption = Caption();
    if (caption == "JOIN") {
      // The caption stays "JOIN" until OnJoinTournamentResult reports success, so a refused join
      // can be tried again.
      lobby->OnJoinTournamet(entryFee, entryFeeType, isSpecificTicket, tournamentId);
    } else if (caption == "TAKE SEAT") {
      VDebug::LogError("ID " + std::to_string(tournamentId));
      lobby->TakeSeat(tournamentId, isRapid, variant);
      if (engine::GameObject* panel = BtnPanel.Get()) panel->SetActive(false);
    }
    return;
  }
  lobby->OnFetchTableIDFromFlutterForEditor(tableConfigID, seats, variant, currency);
  if (engine::GameObject* panel = BtnPanel.Get()) panel->SetActive(false);
}

void UILobbyButton::OnJoinTournamentResult(std::shared_ptr<const SM_JOIN_TOURNAMENT_RESULT> result) {
  // Results for other tournaments arrive here too, and a missing result text counts as a failure.
  if (!result || result->tournamentId != tournamentId || result->result.value_or("") != "SUCCESS") return;
  SetCaption("JOINED", false);
  // Remembered so that CaptionFromClock shows "JOINED" again after a disable and enable.
  iSTournamentJoined = true;
  // Lets OnUpdate go on to "TAKE SEAT"; if registration has already ended when the result arrives,
  // that happens on the next update.
  mWait = Wait::RegistrationEnd;
}

}  // namespace PelorinGames::Rummy

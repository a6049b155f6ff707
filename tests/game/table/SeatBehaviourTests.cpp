// What seats do beyond their timers, on the manual clock: a failing avatar asked again a bounded
// number of times with growing pauses, never from inside its own failure; an opponent's masking by
// the table's state, variant and who only watches; the local seat's ten-second warning sound on the
// table on screen; and the multi-table bar's dot of a player.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "framework/ui/AudioController.h"
#include "game/table/SeatFixture.h"
#include "game/table/UiNetworkStrength.h"
#include "game/table/UiPlayerDot.h"
#include "engine/ui/Sprite.h"

namespace seatstest {
namespace {

using VantrelGames::Audio::AudioController;

constexpr const char* kTenSeconds = "TimerTenSecLeft";

class SeatBehaviourTest : public SeatFixture {
protected:
  ~SeatBehaviourTest() override { AudioController::SetBundleLoader(nullptr); }

  // An audio controller whose one sound is the ten-second warning, long enough to outlast a turn.
  void StartAudio() {
    clip = engine::AudioClip::Create(kTenSeconds, 44100 * 20, 1, 44100);
    AudioController::SetBundleLoader([this](const std::string&, std::function<void(AudioController::ClipLookup)> done) {
      done([this](const std::string& name) { return name == kTenSeconds ? clip : nullptr; });
    });
    mixer = engine::AudioMixer::Create("Main");
    auto* controller = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    controller->musics = mixer->AddGroup("Music");
    controller->sounds = mixer->AddGroup("SFX");
    controller->vo = mixer->AddGroup("VO");
    AudioController::Init();
  }

  std::shared_ptr<engine::AudioClip> clip;
  std::shared_ptr<engine::AudioMixer> mixer;
};

TEST_F(SeatBehaviourTest, AFailingAvatarIsAskedAgainThreeTimesWithGrowingPausesThenLeftAlone) {
  std::vector<double> asked;  // real time of each request
  bool loads = false;
  // The picture load answers inside the request, as a failed cache lookup does.
  Bound<SigSetPlayerAvatar>()->AddListener(SigSetPlayerAvatar::Listener::Bind(
      bindings, [&](int32_t, engine::Handle<UiItem>, engine::Delegate<void(bool)> done) {
        asked.push_back(engine::Time::realtimeSinceStartup());
        if (done) done(loads);
      }));
  UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(7);
  ASSERT_EQ(asked.size(), 1u) << "no repeat from inside the failure";
  RunFor(20, 0.05);
  ASSERT_EQ(asked.size(), 4u) << "three repeats, then no more";
  const double pauses[] = {1, 2, 4};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(asked[i + 1] - asked[i], pauses[i], 0.06) << "repeat " << i + 1;

  // A new avatar starts a fresh run; one that loads is asked once.
  loads = true;
  SM_UPDATE_AVATAR update;
  update.playerId = 7;
  update.avatarId = 12;
  Bound<PelorinGames::Networking::SigUpdateAvatar>()->Dispatch(update);
  RunFor(10, 0.05);
  EXPECT_EQ(asked.size(), 5u);
  EXPECT_EQ(seat->mAvatarId, 12);
}

TEST_F(SeatBehaviourTest, AnOpponentIsMaskedByTheTablesStateVariantAndWhoOnlyWatches) {
  struct Case {
    GameStateEnum state;
    GameVariant variant;
    PlayerStatus local, opponent;
    bool masked;
  };
  using G = GameStateEnum;
  using S = PlayerStatus;
  const Case cases[] = {
      {G::INITIALIZED, GameVariant::Pool, S::Active, S::Active, true},
      {G::TOSS_IN_PROGRESS, GameVariant::Pool, S::Active, S::Active, true},
      {G::GAME_END_RESULT_SCREEN, GameVariant::Pool, S::Active, S::Active, true},
      {G::GAME_OVER, GameVariant::Deal, S::Active, S::Active, true},
      {G::DEAL_STARTED, GameVariant::Points, S::Active, S::Active, true},
      {G::DEAL_STARTED, GameVariant::Pool, S::Active, S::Active, false},
      {G::RUNNING, GameVariant::Points, S::Active, S::Active, false},
      {G::RUNNING, GameVariant::Points, S::Waiting, S::Active, true},
      {G::RUNNING, GameVariant::Points, S::Active, S::Waiting, true},
      {G::DECLARATION_PHASE, GameVariant::Deal, S::Active, S::Dropped, false},
  };
  Session()._TableDetail.emplace();
  Session()._TableDetail->tableMaskingEnabled = true;
  UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(9);
  engine::GameObject* normal = engine::GameObject::Create("Identity", seat->gameObject());
  engine::GameObject* masked = engine::GameObject::Create("Masked", seat->gameObject());
  engine::GameObject* waiting = engine::GameObject::Create("WaitingMark", masked);
  seat->mContainer = normal;
  seat->mMaskedContainer = masked;
  seat->mMaskedStatusContainer = waiting;
  auto games = Bound<GameDataModel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.state) << ", variant " << int(c.variant) << ", local "
                                    << int(c.local) << ", opponent " << int(c.opponent));
    games->gameStartData[kTable].gameVariant = c.variant;
    Session()._localPlayerStatus = c.local;
    Session()._GameStateEnum = c.state;
    seat->mPlayerStatus(c.opponent);
    EXPECT_EQ(seat->CanMasking(c.state), c.masked);
    // The table's state change reaches the seat and switches the identities.
    Bound<SigChangeGameState>()->Dispatch(kTable, c.state);
    EXPECT_EQ(masked->activeSelf(), c.masked);
    EXPECT_EQ(normal->activeSelf(), !c.masked);
    if (c.masked) {
      EXPECT_EQ(waiting->activeSelf(), c.opponent == S::Waiting);
    }
  }
  // Another table's state, and a table that does not mask, change nothing.
  seat->SetAvatarMasking(false);
  Bound<SigChangeGameState>()->Dispatch(kTable + 1, G::INITIALIZED);
  EXPECT_TRUE(normal->activeSelf());
  Session()._TableDetail->tableMaskingEnabled = false;
  Bound<SigChangeGameState>()->Dispatch(kTable, G::INITIALIZED);
  EXPECT_TRUE(normal->activeSelf());
}

TEST_F(SeatBehaviourTest, TheTenSecondSoundPlaysFromNineSecondsLeftOnTheTableOnScreenOnly) {
  StartAudio();
  UiLocalPlayer* seat = MakeSeat<UiLocalPlayer>(42);
  seat->OnTimerStart(30, 12);
  RunFor(2.5, 0.05);  // 9.5 s left: nine whole seconds
  EXPECT_TRUE(AudioController::IsPlayingSound(kTenSeconds));
  seat->OnTurnEnd(kTable);
  EXPECT_FALSE(AudioController::IsPlayingSound(kTenSeconds)) << "the end of the turn stops it";

  // Switching tabs: with s the seconds shown, the sound plays for s up to 10 and stops above it.
  struct Case {
    float left;
    bool plays;
  };
  for (const Case c : {Case{20, false}, Case{9.5f, true}, Case{5, true}}) {
    SCOPED_TRACE(c.left);
    AudioController::Stop(kTenSeconds);
    seat->OnTimerStart(30, c.left);
    Step(0);
    AudioController::Stop(kTenSeconds);
    Bound<SigSwitchTab>()->Dispatch(kTable, true);
    EXPECT_EQ(AudioController::IsPlayingSound(kTenSeconds), c.plays);
    seat->OnTurnEnd(kTable);
  }

  // On a table in the background the turn runs silently.
  AudioController::Stop(kTenSeconds);
  Session()._isActiveTable = false;
  seat->OnTimerStart(30, 12);
  RunFor(3, 0.05);
  EXPECT_FALSE(AudioController::IsPlayingSound(kTenSeconds));
}

TEST_F(SeatBehaviourTest, APlayersDotShowsTurnsStatusAndItsTablesTimerNotices) {
  engine::GameObject* root = Node("Dot", static_cast<engine::GameObject*>(nullptr))->gameObject();
  root->SetActive(false);
  auto* dot = root->AddComponent<UiPlayerDot>();
  dot->_BlackDot = Node("Black", root)->gameObject();
  dot->_BlueDot = Node("Blue", root)->gameObject();
  dot->_OrangeDot = Node("Orange", root)->gameObject();
  dot->mUiProgressBar = Bar("Bar", root);
  root->SetActive(true);
  UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(11);
  const auto shown = [&] {
    return std::string(dot->_BlackDot->activeSelf() ? "black" : "") + (dot->_BlueDot->activeSelf() ? "blue" : "") +
           (dot->_OrangeDot->activeSelf() ? "orange" : "");
  };
  dot->Init(*seat, kTable);
  EXPECT_EQ(shown(), "blue");
  EXPECT_EQ(dot->UserId(), 11);

  dot->OnTurnBegin();
  EXPECT_EQ(shown(), "orange");
  // Its own seat's turn timer: the bar runs green, turns orange and red by the turn's thresholds.
  seat->OnTimerStart(30, 30);
  EXPECT_TRUE(dot->mUiProgressBar->gameObject()->activeSelf());
  EXPECT_EQ(dot->mTurnColor, TurnColor::GREEN);
  RunFor(20, 0.1);
  EXPECT_EQ(dot->mTurnColor, TurnColor::ORANGE);
  RunFor(7, 0.1);
  EXPECT_EQ(dot->mTurnColor, TurnColor::RED);
  // Another table's notice and another player's change nothing of its colour.
  PlayerTurnData other;
  other.userId = 11;
  other.turnTimer = TurnTimer::Bonus;
  other.turnTimeLeftInSec = 5;
  other.totalTurnTimeSec = 5;
  Bound<SigShowTurnTimer>()->Dispatch(kTable + 1, other);
  EXPECT_EQ(dot->mTurnTimer, TurnTimer::Turn);
  // A bonus runs red; a notice without time leaves the bar empty.
  seat->OnBonusTimerStart(15, 15, false);
  EXPECT_EQ(dot->mTurnTimer, TurnTimer::Bonus);
  EXPECT_EQ(dot->mTurnColor, TurnColor::RED);
  other.turnTimeLeftInSec = 0;
  Bound<SigShowTurnTimer>()->Dispatch(kTable, other);
  EXPECT_FLOAT_EQ(dot->mUiProgressBar->_Bar->fillAmount(), 0.0f);

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* dot;
  };
  const Step steps[] = {
      {"dropped during the turn", [&] { dot->OnUpdateState(PlayerStatus::Dropped); }, "black"},
      {"the turn ends out of the hand", [&] { dot->OnTurnEnd(); }, "black"},
      {"back in the next deal", [&] { dot->OnUpdateState(PlayerStatus::Active); }, "blue"},
      {"its turn again", [&] { dot->OnTurnBegin(); }, "orange"},
      {"the turn ends", [&] { dot->OnTurnEnd(); }, "blue"},
      {"emptied", [&] { dot->Reset(); }, "black"},
      {"an empty dot takes no turn", [&] { dot->OnTurnBegin(); }, "black"},
      {"an empty dot keeps its colour", [&] { dot->OnUpdateState(PlayerStatus::Active); }, "black"},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(shown(), s.dot) << s.what;
  }
  EXPECT_EQ(dot->UserId(), -1);
  EXPECT_FALSE(dot->mUiProgressBar->gameObject()->activeSelf());
}

}  // namespace
}  // namespace seatstest

namespace seatstest {
namespace {

TEST_F(SeatBehaviourTest, TheStrengthIconShowsTheLastRangeThatHoldsThePingCount) {
  engine::GameObject* root = Node("Strength", static_cast<engine::GameObject*>(nullptr))->gameObject();
  auto* icon = root->AddComponent<UiNetworkStrength>();
  icon->mSignalImage = Button("Signal", root);
  const auto good = std::make_shared<engine::Sprite>(), weak = std::make_shared<engine::Sprite>(),
             lost = std::make_shared<engine::Sprite>();
  icon->mRanges = {{{0, 2}, good}, {{2, 6}, weak}, {{7, 100}, lost}};
  struct Case {
    int32_t count;
    std::shared_ptr<engine::Sprite> shown;
  };
  const Case cases[] = {{1, good}, {2, weak} /* both hold 2: the later wins */, {9, lost}, {500, lost} /* outside: kept */,
                        {0, good}};
  for (const Case& c : cases) {
    icon->SetCurrentStatus(c.count);
    EXPECT_EQ(icon->mSignalImage->GetSprite(), c.shown) << c.count;
    EXPECT_EQ(icon->ExposeData().lastPingNum, c.count);
  }
  // The same count again changes nothing, even a picture set meanwhile.
  icon->mSignalImage->SetSprite(lost, false);
  icon->SetCurrentStatus(0);
  EXPECT_EQ(icon->mSignalImage->GetSprite(), lost);
}

}  // namespace
}  // namespace seatstest

// The local seat's missed turns: which dialog an away record opens by the count missed, the drop
// limit, the answer time left and whether the player was already asked; the answer time across a
// pause; the player-back request; the profile request.
#include "game/table/SeatFixture.h"

namespace seatstest {
namespace {

class MissedTurnTest : public SeatFixture {
protected:
  void Away(int64_t userId, int32_t missed, int32_t limit, bool away = true) {
    SM_PLAYER_AWAY record;
    record.tableID = kTable;
    record.userId = userId;
    record.isAway = away;
    record.consecutiveTurnsMissedCount = missed;
    record.dropOnMissedTurns = limit;
    Bound<PelorinGames::Networking::SigPlayerAway>()->Dispatch(record);
    Step();
  }
};

TEST_F(MissedTurnTest, TheDialogFollowsTheCountTheLimitTheAnswerTimeAndWhetherThePlayerWasAsked) {
  struct Case {
    const char* what;
    int32_t missed, limit;
    float answerTime;
    bool asked;
    const char* dialog;  // the message key of the dialog that opens ("-": none)
  };
  const Case cases[] = {
      {"a negative count", -1, 3, 10, false, "-"},
      {"first miss, time to answer", 1, 3, 10, false, "areyouthere_msg"},
      {"second miss", 2, 3, 10, false, "player_missed_turn_count"},
      {"third of three: dropped", 3, 3, 10, false, "playerdrop_msg"},
      {"first miss, already asked", 1, 3, 10, true, "player_missed_turn_count"},
      {"first miss, no time left", 1, 3, 0, false, "player_missed_turn_count"},
      {"no miss yet, time to answer", 0, 3, 10, false, "areyouthere_msg"},
      {"no miss yet, no time left", 0, 3, 0, false, "autoplay_message"},
      {"no limit, first miss", 1, 0, 10, false, "unlimitedturn_areyouthere_msg"},
      {"no limit, second miss", 2, 0, 10, false, "unlimitedturn_miss_msg"},
      {"no limit, never dropped", 7, 0, 10, false, "unlimitedturn_miss_msg"},
  };
  int64_t user = 100;
  for (const Case& c : cases) {
    UiLocalPlayer* seat = MakeSeat<UiLocalPlayer>(++user);
    seat->mAreUThereRemainingTime = c.answerTime;
    seat->mIsPartialTurnMiss = c.asked;
    Away(user, c.missed, c.limit);
    EXPECT_EQ(OpenDialog(), c.dialog) << c.what;
    EXPECT_EQ(seat->mPlayerStatus(), PlayerStatus::Away) << c.what;
    if (c.missed == 0 && c.answerTime > 0) { EXPECT_TRUE(seat->mIsPartialTurnMiss) << c.what; }
    seat->RemoveFromTable();
  }
}

TEST_F(MissedTurnTest, TheQuestionCountsDownAndAPauseTakesItsTimeOffTheAnswerTime) {
  UiLocalPlayer* seat = MakeSeat<UiLocalPlayer>(200);
  std::vector<std::string> requests;
  Bound<PelorinGames::Networking::SigClientRequest>()->AddListener(
      PelorinGames::Networking::SigClientRequest::Listener::Bind(
          bindings, [&requests](std::string reply, std::shared_ptr<const QelPacket> record, int64_t) {
            requests.push_back(record->_id + ">" + reply);
          }));
  Away(200, 1, 3);
  ASSERT_EQ(OpenDialog(), "areyouthere_msg");
  RunFor(4, 0.05);
  seat->OnPause(true);
  EXPECT_NEAR(seat->mAreUThereRemainingTime, 6, 0.1);
  Clock().Advance(4);
  seat->OnPause(false);
  Away(200, 1, 3);
  EXPECT_NEAR(seat->mAreUThereRemainingTime, 2, 0.1) << "6 s left at the pause, read 4 s later";

  // The player answers: back to the server, awaiting the away record.
  manager->CurrentDialog()->uiDialogBox->OnOkay();
  EXPECT_EQ(requests, std::vector<std::string>{"p045>p130"});
  Away(200, 0, 3, false);
  EXPECT_EQ(seat->mAreUThereRemainingTime, UiLocalPlayer::mAreYouThereTime);
  EXPECT_EQ(seat->consecutiveturnmissed, 0);
  EXPECT_EQ(seat->mPlayerStatus(), PlayerStatus::Active);

  // A tap on the seat asks for the profile and waits for the profile itself.
  seat->OnClickPlayer();
  EXPECT_EQ(requests.back(), "p212>p226");
}

TEST_F(MissedTurnTest, AnUnansweredQuestionWithNoMissOpensTheAutoPlayNotice) {
  MakeSeat<UiLocalPlayer>(300);
  Away(300, 0, 3);
  ASSERT_EQ(OpenDialog(), "areyouthere_msg");
  RunFor(10.5, 0.05);
  EXPECT_EQ(OpenDialog(), "autoplay_message");
}

TEST_F(MissedTurnTest, ABackRecordWhileDroppedKeepsTheMissedTurns) {
  UiLocalPlayer* seat = MakeSeat<UiLocalPlayer>(400);
  Away(400, 2, 3);
  seat->SetPlayerStatus(PlayerStatus::Dropped);
  Away(400, 0, 3, false);
  EXPECT_EQ(seat->consecutiveturnmissed, 2);
  EXPECT_EQ(seat->mPlayerStatus(), PlayerStatus::Dropped);
}

}  // namespace
}  // namespace seatstest

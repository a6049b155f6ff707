// A seat's turn, bonus and declaration timers on the manual clock: the seconds shown, the colours
// by the turn's thresholds, the notices to the multi-table bar, the end callback, and times the
// server should not send.
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "game/table/SeatFixture.h"

namespace seatstest {
namespace {

class SeatTimerTest : public SeatFixture {};

// The colour follows the number shown, not the raw time left. The label 8 covers 7 to 8 seconds
// left, so comparing the raw time with the 7.5 threshold would give that label two colours; the
// test allows it orange alone.
TEST_F(SeatTimerTest, ThirtySecondTurnCountsFromThirtyOneThroughGreenOrangeAndRed) {
  UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(5);
  seat->OnTimerStart(30, 30);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].first, kTable);
  EXPECT_EQ(notices[0].second.turnTimer, TurnTimer::Turn);
  EXPECT_EQ(notices[0].second.userId, 5);
  // The thresholds 15 and 7.5 are a half and a quarter of the 30 second total.
  EXPECT_FLOAT_EQ(notices[0].second.GreenColorThreshold, 15);
  EXPECT_FLOAT_EQ(notices[0].second.OrangeColorThreshold, 7.5f);
  Step(0);  // the frame of the start
  EXPECT_EQ(TextIn(seat->mTimerInSec), "31");
  // Every second shown, with the colour it was shown in.
  std::map<int, std::set<std::string>> colours;
  // 600 frames of 0.05 s cover the 30 seconds. Label and colour are read before each step, so the
  // 31 of the starting frame is sampled too.
  for (int frame = 0; frame < 30 * 20; ++frame) {
    colours[std::stoi(TextIn(seat->mTimerInSec))].insert(seat->ExposeData().timerColor);
    Step(0.05);
  }
  for (int s = 31; s >= 1; --s) {
    const char* expected = s >= 15 ? "GREEN" : s >= 8 ? "ORANGE" : "RED";
    // The whole set is compared, so a second shown in two colours fails. A second that was skipped
    // fails as well, because the map then yields an empty set for it.
    EXPECT_EQ(colours[s], std::set<std::string>{expected}) << s << " seconds";
  }
  // Run out: the frames hide, the turn goes on until it is ended.
  RunFor(0.5, 0.05);
  // Half a second past the end, both values are accepted: a time left just under zero still shows
  // 1, and 0 appears only from -1 down.
  const int shown = std::stoi(TextIn(seat->mTimerInSec));
  EXPECT_TRUE(shown == 0 || shown == 1) << shown;
  EXPECT_FALSE(Shown(seat->mTimerBase));
  EXPECT_TRUE(seat->IsTurnPlaying());
  EXPECT_EQ(seat->mTurnTimer, TurnTimer::Turn);
  seat->OnTurnEnd(kTable + 1);
  EXPECT_TRUE(seat->IsTurnPlaying()) << "another table's end of turn";
  seat->OnTurnEnd(kTable);
  EXPECT_FALSE(seat->IsTurnPlaying());
  EXPECT_EQ(seat->mTurnTimer, TurnTimer::End);
}

TEST_F(SeatTimerTest, ShownSecondsAreTheWholeSecondsLeftPlusOneNeverNegative) {
  struct Case {
    float left;
    int shown;
  };
  // The fraction is cut towards zero before one is added: 29.99 gives 29 + 1 = 30, and -0.3 gives
  // 0 + 1 = 1. At -5 the sum would be -4, so the result is held at 0, and a value that is not a
  // number gives 0 too.
  const Case cases[] = {{30, 31}, {29.99f, 30}, {0.4f, 1}, {0, 1}, {-0.3f, 1}, {-1, 0}, {-5, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(ShownSeconds(c.left), c.shown) << c.left;

  UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(6);
  seat->OnTimerStart(30, 0.4f);
  Step(0.001);
  EXPECT_EQ(TextIn(seat->mTimerInSec), "1");
  EXPECT_EQ(seat->ExposeData().timerColor, "RED");
  // 40 frames of 0.05 s run 2 seconds, well past the 0.4 left, so the label is also read after the
  // time has gone below zero.
  for (int frame = 0; frame < 40; ++frame) {
    Step(0.05);
    EXPECT_GE(std::stoi(TextIn(seat->mTimerInSec)), 0);
  }
}

// These two timers end the seat's turn themselves when they run out, unlike a plain turn, which
// waits for OnTurnEnd.
TEST_F(SeatTimerTest, BonusAndDeclarationTimersCallTheEndCallbackWhenTheyRunOut) {
  struct Case {
    const char* what;
    bool bonus;
  };
  for (const Case c : {Case{"bonus", true}, Case{"declaration", false}}) {
    UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(c.bonus ? 7 : 8);
    std::vector<UiPlayer*> ended;
    seat->OnTimerEndCallback = [&ended](UiPlayer* player) { ended.push_back(player); };
    // The ordinary turn comes first so that the seat has thresholds to carry over. The 10 second
    // timer that follows must still report 15 as its green threshold, a value longer than its own
    // total.
    seat->OnTimerStart(30, 30);
    // Dropping the turn's own notice lets the size check below count only the second start.
    notices.clear();
    if (c.bonus)
      seat->OnBonusTimerStart(10, 10, false);
    else
      seat->OnDeclareExtraTime(10, 10);
    ASSERT_EQ(notices.size(), 1u) << c.what;
    EXPECT_EQ(notices[0].second.turnTimer, c.bonus ? TurnTimer::Bonus : TurnTimer::Turn) << c.what;
    EXPECT_FLOAT_EQ(notices[0].second.GreenColorThreshold, 15) << c.what << ": the last turn's thresholds";
    std::set<std::string> colours;
    // 9 of the 10 seconds pass here, so the callback must still be silent. The 1.5 seconds after
    // the loop take the clock to 10.5, past the end.
    for (int frame = 0; frame < 9 * 20; ++frame) {
      Step(0.05);
      colours.insert(seat->ExposeData().timerColor);
    }
    if (c.bonus) { EXPECT_EQ(colours, std::set<std::string>{"RED"}) << "a bonus stays red"; }
    EXPECT_TRUE(ended.empty()) << c.what;
    RunFor(1.5, 0.05);
    // Comparing the whole list proves that the callback came exactly once and was given this seat.
    EXPECT_EQ(ended, std::vector<UiPlayer*>{seat}) << c.what;
    EXPECT_FALSE(seat->IsTurnPlaying()) << c.what;
    EXPECT_EQ(seat->mTurnTimer, TurnTimer::End) << c.what;
    EXPECT_FALSE(Shown(seat->mTimerBase)) << c.what;
  }
}

TEST_F(SeatTimerTest, NoTimeShowsAFullBarAndStartsNoTimer) {
  // Not-a-number compares false with everything, so a check such as "left <= 0" alone would let it
  // through to a running timer.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    int kind;  // 0 turn, 1 bonus, 2 declaration
    float total, left;
  };
  const Case cases[] = {{"turn of zero", 0, 0, 0},          {"turn with none left", 0, 30, 0},
                        {"negative turn", 0, -30, -5},      {"turn not a number", 0, nan, nan},
                        {"bonus of zero", 1, 0, 0},         {"negative bonus left", 1, 10, -1},
                        {"declaration of zero", 2, 0, 0},   {"declaration not a number", 2, 30, nan}};
  int64_t user = 20;
  for (const Case& c : cases) {
    // A new user id in each round gives a seat with no timer state from the case before.
    UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(++user);
    bool ended = false;
    seat->OnTimerEndCallback = [&ended](UiPlayer*) { ended = true; };
    notices.clear();
    if (c.kind == 0) seat->OnTimerStart(c.total, c.left);
    if (c.kind == 1) seat->OnBonusTimerStart(c.total, c.left, true);
    // OnDeclareExtraTime takes the time left first and the total second, the reverse of the two
    // calls above.
    if (c.kind == 2) seat->OnDeclareExtraTime(c.left, c.total);
    RunFor(0.5, 0.05);
    EXPECT_FALSE(seat->IsTurnPlaying()) << c.what;
    EXPECT_TRUE(notices.empty()) << c.what;
    EXPECT_FALSE(ended) << c.what;
    // Progress 1 is a full bar. A refused time still updates the display, with the bar visible and
    // the label at 0, while no turn starts and neither the notice nor the callback goes out.
    EXPECT_FLOAT_EQ(seat->mUiProgressBar->_Progress, 1.0f) << c.what;
    EXPECT_TRUE(Shown(seat->mProgressBarBase)) << c.what;
    EXPECT_EQ(TextIn(seat->mTimerInSec), "0") << c.what;
  }
}

TEST_F(SeatTimerTest, ASeatWritesItsSecondsOnlyWhenTheyChange) {
  UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(9);
  // 29.5 seconds left show as 29 + 1 = 30.
  seat->OnTimerStart(30, 29.5f);
  Step(0);
  engine::Text* label = seat->mTimerInSec->_TextItem.Get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "30");
  // The marker text is put on the label behind the seat's back: it survives for as long as the
  // seat does not write, so it reveals a needless rewrite.
  label->SetText("untouched");
  RunFor(0.4, 0.05);  // still 30 to show: no rewrite
  EXPECT_EQ(label->text(), "untouched");
  // The first 0.4 s leave 29.1, still shown as 30. Another 0.2 s leave 28.9, which shows as 29 and
  // forces a write.
  RunFor(0.2, 0.05);
  EXPECT_EQ(label->text(), "29");
}

TEST_F(SeatTimerTest, ResumingRunsTheFramesOnWhileTimeIsLeft) {
  struct Case {
    double away;
    bool framesShown;
  };
  // Of the 20 seconds, 0.05 are used before the pause. After 15 away 4.95 remain and the frames
  // show; 25 away is more than was left, so they stay hidden.
  for (const Case c : {Case{15, true}, Case{25, false}}) {
    UiOpponentPlayer* seat = MakeSeat<UiOpponentPlayer>(c.framesShown ? 11 : 12);
    seat->OnTimerStart(30, 20);
    Step(0.05);
    seat->OnPause(true);
    Clock().Advance(c.away);
    seat->OnPause(false);
    // No frame is stepped after OnPause(false), so this reads what resuming itself set.
    EXPECT_EQ(Shown(seat->mTimerBase), c.framesShown) << c.away << " s away";
  }
}

}  // namespace
}  // namespace seatstest

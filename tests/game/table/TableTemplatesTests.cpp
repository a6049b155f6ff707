// The table's views as shipped: each variant's template brings full seat views (the opponents' and
// the local player's), the discarded-cards history with its tabs and card picture, the auto-drop
// toggle bound to the table, and the game's dialog box made through the asset mapping from the
// table's bundle, all without a skipped field.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToggleItem.h"
#include "game/popups/ContentTemplates.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/UiDiscardedCardItem.h"
#include "game/table/UiLocalPlayer.h"
#include "game/table/UiOpponentPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

// Opens tables from their templates and checks that the widgets the code works with are bound, of
// the right class and in their starting state. The first test goes through three variants and
// looks at the seats, the discard history and the auto-drop toggle; the second shows a dialog box
// over an open table and drives its timer and check box. Both end by searching the log, because a
// field that a template names but fails to load leaves a message there, and that search has to
// come after everything under test has been loaded.
constexpr int64_t kTable = 9300000000001;

// Every widget a seat view's operations reach.
void ExpectFullSeat(const UiPlayer& seat, const std::string& what) {
  // Puts the seat's name into failure messages, since the same checks run for the opponent's and
  // the local player's view.
  SCOPED_TRACE(what);
  // The addresses in a braced list like this must all have one type, so a field of another type
  // needs its own line, as those below have.
  for (const auto* item : {&seat.mTimerBase, &seat.mProgressBarBase, &seat.mTimerInSec, &seat.mTxtPlayerName,
                           &seat.mTxtPlayerStaus, &seat.mTxtPlayerScore, &seat.mAvatar, &seat.mDealerIcon, &seat.DroppedBG,
                           &seat.mImgPlayerStatus, &seat.mRankChipsInfoContainer, &seat.mChipsValueText,
                           &seat.mRankValueText})
    EXPECT_TRUE(*item);
  EXPECT_TRUE(seat.mUiProgressBar);
  EXPECT_TRUE(seat.mUiProgressBarImage);
  EXPECT_TRUE(seat.mTossCard);
  EXPECT_TRUE(seat.mPlayerOnlineObj);
  // A failed ASSERT leaves only this helper, and the calling test goes on. It is fatal here
  // because the next line reads through the bar.
  ASSERT_TRUE(seat.mUiProgressBar->_Bar);
  EXPECT_EQ(seat.mUiProgressBar->_Bar->type(), engine::Image::Type::Filled);
  EXPECT_NE(seat.mTxtPlayerName->_TextItem.Get(), nullptr);
  EXPECT_NE(seat.mTimerInSec->_TextItem.Get(), nullptr);
}

class TableTemplatesTest : public TableScreenFixture {
protected:
  // The table's templates and the dialog box load every component and field they name.
  void ExpectNoSkippedFields() {
    // Messages count only if they begin with one of the two prefixes. The first has no closing
    // quote and so covers each template whose name starts with "table"; the second matches the
    // name DialogBox exactly. Failures are added without stopping, so one run lists all skipped
    // fields.
    for (const auto& entry : mLogs.Entries()) {
      const bool ours = entry.text.find("Template \"table") == 0 || entry.text.find("Template \"DialogBox\"") == 0;
      if (ours && entry.text.find("skipped") != std::string::npos) ADD_FAILURE() << entry.text;
    }
  }
  // The shipped string table of the default language.
  void LoadTexts() {
    VantrelGames::Locale::Localization::Init({});
    // Get gives back the key itself while the text is not there, so an answer that differs from
    // the key means the table has loaded.
    ASSERT_TRUE(Await([] { return VantrelGames::Locale::Localization::Get("timeleft_msg") != "timeleft_msg"; }));
  }
};

TEST_F(TableTemplatesTest, EveryVariantBringsFullSeatsTheDiscardHistoryAndTheAutoDropToggle) {
  // Declared outside the loop so that each server lives on while the later variants are opened.
  FakeGameServer servers[3];
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    const int64_t tableId = kTable + variant;
    UiTable* table = Open(tableId, servers[variant], variant, variant > 0);
    ASSERT_NE(table, nullptr);

    // The cast checks the class as well as the binding: an empty template or a view of another
    // class both give null.
    auto* opponent = dynamic_cast<UiOpponentPlayer*>(table->mUiPlayerTemplate.Get());
    ASSERT_NE(opponent, nullptr);
    ExpectFullSeat(*opponent, "opponent");
    EXPECT_TRUE(opponent->mContainer);
    EXPECT_TRUE(opponent->mMaskedContainer);
    EXPECT_TRUE(opponent->mMaskedStatusContainer);
    EXPECT_FALSE(opponent->mIsLocalPlayer);
    auto* local = dynamic_cast<UiLocalPlayer*>(table->mLocalPlayer.Get());
    ASSERT_NE(local, nullptr);
    ExpectFullSeat(*local, "local");
    EXPECT_TRUE(local->mIsLocalPlayer);
    ASSERT_TRUE(local->mBtnProfile);
    // Each variant has its own table id, so a view still bound to an earlier table would fail
    // here.
    EXPECT_EQ(local->mTableId, tableId);

    UiPlayerDiscardedCards* history = table->mUiPlayerDiscardedCards.Get();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->mTableId, tableId);
    EXPECT_EQ(history->mUiToggleItems.size(), 6u);
    for (const auto& tab : history->mUiToggleItems) {
      ASSERT_TRUE(tab);
      EXPECT_NE(tab->Toggle(), nullptr);
      EXPECT_FALSE(tab->gameObject()->activeSelf()) << "a free tab is an inactive one";
    }
    ASSERT_TRUE(history->mDiscardedCardTemplate);
    EXPECT_TRUE(history->mDiscardedCardTemplate->_CardImage);
    EXPECT_TRUE(history->mDiscardedCardTemplate->_IconImage);
    EXPECT_TRUE(history->mDiscardedCardTemplate->_highlightCard);
    ASSERT_TRUE(history->mScrollRect);
    EXPECT_NE(history->mScrollRect->content(), nullptr);
    EXPECT_TRUE(history->mBtnLastDeal);
    EXPECT_FALSE(history->gameObject()->activeSelf());

    ASSERT_TRUE(table->mToggleAutoDropBtn);
    EXPECT_NE(table->mToggleAutoDropBtn->Toggle(), nullptr);
    // Fatal because First() is read next. Exactly one listener is expected, and its target must be
    // this very table, not one opened for an earlier variant.
    ASSERT_EQ(table->mToggleAutoDropBtn->_OnToggleClick.Count(), 1u);
    EXPECT_EQ(table->mToggleAutoDropBtn->_OnToggleClick.First()->Target(), static_cast<const void*>(table));
    EXPECT_FALSE(table->mToggleAutoDropBtn->gameObject()->activeSelf());
  }
  // Runs after the loop, so the log of all three variants is searched at once.
  ExpectNoSkippedFields();
}

TEST_F(TableTemplatesTest, TheGamesDialogBoxComesFromTheTablesBundleWithItsTimerAndCheckBox) {
  FakeGameServer server;
  // The table has to be open before Show is called, as the dialog box is made from the table's
  // bundle.
  ASSERT_NE(Open(kTable, server), nullptr);
  LoadTexts();
  UiRummyDialogBox* box = UiRummyDialogBox::Show("Are you there?", "Hello", RummyDialogBoxType::OKAY,
                                                 DialogBoxStyle::Default);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject()->GetName(), "DialogBox");
  for (const auto* item : {&box->mHeaderParent, &box->mBGContainer, &box->mUiProgressBarLeftText,
                           &box->mCheckBoxParent, &box->mProgressBarParent})
    EXPECT_TRUE(*item);
  ASSERT_TRUE(box->mUiProgressBar);
  ASSERT_TRUE(box->mUiPanel);
  ASSERT_TRUE(box->mCheckBoxToggle);
  ASSERT_TRUE(box->mBtnParentBg);
  Step();
  // The type OKAY decides which buttons show: Okay is on and Yes is off, though both exist in the
  // template.
  EXPECT_TRUE(box->pBtnOkay()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(box->pBtnYes()->gameObject()->activeInHierarchy());
  EXPECT_EQ(box->mTxtMessage->GetText(), "Are you there?");

  // The are-you-there countdown's caption: the shipped English text takes the seconds as {0}.
  const std::string caption = VantrelGames::Locale::Localization::Get("timeleft_seconds");
  // Checks the caption by itself first, with "10" put in for {0}, so a wrong text is told apart
  // from a timer that fails to show it.
  EXPECT_EQ(VantrelGames::PlaceholderText::Format(caption, {"10"}), "10 seconds");
  box->StartTimer(caption, 10, true);
  Step(0);
  // The caption is looked up beneath the progress bar, so this checks the text the bar itself
  // carries once the timer has started.
  const engine::Text* timerText = box->mUiProgressBar->gameObject()->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(timerText, nullptr);
  EXPECT_EQ(timerText->text(), "10 seconds");
  bool ticked = false;
  // Set before the toggle is switched on, otherwise the change would pass unheard and ticked would
  // stay false.
  box->mToggleCallback = [&](bool on) { ticked = on; };
  box->ShowCheckBox("Remember");
  box->mCheckBoxToggle->SetIsOn(true);
  Step();
  EXPECT_TRUE(ticked);
  ExpectNoSkippedFields();
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest

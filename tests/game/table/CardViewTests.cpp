// Read-only cards on a real table's card set: the joker mark by the cut joker's rank (a printed
// joker makes the Aces wild), the copied face and suit icon, an unknown card left face down, rows
// from entries and face down, the pure-sequence test of a validated row, the captions of the
// server's group kinds, and the tips to declare (scores off on knock-out tables, bounded groups,
// hiding on its own table's signals).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/GroupValidator.h"
#include "game/cards/UiCard.h"
#include "game/core/AnalyticEvent.h"
#include "game/table/cardviews/UiCardGroupNonInteractive.h"
#include "game/table/cardviews/UiCardGroupNonInteractiveWithGroupInfo.h"
#include "game/table/cardviews/UiCardNonInteractive.h"
#include "game/table/cardviews/UiTipsToDeclare.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using VantrelGames::UiItem;

// Builds the read-only card widgets by hand on a table opened through the fake game server, and
// compares what they show with that table's cards in the CardModel. The builders stack: MakeCard
// makes one card, MakeInfoRow wraps a card template in a captioned row, and MakeTips uses such a
// row as its own template, so a change to MakeCard reaches the rows and the tips too. The table is
// opened before each test, and expected ids come either from IdOf or from literals valid on it.
// The tips tests also change the table's session in place before they build a view.
constexpr int64_t kTable = 9200000000301;

// A null parent is accepted; the tests use it for roots and for templates that are attached to a
// row later.
engine::GameObject* MakeNode(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* node = engine::GameObject::Create(name, parent);
  node->AddComponent<engine::RectTransform>();
  return node;
}

// The image sits on the item's own node and the text on a child named Label. Both fields are
// filled by hand, because no shipped template does it here.
UiItem* Widget(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* node = MakeNode(name, parent);
  auto* item = node->AddComponent<UiItem>();
  item->_Image = node->AddComponent<engine::Image>();
  item->_TextItem = MakeNode("Label", node)->AddComponent<engine::Text>();
  return item;
}

class CardViewTest : public TableScreenFixture {
protected:
  // A failed ASSERT here makes gtest skip the test body, so the tests can use table and model
  // without checking them again.
  void SetUp() override {
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    model = Bound<CardModel>();
    ASSERT_TRUE(model);
  }

  // The id of the first (deck) card of that suit and rank on the table.
  int32_t IdOf(CardShape shape, CardSequence rank, int deck = 0) const {
    // The deck test stands last in the condition, so short-circuiting lets seen count only cards
    // that already match in suit, rank and id. With deck 1 the first match raises seen from 0 to 1
    // and the second one is returned.
    int seen = 0;
    for (UiCard* card : model->GetCards(kTable))
      if (card->Shape == shape && card->Sequence == rank && card->mCardId <= 105 && seen++ == deck) return card->mCardId;
    // ADD_FAILURE rather than ASSERT, because gtest's fatal assertions need a function that
    // returns void. The test is marked failed but runs on with id -1.
    ADD_FAILURE() << "no such card";
    return -1;
  }

  // A read-only card widget with its joker mark and suit icon, as the row template carries it.
  UiCardNonInteractive* MakeCard(engine::GameObject* parent, const std::string& name = "Card") {
    engine::GameObject* node = MakeNode(name, parent);
    auto* card = node->AddComponent<UiCardNonInteractive>();
    card->_Image = node->AddComponent<engine::Image>();
    card->_TextItem = MakeNode("Label", node)->AddComponent<engine::Text>();
    card->mJokerImage = Widget("JokerMark", node);
    card->mShapeIcon = Widget("SuitIcon", node);
    return card;
  }
  // A list screen of type Row whose template is a read-only card.
  template <class Row>
  Row* MakeRow(engine::GameObject* parent = nullptr) {
    engine::GameObject* node = MakeNode("Row", parent);
    // The node stays inactive until _Grid and _Template are set, so nothing that runs on
    // activation meets a half-wired row.
    node->SetActive(false);
    auto* row = node->AddComponent<Row>();
    row->_Grid = node;
    row->_Template = MakeCard(node, "CardTemplate")->gameObject();
    // The template lies under the same node as the cards made from it. Switched off, it stays out
    // of the list that Names reads, which the tests expect to hold the dealt cards only.
    row->_Template->SetActive(false);
    node->SetActive(true);
    return row;
  }
  template <class Row>
  static std::vector<std::string> Names(const Row* row) {
    // Relies on each card object being named after its card id, so the result shows both which
    // cards a row holds and their order.
    std::vector<std::string> names;
    for (auto* card : row->template GetChildren<UiCardNonInteractive>(false)) names.push_back(card->gameObject()->GetName());
    return names;
  }
  // Reads the mark's own active flag, so the answer does not depend on whether the card's parents
  // are active.
  static bool Marked(const UiCardNonInteractive* card) { return card->mJokerImage->gameObject()->activeSelf(); }

  FakeGameServer server;
  UiTable* table = nullptr;
  std::shared_ptr<CardModel> model;
};

TEST_F(CardViewTest, TheJokerMarkFollowsTheCutJokersRankAndAPrintedJokerMakesTheAcesWild) {
  // The other tests pass 52 as a literal for the cut joker. The assertion below it proves that
  // this id really is a printed joker on the table; without that the Ace cases would mean nothing.
  const int32_t printedJoker = 52;
  ASSERT_EQ(model->GetCard(printedJoker, kTable)->Sequence, CardSequence::Joker);
  struct Case {
    const char* what;
    int32_t joker;
    int32_t card;
    bool wild;
  };
  const int32_t fiveOfHearts = IdOf(CardShape::Hearts, CardSequence::Five);
  // The match is by rank alone: under the Five of Hearts a Five of Spades is wild and a Six of
  // Hearts is not. A printed joker gets no mark under either kind of cut joker, and an id the
  // table does not know makes nothing wild.
  const Case cases[] = {
      {"the other deck's Five of Hearts", fiveOfHearts, IdOf(CardShape::Hearts, CardSequence::Five, 1), true},
      {"a Five of Spades", fiveOfHearts, IdOf(CardShape::Spades, CardSequence::Five), true},
      {"a Six of Hearts", fiveOfHearts, IdOf(CardShape::Hearts, CardSequence::Six), false},
      {"a printed joker beside a Five", fiveOfHearts, printedJoker, false},
      {"an Ace under a printed joker", printedJoker, IdOf(CardShape::Clubs, CardSequence::Ace), true},
      {"the other printed joker", printedJoker, 105, false},
      {"a King under a printed joker", printedJoker, IdOf(CardShape::Clubs, CardSequence::King), false},
      {"a Five under an unknown joker", 999, fiveOfHearts, false},
  };
  engine::GameObject* root = MakeNode("Cards", nullptr);
  for (const Case& c : cases) {
    UiCardNonInteractive* view = MakeCard(root);
    EXPECT_EQ(view->IsThisAWildCard(c.card, c.joker, kTable), c.wild) << c.what;
    view->SetUpCard(c.card, c.joker, kTable);
    EXPECT_EQ(Marked(view), c.wild) << c.what;
    // The sprite is compared only for wild cards, as the mark is switched off for the others.
    if (c.wild) {
      EXPECT_EQ(view->mJokerImage->GetSprite(), model->GetJokerSpriteIcon()) << c.what;
    }
    EXPECT_EQ(view->GetSprite(), model->GetCard(c.card, kTable)->mCardTexture) << c.what;
    // Without the joker argument no card is marked.
    view->SetUpCard(c.card, kTable);
    // The same view was set up with a joker just before, so for the wild cases this also proves
    // that a second set-up clears an earlier mark.
    EXPECT_FALSE(Marked(view)) << c.what;
  }
}

TEST_F(CardViewTest, TheSuitIconIsCopiedAndSwitchedOffForAPrintedJokerAndAnUnknownCardStaysFaceDown) {
  engine::GameObject* root = MakeNode("Cards", nullptr);
  UiCardNonInteractive* spade = MakeCard(root);
  spade->SetUpCard(IdOf(CardShape::Spades, CardSequence::Nine), kTable);
  EXPECT_TRUE(spade->mShapeIcon->gameObject()->activeSelf());
  EXPECT_EQ(spade->mShapeIcon->GetSprite(), model->GetSpriteByName("SP"));
  EXPECT_TRUE(spade->mShapeIcon->_Image->enabled());

  UiCardNonInteractive* joker = MakeCard(root);
  joker->SetUpCard(52, kTable);
  // A printed joker's icon is hidden by disabling its Image, whereas an unknown card has the
  // icon's whole object switched off, as checked below. Code that shows the icon again has to undo
  // both.
  EXPECT_FALSE(joker->mShapeIcon->_Image->enabled()) << "a printed joker has no suit";

  UiCardNonInteractive* unknown = MakeCard(root);
  // Taken before the first SetUpCard call. The one widget then goes through all three ids, so a
  // change made by any of them would show up in the comparison.
  const auto templateLook = unknown->GetSprite();
  for (const int32_t id : {999, 2704, -1}) {
    unknown->SetUpCard(id, 52, kTable);
    EXPECT_EQ(unknown->GetSprite(), templateLook) << id;
    EXPECT_FALSE(Marked(unknown)) << id;
    EXPECT_FALSE(unknown->mShapeIcon->gameObject()->activeSelf()) << id;
  }
}

TEST_F(CardViewTest, RowsFollowTheEntriesUpToAHandAndAFaceDownHandHasFourteenCards) {
  auto* row = MakeRow<UiCardGroupNonInteractive>();
  std::vector<CARD_GROUP_PD> entries;
  // The ids are deliberately out of order: a row that sorted by id would give 3, 7, 60 and fail.
  for (int32_t id : {7, 3, 60}) entries.push_back({id, 0, 0});
  row->InstantiateCards(entries, 52, kTable);
  EXPECT_EQ(Names(row), (std::vector<std::string>{"7", "3", "60"}));
  EXPECT_EQ(row->GetChildren<UiCardNonInteractive>(false)[2]->GetSprite(), model->GetCard(60, kTable)->mCardTexture);

  auto* big = MakeRow<UiCardGroupNonInteractive>();
  std::vector<CARD_GROUP_PD> many;
  // Twenty entries go in and fourteen cards come out; the surplus is dropped without an error.
  for (int32_t id = 0; id < 20; ++id) many.push_back({id, 0, id});
  big->InstantiateCards(many, 52, kTable);
  EXPECT_EQ(Names(big).size(), 14u) << "a row shows no more than a hand";

  auto* down = MakeRow<UiCardGroupNonInteractive>();
  down->InstantiateFaceDownCards();
  const std::vector<std::string> names = Names(down);
  EXPECT_EQ(names, std::vector<std::string>(14, "FaceDownCard"));
  const auto templateLook = down->_Template->GetComponent<UiCardNonInteractive>()->GetSprite();
  for (auto* card : down->GetChildren<UiCardNonInteractive>(false)) EXPECT_EQ(card->GetSprite(), templateLook);
}

TEST_F(CardViewTest, AValidatedRowKeepsTheTablesCardsAndTellsAPureSequence) {
  // Every card is a heart from the first deck, so the cases differ only in ranks, length and the
  // presence of the validator.
  const auto hearts = [&](std::initializer_list<CardSequence> ranks) {
    std::vector<CARD_GROUP_PD> entries;
    for (CardSequence rank : ranks) entries.push_back({IdOf(CardShape::Hearts, rank), 0, 0});
    return entries;
  };
  struct Case {
    const char* what;
    std::vector<CARD_GROUP_PD> entries;
    bool validator;
    bool pure;
  };
  // The Ace counts as the card after the King, and it keeps the sequence pure even though the
  // printed joker 52 makes Aces wild. Four and Five are consecutive but too few. The last case
  // repeats the cards of the first without a validator, which shows that the verdict comes from
  // that component and is false when there is none.
  const Case cases[] = {
      {"three hearts in a row", hearts({CardSequence::Four, CardSequence::Five, CardSequence::Six}), true, true},
      {"Queen King Ace", hearts({CardSequence::Queen, CardSequence::King, CardSequence::Ace}), true, true},
      {"a gap", hearts({CardSequence::Four, CardSequence::Six, CardSequence::Seven}), true, false},
      {"two cards", hearts({CardSequence::Four, CardSequence::Five}), true, false},
      {"no validator", hearts({CardSequence::Four, CardSequence::Five, CardSequence::Six}), false, false},
  };
  for (const Case& c : cases) {
    engine::GameObject* node = MakeNode("Row", nullptr);
    node->SetActive(false);
    // Added before the row component and before activation, because the row looks for the
    // validator on its own object; the test never sets mGroupValidator itself.
    if (c.validator) node->AddComponent<GroupValidator>();
    auto* row = node->AddComponent<UiCardGroupNonInteractiveWithGroupValidation>();
    row->_Grid = node;
    row->_Template = MakeCard(node, "CardTemplate")->gameObject();
    node->SetActive(true);
    EXPECT_EQ(bool(row->mGroupValidator), c.validator) << c.what << ": taken from the same object";
    row->InstantiateCards(c.entries, 52, kTable);
    // Has to be an ASSERT, since the next check reads element 0.
    ASSERT_EQ(row->_UiCardsUnderThisGroup.size(), c.entries.size()) << c.what;
    EXPECT_EQ(row->_UiCardsUnderThisGroup[0]->mCardId, c.entries[0].cardId) << c.what;
    EXPECT_EQ(row->IsAPureSequence(), c.pure) << c.what;
  }
}

// A group row as the tips template carries it: caption, kind icon and the card template.
UiCardGroupNonInteractiveWithGroupInfo* MakeInfoRow(engine::GameObject* parent, UiCardNonInteractive* cardTemplate) {
  engine::GameObject* node = MakeNode("GroupRow", parent);
  auto* row = node->AddComponent<UiCardGroupNonInteractiveWithGroupInfo>();
  row->_Grid = node;
  row->_Template = cardTemplate->gameObject();
  // The callers create the card without a parent, and it moves under the row here. Caption and
  // icon become children of the same node, but they do not disturb Names, which collects only
  // UiCardNonInteractive components.
  cardTemplate->gameObject()->SetParent(node);
  cardTemplate->gameObject()->SetActive(false);
  row->mGroupName = Widget("GroupName", node);
  row->mGroupTypeImage = Widget("GroupType", node);
  return row;
}

TEST_F(CardViewTest, GroupCaptionsNameTheKindAndThePointsWhereScoresAreShown) {
  // Expected captions are looked up through a spare widget's SetLocaleText, so they follow the
  // loaded language and not a fixed wording.
  UiItem* probe = Widget("Probe", nullptr);
  const auto local = [&](const char* key) {
    probe->SetLocaleText(key);
    return probe->GetText();
  };
  struct Case {
    const char* what;
    std::vector<int32_t> cards;
    std::optional<std::string> kind;
    int32_t score;
    bool scores;
    std::string caption;  // "=" : left as the template had it
    bool captionShown;
    bool iconShown;
    std::string mark;  // the icon's text mark: tick or cross ("" when the icon is hidden)
  };
  const std::string tick = "\u2714", cross = "\u2716";
  const std::vector<int32_t> three{1, 2, 3};
  // A single card shows its points: 0 and 1 take "Pt", 7 and -3 take "Pts.". Larger groups show
  // the name of their kind and add the score in brackets only when it is not zero, so a set of 10
  // ends in " (10)" and a set of 0 has no suffix. An unknown kind has no name, which leaves just "
  // (4)". With scores off the pure sequence's caption is hidden, while the invalid group's stays.
  const Case cases[] = {
      {"one card of 1 point", {4}, "INVALID", 1, true, "1 Pt", true, true, "="},
      {"one card of 0 points", {4}, "INVALID", 0, true, "0 Pt", true, true, "="},
      {"one card of 7 points", {4}, "INVALID", 7, true, "7 Pts.", true, true, "="},
      {"one card of -3 points", {4}, "INVALID", -3, true, "-3 Pts.", true, true, "="},
      {"one card, scores off", {4}, "INVALID", 7, false, "=", true, true, "="},
      {"a scored set", three, "PURE_SET", 10, true, local("group_type_set") + " (10)", true, false, ""},
      {"a set of no points", three, "IMPURE_SET", 0, true, local("group_type_set"), true, true, tick},
      {"a pure sequence", three, "PURE_SEQ", 0, true, local("group_type_pure_sequence"), true, true, tick},
      {"an impure sequence of 5", three, "IMPURE_SEQ", 5, true, local("group_type_impure_sequence") + " (5)", true, true, tick},
      {"a pure sequence, scores off", three, "PURE_SEQ", 5, false, local("group_type_pure_sequence"), false, true, tick},
      {"an invalid group, scores off", three, "INVALID", 30, false, local("group_type_invalid"), true, true, cross},
      {"jokers", three, "JOKERS", 0, true, "", true, true, tick},
      {"an unknown kind", three, "RUN", 4, true, " (4)", true, true, cross},
      {"no kind", three, std::nullopt, 0, true, "", true, true, cross},
  };
  for (const Case& c : cases) {
    UiCardGroupNonInteractiveWithGroupInfo* row = MakeInfoRow(nullptr, MakeCard(nullptr, "CardTemplate"));
    // Known texts are planted in both widgets so that an untouched one can be told from one that
    // was overwritten. The icon's is "=" itself, so its mark compares directly, while a caption of
    // "=" in the table has to be translated to "template" below.
    row->mGroupName->SetText(std::string("template"));
    row->mGroupTypeImage->SetText(std::string("="));
    row->InstantiateCards(c.cards, c.kind, c.score, 52, kTable, c.scores);
    EXPECT_EQ(row->mCanShowScore, c.scores) << c.what;
    EXPECT_EQ(row->mGroupName->GetText(), c.caption == "=" ? "template" : c.caption) << c.what;
    EXPECT_EQ(row->mGroupName->gameObject()->activeSelf(), c.captionShown) << c.what;
    EXPECT_EQ(row->mGroupTypeImage->gameObject()->activeSelf(), c.iconShown) << c.what;
    if (c.iconShown) {
      EXPECT_EQ(row->mGroupTypeImage->GetText(), c.mark) << c.what;
    }
    EXPECT_EQ(Names(row).size(), c.cards.size()) << c.what;
  }
}

class TipsToDeclareTest : public CardViewTest {
protected:
  // The tips view as its template carries it: a list screen whose template is a group row.
  UiTipsToDeclare* MakeTips() {
    engine::GameObject* root = MakeNode("TipsToDeclare", nullptr);
    // Kept inactive while the fields are wired, as in MakeRow. The Step after activation lets the
    // view start up before a test calls Init on it.
    root->SetActive(false);
    auto* tips = root->AddComponent<UiTipsToDeclare>();
    engine::GameObject* list = MakeNode("Groups", root);
    UiCardGroupNonInteractiveWithGroupInfo* row = MakeInfoRow(list, MakeCard(nullptr, "CardTemplate"));
    tips->_Template = row->gameObject();
    tips->_Grid = list;
    tips->_BackBtn = Widget("Back", root);
    root->SetActive(true);
    Step();
    return tips;
  }
  // Group i holds the ids 3i to 3i+2 and scores i+1, so group 2 is 6, 7, 8 with 3 points. No id
  // occurs twice, which lets a row be recognised by its card names. The emplace means that zero
  // groups would give an empty list and not an absent one.
  static SM_BEST_HAND BestHand(size_t groups) {
    SM_BEST_HAND record;
    record.bestHand.emplace();
    for (size_t i = 0; i < groups; ++i)
      record.bestHand->push_back({std::vector<int32_t>{int32_t(3 * i), int32_t(3 * i + 1), int32_t(3 * i + 2)},
                                  std::string("PURE_SEQ"), int32_t(i + 1)});
    return record;
  }
  // Returns the live session, not a copy, so what a test writes is what the views read. The table
  // must already be open, because the result of Find is dereferenced directly.
  Networking::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }
};

TEST_F(TipsToDeclareTest, EachGroupGetsARowUnderTheTableWithScoresExceptOnKnockOutTables) {
  struct Case {
    int variant;
    size_t groups;
    size_t rows;
    bool scores;
  };
  // Variant 4 is the one that turns scores off. Eight groups are cut to six rows, and the rows
  // kept are the first six: the last shows cards 15, 16 and 17.
  for (const Case& c : {Case{0, 4, 4, true}, Case{4, 3, 3, false}, Case{1, 8, 6, true}}) {
    // A fresh detail record for each case, set before Init so that the view finds the variant when
    // it fills its rows.
    Session()._TableDetail.emplace();
    Session()._TableDetail->gameVariant = c.variant;
    UiTipsToDeclare* tips = MakeTips();
    tips->Init(BestHand(c.groups), kTable, 52);
    EXPECT_EQ(tips->isKnockOut(), c.variant == 4);
    // MakeTips creates the view without a parent; Init is what attaches it to the table's
    // transform.
    EXPECT_EQ(tips->gameObject()->GetParent(), Session()._parentTransform.Get());
    ASSERT_EQ(tips->Rows().size(), c.rows) << c.groups;
    for (size_t i = 0; i < c.rows; ++i) {
      const auto* row = tips->Rows()[i].Get();
      EXPECT_TRUE(row->gameObject()->activeSelf());
      EXPECT_EQ(row->mCanShowScore, c.scores);
      EXPECT_EQ(Names(row), (std::vector<std::string>{std::to_string(3 * i), std::to_string(3 * i + 1),
                                                      std::to_string(3 * i + 2)}));
    }
    // The view now hangs under the table and would still be there in the next case.
    engine::Engine::Current().DestroyImmediate(tips->gameObject());
  }
}

TEST_F(TipsToDeclareTest, ItHidesOnItsOwnTablesSignalsAndTellsTheTable) {
  // Both recorders start before any view exists, so their sizes count every close and event from
  // the beginning.
  const auto closed = Hear<SigTipsToDeclareCloseClick, int64_t>();
  const auto analytics = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
  const auto shown = [](UiTipsToDeclare* tips) { return tips->gameObject()->activeSelf(); };

  UiTipsToDeclare* tips = MakeTips();
  tips->Init(BestHand(2), kTable, 52);
  Bound<SigHangleUiOnDisconnectOrConnect>()->Dispatch(kTable + 1, false);
  Step();
  EXPECT_TRUE(shown(tips)) << "another table's connection";
  Bound<SigHangleUiOnDisconnectOrConnect>()->Dispatch(kTable, true);
  // Hiding need not happen within the dispatch, so the test waits for it.
  EXPECT_TRUE(Await([&] { return !shown(tips); }));
  ASSERT_EQ(closed->size(), 1u);
  EXPECT_EQ(std::get<0>(closed->back()), kTable);

  // Each way of closing gets a new view, and the test does not destroy the earlier ones. The count
  // of closes rising by exactly one each time also shows that a hidden view does not report again.
  tips = MakeTips();
  tips->Init(BestHand(2), kTable, 52);
  Bound<SigLoadResultsScreen>()->Dispatch(Node(), nullptr, {}, kTable);
  EXPECT_TRUE(Await([&] { return !shown(tips); }));
  EXPECT_EQ(closed->size(), 2u);

  tips = MakeTips();
  tips->Init(BestHand(2), kTable, 52);
  // Counted from here because other analytics events may have been sent before the click.
  const size_t sent = analytics->size();
  tips->_BackBtn->PerformClick();
  EXPECT_TRUE(Await([&] { return !shown(tips); }));
  ASSERT_EQ(analytics->size(), sent + 1);
  EXPECT_EQ(std::get<0>(analytics->back()), AnalyticEvent::WrongDeclareClose);
  EXPECT_EQ(std::get<2>(analytics->back()), std::nullopt);
  EXPECT_EQ(closed->size(), 3u);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest

// A table's cards made from the shipped card atlas and card template, through the content manager,
// as the table-creation sequence makes them; and the card model's look-ups on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/SpriteAtlas.h"
#include "engine/content/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/AssetConfigData.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/UiEngineComponents.h"
#include "framework/ui/UiToolkitContent.h"
#include "framework/content/ContentFixture.h"
#include "game/cards/CardModel.h"
#include "game/session/GameSignals.h"
#include "game/cards/CmdLoadCards.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::IOC::BindingManager;
using VantrelGames::IOC::Command;
using VantrelGames::IOC::InjectModel;
using VantrelGames::IOC::InjectParameter;

// What the sequence's next command finds when it runs, and whether the sequence aborted.
struct Seen {
  // -1 means the command has not run. A count of 0 would still mean that it ran and found nothing,
  // so the wait in Create tests for >= 0.
  static inline int cardsWhenNextRan = -1;
  // Only ever counted up within a test, so callers compare it with a value taken beforehand. Both
  // fields are static because the sequence makes its commands itself and the test holds no pointer
  // to them.
  static inline int aborts = 0;
};

// Stands second in the flow, so the number it records shows what CmdLoadCards had finished by the
// time the sequence moved on. The signal carries an int64_t, a string and an int32_t; the table id
// is the int64_t among them.
class CmdNextAfterCards : public Command {
public:
  InjectModel<CardModel> mCardModel{this};
  InjectParameter<int64_t> mTableId{this};
  void Execute() override {
    Seen::cardsWhenNextRan = int(mCardModel->GetCards(*mTableId).size());
    Release();
  }
};

// Bound as the abort handler in SetFlow, so one aborted sequence adds one to the counter.
class CmdCountAbort : public Command {
  void Execute() override {
    ++Seen::aborts;
    Release();
  }
};

// Binds just the card model and the table signal on top of the base bindings; both overrides call
// the base version first and then add their own.
class CardBindings : public BindingManager {
  void SetBindings() override {
    BindingManager::SetBindings();
    BindModel<CardModel>();
    BindSignal<SigCreateTable>();
  }
  void SetFlow() override {
    BindingManager::SetFlow();
    // The order is what the tests rely on: the cards are loaded first, then counted. If the first
    // command aborts, CmdNextAfterCards is skipped and CmdCountAbort runs in its place.
    On<SigCreateTable>().Do<CmdLoadCards>().Do<CmdNextAfterCards>().OnAbort<CmdCountAbort>().DoNotPool();
  }
};

class CardCreationTest : public contenttest::ContentFixture {
protected:
  // The component types are registered before anything is made from a template, the framework's
  // bindings are added before the card bindings that build on them, and StartReady comes last,
  // once all of them are in place.
  void SetUp() override {
    VantrelGames::RegisterEngineUiComponents();
    RegisterCardComponents();
    // The game's shipped mapping of content ids names the card template.
    ASSERT_TRUE(VantrelGames::AssetLoading::AssetConfigData::Init("AssetMappingRummy"));
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("CardBindings")->AddComponent<CardBindings>();
    // Static values outlive a test, so a count left by an earlier test in the same process has to
    // be wiped here.
    Seen::cardsWhenNextRan = -1;
    Seen::aborts = 0;
    StartReady();
  }
  // Swaps the whole static mapping for one with the single id "card". It stays in force until it
  // is replaced, so a test calls this before the Create that should see it.
  static void UseTemplate(const std::string& path) {
    auto mapping = std::make_shared<VantrelGames::AssetLoading::AssetConfigData>();
    mapping->Configs = std::vector<VantrelGames::AssetLoading::AssetConfig>{{"card", path}};
    VantrelGames::AssetLoading::AssetConfigData::mInstance = mapping;
  }
  // The map is keyed by type, which is why the unchecked static cast is enough: the entry found
  // under typeid(T) is the one bound for T.
  template <class T>
  std::shared_ptr<T> Bound() {
    return std::static_pointer_cast<T>(BindingManager::Instance()->_Bindings()->at(typeid(T)));
  }
  // Dispatches the table's creation and runs frames until the sequence has ended either way.
  void Create(int64_t tableId, const std::string& atlas = "cards1/CardAtlas") {
    // Without this reset a second Create would see the previous run's 108 and stop waiting at
    // once. The abort counter is not reset but remembered, so that only an abort of this run ends
    // the wait.
    Seen::cardsWhenNextRan = -1;
    const int aborts = Seen::aborts;
    Bound<SigCreateTable>()->Dispatch(tableId, atlas, int32_t(6));
    // A failed ASSERT leaves only this function, not the calling test, so after a timeout the test
    // still goes on to its own checks.
    ASSERT_TRUE(RunUntil([&] { return Seen::cardsWhenNextRan >= 0 || Seen::aborts > aborts; }));
  }
};

// The atlas has 54 faces, and each is used once per deck: 2 * 54 = 108 cards.
TEST_F(CardCreationTest, ATableGetsItsHundredAndEightHiddenCardsBeforeTheSequenceGoesOn) {
  auto model = Bound<CardModel>();
  EXPECT_FALSE(model->IsReady());
  Create(7);
  EXPECT_EQ(Seen::cardsWhenNextRan, 108) << "the next command finds every card, whenever the template arrives";
  ASSERT_TRUE(model->spriteAtlas);
  // Of the 59 sprites the five icons become no cards, which leaves the 54 faces.
  EXPECT_EQ(model->spriteAtlas->spriteCount(), 59) << "52 faces, two joker faces, four suit icons, the joker icon";
  EXPECT_TRUE(model->IsReady());

  const std::vector<UiCard*> cards = model->GetCards(7);
  // A set drops duplicates, so finding all 108 expected ids among 108 cards also proves that no id
  // is given twice.
  std::set<int> ids;
  for (UiCard* card : cards) {
    ids.insert(card->mCardId);
    EXPECT_FALSE(card->gameObject()->activeSelf()) << card->mCardId;
    EXPECT_EQ(card->State, CardState::CloseDeck);
    EXPECT_EQ(card->CardData._State, "CloseDeck");
    EXPECT_EQ(card->mTableId, 7);
    ASSERT_TRUE(card->mCardTexture);
  }
  // Ids 0 to 105 cover two runs of 53: 52 suited cards and one joker each. The second joker face
  // of each deck lies outside that range, at 2704 = 52 * 52 and 11025 = 105 * 105, the squares of
  // the two "JO" ids.
  std::set<int> expected{2704, 11025};
  for (int id = 0; id <= 105; ++id) expected.insert(id);
  EXPECT_EQ(ids, expected);

  engine::GameObject* root = model->cardsRoot[7].Get();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetName(), "CardsRoot");
  EXPECT_TRUE(root->IsKeptAcrossLoads());
  EXPECT_EQ(root->ChildCount(), 108u) << "no node for the icons";

  // The faces and names the atlas gave.
  struct Face {
    int id;
    const char* node;
    const char* visual;
    int score;
    bool joker;
    const char* colour;
  };
  // The same face in the second deck is 53 higher: 50 and 103 are both the Ace of Hearts, 52 and
  // 105 both the "JO" joker. Within a deck the id is rank * 4 + suit, with Two as rank 0, so the
  // Seven of Clubs is 5 * 4 + 1 = 21.
  const Face faces[] = {{50, "HA", "HeartsAce", 10, false, "Red"},   {103, "HA", "HeartsAce", 10, false, "Red"},
                        {0, "D2", "DiamondsTwo", 2, false, "Red"},   {21, "C7", "ClubsSeven", 7, false, "Black"},
                        {39, "SJ", "SpadesJack", 10, false, "Black"}, {52, "JO", "JockerJoker", 0, true, "Black"},
                        {105, "JO", "JockerJoker", 0, true, "Black"}, {2704, "JOC", "JockerJoker", 0, true, "Black"},
                        {11025, "JOC", "JockerJoker", 0, true, "Black"}};
  for (const Face& f : faces) {
    UiCard* card = model->GetCard(f.id, 7);
    ASSERT_TRUE(card) << f.id;
    // Two nodes are named differently: the card's own node takes the sprite's name, while the
    // visual node that mRect sits on is named after suit and rank.
    EXPECT_EQ(card->gameObject()->GetName(), f.node) << f.id;
    ASSERT_TRUE(card->mRect) << f.id;
    EXPECT_EQ(card->mRect->gameObject()->GetName(), f.visual) << f.id;
    EXPECT_EQ(card->_Score, f.score) << f.id;
    EXPECT_EQ(card->CardData._IsJoker, f.joker) << f.id;
    EXPECT_EQ(card->CardData._CardColor, f.colour) << f.id;
    EXPECT_EQ(card->mCardTexture->name, f.node) << f.id;
    EXPECT_EQ(card->GetSprite(), card->mCardTexture) << "the face is shown";
    // The cast throws unless _UserData holds exactly a CardExposedData, so this checks the stored
    // type as well as the value.
    EXPECT_EQ(std::any_cast<CardExposedData>(card->_UserData)._Sequence, card->CardData._Sequence);
  }
  EXPECT_EQ(model->GetCard(2704, 7)->CardData._Sequence, "Joker");
  // The Ace has sequence 14 but a score of 10; the two must not be taken for each other.
  EXPECT_EQ(model->GetCard(50, 7)->CardData._Sequence, "14");
  // 106 is the first number after the unbroken range, and it gives null rather than a neighbouring
  // card.
  EXPECT_FALSE(model->GetCard(106, 7));
  EXPECT_FALSE(model->GetCard(0, 8)) << "another table has no cards";
}

TEST_F(CardCreationTest, LookUpsGiveFacesIconsAndTheFirstHiddenCard) {
  auto model = Bound<CardModel>();
  Create(7);
  auto joker = model->GetCardTexture(52, 7);
  ASSERT_TRUE(joker);
  EXPECT_TRUE(joker->cardTexture);
  EXPECT_FALSE(joker->cardIcon) << "a printed joker has no suit icon";
  auto spade = model->GetCardTexture(51, 7);
  ASSERT_TRUE(spade && spade->cardIcon);
  EXPECT_EQ(spade->cardIcon->name, "SP");
  EXPECT_FALSE(spade->highlightCard);
  EXPECT_EQ(model->GetCardTexture(0, 7)->cardIcon->name, "DI");
  EXPECT_FALSE(model->GetCardTexture(999, 7)) << "no such card: none, not a crash";
  EXPECT_FALSE(model->GetCardSprite(999, 7));
  // Both ways give the very same sprite object, not merely an equal one.
  EXPECT_EQ(model->GetCardSprite(51, 7), model->GetCard(51, 7)->mCardTexture);
  EXPECT_EQ(model->GetJokerSpriteIcon()->name, "JI");

  // Despite its name this look-up is deterministic: it gives the first card in list order whose
  // node is inactive. Activating a card is what takes it out of the choice, as the second card
  // returned below shows.
  UiCard* first = model->GetRandomCard(7);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, model->GetCards(7).front());
  EXPECT_EQ(model->GetRandomCard(7), first) << "the same card until it is shown";
  first->gameObject()->SetActive(true);
  EXPECT_EQ(model->GetRandomCard(7), model->GetCards(7)[1]);

  // Cleared so that the message looked for below can come only from the failed look-up that
  // follows.
  mLogs.Clear();
  // A missing sprite is logged as an exception but not thrown; the caller gets null and has to
  // check for it.
  EXPECT_FALSE(model->GetSprite("ZZ"));
  EXPECT_TRUE(mLogs.Contains("Could not find sprite with name ZZ in SpriteAtlas", engine::LogKind::Exception));
  EXPECT_EQ(model->GetSprite("HE")->name, "HE");
}

TEST_F(CardCreationTest, TheDrawnFacesCarryTheirSuitsInk) {
  auto model = Bound<CardModel>();
  Create(7);
  // Red ink on hearts and diamonds, none on spades; the card itself is white paper.
  const auto redInk = [&](const char* name) {
    auto sprite = model->GetSprite(name);
    int red = 0;
    // The scan keeps to the sprite's own rectangle within its texture, since pixels outside it may
    // belong to another face.
    const engine::Rect r = sprite->rect();
    for (int y = int(r.yMin()); y < int(r.yMax()); ++y)
      for (int x = int(r.xMin()); x < int(r.xMax()); ++x) {
        const engine::Color32 c = sprite->texture()->GetPixel(x, y);
        // All three limits are needed: white paper at 255, 255, 255 passes the red limit but fails
        // the other two, and black ink fails the red one.
        if (c.r > 150 && c.g < 80 && c.b < 80) ++red;
      }
    return red;
  };
  EXPECT_GT(redInk("HA"), 100);
  EXPECT_GT(redInk("D10"), 100);
  EXPECT_EQ(redInk("SA"), 0);
  EXPECT_EQ(redInk("CK"), 0);
  auto face = model->GetSprite("S7");
  const engine::Color32 corner = face->texture()->GetPixel(int(face->rect().x) + 2, int(face->rect().y) + 80);
  EXPECT_EQ(corner, (engine::Color32{255, 255, 255, 255})) << "white paper at the card's edge";
}

// A table's cards hold only what they show when set up; each hidden mark is made from the template
// when first shown, in its template place, and behaves as a made-up mark did: shown, hidden, shown
// again (the same mark, not a second one).
TEST_F(CardCreationTest, HiddenMarksAreMadeWhenFirstShownAndKept) {
  VantrelGames::RegisterUiToolkitContent();  // the marks' widgets, as the client has them
  auto model = Bound<CardModel>();
  Create(7);
  UiCard* card = model->GetCard(51, 7);
  ASSERT_TRUE(card && card->mRect);
  engine::GameObject* visual = card->mRect->gameObject();
  // Lists the names in sibling order, so comparing the result checks the drawing order as well as
  // which nodes exist.
  const auto children = [&] {
    std::vector<std::string> names;
    for (size_t i = 0; i < visual->ChildCount(); ++i) names.push_back(visual->GetChild(i)->GetName());
    return names;
  };
  EXPECT_EQ(children(), std::vector<std::string>{"LeftIcon"}) << "only the suit icon is shown";
  // A mark that was never shown is a null pointer, not a hidden node, and the two highlight
  // queries have to cope with that.
  EXPECT_FALSE(card->mJockerTag || card->mCardBack || card->mCardHighlight || card->mExpertTipsHighlight);
  EXPECT_FALSE(card->IsCardHighlighted());
  EXPECT_FALSE(card->IsExpertCardHighlighted());
  // Cards start inactive, and activeInHierarchy is true only if every ancestor is active, so
  // without this no mark could pass as shown.
  card->gameObject()->SetActive(true);

  // Shown in an order of their own; each lands where the template has it.
  struct Mark {
    const char* name;
    std::function<void()> show, hide;
    // A function rather than a pointer, because the node does not exist until show has run.
    std::function<engine::GameObject*()> node;
  };
  const Mark marks[] = {
      {"Back", [&] { card->FaceClose(); }, [&] { card->FaceOpen(); }, [&] { return card->mCardBack.Get(); }},
      {"Glow", [&] { card->HighlightJokerIcon(); }, [&] { card->OnJockerIconHighlightDone(); },
       [&] { return card->mJocketGlowImage ? card->mJocketGlowImage->gameObject() : nullptr; }},
      {"Selection", [&] { card->HighlightCard(); }, [&] { card->DeHighlightCard(); },
       [&] { return card->mCardHighlight.Get(); }},
      {"ExpertFrame", [&] { card->ExpertTipHighlightCard(); }, [&] { card->ExpertTipDeHighlightCard(); },
       [&] { return card->mExpertTipsHighlight ? card->mExpertTipsHighlight->gameObject() : nullptr; }},
  };
  card->SetAsJockerCard();  // the glow plays over a joker's mark; the joker mark is made with it
  ASSERT_TRUE(card->mJockerTag);
  EXPECT_TRUE(card->mJockerTag->gameObject()->activeSelf());
  EXPECT_EQ(card->mJockerTag->GetSprite(), model->GetJokerSpriteIcon());
  for (const Mark& m : marks) {
    m.show();
    // Kept to compare identity after the second show: the same address and an unchanged child
    // count mean that the mark was reused.
    engine::GameObject* made = m.node();
    ASSERT_TRUE(made) << m.name;
    EXPECT_EQ(made->GetName(), m.name);
    EXPECT_TRUE(made->activeInHierarchy()) << m.name << " shown";
    m.hide();
    EXPECT_FALSE(made->activeSelf()) << m.name << " hidden";
    const size_t count = visual->ChildCount();
    m.show();
    EXPECT_EQ(m.node(), made) << m.name << " shown again is the same mark";
    EXPECT_EQ(visual->ChildCount(), count) << m.name;
    EXPECT_TRUE(made->activeInHierarchy()) << m.name;
    for (const engine::Graphic* graphic : made->GetComponentsInChildren<engine::Graphic>(true))
      EXPECT_FALSE(graphic->raycastTarget()) << m.name << ": touches land on the slot";
  }
  // The loop ends each mark with a second show, so both highlights are still on here.
  EXPECT_TRUE(card->IsCardHighlighted());
  EXPECT_TRUE(card->IsExpertCardHighlighted());
  EXPECT_EQ(card->mCardBack->ChildCount(), 1u) << "the back comes with its inner part";
  EXPECT_EQ(card->mCardHighlight->GetComponent<engine::Image>()->color(), (engine::Color{1.0f, 0.85f, 0.1f, 0.35f}))
      << "as the template has it";

  card->SetAsCloseDeckJockerCard();
  ASSERT_TRUE(card->mTopDeckIcon && card->mJockerTagCloseDeck);
  EXPECT_EQ(card->mTopDeckIcon->GetSprite()->name, "SP") << "the suit icon";
  EXPECT_EQ(card->mJockerTagCloseDeck->GetSprite(), model->GetJokerSpriteIcon());
  // The marks were made in another order, the joker tag first, then Back, Glow, Selection and
  // ExpertFrame. Simply appending each new one would give that order instead of this one.
  EXPECT_EQ(children(), (std::vector<std::string>{"Selection", "ExpertFrame", "LeftIcon", "TopIcon", "JokerTag",
                                                  "JokerTagClosedDeck", "Glow", "Back"}))
      << "the template's drawing order";

  card->ResetCard();
  // The marks are still found by name, so the reset hides them and keeps the nodes for the next
  // showing.
  for (const char* name : {"Selection", "ExpertFrame", "TopIcon", "JokerTag", "JokerTagClosedDeck", "Back"})
    EXPECT_FALSE(visual->FindChild(name)->activeSelf()) << name << " hidden again by the reset";
  EXPECT_FALSE(model->GetCard(50, 7)->mJockerTag) << "another card makes none of them";
}

TEST_F(CardCreationTest, CreatingATableAgainReplacesItsListAndRoot) {
  auto model = Bound<CardModel>();
  Create(7);
  engine::GameObject* firstRoot = model->cardsRoot[7].Get();
  Create(7);
  EXPECT_EQ(model->GetCards(7).size(), 108u);
  // The old root is only compared by address and never dereferenced, as it may no longer exist
  // after the second creation.
  EXPECT_NE(model->cardsRoot[7].Get(), firstRoot);
  Create(9);
  EXPECT_EQ(model->GetCards(9).size(), 108u);
  EXPECT_EQ(model->GetCards(7).size(), 108u) << "each table keeps its own set";
}

TEST_F(CardCreationTest, AMissingOrWrongAtlasOrTemplateAbortsTheSequence) {
  auto model = Bound<CardModel>();
  struct Case {
    const char* atlas;
    const char* templatePath;
    const char* logged;
  };
  // One failure per row: an asset that is no atlas, a bundle that does not exist, and a good atlas
  // whose card template path leads nowhere. An empty text means that the message is not checked.
  const Case cases[] = {
      {"cards1/PfCard", "cards1/PfCard", "Failed to load SpriteAtlas from cards1/PfCard"},
      {"nosuchbundle/CardAtlas", "cards1/PfCard", ""},
      {"cards1/CardAtlas", "cards1/NoSuchTemplate", "Failed to load card prefab from Resources"},
  };
  int64_t table = 20;
  for (const Case& c : cases) {
    UseTemplate(c.templatePath);
    mLogs.Clear();
    const int aborts = Seen::aborts;
    // Each case takes a new table id, 21 to 23, so the empty list checked below cannot be hidden
    // by cards of an earlier case.
    Create(++table, c.atlas);
    EXPECT_EQ(Seen::aborts, aborts + 1) << c.atlas << " " << c.templatePath;
    EXPECT_EQ(Seen::cardsWhenNextRan, -1) << "the next command never ran";
    EXPECT_TRUE(model->GetCards(table).empty());
    if (*c.logged) {
      EXPECT_TRUE(mLogs.Contains(c.logged, engine::LogKind::Exception)) << c.logged;
    }
  }
}

// Sprites of an atlas made here, with names that are no cards.
TEST_F(CardCreationTest, UnknownSuitsAndRanksMakeNoCardAndLeaveNoNode) {
  auto texture = std::make_shared<engine::Texture2D>(8, 8);
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  // Only three of these names make cards: "S5", "HA(Clone)" and "JOC". "X5" has no known suit,
  // "SZ", "S1" and "H" have no known rank, and "CL" and "JI" are icons.
  for (const char* name : {"S5", "X5", "SZ", "S1", "CL", "JI", "HA(Clone)", "JOC", "H"}) {
    sprites.push_back(engine::Sprite::Create(texture));
    sprites.back()->name = name;
  }
  // A model of its own, not the bound one, because CreateCards is called directly here and no
  // sequence runs.
  CardModel model;
  model.spriteAtlas = std::make_shared<engine::SpriteAtlas>("Test", sprites);
  // Emptied first so that got[0] below is the answer to this load.
  receiver->got.clear();
  contenttest::ResourceManager::Load("cards1/PfCard", receiver->Callback(), contenttest::ResourceType::Object);
  ASSERT_TRUE(RunUntil([&] { return !receiver->got.empty(); }));
  auto cardTemplate = std::dynamic_pointer_cast<engine::Template>(receiver->got[0].object);
  ASSERT_TRUE(cardTemplate);
  mLogs.Clear();
  // Names that give no card do not make the call fail; it still returns true for the rest.
  ASSERT_TRUE(CmdLoadCards::CreateCards(model, 3, *cardTemplate));
  std::vector<int> ids;
  for (UiCard* card : model.GetCards(3)) ids.push_back(card->mCardId);
  // The list runs deck by deck, in atlas order within each. The Five of Spades is 3 * 4 + 3 = 15
  // and, in the second deck, 15 + 53 = 68.
  EXPECT_EQ(ids, (std::vector<int>{15, 50, 2704, 68, 103, 11025}));
  EXPECT_EQ(model.cardsRoot[3]->ChildCount(), 6u) << "no node left behind for a sprite that made no card";
  EXPECT_TRUE(mLogs.Contains("Failed to get CardShape for X.", engine::LogKind::Exception));
  EXPECT_TRUE(mLogs.Contains("Failed to get CardSequence for Z.", engine::LogKind::Exception));
  EXPECT_TRUE(mLogs.Contains("Failed to get CardSequence for 1.", engine::LogKind::Exception));
}

}  // namespace
}  // namespace PelorinGames::Rummy

// The disconnection settings as a player meets them: the menu's entry asks the server ("p254"),
// the server's settings ("p258") make the grid on the table (automatic play rightmost, rows by
// game type, type 9 never shown, the current choices marked), a row holds one choice, and Save
// sends the edited entries back ("p255", no reply id) in the server's order. Records the grid
// cannot show are logged and stop the building; nothing crashes.
#include <gtest/gtest.h>

#include "game/screens/menus/UiDCSettings.h"
#include "engine/ui/Toggle.h"
#include "tests/game/screens/menus/MenusFixture.h"

namespace PelorinGames::Rummy::menustest {
namespace {

class DCSettingsTest : public MenusFixture {
protected:
  UiDCSettings* Screen() {
    engine::GameObject* root = Session()._parentTransform.Get();
    return root ? root->GetComponentInChildren<UiDCSettings>(true) : nullptr;
  }
  // The server's settings arrive as the answer to the menu's request.
  UiDCSettings* Receive(const std::string& members) {
    server.Send(0, {FakeGameServer::Frame("p258", members)});
    Await([&] { return Screen() != nullptr; });
    Step();
    return Screen();
  }
  static int Column(const engine::Handle<UIDCRadioBox>& cell) { return cell->gameObject()->GetSiblingIndex(); }
};

TEST_F(DCSettingsTest, TheMenuEntryOpensTheGridAndSaveSendsTheEditedChoices) {
  UiSetting* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p259", R"("f1":true)")}, [&] { return menu->mDCSettingItem->activeSelf(); }));
  server.Answer("p254", {FakeGameServer::Frame(
                            "p258", R"("f1":[3,0],"f2":[2,0,1],"f3":[{"f1":3,"f2":0},{"f1":0,"f2":1}])")});
  OpenMenu(menu);
  Expand(menu, true);
  menu->OnDCSettingsClick();
  ASSERT_TRUE(AwaitSent("p254", 1));
  ASSERT_TRUE(Await([&] { return Screen() != nullptr; }));
  Step();
  UiDCSettings* grid = Screen();

  // Header: 1, 2, then automatic play.
  ASSERT_EQ(grid->mHeaderBox.size(), 3u);
  EXPECT_LT(grid->mHeaderBox[1]->gameObject()->GetSiblingIndex(), grid->mHeaderBox[2]->gameObject()->GetSiblingIndex());
  EXPECT_LT(grid->mHeaderBox[2]->gameObject()->GetSiblingIndex(), grid->mHeaderBox[0]->gameObject()->GetSiblingIndex());
  EXPECT_EQ(grid->mHeaderBox[0]->GetText(), VantrelGames::Locale::Localization::Get("title_AutoPlay"));
  // Rows by type; each row's cells in the header's order; the server's choices marked.
  ASSERT_EQ(grid->mDataRows.size(), 2u);
  EXPECT_LT(grid->mDataRows[0]->gameObject()->GetSiblingIndex(), grid->mDataRows[3]->gameObject()->GetSiblingIndex());
  EXPECT_EQ(grid->mDataRows[3]->GetText(), VantrelGames::Locale::Localization::Get("title_13CPool"));
  for (int32_t type : {0, 3}) {
    SCOPED_TRACE(type);
    const UiDCTemplateRow& row = *grid->mDataRows[type];
    EXPECT_LT(Column(row.mChilds.at(1)), Column(row.mChilds.at(2)));
    EXPECT_LT(Column(row.mChilds.at(2)), Column(row.mChilds.at(0)));
    EXPECT_EQ(row.mChilds.at(1)->gameObject()->GetName(), "toggle" + std::to_string(type) + "_1");
  }
  UiDCTemplateRow& points = *grid->mDataRows[0];
  EXPECT_TRUE(points.mChilds[1]->mRadioButton->isOn());
  EXPECT_FALSE(points.mChilds[1]->mRadioButton->IsInteractive()) << "a chosen cell cannot be clicked again";
  EXPECT_TRUE(grid->mDataRows[3]->mChilds[0]->mRadioButton->isOn());

  // Choosing another cell of the row turns the first off.
  // A click: the switch goes on, then its cell hears of it.
  points.mChilds[2]->mRadioButton->SetIsOn(true);
  points.mChilds[2]->SetState(true);
  EXPECT_TRUE(points.mChilds[2]->mRadioButton->isOn());
  EXPECT_FALSE(points.mChilds[1]->mRadioButton->isOn());
  EXPECT_TRUE(points.mChilds[1]->mRadioButton->IsInteractive());

  const engine::Handle<UiDCSettings> held(grid);
  grid->OnClickSave();
  ASSERT_TRUE(AwaitSent("p255", 1));
  EXPECT_NE(Sent("p255").front().find(R"([{"f1":3,"f2":0},{"f1":0,"f2":2}])"), std::string::npos) << Sent("p255").front();
  EXPECT_EQ(Session()._packetList.Find("p255"), nullptr);
  // Outside a frame the hidden screen goes at once.
  EXPECT_TRUE(!held || !held->gameObject()->activeInHierarchy()) << "saving hides the screen";
}

TEST_F(DCSettingsTest, TypeNineHasNoRowAndGoesBackUnchanged) {
  UiDCSettings* grid = Receive(R"("f1":[9,1],"f2":[1,2,3],"f3":[{"f1":9,"f2":3},{"f1":1,"f2":2}])");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->mDataRows.count(9), 0u);
  ASSERT_EQ(grid->mDataRows.count(1), 1u);
  // Without automatic play nothing is moved.
  EXPECT_LT(Column(grid->mDataRows[1]->mChilds[1]), Column(grid->mDataRows[1]->mChilds[3]));
  // Another table's hide notice leaves the screen open; its own closes it.
  Bound<SigHideUserActionPopup>()->Dispatch(kTable + 1);
  EXPECT_TRUE(grid->gameObject()->activeInHierarchy());
  grid->OnClickSave();
  ASSERT_TRUE(AwaitSent("p255", 1));
  EXPECT_NE(Sent("p255").front().find(R"([{"f1":9,"f2":3},{"f1":1,"f2":2}])"), std::string::npos) << Sent("p255").front();
}

TEST_F(DCSettingsTest, RecordsTheGridCannotShowAreLoggedAndNothingBreaks) {
  struct Case {
    const char* what;
    const char* members;
    size_t rows;
  };
  const Case cases[] = {
      {"an option without a label", R"("f1":[0],"f2":[0,4],"f3":[])", 0},
      {"a game type without a label", R"("f1":[1,11],"f2":[0,1],"f3":[])", 1},
      {"a repeated option", R"("f1":[0],"f2":[1,1],"f3":[])", 0},
      {"no options", R"("f1":[0],"f2":[],"f3":[])", 0},
      {"no lists at all", "", 0},
      {"an entry without its row", R"("f1":[0],"f2":[0,1],"f3":[{"f1":5,"f2":1}])", 1},
      {"an entry without its cell", R"("f1":[0],"f2":[0,1],"f3":[{"f1":0,"f2":3}])", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mLogs.Clear();
    UiDCSettings* grid = Receive(c.members);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->mDataRows.size(), c.rows) << "the grid keeps what it built";
    bool logged = false;
    for (const auto& entry : mLogs.Entries()) logged |= entry.text.find("CmdLoadDCSettings: disconnection settings") != std::string::npos;
    EXPECT_TRUE(logged);
    engine::Engine::Current().DestroyImmediate(grid->gameObject());
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::menustest

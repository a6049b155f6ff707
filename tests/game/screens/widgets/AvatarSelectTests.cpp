// The avatar chooser: the host's avatar list as pictures from a loopback HTTPS server, the current
// avatar pre-selected, OK only for another one, the change asked of the game server, and pictures
// that fail asked again a few times.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ui/UiItem.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/screens/widgets/UiAvatarSelect.h"
#include "support/FakeGameServer.h"
#include "support/HttpTestServer.h"
#include "support/TestPictures.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;

// The id is too large for 32 bits, so a table id narrowed on its way to the chooser or into the
// request would fail the comparisons below.
constexpr int64_t kTable = 9700000000001;

class AvatarSelectTest : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    RegisterAvatarComponents();
    TableScreenFixture::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The default HTTP client is shared by the whole process and must know the loopback server's
    // certificate before the first picture is fetched.
    engine::HttpClient::Default().SetCaFile(pictures.CaFile());
    for (const char* id : {"3", "5", "8"})
      pictures.Route("GET", std::string("/a/") + id + ".png", HttpTestResponse{200, {{"Content-Type", "image/png"}}, testsupport::Png(8, 8, 200)});
    ASSERT_NE(Open(kTable, server), nullptr);
    // The local player holds avatar 5, which decides what is pre-selected: row 5 when the list has
    // it, -1 when it does not.
    SM_UPDATE_PLAYER local;
    local.tableID = kTable;
    local.userId = kLocalPlayer;
    local.avatarId = 5;
    Bound<PlayerModel>()->AddPlayer(local);
    // Listening starts before a chooser exists, so a request sent merely by opening it would be
    // counted too.
    requests = Hear<Net::SigClientRequest, std::string, std::shared_ptr<const QelPacket>, int64_t>();
  }
  // The certificate file belongs to this fixture's server, so the shared client is cleared of it
  // before the members are destroyed.
  ~AvatarSelectTest() override { engine::HttpClient::Default().SetCaFile({}); }

  // The chooser opened as the player panel opens it, with the avatar list given.
  UiAvatarSelect* OpenChooser(std::vector<std::string> names) {
    // The list goes into the model before the load, because Init hands the chooser nothing but the
    // table id.
    AvatarData data;
    data.avatars = std::move(names);
    data.baseURL = pictures.Url("/a/");
    Bound<AvatarDataModel>()->avatarData = data;
    engine::GameObject* made = nullptr;
    Bound<VantrelGames::SigLoadAssetFromBundle>()->Dispatch(
        UiAvatarSelect::kAssetId, engine::Handle<engine::GameObject>(), false, 1,
        engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [&made](engine::GameObject* node) {
          // Init is called by name on each component that offers it, with the table id as decimal
          // text.
          made = node;
          for (engine::Component* part : node->GetComponents<engine::Component>())
            if (part->HasOperation("Init")) part->CallOperation("Init", std::to_string(kTable));
        }));
    if (!Await([&] { return made != nullptr; })) return nullptr;
    Step();
    return made->GetComponent<UiAvatarSelect>();
  }
  // Finds a row by avatar id, not by position; null means the chooser made no row for that id.
  static VantrelGames::UiItem* Row(UiAvatarSelect* chooser, int32_t id) {
    for (VantrelGames::UiItem* item : chooser->GetChildren())
      if (UiAvatarSelect::IdOf(item) == id) return item;
    return nullptr;
  }

  HttpTestServer pictures{HttpTestServer::Options{true}};
  FakeGameServer server;
  std::shared_ptr<std::vector<std::tuple<std::string, std::shared_ptr<const QelPacket>, int64_t>>> requests;
};

TEST_F(AvatarSelectTest, TheCurrentAvatarIsPreselectedAndOkReactsOnlyForAnother) {
  UiAvatarSelect* chooser = OpenChooser({"3.png", "5.png", "8.png"});
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->mTableId, kTable);
  // The chooser hangs under the transform of its own table's socket, so it belongs to that table's
  // view.
  EXPECT_EQ(chooser->gameObject()->GetParent(), sockets->_socketValue.Find(kTable)->_parentTransform.Get());
  EXPECT_EQ(chooser->mSelectedAvatar, 5);
  ASSERT_TRUE(chooser->_SelectionFrame);
  EXPECT_TRUE(chooser->_SelectionFrame->gameObject()->activeSelf());
  // The selection frame is a child of the selected row, here the one for avatar 5.
  EXPECT_EQ(chooser->_SelectionFrame->gameObject()->GetParent(), Row(chooser, 5)->gameObject());
  EXPECT_FALSE(chooser->_OkBtn->IsInteractive());
  // OK compares the selection with the player's avatar, not with the previous selection: 8 enables
  // it, going back to 5 disables it again.
  chooser->OnSelect(Row(chooser, 8));
  EXPECT_TRUE(chooser->_OkBtn->IsInteractive());
  chooser->OnSelect(Row(chooser, 5));
  EXPECT_FALSE(chooser->_OkBtn->IsInteractive());
  // Every picture came.
  EXPECT_TRUE(Await([&] { return pictures.RequestCount() >= 3; }));

  chooser->OnSelect(Row(chooser, 3));
  chooser->OnClickOk(chooser->_OkBtn.Get());
  // Exactly one request since SetUp: opening the chooser and the three earlier selections sent
  // none.
  ASSERT_EQ(requests->size(), 1u);
  const auto& [reply, record, table] = requests->at(0);
  EXPECT_EQ(reply, "") << "no server message answers the change";
  EXPECT_EQ(record->_id, "p214");
  EXPECT_EQ(std::static_pointer_cast<const CM_REQUEST_AVATAR_CHANGE>(record)->avatarId, 3);
  EXPECT_EQ(table, kTable);
  // The signal shows only that the client asked; this waits until the request has reached the game
  // server.
  EXPECT_TRUE(server.WaitForText(0, "p214"));
}

TEST_F(AvatarSelectTest, WithoutTheCurrentAvatarInTheListNothingIsSelected) {
  UiAvatarSelect* chooser = OpenChooser({"3.png", "8.png", "x.png", "9.png"});
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->mSelectedAvatar, -1);
  EXPECT_FALSE(chooser->_OkBtn->IsInteractive());
  // The list stops at the name that is no avatar.
  EXPECT_NE(Row(chooser, 8), nullptr);
  // Avatar 9 comes after "x.png", where reading ends, so it gets no row although its own name is
  // well formed.
  EXPECT_EQ(Row(chooser, 9), nullptr);
}

TEST_F(AvatarSelectTest, APictureThatFailsOnlineIsAskedAgainThreeTimesAtMost) {
  pictures.Route("GET", "/a/4.png", HttpTestResponse{500, {}, "down"});
  UiAvatarSelect* chooser = OpenChooser({"4.png"});
  ASSERT_NE(chooser, nullptr);
  // Counts by path, so only fetches of the failing picture are compared.
  const auto asked = [&] {
    size_t n = 0;
    for (const auto& r : pictures.Requests()) n += r.path == "/a/4.png";
    return n;
  };
  // Half-second frames while no picture is being fetched; frames of no length while one is, so the
  // fetch's own time-out (on the same clock) cannot run out before the loopback server has answered.
  const auto pass = [&](double seconds) {
    // The clock of the frames stands while a fetch is open, so a limit in real time ends the loop
    // if a fetch never finishes.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (double passed = 0.0; passed < seconds && std::chrono::steady_clock::now() < until;) {
      const bool fetching = engine::HttpClient::Default().ActiveCount() > 0;
      Step(fetching ? 0.0 : 0.5);
      // Gives the server's thread real time to answer, since a frame of no length advances
      // nothing.
      if (fetching) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      else passed += 0.5;
    }
  };
  // The first try, then after 1, 2 and 4 s of the reloads' clock, and no more.
  pass(8.0);
  EXPECT_EQ(asked(), 4u);
  // The three waits end at 7 s. A fourth, doubled to 8 s, would fall due at 15 s, and 18 s have
  // passed after this call, so a fifth request would show.
  pass(10.0);
  EXPECT_EQ(asked(), 4u);
}

TEST_F(AvatarSelectTest, AHideNoticeForAnotherTableLeavesTheChooserOpen) {
  UiAvatarSelect* chooser = OpenChooser({"3.png"});
  ASSERT_NE(chooser, nullptr);
  // The chooser may be destroyed when it closes, so it is watched through a handle, which can be
  // tested, and not through the raw pointer.
  engine::Handle<UiAvatarSelect> kept(chooser);
  Bound<SigHideUserActionPopup>()->Dispatch(kTable + 1);
  RunFor(1.0);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->IsVisible());
  Bound<SigHideUserActionPopup>()->Dispatch(kTable);
  RunFor(1.0);
  // Either outcome counts as closed: the chooser is gone, or it still exists but is hidden.
  EXPECT_FALSE(kept && kept->IsVisible());
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest

// Avatar pictures loaded into seat widgets from a loopback https server: each request answers its
// own requester, failures name their avatar, a plain address or a gone widget loads nothing, and
// nothing is cached.
#include "game/core/CmdSetPlayerAvatar.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "framework/files/FileUtilities.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/IocTestKit.h"
#include "framework/ui/UITextureDownloader.h"
#include "game/session/GameSignals.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"
#include "support/TestPictures.h"


namespace PelorinGames::Rummy {
namespace {

namespace fs = std::filesystem;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using testsupport::Png;
using VantrelGames::UiItem;

template <class T>
std::shared_ptr<T> Bound() {
  return std::static_pointer_cast<T>(VantrelGames::IOC::BindingManager::Instance()->_Bindings()->at(typeid(T)));
}

// A seat view that asks for an avatar and keeps the answers it gets.
class Seat : public engine::Component {
public:
  std::vector<bool> answers;
  void OnLoaded(bool loaded) { answers.push_back(loaded); }
};

class AvatarTest : public testsupport::EngineFixture {
protected:
  AvatarTest() : secure(HttpTestServer::Options{.tls = true}) {
    engine::HttpClientOptions options;
    options.caFile = secure.CaFile();
    client = std::make_unique<engine::HttpClient>(options);
    VantrelGames::UITextureDownloader::SetHttpClient(client.get());
    secure.Route("GET", "/avatars/3.png", HttpTestResponse{200, {{"Content-Type", "image/png"}}, Png(4, 4, 30)});
    plain.Route("GET", "/avatars/3.png", HttpTestResponse{200, {{"Content-Type", "image/png"}}, Png(4, 4, 30)});
    ioctest::StartBindings([](ioctest::TestBindings& b) {
      b.BindModel<AvatarDataModel>();
      b.BindSignal<SigSetPlayerAvatar>();
      b.On<SigSetPlayerAvatar>().Do<CmdSetPlayerAvatar>();
    });
    List(secure.Url("/avatars/"));
  }
  ~AvatarTest() override { VantrelGames::UITextureDownloader::SetHttpClient(nullptr); }

  void List(const std::string& baseUrl) {
    AvatarData data;
    data.baseURL = baseUrl;
    data.avatars = std::vector<std::string>{"3.png", "5.png"};
    Bound<AvatarDataModel>()->avatarData = data;
  }
  // A seat with its picture widget.
  std::pair<Seat*, UiItem*> MakeSeat(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RawImage>();
    return {go->AddComponent<Seat>(), go->AddComponent<UiItem>()};
  }
  void Ask(int32_t avatarId, UiItem* widget, Seat* seat) {
    Bound<SigSetPlayerAvatar>()->Dispatch(avatarId, engine::Handle<UiItem>(widget),
                                          engine::Delegate<void(bool)>(seat, &Seat::OnLoaded));
  }
  bool Until(const std::function<bool()>& done) {
    return StepUntil([&] {
      client->Poll();
      return done();
    });
  }
  static engine::Texture2D* Picture(UiItem* widget) { return widget->_RawImage->texture().get(); }

  HttpTestServer secure;
  HttpTestServer plain;
  std::unique_ptr<engine::HttpClient> client;
};

TEST_F(AvatarTest, SeatsAskingInOneFrameEachGetTheirOwnAnswer) {
  auto [seatA, widgetA] = MakeSeat("SeatA");
  auto [seatB, widgetB] = MakeSeat("SeatB");
  Ask(3, widgetA, seatA);
  Ask(5, widgetB, seatB);  // listed, but the server has no such picture
  ASSERT_TRUE(Until([&, seatA = seatA, seatB = seatB] { return seatA->answers.size() == 1 && seatB->answers.size() == 1; }));
  RunFor(0.2);
  EXPECT_EQ(seatA->answers, std::vector<bool>{true});
  EXPECT_EQ(seatB->answers, std::vector<bool>{false});
  ASSERT_NE(Picture(widgetA), nullptr);
  EXPECT_EQ(Picture(widgetA)->width(), 4);
  EXPECT_EQ(Picture(widgetB), nullptr);
  EXPECT_TRUE(mLogs.Contains("Failed to load avatar 5"));
  EXPECT_FALSE(mLogs.Contains("Failed to load avatar 3"));
  // Avatars are fetched afresh: no picture was kept under the digest of its address.
  EXPECT_FALSE(fs::exists(mDir.Path() / "data" / VantrelGames::FileUtilities::GetMD5OfText(secure.Url("/avatars/3.png"))));
  EXPECT_FALSE(VantrelGames::FileUtilities::FileExists(VantrelGames::FileUtilities::GetMD5OfText(secure.Url("/avatars/3.png"))));
}

TEST_F(AvatarTest, AnUnlistedIdAPlainAddressOrAGoneWidgetLoadsNothing) {
  auto [seat, widget] = MakeSeat("Seat");
  Ask(9, widget, seat);  // not in the list
  EXPECT_EQ(seat->answers, std::vector<bool>{false});
  EXPECT_TRUE(mLogs.Contains("Failed to load avatar 9"));

  List(plain.Url("/avatars/"));
  Ask(3, widget, seat);
  EXPECT_EQ(seat->answers, (std::vector<bool>{false, false}));
  EXPECT_TRUE(mLogs.Contains("Avatar address is not an https address"));
  RunFor(0.2);
  EXPECT_EQ(plain.RequestCount(), 0u);

  // The widget went before the request ran: no request, no answer.
  List(secure.Url("/avatars/"));
  auto [otherSeat, goneWidget] = MakeSeat("Gone");
  const engine::Handle<UiItem> gone(goneWidget);  // taken while the widget lives
  engine::Engine::Current().DestroyImmediate(goneWidget->gameObject());
  Bound<SigSetPlayerAvatar>()->Dispatch(3, gone,
                                        engine::Delegate<void(bool)>(seat, &Seat::OnLoaded));
  RunFor(0.2);
  EXPECT_EQ(seat->answers.size(), 2u);
  EXPECT_EQ(secure.RequestCount(), 0u);
}

TEST_F(AvatarTest, AWidgetGoneDuringTheLoadIsToldFalseAndASeatGoneIsNotCalled) {
  auto [seat, widget] = MakeSeat("Seat");
  engine::GameObject* pictureNode = engine::GameObject::Create("Picture");
  pictureNode->AddComponent<engine::RawImage>();
  UiItem* separate = pictureNode->AddComponent<UiItem>();
  Ask(3, separate, seat);
  engine::Engine::Current().DestroyImmediate(pictureNode);
  ASSERT_TRUE(Until([&, seat = seat] { return secure.RequestCount() == 1 && seat->answers.size() == 1; }));
  EXPECT_EQ(seat->answers, std::vector<bool>{false});

  // The requester itself went: its answer is dropped.
  auto [goneSeat, itsWidget] = MakeSeat("GoneSeat");
  Ask(3, widget, goneSeat);
  engine::Engine::Current().DestroyImmediate(goneSeat->gameObject());
  ASSERT_TRUE(Until([&] { return secure.RequestCount() == 2; }));
  // The picture still reaches the widget (the reply comes on the client's thread, in its own time).
  ASSERT_TRUE(Until([&, widget = widget] { return Picture(widget) != nullptr; }));
  (void)itsWidget;
}

}  // namespace
}  // namespace PelorinGames::Rummy

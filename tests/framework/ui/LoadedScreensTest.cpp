// Screens opened from content bundles: the generic command that makes and shows a template; the
// audio player, which downloads its clip over HTTPS from a server of the test, plays it with its
// buttons and seek bar, and turns a download that fails into the error dialog; and the picture
// viewer, turned, saved and closed with its buttons.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiRenderer.h"
#include "engine/audio/WavBytes.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ContentFixture.h"
#include "framework/ioc/CommandBinder.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/UILocalize.h"
#include "framework/services/SaveFileSignals.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/CmdInstantiateUI.h"
#include "framework/ui/CmdShowAudioPlayer.h"
#include "framework/ui/GuiManager.h"
#include "framework/ui/UiAnimLibrary.h"
#include "framework/ui/UiAudioPlayer.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToolkitContent.h"
#include "framework/ui/UiZoomAndPan.h"
#include "support/HttpTestServer.h"

namespace {

using namespace VantrelGames;
using Audio::AudioController;
using contenttest::Bound;
using engine::Input;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;

// Carries the template's path in its bundle and whether to show the loading cursor while it loads.
// The type exists only for these tests, which bind it to CmdInstantiateUI themselves.
class SigOpenScreen : public IOC::Signal<std::string, bool> {};

// The framework's bindings with the saving signal the platform's bindings add.
class BindingsWithSaving : public IOC::FrameworkBindings {
protected:
  void SetBindings() override {
    IOC::FrameworkBindings::SetBindings();
    BindSignal<SigSaveFileToGallery>();
  }
};

class LoadedScreens : public contenttest::ContentFixture {
protected:
  // Options with tls make the server speak HTTPS, as the player's downloads do. Shared state is
  // cleared first, then the event system, bindings and audio controller are made, and last the
  // routes are laid down.
  LoadedScreens() : server(HttpTestServer::Options{.tls = true}) {
    RegisterUiToolkitContent();
    UI::Animations::UiAnimLibrary::Reset();
    UiBase::ResetShared();
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
    // The test server's certificate is signed by its own authority, so without this file the
    // client would refuse the connection and even the good clips would end in the error dialog.
    engine::HttpClient::Default().SetCaFile(server.CaFile());
    E().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("Bindings")->AddComponent<BindingsWithSaving>();
    // Sounds come from no bundle here; the controller is ready without one.
    AudioController::SetBundleLoader([](const std::string&, std::function<void(AudioController::ClipLookup)> done) { done(nullptr); });
    // The loader above is set before the controller is made and initialised, so that its start is
    // answered at once and does not wait for a bundle.
    engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    AudioController::Init();
    // The length in seconds is frames divided by frequency: 6000 frames at 100 are 60 s, and 7500
    // are 75 s. The low rate keeps a minute of sound down to a few thousand samples.
    const auto wav = [](int frequency, int frames) {
      const std::vector<uint8_t> bytes = audiotest::Wav(frequency, 1, frames);
      return HttpTestResponse{200, {{"Content-Type", "audio/wav"}}, std::string(bytes.begin(), bytes.end())};
    };
    server.Route("GET", "/clips/minute.wav", wav(100, 6000));
    server.Route("GET", "/clips/seventy-five.wav", wav(100, 7500));
    // A WAV with no frames in it: the download and the file format are in order, but there is
    // nothing to play.
    server.Route("GET", "/clips/silence.wav", wav(100, 0));
    // The request succeeds with status 200, so this clip fails in decoding and not in the
    // download.
    server.Route("GET", "/clips/noise.wav", HttpTestResponse{200, {}, "this is not a sound file"});
  }
  // The HTTP client, bundle loader, input, screen and animation library are shared by the whole
  // process, so what the constructor set on them is undone for the tests that follow.
  ~LoadedScreens() override {
    engine::HttpClient::Default().SetCaFile("");
    AudioController::SetBundleLoader(nullptr);
    UiBase::ResetShared();
    Input::Reset();
    engine::Screen::Reset();
    UI::Animations::UiAnimLibrary::SetTemplateSource(nullptr);
    UI::Animations::UiAnimLibrary::Reset();
  }
  // Wires the signals to the commands under test. The framework has to be ready first, because the
  // bundle-loading signal is fetched from its bindings.
  void SetUp() override {
    StartReady();
    // Hands the binder the framework's own instance of this signal. A signal newly bound here
    // would be a different object, and a load dispatched on it would reach nobody.
    binder.AddBinding(typeid(SigLoadAssetFromBundle), Bound<SigLoadAssetFromBundle>());
    showPlayer = binder.BindSignal<SigShowAudioPlayer>();
    openScreen = binder.BindSignal<SigOpenScreen>();
    showPicture = binder.BindSignal<SigShowZoomAndPan>();
    binder.On<SigShowAudioPlayer>().Do<CmdShowAudioPlayer>();
    binder.On<SigOpenScreen>().Do<CmdInstantiateUI>();
    binder.On<SigShowZoomAndPan>().Do<CmdShowZoomAndPan>();
    // Listening starts once the three signals have their commands, so that a dispatch in a test
    // finds its command.
    binder.AddListeners();
  }

  // Looks only at root objects, so a player placed under a parent would not be found. An empty
  // result means that no player is open.
  static std::vector<UiAudioPlayer*> Players() {
    std::vector<UiAudioPlayer*> found;
    const engine::Engine& e = engine::Engine::Current();
    for (size_t i = 0; i < e.RootCount(); ++i)
      if (auto* player = e.GetRoot(i)->GetComponent<UiAudioPlayer>()) found.push_back(player);
    return found;
  }
  // Opens the player on `path` of the server and waits until its clip plays.
  UiAudioPlayer* Open(const std::string& path) {
    // The player is made later, after its template has loaded, so the wait looks for it afresh on
    // every pass. When several are open the last root is taken. On a timeout the result may be
    // null or a player that is not playing, which is why callers assert on it.
    showPlayer->Dispatch(server.Url(path));
    UiAudioPlayer* player = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto players = Players();
      player = players.empty() ? nullptr : players.back();
      return player && player->IsPlaying();
    })) << path;
    return player;
  }
  // An empty handle gives a text that no label would show, so a missing item fails the comparison
  // and does not crash the test.
  static std::string Label(const engine::Handle<UiItem>& item) { return item ? item->GetText() : "<none>"; }
  // Corners are only right after layout has run, so the canvases are brought up to date before
  // they are read.
  static engine::Vector2 CentreOf(const engine::Component* c) {
    engine::Canvas::ForceUpdateCanvases();
    const auto corners = engine::RectTransform::Of(c->gameObject())->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The pointer gets a frame at the target before the press. The closing wait is also a second of
  // play, so a clip playing after the click has moved on by about 1 s when this returns; several
  // expected times below count it in.
  void Click(const engine::Component* target) {
    Input::SetMousePosition(CentreOf(target));
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    RunFor(1.0);  // past the click block
  }
  // Drags the seek bar's handle to `value` of the bar.
  void DragSeekBar(UiAudioPlayer* player, float value) {
    // Corners 0, 1 and 2 are bottom left, top left and top right: the first two give the bar's
    // middle height, the first and third its width. The lambda maps 0 to the left end and 1 to the
    // right end.
    const auto corners = engine::RectTransform::Of(player->_Slider->gameObject())->GetWorldCorners();
    const float y = (corners[0].y + corners[1].y) / 2;
    const auto at = [&](float v) { return engine::Vector2{corners[0].x + (corners[2].x - corners[0].x) * v, y}; };
    // The press lands where the handle stands now, so the drag begins on the handle and not with a
    // jump elsewhere on the bar.
    Input::SetMousePosition(at(player->_Slider->value()));
    Step();
    Input::PressMouseButton(0);
    Step();
    // The way is made in several moves, one to a frame, as a hand would: for 0.5 they go to 0.25,
    // 0.4 and 0.5. The button stays down at the end, so the caller can look at the player in
    // mid-drag and must release it.
    for (float v : {value * 0.5f, value * 0.8f, value}) {
      Input::SetMousePosition(at(v));
      Step();
    }
  }

  HttpTestServer server;
  IOC::CommandBinder binder;
  // Null until SetUp fills them from the binder, so they cannot be used in the constructor.
  std::shared_ptr<SigShowAudioPlayer> showPlayer;
  std::shared_ptr<SigOpenScreen> openScreen;
  std::shared_ptr<SigShowZoomAndPan> showPicture;
};

TEST_F(LoadedScreens, OverlappingOpensKeepTheCursorBalancedAndShowTheirOwnScreens) {
  // The four dispatches go out with no frame between them, so all the loads are under way
  // together. The third names a template that yields no player, and the fourth asks for no cursor.
  openScreen->Dispatch("audioplayer/PfUiAudioPlayer", true);
  openScreen->Dispatch("audioplayer/PfUiAudioPlayer", true);
  openScreen->Dispatch("audioplayer/PfUiNothing", true);
  openScreen->Dispatch("audioplayer/PfUiAudioPlayer", false);
  // Three of the four dispatches passed true, hence 3.
  EXPECT_EQ(AssetLoading::UiLoadingCursor::ShowCount(), 3);
  // Three players come from four dispatches. The cursor count still has to reach 0, so the load
  // that made nothing must give its cursor back as well.
  ASSERT_TRUE(RunUntil([] { return Players().size() == 3; }));
  RunFor(0.5);
  EXPECT_EQ(AssetLoading::UiLoadingCursor::ShowCount(), 0) << "each answer hides the cursor its dispatch showed";
  for (UiAudioPlayer* player : Players()) {
    EXPECT_EQ(player->gameObject()->GetName(), "PfUiAudioPlayer");
    EXPECT_TRUE(player->IsVisible());
  }
}

TEST_F(LoadedScreens, ThePlayerShowsTheClipsLengthAndWhereItPlays) {
  // (Hours and minutes from an hour on come from the shared timer text; a real clip of ninety
  // minutes would decode to gigabytes of samples, so it is not played here.)
  UiAudioPlayer* player = Open("/clips/seventy-five.wav");
  ASSERT_NE(player, nullptr);
  // 7500 frames at 100 are 75 s, shown as one minute and fifteen seconds.
  EXPECT_EQ(Label(player->_TotalTime), "01:15");
  EXPECT_TRUE(player->_TotalTime->gameObject()->activeSelf());
  EXPECT_FALSE(player->_DownloadProgressBar->gameObject()->activeSelf()) << "the download bar is gone";
  // The play button is hidden while the music plays and comes back when it is paused.
  EXPECT_FALSE(player->_PlayBtn->gameObject()->activeSelf());
  EXPECT_TRUE(player->_Slider->gameObject()->activeSelf());
  ASSERT_NE(player->Source(), nullptr);
  EXPECT_TRUE(player->Source()->isPlaying());
  EXPECT_TRUE(player->Source()->loop());
  // Run in steps of a quarter second to keep the number of frames down: 37.5 s is half of the 75 s
  // clip, so the bar stands near 0.5.
  RunFor(37.5, 0.25);
  EXPECT_EQ(Label(player->_CurrentTime), "00:37") << "whole seconds, the half cut off";
  EXPECT_NEAR(player->_Slider->value(), 0.5f, 0.01f);
}

TEST_F(LoadedScreens, SeekingMovesTheMusicAndKeepsAPausedPlayerPaused) {
  // The same seek is made on a playing and on a paused player; the only difference may be whether
  // the music goes on after the release.
  for (bool paused : {false, true}) {
    UiAudioPlayer* player = Open("/clips/minute.wav");
    ASSERT_NE(player, nullptr);
    RunFor(5, 0.25);
    if (paused) {
      Click(player->_PauseBtn.Get());
      EXPECT_TRUE(player->_PlayBtn->gameObject()->activeSelf()) << "the play button shows over the pause button";
      EXPECT_FALSE(player->Source()->isPlaying());
    }
    // Half of the 60 s clip is 30 s. The label follows the handle during the drag, while the music
    // is held until the button is released.
    DragSeekBar(player, 0.5f);
    EXPECT_TRUE(player->IsDragging());
    EXPECT_EQ(Label(player->_CurrentTime), "00:30") << "paused " << paused;
    EXPECT_FALSE(player->Source()->isPlaying()) << "the music stops while the bar is dragged";
    Input::ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(player->IsDragging());
    // The tolerance leaves room for the width of a pixel on the bar and for the frame that the
    // release takes.
    EXPECT_NEAR(player->Source()->time(), 30, 0.6) << "paused " << paused;
    EXPECT_EQ(player->Source()->isPlaying(), !paused);
    // Two seconds later the playing clip stands at 32 and the paused one still at 30.
    RunFor(2, 0.25);
    EXPECT_NEAR(player->Source()->time(), paused ? 30 : 32, 0.6) << "paused " << paused;
    if (paused) {
      Click(player->_PlayBtn.Get());
      EXPECT_TRUE(player->Source()->isPlaying());
      // 30 from the seek and about 1 more from the wait inside Click.
      EXPECT_NEAR(player->Source()->time(), 31, 0.6) << "played on from the seek";
    }
    // Removed at once, so that the next round's search finds its own player and not this one.
    E().DestroyImmediate(player->gameObject());
  }
}

TEST_F(LoadedScreens, PausingHoldsThePlaceAndPlayGoesOnFromIt) {
  UiAudioPlayer* player = Open("/clips/minute.wav");
  ASSERT_NE(player, nullptr);
  RunFor(10, 0.25);
  Click(player->_PauseBtn.Get());
  // Read after Click has run its full second, by which time the pause has taken hold. The three
  // seconds that follow must then leave the time exactly as it is.
  const float held = player->Source()->time();
  RunFor(3, 0.25);
  EXPECT_FLOAT_EQ(player->Source()->time(), held);
  Click(player->_PlayBtn.Get());
  EXPECT_FALSE(player->_PlayBtn->gameObject()->activeSelf());
  EXPECT_TRUE(player->Source()->isPlaying());
  // The added 1 is the second that Click lets pass after the button is released.
  EXPECT_NEAR(player->Source()->time(), held + 1, 0.2) << "on from where it was paused, not from the start";
}

TEST_F(LoadedScreens, DestroyingThePlayerStopsItsMusic) {
  UiAudioPlayer* player = Open("/clips/minute.wav");
  ASSERT_NE(player, nullptr);
  // A handle turns empty when its object is destroyed, so it can tell a source that was only
  // stopped from one that went away with the player.
  engine::Handle<engine::AudioSource> source(player->Source());
  ASSERT_TRUE(source->isPlaying());
  // The destruction takes effect with the next frame, so the checks wait for one.
  E().Destroy(player->gameObject());
  Step();
  ASSERT_TRUE(source) << "the source is the controller's pooled one";
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->clip(), nullptr);
  EXPECT_FALSE(AudioController::IsPlayingMusic(nullptr));
}

TEST_F(LoadedScreens, AClipThatCannotPlayOpensTheErrorDialogWhoseOkHidesThePlayer) {
  // Three ways to fail: an address with no route, a body that is no sound file, and a sound with
  // no frames. They must all end in the same dialog.
  for (const char* path : {"/clips/missing.wav", "/clips/noise.wav", "/clips/silence.wav"}) {
    showPlayer->Dispatch(server.Url(path));
    UiDialogBox* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      // The dialog comes from a template and is not there at once, so it is looked up by name on
      // every pass and must be visible before it can be clicked.
      engine::GameObject* node = engine::GameObject::Find("PfUiDialogBox");
      dialog = node ? node->GetComponent<UiDialogBox>() : nullptr;
      return dialog != nullptr && dialog->IsVisible();
    })) << path;
    // Exactly one player shows that the round before left none behind.
    ASSERT_EQ(Players().size(), 1u) << path;
    UiAudioPlayer* player = Players()[0];
    EXPECT_FALSE(player->IsPlaying()) << path;
    // A clip that never played must not have taken a source from the controller.
    EXPECT_EQ(player->Source(), nullptr) << path;
    Click(dialog->mBtnOkay.Get());
    RunFor(1.0);
    EXPECT_TRUE(Players().empty()) << path << ": OK hides the player, which goes";
    // If the old dialog stayed, the next round would find it by name and pass without opening its
    // own.
    EXPECT_EQ(engine::GameObject::Find("PfUiDialogBox"), nullptr) << path;
  }
}

TEST_F(LoadedScreens, TwoOpensAtOnceEachPlayTheirOwnClip) {
  // The second dispatch leaves before the first has been answered, so a clip address kept in one
  // shared place would be overwritten and both players would play the same clip.
  showPlayer->Dispatch(server.Url("/clips/minute.wav"));
  showPlayer->Dispatch(server.Url("/clips/seventy-five.wav"));
  ASSERT_TRUE(RunUntil([] {
    auto players = Players();
    return players.size() == 2 && players[0]->IsPlaying() && players[1]->IsPlaying();
  }));
  std::vector<std::string> totals;
  for (UiAudioPlayer* player : Players()) totals.push_back(Label(player->_TotalTime));
  // Which player comes first depends on which load ends first, so the totals are sorted before
  // they are compared.
  std::sort(totals.begin(), totals.end());
  EXPECT_EQ(totals, (std::vector<std::string>{"01:00", "01:15"}));
  EXPECT_EQ(AssetLoading::UiLoadingCursor::ShowCount(), 0);
}

TEST_F(LoadedScreens, TheSeekBarHandleIsDrawnWhereTheMusicPlays) {
  UiAudioPlayer* player = Open("/clips/minute.wav");
  ASSERT_NE(player, nullptr);
  // 30 s of the 60 s clip bring the handle to the middle of the bar.
  RunFor(30, 0.25);
  // The pointer is moved away to the corner so that hovering cannot change the colours sampled
  // below.
  Input::SetMousePosition({0, 0});
  Step();
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("UIKIT_AUDIO_PLAYER_SCREENSHOT")) renderer.SavePng(keep);
  const auto bar = engine::RectTransform::Of(player->_Slider->gameObject())->GetWorldCorners();
  const float middleX = (bar[0].x + bar[2].x) / 2, middleY = (bar[0].y + bar[1].y) / 2;
  // Taken 14 pixels above the bar's middle line. The second sample, a quarter along the bar, is at
  // the same height, so the two differ only in their place along it.
  const engine::Color handle = renderer.PixelAt(int(middleX), int(middleY) + 14);
  EXPECT_NEAR(handle.r, 0.98f, 0.05f) << "the handle stands at the middle of the bar";
  EXPECT_NEAR(handle.g, 0.8f, 0.05f);
  EXPECT_NEAR(handle.b, 0.2f, 0.05f);
  const engine::Color early = renderer.PixelAt(int(bar[0].x + (bar[2].x - bar[0].x) * 0.25f), int(middleY) + 14);
  // Sums the red and blue differences, so it passes when one channel alone is far enough off. A
  // pixel of the handle itself would give nearly 0.
  EXPECT_GT(std::fabs(early.r - 0.98f) + std::fabs(early.b - 0.2f), 0.2f) << "and nowhere before it";
}


// Allows 0.03 on red, green and blue, a little under 8 steps of 255, which leaves room for
// rounding in the renderer. The text names the sampled spot, since one drawing is probed at
// several places; alpha is not compared.
void ExpectColour(const engine::UiRenderer& renderer, int x, int y, engine::Color expected, const std::string& what) {
  const engine::Color c = renderer.PixelAt(x, y);
  EXPECT_NEAR(c.r, expected.r, 0.03f) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.g, expected.g, 0.03f) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.b, expected.b, 0.03f) << what << " at " << x << "," << y;
}

// The shipped viewer opened on a wide orange picture: fitted inside its frame, drawn with its
// buttons; rotate turns the drawn picture upright, save asks for the picture's address, and close
// takes the viewer away.
TEST_F(LoadedScreens, ThePictureViewerFitsTurnsSavesAndClosesWithItsButtons) {
  // The button labels are localised, so the texts have to be loaded before the viewer is made for
  // the labels to read Rotate and Save. The flag takes the callback's result, so a load that
  // failed would keep the wait from ending.
  Locale::RegisterLocalisationComponents();
  bool texts = false;
  Locale::Localization::Init(Locale::Localization::ReadyCallback::Bind(receiver, [&](bool ok) { texts = ok; }));
  ASSERT_TRUE(RunUntil([&] { return texts; }));
  std::vector<std::pair<std::string, bool>> saved;
  // Stands in for the platform's gallery: it only records what the viewer asks to have saved, so
  // nothing is written.
  Bound<SigSaveFileToGallery>()->AddListener(SigSaveFileToGallery::Listener::Bind(receiver, [&](const std::string& url, bool show) {
    saved.emplace_back(url, show);
  }));

  // A plain 2:1 picture in one colour, so that a sample shows at once whether it hit the picture
  // or the panel behind it.
  auto picture = std::make_shared<engine::Texture2D>(400, 200);
  picture->SetPixels32(std::vector<engine::Color32>(400 * 200, engine::Color32{240, 140, 20, 255}));
  picture->Apply();
  // The server has no route for this address. The picture is handed over ready made, and the
  // address is only carried along for the save button.
  const std::string url = server.Url("/pictures/sunset.png");
  showPicture->Dispatch(picture, url);
  UiZoomAndPan* viewer = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    engine::GameObject* made = engine::GameObject::Find("PfUiZoomAndPan");
    viewer = made ? made->GetComponent<UiZoomAndPan>() : nullptr;
    return viewer != nullptr;
  }));
  RunFor(0.5);
  EXPECT_EQ(viewer->_Url, url);
  // Checked together before use, since the lines below go through these handles and an empty one
  // would end the run, not just this test.
  ASSERT_TRUE(viewer->_RotateBtn && viewer->_DownloadBtn && viewer->_BackBtn);
  EXPECT_EQ(viewer->_RotateBtn->GetText(), "Rotate");
  EXPECT_EQ(viewer->_DownloadBtn->GetText(), "Save");

  const engine::Color orange{240 / 255.0f, 140 / 255.0f, 20 / 255.0f, 1};
  // Draws the current state and returns the renderer so that its pixels can be sampled. The
  // pointer is parked in the corner and layout brought up to date first. The environment variable
  // is a prefix here, with the file name added after a dot, so the two drawings do not overwrite
  // one another.
  const auto draw = [&](const char* file) {
    Input::SetMousePosition({0, 0});
    Step();
    engine::Canvas::ForceUpdateCanvases();
    auto renderer = std::make_unique<engine::UiRenderer>();
    renderer->Render({0, 0, 0, 1});
    EXPECT_TRUE(renderer->SavePng(mDir.Path() / file));
    if (const char* keep = std::getenv("UIKIT_ZOOM_AND_PAN_SCREENSHOT")) renderer->SavePng(std::string(keep) + "." + file);
    return renderer;
  };
  {
    // The 2:1 picture fills the frame's height, 1080 by 540 about (640, 380).
    const auto renderer = draw("viewer.png");
    // The picture spans x 100 to 1180 and y 110 to 650. The samples at 130 and at (1150, 600) are
    // therefore just inside it, and the one at 60 is outside.
    ExpectColour(*renderer, 640, 380, orange, "the picture's middle");
    ExpectColour(*renderer, 130, 380, orange, "the picture's left part");
    ExpectColour(*renderer, 1150, 600, orange, "the picture's top right part");
    ExpectColour(*renderer, 60, 380, {0.048f, 0.048f, 0.067f, 1}, "the dark panel beside the picture");
    ExpectColour(*renderer, 470, 40, {0.2f, 0.45f, 0.85f, 1}, "the rotate button");
    ExpectColour(*renderer, 710, 40, {0.2f, 0.7f, 0.35f, 1}, "the save button");
    ExpectColour(*renderer, 1205, 650, {0.75f, 0.2f, 0.2f, 1}, "the close button");
  }

  Click(viewer->_RotateBtn.Get());
  EXPECT_FLOAT_EQ(viewer->mCurrentRotation, 90);
  {
    const auto renderer = draw("viewer-turned.png");
    // The sample at 130 is the one that proves the turn: it was orange in the first drawing and
    // shows the panel now, because the upright picture no longer reaches that far to the side.
    ExpectColour(*renderer, 640, 380, orange, "the turned picture's middle");
    ExpectColour(*renderer, 640, 620, orange, "the turned picture stands upright");
    ExpectColour(*renderer, 130, 380, {0.048f, 0.048f, 0.067f, 1}, "the panel where the wide picture was");
  }

  Click(viewer->_DownloadBtn.Get());
  // Comparing the whole list also proves that one click sent exactly one request.
  EXPECT_EQ(saved, (std::vector<std::pair<std::string, bool>>{{url, true}}));

  Click(viewer->_BackBtn.Get());
  // A further second beyond the one in Click, for the viewer to finish closing before it is looked
  // up.
  RunFor(1.0);
  EXPECT_EQ(engine::GameObject::Find("PfUiZoomAndPan"), nullptr) << "closed and destroyed";
  // The loaded texts are static state, dropped here so that later tests start without them.
  Locale::Localization::ResetState();
}

}  // namespace

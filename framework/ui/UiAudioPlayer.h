#pragma once
// A small screen that downloads one audio clip from an address and plays it as looping music, with
// play and pause buttons, a seek bar and the elapsed and total times ("mm:ss", "hh:mm" from an
// hour). Downloading (progress bar shown, seek bar hidden) -> playing (play button hidden) <->
// paused (play button shown over the pause button). Dragging the seek bar shows the time under it
// and stops the music; letting go moves the music there and plays it again when it was playing. A
// download that fails, or a clip without length, opens the "audio_load_error" dialog, whose OK
// hides the player. Destroying the player stops its music.
//
// `UiSeekBarEvents` sits on the seek bar's node and tells the player of the user's drags only, so
// that the player's own moves of the bar never count as seeking. Main thread only.
#include <any>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "framework/content/ContentTypes.h"
#include "framework/ui/UiBase.h"

namespace engine {
class Slider;
}

namespace VantrelGames {

class UiItem;
class UiProgressBar;

class UiSeekBarEvents : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
  engine::Event<float> OnDragged;   // the bar's value after each step of a drag
  engine::Event<float> OnReleased;  // the bar's value when the drag ends

  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};

class UiAudioPlayer : public UiBase {
public:
  engine::Handle<UiItem> _PlayBtn;
  engine::Handle<UiItem> _PauseBtn;
  engine::Handle<UiItem> _TotalTime;
  engine::Handle<UiItem> _CurrentTime;
  engine::Handle<UiProgressBar> _DownloadProgressBar;
  engine::Handle<engine::Slider> _Slider;

  // Starts the download of the clip at `url`.
  void Init(const std::string& url);

  void OnClickPlay();
  void OnClickPause();
  void OnSliderValueChange(float value);
  void OnSlidingComplete(float value);

  bool IsPlaying() const { return mIsPlaying; }
  bool IsDragging() const { return mDragging; }
  engine::AudioSource* Source() const { return mAudioSource.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

private:
  void OnAudioClipLoaded(AssetLoading::ResourceEvent event, const std::string& address,
                         const AssetLoading::ContentObjectPtr& object, const std::any& userData);
  void ShowLoadError();
  float ClipLength() const;
  static void SetActive(const engine::Handle<UiItem>& item, bool active);
  static bool IsActive(const engine::Handle<UiItem>& item);

  bool mIsPlaying = false;
  bool mDragging = false;
  engine::Handle<engine::AudioSource> mAudioSource;
};

}  // namespace VantrelGames

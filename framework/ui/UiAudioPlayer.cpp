/*
 * Streams a clip from a URL into the music channel and ties it to a seek bar. Init starts the
 * load, and OnAudioClipLoaded decodes the bytes, starts playback and reveals the controls. From
 * then on OnUpdate copies the source's time to the slider, while drag events send the slider's
 * position back to the source. The dragging flag keeps these two directions apart, and a hidden
 * play button marks the playing state.
 */
#include "framework/ui/UiAudioPlayer.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/time/TimeUtilities.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"

namespace VantrelGames {

using AssetLoading::ResourceEvent;
using Audio::AudioController;

namespace {
// Whole seconds, the fraction cut off.
std::string TimeText(double seconds) { return TimeUtilities::GetTimerStringShortNoAbbreviations(double(int64_t(seconds))); }
}  // namespace

// Raised by pointer drags only, so the slider moves made by OnUpdate do not come back as seeks.
void UiSeekBarEvents::OnDrag(engine::PointerEventData&) {
  if (auto* slider = gameObject()->GetComponent<engine::Slider>()) OnDragged.Raise(slider->value());
}

void UiSeekBarEvents::OnEndDrag(engine::PointerEventData&) {
  if (auto* slider = gameObject()->GetComponent<engine::Slider>()) OnReleased.Raise(slider->value());
}

void UiAudioPlayer::OnCreate() {
  UiBase::OnCreate();
  // Skips a missing widget or button, so a layout may leave either out.
  const auto bind = [this](const engine::Handle<UiItem>& item, auto action, const char* name) {
    if (UiItem* widget = item.Get())
      if (engine::Button* button = widget->_Button.Get()) button->onClick.Add(engine::Event<>::Handler::Bind(this, action, name));
  };
  bind(_PlayBtn, [this] { OnClickPlay(); }, "OnClickPlay");
  bind(_PauseBtn, [this] { OnClickPause(); }, "OnClickPause");
  if (engine::Slider* slider = _Slider.Get()) {
    // Reuses a component already placed on the slider, which avoids a second one raising the same
    // drag twice.
    auto* events = slider->gameObject()->GetComponent<UiSeekBarEvents>();
    if (!events) events = slider->gameObject()->AddComponent<UiSeekBarEvents>();
    events->OnDragged.Add(engine::Event<float>::Handler(this, &UiAudioPlayer::OnSliderValueChange, "OnSliderValueChange"));
    events->OnReleased.Add(engine::Event<float>::Handler(this, &UiAudioPlayer::OnSlidingComplete, "OnSlidingComplete"));
  }
}

void UiAudioPlayer::Init(const std::string& url) {
  // Hidden until a clip is ready, as there is nothing to seek before that.
  if (engine::Slider* slider = _Slider.Get()) slider->gameObject()->SetActive(false);
  if (UiProgressBar* bar = _DownloadProgressBar.Get()) bar->SetProgress(0.0f);
  AssetLoading::ResourceManager::LoadURL(
      url, AssetLoading::ResourceCallback(this, &UiAudioPlayer::OnAudioClipLoaded, "UiAudioPlayer::OnAudioClipLoaded"),
      AssetLoading::ResourceType::AudioClip);
}

void UiAudioPlayer::OnAudioClipLoaded(ResourceEvent event, const std::string& address,
                                      const AssetLoading::ContentObjectPtr& object, const std::any&) {
  if (event == ResourceEvent::PROGRESS) {
    if (auto info = std::dynamic_pointer_cast<AssetLoading::ProgressInfo>(object))
      if (UiProgressBar* bar = _DownloadProgressBar.Get()) bar->SetProgress(info->progress);
    return;
  }
  // A failed load, an object of another type and a failed decode all leave this null and share the
  // error path below.
  std::shared_ptr<engine::AudioClip> clip;
  if (event == ResourceEvent::COMPLETE)
    if (auto bytes = std::dynamic_pointer_cast<engine::BinaryAsset>(object))
      clip = engine::AudioClip::Decode(address, bytes->bytes, engine::AudioType::Unknown);
  // Written as a negated comparison so that a NaN length is rejected too; "length <= 0" would let
  // it pass.
  if (!clip || !(clip->length() > 0)) {
    VDebug::LogError("UiAudioPlayer: no clip to play from " + address, Mask::Sound);
    ShowLoadError();
    return;
  }
  mAudioSource = AudioController::PlayMusic(clip, AudioController::CategoryMusic, true, 1, 1, 0);
  if (UiProgressBar* bar = _DownloadProgressBar.Get()) bar->gameObject()->SetActive(false);
  SetActive(_PlayBtn, false);
  if (engine::Slider* slider = _Slider.Get()) slider->gameObject()->SetActive(true);
  if (UiItem* total = _TotalTime.Get()) {
    total->gameObject()->SetActive(true);
    total->SetText(TimeText(clip->length()));
  }
  mIsPlaying = true;
}

void UiAudioPlayer::ShowLoadError() {
  UiDialogBox* dialog = UiDialogBox::ShowKey("audio_load_error", "error", DialogBoxType::OKAY);
  if (!dialog) return;
  engine::Handle<UiAudioPlayer> self(this);
  // The dialog may outlive the player, so it keeps a handle and checks it instead of capturing
  // this.
  dialog->OnOkay = [self] {
    if (UiAudioPlayer* player = self.Get()) player->Hide();
  };
}

void UiAudioPlayer::OnStart() {
  UiBase::OnStart();
  Show();
  // If the clip arrived before this call, the flag is already set and the total time stays
  // visible.
  if (UiItem* total = _TotalTime.Get()) total->gameObject()->SetActive(mIsPlaying);
  if (engine::Slider* slider = _Slider.Get()) slider->SetValueWithoutNotify(0);
}

void UiAudioPlayer::OnUpdate() {
  UiBase::OnUpdate();
  // During a drag the source's time would pull the slider away from the pointer.
  if (!mIsPlaying || mDragging || !IsActive(_PauseBtn)) return;
  const engine::AudioSource* source = mAudioSource.Get();
  const float length = ClipLength();
  // Guards the division below. At 30 s of a 120 s clip the slider is set to 0.25.
  if (!source || !(length > 0)) return;
  const float p = source->time() / length;
  if (engine::Slider* slider = _Slider.Get()) slider->SetValueWithoutNotify(p);
  if (UiItem* current = _CurrentTime.Get()) current->SetText(TimeText(source->time()));
  if (p > 1) mIsPlaying = false;
}

void UiAudioPlayer::OnClickPlay() {
  mIsPlaying = true;
  if (engine::AudioSource* source = mAudioSource.Get()) {
    // A paused source goes on from where it stood; a stopped one (after a seek) from the seek.
    if (source->isPaused())
      source->UnPause();
    else
      source->Play();
  }
  SetActive(_PlayBtn, false);
}

// mIsPlaying stays set while paused; the visible play button is what tells OnSlidingComplete not
// to resume.
void UiAudioPlayer::OnClickPause() {
  SetActive(_PlayBtn, true);
  if (engine::AudioSource* source = mAudioSource.Get()) source->Pause();
}

// The label previews the target, for example 0.25 of 120 s shows 30 s, but the source's time is
// set only on release. Stopping it here also makes OnClickPlay start it afresh rather than unpause
// it.
void UiAudioPlayer::OnSliderValueChange(float value) {
  if (UiItem* current = _CurrentTime.Get()) current->SetText(TimeText(value * ClipLength()));
  mDragging = true;
  if (engine::AudioSource* source = mAudioSource.Get()) source->Stop();
}

void UiAudioPlayer::OnSlidingComplete(float value) {
  // Cleared before the source check, otherwise a missing source would leave OnUpdate blocked.
  mDragging = false;
  engine::AudioSource* source = mAudioSource.Get();
  if (!source) return;
  source->SetTime(value * ClipLength());
  // Resumes only if the sound was playing before the drag. After a seek while paused the source
  // stays stopped at the new time until play is clicked.
  if (IsActive(_PauseBtn) && !IsActive(_PlayBtn)) source->Play();
}

void UiAudioPlayer::OnDestroy() {
  UiBase::OnDestroy();
  // The music was started through AudioController rather than by a source of this widget, so it is
  // ended there as well.
  AudioController::StopMusic(mAudioSource.Get());
}

// Zero stands for no source or no clip; OnUpdate then does nothing and a seek goes to 0.
float UiAudioPlayer::ClipLength() const {
  const engine::AudioSource* source = mAudioSource.Get();
  return source && source->clip() ? source->clip()->length() : 0.0f;
}

void UiAudioPlayer::SetActive(const engine::Handle<UiItem>& item, bool active) {
  if (UiItem* widget = item.Get()) widget->gameObject()->SetActive(active);
}

// A missing widget counts as inactive, and so does one under a hidden parent. Without a pause
// button OnUpdate therefore never moves the slider.
bool UiAudioPlayer::IsActive(const engine::Handle<UiItem>& item) {
  const UiItem* widget = item.Get();
  return widget && widget->gameObject()->activeInHierarchy();
}

}  // namespace VantrelGames

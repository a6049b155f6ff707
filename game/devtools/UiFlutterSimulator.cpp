/*
 * Sends canned host messages into the game when its buttons are pressed, each handler pairing a
 * fixed type with the matching text field. The panel starts hidden and F flips it. None of this
 * runs for long on an object that went through OnCreate, which destroys it.
 */
#include "game/devtools/UiFlutterSimulator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace PelorinGames::Rummy {

using VantrelGames::FlutterWidget::FlutterMessage;

void UiFlutterSimulator::OnCreate() {
  UiBase::OnCreate();
  engine::Engine::Current().Destroy(gameObject());
}

void UiFlutterSimulator::OnStart() {
  UiBase::OnStart();
  if (engine::RectTransform* panel = _Panel.Get()) panel->gameObject()->SetActive(false);
}

void UiFlutterSimulator::OnUpdate() {
  UiBase::OnUpdate();
  if (!engine::Input::GetKeyDown(engine::KeyCode::F)) return;
  if (engine::RectTransform* panel = _Panel.Get()) panel->gameObject()->SetActive(!panel->gameObject()->activeSelf());
}

// The text goes out unparsed, so a malformed template string is only found by whoever handles the
// message.
void UiFlutterSimulator::Send(const char* type, const std::string& data) {
  if (mSigOnFlutterMessage) mSigOnFlutterMessage->Dispatch(FlutterMessage(type, data));
}

void UiFlutterSimulator::OnClickGameInit() { Send("Init", _Init); }
void UiFlutterSimulator::OnClickGameStart() { Send("GameStart", _GameStart); }
// The type names must match the row names in CmdOnFlutterMessage. "UnityOpen" has a row there
// without a handler, so it is only logged and recorded.
void UiFlutterSimulator::OnClickClientOpen() { Send("UnityOpen", _ClientOpen); }
void UiFlutterSimulator::OnClickAvatarList() { Send("AvatarList", _AvatarList); }

}  // namespace PelorinGames::Rummy

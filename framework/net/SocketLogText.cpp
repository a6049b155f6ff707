#include "framework/net/SocketLogText.h"

#include <mutex>

#include "framework/hostbridge/HostMessageRedaction.h"

namespace VantrelGames::Socket {

std::string SocketLogText(std::string_view text) {
  static std::once_flag once;
  // "at" is the short key under which the join request carries the player's token.
  std::call_once(once, [] { FlutterWidget::HostMessageRedaction::AddSensitiveKey("at"); });
  return FlutterWidget::HostMessageRedaction::RedactData(text);
}

}  // namespace VantrelGames::Socket

#include "game/core/CmdSetPlayerAvatar.h"

#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Texture.h"
#include "framework/core/AsciiText.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UITextureDownloader.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::UiItem;
using Done = engine::Delegate<void(bool)>;

// Avatars come only over TLS: the list's base address is the host's, and a plain address could be
// read or changed on the way.
bool IsHttps(const std::string& address) {
  constexpr std::string_view kScheme = "https://";
  return address.size() > kScheme.size() &&
         VantrelGames::AsciiText::EqualsIgnoreCase(std::string_view(address).substr(0, kScheme.size()), kScheme);
}

void Report(int32_t avatarId, bool loaded, const Done& done) {
  if (!loaded)
    VantrelGames::VDebug::LogError(fmt::format("Failed to load avatar {0}", avatarId), VantrelGames::Mask::None,
                                   VantrelGames::Priority::High);
  // A requester that has gone since it asked is not called.
  if (!done.IsEmpty() && (!done.HasTarget() || done.IsTargetAlive())) done(loaded);
}

}  // namespace

void CmdSetPlayerAvatar::Execute() {
  const engine::Handle<UiItem> item = *mUiItem;
  const int32_t avatarId = *mAvatarId;
  const Done done = *mCallback;
  // The widget went before the request ran: nothing to load into, nobody to tell.
  if (!item) {
    Release();
    return;
  }
  const std::optional<std::string> address = mAvatarDataModel ? mAvatarDataModel->GetAvatarPath(avatarId) : std::nullopt;
  if (!address || !IsHttps(*address)) {
    if (address)
      VantrelGames::VDebug::LogWarning("Avatar address is not an https address: " +
                                       VantrelGames::UITextureDownloader::ForLog(*address),
                                       VantrelGames::Mask::None, VantrelGames::Priority::High);
    Report(avatarId, false, done);
    Release();
    return;
  }
  item->mRawUrl = *address;
  VantrelGames::UITextureDownloader::Fetch(*address, false,
                                           [item, avatarId, done](std::shared_ptr<engine::Texture2D> texture) {
                                             UiItem* widget = item.Get();
                                             const bool loaded = texture != nullptr && widget != nullptr;
                                             if (loaded) widget->SetTexture(texture);
                                             Report(avatarId, loaded, done);
                                           });
  Release();
}

}  // namespace PelorinGames::Rummy

#pragma once
// Names that come from outside (version lists, manifests, cache records, archive entries) are
// checked here before they become part of a path. Refused: empty names, absolute names ("/x",
// "C:x"), names with a scheme ("http://", "file:"), a ".." or "." part, a backslash, control
// characters. A refused name is logged once with what it was for. Any thread.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// True when `name` may name a file below a content folder; logs "Refused content name (<what>): "
// + the name otherwise.
bool IsSafeContentName(std::string_view name, std::string_view what);
// `folder` / `name` when the name is safe; none (logged) otherwise.
std::optional<std::filesystem::path> ContentPathIn(const std::filesystem::path& folder, std::string_view name,
                                                   std::string_view what);

}  // namespace engine

#include "framework/diagnostics/DebugEmail.h"

namespace VantrelGames {
namespace {
std::string& Name() {
  static std::string name;
  return name;
}
}  // namespace

void DebugEmail::Init(const std::string& mainActivity) {
  if (!mainActivity.empty()) Name() = mainActivity;
}

const std::string& DebugEmail::MainActivity() { return Name(); }
void DebugEmail::Reset() { Name().clear(); }

}  // namespace VantrelGames

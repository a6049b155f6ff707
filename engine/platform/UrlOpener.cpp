/*
 * Appends each address to one mutex-guarded list, unchecked and with duplicates kept.
 */
#include "engine/platform/UrlOpener.h"

#include <mutex>

namespace engine {
namespace {
struct State {
  std::mutex mutex;
  std::vector<std::string> opened;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void UrlOpener::OpenURL(const std::string& url) {
  std::lock_guard lock(S().mutex);
  S().opened.push_back(url);
}

std::vector<std::string> UrlOpener::OpenedUrls() {
  std::lock_guard lock(S().mutex);
  // Copied under the lock, so the caller can walk the result while other threads add.
  return S().opened;
}

void UrlOpener::ClearOpenedUrls() {
  std::lock_guard lock(S().mutex);
  S().opened.clear();
}

}  // namespace engine

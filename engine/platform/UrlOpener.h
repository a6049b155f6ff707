#pragma once
// The platform's address opener: hands an address ("https:", "mailto:") to the app that handles it.
// This desktop stand-in opens nothing; it keeps every address it was given, in order, so that what
// the program asked to open can be read back.
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
  static void OpenURL(const std::string& url);
  static std::vector<std::string> OpenedUrls();
  static void ClearOpenedUrls();
};

}  // namespace engine

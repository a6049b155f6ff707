#pragma once
// An Xvfb server on a free display, 1024 x 768, for the life of the object.
#include <sys/types.h>

#include <string>

namespace testsupport {

class VirtualDisplay {
public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  // The display's name (":N"), empty when it did not start.
  const std::string& name() const { return mDisplay; }

  // True when Xvfb is installed.
  static bool Available();

private:
  pid_t mPid = -1;
  std::string mDisplay;
};

}  // namespace testsupport

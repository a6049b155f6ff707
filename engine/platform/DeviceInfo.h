#pragma once
// Facts about the device the program runs on. On a phone they come from the operating system; this
// desktop stand-in reports:
//   - deviceUniqueIdentifier: 32 lower-case hex digits drawn once from the system's random source
//     and kept in the settings store under "DeviceUniqueIdentifier", so it stays the same across
//     runs (a fresh one per run when no store is attached; deleting every stored setting makes a new
//     one, as a factory reset would);
//   - deviceModel: "Desktop (" + the machine's hardware name from uname + ")", e.g. "Desktop (x86_64)";
//   - operatingSystem: "Linux " + the kernel release, e.g. "Linux 6.1.0-18-amd64";
//   - systemMemorySize: the machine's physical memory in megabytes;
//   - deviceName: the machine's host name ("Desktop" when it has none);
//   - graphicsMemorySize: 0 megabytes (no graphics device: nothing is drawn);
//   - systemLanguage: "English".
#include <cstdint>
#include <string>

namespace engine {

class DeviceInfo {
public:
  static std::string deviceUniqueIdentifier();
  static std::string deviceModel();
  static std::string operatingSystem();
  static int64_t systemMemorySize();
  static std::string deviceName();
  static int64_t graphicsMemorySize();
  static std::string systemLanguage();
};

}  // namespace engine

#pragma once
// A fresh folder under the system's temporary folder, removed when the object goes.
#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
public:
  explicit TempDir(const std::string& prefix = "rummy-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return mPath; }

private:
  std::filesystem::path mPath;
};

}  // namespace testsupport

/*
 * Makes a randomly named folder and deletes it with its contents on destruction.
 */
#include "support/TempDir.h"

#include <random>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir(const std::string& prefix) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
    std::error_code ec;
    // False when the folder already exists, so an existing one is not adopted and another number
    // is tried.
    if (std::filesystem::create_directory(candidate, ec)) {
      mPath = candidate;
      return;
    }
  }
  throw std::runtime_error("TempDir: could not create a folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(mPath, ec);
}

}  // namespace testsupport

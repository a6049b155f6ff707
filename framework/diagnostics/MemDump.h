#pragma once
// The memory report: a text file "MemDump_" + the current scene + an identifier + ".txt" in the
// persistent data folder, listing the live textures, meshes, audio clips, materials and animation
// clips the engine tracks (engine/core/LiveObjects.h) with their sizes, the C allocator's heap
// figures, and the content manager's verbose dump. The identifier becomes part of a file name, so
// only letters, digits, "_" and "-" are allowed; another is refused with a log line and no file.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VantrelGames::Debugging {

class MemDump {
public:
  struct MemDumpData {
    std::string _Name;
    std::string _Info;
    int64_t _Size = 0;
  };

  static inline bool mSortBySize = true;

  // The path of the report written; empty when the identifier was refused or the file could not be made.
  static std::string WriteToFile(const std::string& identifier);
  static bool IsValidIdentifier(std::string_view identifier);
  // The short form of a size: "512.00 Bytes", "1.50 KB", "2.00 MB".
  static std::string ShortSize(double bytes);
};

}  // namespace VantrelGames::Debugging

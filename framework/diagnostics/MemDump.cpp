/*
 * Writes a text report of the live assets and the heap to a file in the persistent data folder.
 * WriteToFile checks both parts of the file name before it opens anything, then takes one list per
 * asset kind. The summary totals, the grand total and the detailed sections are all computed from
 * those same lists, so their figures agree. The content manager's own dump goes into the same
 * stream last.
 */
#include "framework/diagnostics/MemDump.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/LiveObjects.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/DateTime.h"
#include "framework/core/VDebug.h"
#include "framework/services/Utilities.h"
#include "framework/text/DateTimeFormat.h"

namespace VantrelGames::Debugging {
namespace {

using List = std::vector<MemDump::MemDumpData>;

List ListOf(engine::LiveKind kind) {
  List list;
  for (engine::LiveObjectInfo& info : engine::LiveObjects::List(kind))
    list.push_back({std::move(info.name), std::move(info.info), info.size});
  return list;
}

// The sum is kept in 64 bits, so it can pass 4 GB; an empty list gives 0.
int64_t Total(const List& list) {
  int64_t sum = 0;
  for (const auto& d : list) sum += d._Size;
  return sum;
}

void Section(std::ofstream& out, const std::string& tag, const List& list) {
  const std::string equals(54, '=');
  out << "\n\n" << equals << "\n" << equals << "\n";
  out << "Total " << tag << " : " << list.size() << "\n";
  // The widths are minimums: a name longer than 35 characters is written whole and pushes the rest
  // of its row to the right.
  for (const auto& d : list) out << fmt::format("{:<35}{:>25} : {:>20}", d._Name, d._Info, Utilities::FormatBytes(d._Size)) << "\n";
  out << std::string(54, '-') << "\n";
  out << "Total " << tag << " Memory :  : " << Utilities::FormatBytes(Total(list)) << "\n";
}

}  // namespace

// An empty identifier passes, since there is no character to refuse. "level-2" passes too, while
// "a.b" and "a/b" fail on the dot and the slash, so the text cannot add a folder or an extension
// to the path.
bool MemDump::IsValidIdentifier(std::string_view identifier) {
  return std::all_of(identifier.begin(), identifier.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string MemDump::ShortSize(double bytes) {
  // 1536 bytes become 1.5 after the first division and print as "1.50 KB"; 2097152 become 2048,
  // then "2.00 MB". MB is the largest unit, so 3 GB prints as "3072.00 MB".
  if (bytes < 1024) return fmt::format("{:.2f} Bytes", bytes);
  bytes /= 1024;
  if (bytes >= 1024) return fmt::format("{:.2f} MB", bytes / 1024);
  return fmt::format("{:.2f} KB", bytes);
}

std::string MemDump::WriteToFile(const std::string& identifier) {
  if (!IsValidIdentifier(identifier)) {
    VDebug::LogError("MemDump: the identifier \"" + identifier +
                         "\" may hold only letters, digits, \"_\" and \"-\"; no report is written",
                     Mask::None, Priority::High);
    return {};
  }
  const std::string scene = AssetLoading::ResourceManager::pCurrentScene();
  // The scene name becomes part of the file name as well, so it must pass the same check; a scene
  // name with a space in it gives no report.
  if (!IsValidIdentifier(scene)) {
    VDebug::LogError("MemDump: the scene name is not a plain file name; no report is written", Mask::None, Priority::High);
    return {};
  }
  // No separator is added: scene "Main" with identifier "_1" gives "MemDump_Main_1.txt". A second
  // report with the same pair replaces the first, because the file is opened with trunc.
  const std::string path = (engine::Application::PersistentDataPath() / ("MemDump_" + scene + identifier + ".txt")).string();
  std::ofstream out(path, std::ios::trunc);
  if (!out) {
    VDebug::LogError("MemDump: could not create " + path, Mask::None, Priority::High);
    return {};
  }
  out << "Platform : " << engine::Application::Platform() << "\n";
  out << "Time : " << DateTimeFormat::Format(DateTime::Now(), "MM/dd/yyyy HH:mm:ss") << "\n\n";
  const std::string rule(63, '-');
  out << rule << "\n";
  List textures = ListOf(engine::LiveKind::Texture);
  List audio = ListOf(engine::LiveKind::AudioClip);
  List meshes = ListOf(engine::LiveKind::Mesh);
  List materials = ListOf(engine::LiveKind::Material);
  List animations = ListOf(engine::LiveKind::AnimationClip);
  out << "Total Memory of all Textures : " << ShortSize(double(Total(textures))) << "\n";
  out << "Total Memory of all AudioClip : " << ShortSize(double(Total(audio))) << "\n";
  out << "Total Memory of all Meshes : " << ShortSize(double(Total(meshes))) << "\n";
  out << "Total Memory of all Materials : " << ShortSize(double(Total(materials))) << "\n";
  out << "Total Memory of all AnimationClips : " << ShortSize(double(Total(animations))) << "\n";
  out << rule << "\n";
  const struct mallinfo2 heap = mallinfo2();
  out << "Used Heap Size : " << ShortSize(double(heap.uordblks)) << "\n";
  // arena leaves out the blocks that malloc maps separately, so hblkhd is added to it.
  out << "Total Reserved Size : " << ShortSize(double(heap.arena + heap.hblkhd)) << "\n";
  out << "Total Unused Size : " << ShortSize(double(heap.fordblks)) << "\n";
  out << rule << "\n";
  const int64_t all = Total(textures) + Total(audio) + Total(meshes) + Total(materials) + Total(animations);
  out << "Total Memory of all Assets in Memory : " << ShortSize(double(all)) << "\n";
  // Sorting changes only the order of the rows, not the totals above. The largest come first and
  // equal sizes keep the order in which the engine listed them.
  if (mSortBySize)
    for (List* list : {&textures, &meshes, &audio, &materials, &animations})
      std::stable_sort(list->begin(), list->end(), [](const MemDumpData& a, const MemDumpData& b) { return a._Size > b._Size; });
  Section(out, "Textures", textures);
  Section(out, "Meshes", meshes);
  Section(out, "AudioClip", audio);
  Section(out, "Materials", materials);
  Section(out, "AnimationClips", animations);
  AssetLoading::ResourceManager::Dump(out, true);
  // Closing flushes the buffered text before the path is logged and returned.
  out.close();
  VDebug::Log("Memory usage dumped to : " + path, Mask::None, Priority::High);
  return path;
}

}  // namespace VantrelGames::Debugging

// The change counts: a change of look noted on the main thread and one noted from other threads at
// the same time (textures decoded on the content worker) both reach Look(), none lost, and neither
// moves the other counts.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneChanges.h"

namespace {

using engine::SceneChanges;

TEST(SceneChanges, LookCountsEveryNoteFromTheMainThreadAndFromOthers) {
  constexpr int kThreads = 4;
  constexpr int kNotesEach = 5000;
  const uint64_t look = SceneChanges::Look();
  const uint64_t tree = SceneChanges::Tree(), placement = SceneChanges::Placement(), transform = SceneChanges::Transform();
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([] {
      for (int i = 0; i < kNotesEach; ++i) SceneChanges::NoteLookAnyThread();
    });
  for (int i = 0; i < kNotesEach; ++i) SceneChanges::NoteLook();
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(SceneChanges::Look(), look + uint64_t(kThreads + 1) * kNotesEach);
  EXPECT_EQ(SceneChanges::Tree(), tree);
  EXPECT_EQ(SceneChanges::Placement(), placement);
  EXPECT_EQ(SceneChanges::Transform(), transform);
}

}  // namespace

// The development ranking stand-in: its pages, the local player's row and the table stamp.
#include "game/core/RanklSimulation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using PelorinGames::Rummy::RanklSimulation;

// Builds the simulation as a component in a running engine and reads its pages by reference, so a
// later stamp shows in the pages already held. Fifty entries at twenty a page give pages of 20, 20
// and 10.
class RanklSimulationTest : public testsupport::EngineFixture {};

TEST_F(RanklSimulationTest, PagesHoldTheEntriesInOrderWithTheLocalPlayerMarked) {
  auto* simulation = engine::GameObject::Create("Rankings")->AddComponent<RanklSimulation>();
  Step();
  const auto& pages = simulation->Pages();
  ASSERT_EQ(pages.size(), 3u);  // 50 / 20 + 1
  EXPECT_EQ(pages[0].entries->size(), 20u);
  EXPECT_EQ(pages[2].entries->size(), 10u);
  EXPECT_EQ(pages[1].totalPages, 3);
  // Positions count from 0 and ranks from 1, so position 15 holds rank 16, the same rank
  // CurrentPlayer reports.
  const auto& entry = pages[0].entries->at(15);
  EXPECT_EQ(entry.pos, 15);
  EXPECT_EQ(entry.rank, 16);
  EXPECT_EQ(entry.chips, 1500);
  EXPECT_EQ(entry.avatarId, 1);
  EXPECT_EQ(pages[0].entries->at(14).avatarId, 2);
  EXPECT_EQ(simulation->CurrentPlayer().rank, 16);
  EXPECT_TRUE(mLogs.Contains("DATA ADDED !!!!!"));

  ASSERT_NE(simulation->OnGetData(9000000000001, 2), nullptr);
  EXPECT_EQ(pages[2].tableID, 9000000000001);
  // The page number is an index, so 2 is the last page and 3 gives null.
  EXPECT_EQ(simulation->OnGetData(1, 3), nullptr);
}

}  // namespace

#pragma once
// The groups of a hand as the server lists it (one entry per card: card id, group id, order id),
// each group's entries in ascending order id (entries of one order id keep their list order).
//
// A full game state numbers its groups from 0 but may leave gaps: its groups follow their distinct
// ids in ascending order, so every card lands in a group. A hand mismatch keeps its groups in the
// order their ids first appear. Pure functions.
#include <vector>

#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy::ServerHandGroups {

using Groups = std::vector<std::vector<CARD_GROUP_PD>>;

Groups ByAscendingId(const std::vector<CARD_GROUP_PD>& entries);
Groups ByFirstAppearance(const std::vector<CARD_GROUP_PD>& entries);

}  // namespace PelorinGames::Rummy::ServerHandGroups

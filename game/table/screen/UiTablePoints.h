#pragma once
// The table screen of a points table. The points rules of play come with the variant tables' own work; so
// far the variant is the table screen as it stands.
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

class UiTablePoints : public UiTable {};

}  // namespace PelorinGames::Rummy

#pragma once
// The signal that starts a table's creation: (table id, card atlas path, number of players). Its
// command sequence makes the table's cards first (CmdLoadCards), then the table screen.
#include <cstdint>
#include <string>

#include "framework/ioc/Signal.h"

namespace PelorinGames::Rummy {

class SigCreateTable : public VantrelGames::IOC::Signal<int64_t, std::string, int32_t> {};

}  // namespace PelorinGames::Rummy

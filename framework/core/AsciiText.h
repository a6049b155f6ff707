#pragma once
// The small ASCII text jobs every folder needs (case-insensitive comparison, lower case, trimming),
// under the framework's name. They live in the engine, which uses them too: engine/core/AsciiText.h.
#include "engine/core/AsciiText.h"

namespace VantrelGames {
namespace AsciiText = engine::AsciiText;
}  // namespace VantrelGames

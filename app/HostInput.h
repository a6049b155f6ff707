#pragma once
// The program's per-frame host hook: the host's lines read since the last frame become by-name calls
// on scene objects, and the end of the host's input asks the program to quit.
#include "app/StdioHost.h"

namespace engine {
class Engine;
}

namespace app {

void AddHostFrameHook(engine::Engine& engine, StdinReader& input);

}  // namespace app

#pragma once
// The program's per-frame host hook: the host's lines read since the last frame become by-name calls
// on scene objects; the end of the host's input, or a quit signal, asks the program to quit.
namespace engine {
class Engine;
}

namespace app {

class HostLineReader;

void AddHostFrameHook(engine::Engine& engine, HostLineReader& input);

}  // namespace app

#pragma once
// A named stretch of animation time with events on it. Headless, a clip draws nothing; what it
// carries is its length, whether it loops, and its events: at each event's time the animator
// playing the clip calls the operation named by the event on its object's components, with the
// event's text. Clips are shared, read-only once made.
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

}  // namespace engine

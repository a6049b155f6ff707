#pragma once
// Animation controller of a scene object. Headless: it holds no clips and draws nothing; what the
// program controls, and what tests read, is whether it is switched on (enabled).
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {};

}  // namespace engine

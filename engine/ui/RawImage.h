#pragma once
// A UI element that shows a whole texture as it is (no sprite sheet). Holds the texture shown, or
// none.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Texture.h"

namespace engine {

class RawImage : public Component {
public:
  std::shared_ptr<Texture2D> texture;
};

}  // namespace engine

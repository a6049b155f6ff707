#pragma once
// Loading indicators driven by the frame's game time:
//   CircularLoader   a radial fill that runs from empty to full over _Time seconds and starts again.
//   LoadingTextAnim  growing dots for a loading text: every _AmimSpeed seconds one more _Text, back
//                    to none once longer than _MaxLength characters (with the defaults 2, 3, 0, 1,
//                    2, 3, 0 dots ...), each new text handed to OnUpdate. A plain object its owner
//                    steps with the frame's duration.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace VantrelGames {

class CircularLoader : public engine::Component {
public:
  // Set in the template; none: the image on the loader's own node.
  engine::Handle<engine::Image> _Image;
  float _Time = 1.0f;

  void OnCreate() override;
  void OnUpdate() override;

private:
  float mElapsedTime = 0.0f;
};

class LoadingTextAnim {
public:
  std::string _Text = ".";
  int32_t _MaxLength = 3;
  float _AmimSpeed = 0.2f;
  std::function<void(const std::string&)> OnUpdate;

  void Update(float deltaTime);
  const std::string& pText() const { return mText; }

private:
  float mElapsedTime = 0.0f;
  std::string mText = ".";
};

}  // namespace VantrelGames

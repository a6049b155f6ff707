#pragma once
// Downloads a JPEG picture and reads its EXIF block through the engine's EXIF reader. Neither the
// EXIF data nor the decoded picture is kept: a check that a picture's block can be read.
//
// The two routines run only when something starts them on the component (StartTask).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace VantrelGames {

class ReadEXIF : public engine::Component {
public:
  engine::Task LoadTexture(std::string imagePath);
  // GET `url`; a connection or protocol error logs the request's error text.
  engine::Task LoadByteArrayIntoTexture(std::string url);
};

}  // namespace VantrelGames

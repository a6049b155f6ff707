#pragma once
// The audio decoders a clip can be loaded with.
#include <cstdint>

namespace engine {

enum class AudioType : int32_t { Unknown = 0, WAV = 1, MPEG = 2, OGGVORBIS = 3 };

}  // namespace engine

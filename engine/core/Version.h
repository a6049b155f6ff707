#pragma once
// The engine layer's own version text, reported in device reports.
namespace engine {

inline constexpr const char* kEngineVersion = "1.0.0";

}  // namespace engine

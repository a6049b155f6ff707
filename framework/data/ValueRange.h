#pragma once
// Value ranges set in content or configuration: IntRange and FloatRange. Neither checks that its
// lower bound is below its upper one.
#include <cstdint>
#include <string>

#include "framework/data/JsonRecord.h"

namespace VantrelGames {

struct IntRange {
  int32_t _Min = 0;
  int32_t _Max = 0;

  IntRange() = default;
  IntRange(int32_t minVal, int32_t maxVal) : _Min(minVal), _Max(maxVal) {}

  // Both bounds included; a NaN counts as inside.
  bool IsInRange(float value) const { return !(value < float(_Min) || value > float(_Max)); }
  // Uniform in [_Min, _Max), the upper bound excluded.
  int32_t GetRandomValue() const;
  // "Min : 2, Max : 5"
  std::string ToString() const;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("_Min", "_Min", &IntRange::_Min), Json::Field("_Max", "_Max", &IntRange::_Max));
  }
};

struct FloatRange {
  float _Min = 0;
  float _Max = 0;

  FloatRange() = default;
  FloatRange(float min, float max) : _Min(min), _Max(max) {}

  // Both bounds included; a NaN counts as inside.
  bool IsInRange(float value) const { return !(value < _Min || value > _Max); }
  // Uniform in [_Min, _Max], both bounds included.
  float GetRandomValue() const;
  // "Min : 0.5, Max : 2"
  std::string ToString() const;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("_Min", "_Min", &FloatRange::_Min),
                        Json::Field("_Max", "_Max", &FloatRange::_Max));
  }
};

}  // namespace VantrelGames

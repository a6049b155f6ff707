#include "framework/data/ValueRange.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "framework/core/NumberFormat.h"

namespace VantrelGames {

int32_t IntRange::GetRandomValue() const { return engine::Random::Range(_Min, _Max); }

std::string IntRange::ToString() const { return "Min : " + std::to_string(_Min) + ", Max : " + std::to_string(_Max); }

float FloatRange::GetRandomValue() const { return engine::Random::Range(_Min, _Max); }

std::string FloatRange::ToString() const {
  return fmt::format("Min : {0}, Max : {1}", NumberFormat::ToText(_Min), NumberFormat::ToText(_Max));
}

}  // namespace VantrelGames

/*
 * Supplies the start values, the interpolation and the text of the two counters, while the base
 * class's Step drives them each frame they are enabled.
 */
#include "framework/ui/UiCounter.h"

#include "framework/core/NumberFormat.h"
#include "framework/core/NumericExtensions.h"

namespace VantrelGames {

// The cut applies to the offset, not to the sum: from 20 to 9 at half-way the offset -5.5 becomes
// -5, which gives 15.
int UiIntCounter::GetValue() { return mStart + static_cast<int>(Progress() * static_cast<float>(mEnd - mStart)); }

void UiIntCounter::Init(std::optional<int> start, int end, float duration, Callback progress, Callback complete) {
  int parsed = 0;
  if (!start && !NumberFormat::TryParseInt32(LabelText(), parsed)) parsed = 0;
  mStart = start.value_or(parsed);
  mEnd = end;
  Begin(duration, std::move(progress), std::move(complete));
}

std::string UiIntCounter::ValueText() const { return NumberFormat::ToText(Value); }

float UiFloatCounter::GetValue() { return mStart + (mEnd - mStart) * Progress(); }

void UiFloatCounter::Init(std::optional<float> start, float end, float duration, Callback progress,
                          Callback complete) {
  // Two places give "0.##"; zero or fewer keeps the pattern as it was.
  if (_NoOfDecimalPlaces > 0) mPattern = "0." + std::string(static_cast<size_t>(_NoOfDecimalPlaces), '#');
  double parsed = 0;
  if (!start && !NumberFormat::TryParseDouble(LabelText(), parsed)) parsed = 0;
  mStart = start.value_or(static_cast<float>(parsed));
  mEnd = end;
  Begin(duration, std::move(progress), std::move(complete));
}

void UiFloatCounter::SetText(const std::string&) {
  UiCounterBase<float>::SetText(FloatExtensions::FormatRegardingPattern(Value, mPattern));
}

}  // namespace VantrelGames

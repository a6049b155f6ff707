/*
 * Turns a host message into an analytics signal for one table. Handle parses the JSON, reads the
 * table id from the meta data through ParseTableId, and dispatches only when both succeed.
 */
#include "game/session/GameLogMessage.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "game/core/GameLogData.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::VDebug;

int64_t ParseTableId(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::result_out_of_range) throw std::out_of_range("tableId is outside the 64-bit range");
  // Trailing characters are refused, so "12x" throws although 12 was read. A leading minus passes,
  // while a plus sign or a space does not. Handle catches both exception types and logs their
  // text.
  if (error != std::errc() || stop != end || text.empty()) throw std::invalid_argument("tableId is not a decimal number");
  return value;
}

}  // namespace

void GameLogMessage::Handle(const std::string& data, SigSendAnalyticsEvent& sigSendAnalyticsEvent) {
  GameLogData record;
  int64_t tableId = 0;
  try {
    record = VantrelGames::ExtensionMethods::FromJson<GameLogData>(data);
    const auto it = record.metaData.find("tableId");
    if (it == record.metaData.end()) {
      VDebug::LogError("Key tableId not found in meta data for GameLogData");
      return;
    }
    tableId = ParseTableId(it->second);
  } catch (const std::exception& e) {
    // The host's text is named by its length only: like every host record, it may carry values that
    // do not belong in a log.
    VDebug::LogException(std::string("Failed to parse GameLogsData: ") + e.what() + " (" + std::to_string(data.size()) +
                             " bytes)",
                         VantrelGames::Priority::High);
    return;
  }
  // Stands outside the try block, so an exception thrown by a listener is not reported as a
  // parsing failure.
  sigSendAnalyticsEvent.Dispatch(record.analyticEvent, tableId, std::nullopt);
}

}  // namespace PelorinGames::Rummy

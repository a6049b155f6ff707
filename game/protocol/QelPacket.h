#pragma once
// Base of every game-server record, server (SM_) and client (CM_). A record's constructor sets `_id`
// to its message id; `tableID` is the table the record belongs to ("socketid" on the wire).
//
// Members and their JSON keys are declared with the record mapping of framework/core/JsonRecord.h
// (see the example there). Member types of the records: int -> int32_t, long -> int64_t,
// short -> int16_t, float, double, bool (all starting at 0 / false); a text -> std::optional<std::string>,
// a list or array of T -> std::optional<std::vector<T>>, a nested record R -> std::optional<R> (null until
// set, and left out of the written text while null). Members that readable log text keeps under their
// key (the records' plain public fields) carry Json::KeepKeyInLogs; tokens and keys carry Json::Secret.
// Sub-records (_PD) derive from nothing and use Json::Fields(...).
//
// Each record header ends with `using <Family>RecordTypes = RecordTypes<...>;` listing its SM_/CM_
// records, and that list is named in `AllRecordFamilies` (records/AllRecords.h), the one list the
// record catalogue (readable logs) and the outgoing record writers walk.
#include <cstdint>
#include <string>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Rummy {

// Short name for the mapping inside the record headers.
namespace Json = VantrelGames::Json;

struct QelPacket {
  std::string _id;
  int64_t tableID = 0;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field<Json::KeepKeyInLogs>("_id", "_id", &QelPacket::_id),
                        Json::Field("socketid", "tableID", &QelPacket::tableID));
  }
};

// The record types a header declares, listed once at its end for the record catalogue.
template <class... Records>
struct RecordTypes {};

}  // namespace PelorinGames::Rummy

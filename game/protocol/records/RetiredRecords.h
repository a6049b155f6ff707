/*
 * Each record is an empty extension of QelPacket told apart by the id its constructor sets, and
 * the type list at the end gathers them.
 */
#pragma once
// Records of retired message ids. Nothing builds or reads them; they keep the ids taken.
#include "game/protocol/QelPacket.h"

namespace PelorinGames::Rummy {

struct NOT_USED_CM_REQUEST_ACCESS_JOIN_NEW_TABLE : QelPacket {
  // _id is inherited, so it is assigned in the body; a member initializer list cannot name a
  // base's member.
  NOT_USED_CM_REQUEST_ACCESS_JOIN_NEW_TABLE() { _id = "p245"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct NOT_USED_SM_JOIN_NEW_TABLE : QelPacket {
  NOT_USED_SM_JOIN_NEW_TABLE() { _id = "p099"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct NOT_USED_SM_REQUEST_JOIN_NEW_TABLE : QelPacket {
  NOT_USED_SM_REQUEST_JOIN_NEW_TABLE() { _id = "p100"; }

  // A member added here would also need its own Json::Field argument, since Extend lists fields
  // explicitly.
  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

using RetiredRecordTypes = RecordTypes<NOT_USED_CM_REQUEST_ACCESS_JOIN_NEW_TABLE,
                                       NOT_USED_SM_JOIN_NEW_TABLE,
                                       NOT_USED_SM_REQUEST_JOIN_NEW_TABLE>;

}  // namespace PelorinGames::Rummy

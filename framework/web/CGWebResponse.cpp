/*
 * Turns a web reply's result code and message into text for logs and callers; neither method keeps
 * state or changes the record.
 */
#include "framework/web/CGWebResponse.h"

namespace VantrelGames {

std::string CGWebResponse::ToString() const { return "Code : " + std::to_string(code) + ", Message : " + message; }

// Needs no reply object and never looks at a server's own message: 503 gives its fixed text, while
// 404 has no case and takes the default.
std::string CGWebResponse::GetErorMessage(int32_t errorCode) {
  switch (errorCode) {
    case 200: return "Success";
    case 300: return "Warning - Suspicious operation";
    case 500: return "Internal Error";
    case 501: return "Hash Check Failed";
    case 502: return "Guest Init Failed";
    case 503: return "FB Connect Failed";
    case 504: return "Sync: Guest Sync Failed";
    case 505: return "Sync: FB Sync Failed";
    case 506: return "Payments: Invalid Platform";
    case 507: return "Payments: Verification Failed";
    default: return "Unknown Error";
  }
}

}  // namespace VantrelGames

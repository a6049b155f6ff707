#pragma once
// Values shared by both generations of web requests: the server time that signs them, the
// services' secret, and the common form fields. Its first use starts the older requests' processor.
#include <string>

#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames::WebServices {

class WebService {
public:
  // The server clock's current time in seconds.
  static double pTicks();
  // The text of a ticks value: general format, at most 15 significant digits, trailing zeros of
  // the fraction dropped ("1700000000.25").
  static std::string TicksText(double ticks);
  // The product settings' secret (never logged).
  static std::string pSecret();
  // {"uuid": the device's unique id}.
  static TextTable AddCommon();
};

}  // namespace VantrelGames::WebServices

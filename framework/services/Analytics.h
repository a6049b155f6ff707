#pragma once
// An analytics back end as a game may bind one: the agent interface, an adapter that does nothing,
// the values sent with every event, and the signals that carry events. The game's own analytics go
// to its game server by another way.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/ioc/Signal.h"
#include "framework/ioc/VGModel.h"

namespace VantrelGames::Analytics {

// Text keys to values of any type.
using AnalyticsTable = std::map<std::string, nlohmann::json>;

class IAnalyticsAgent {
public:
  virtual ~IAnalyticsAgent() = default;
  virtual void OnCustomEvent(const std::string& eventName, const AnalyticsTable& customData) = 0;
  virtual void OnRewardedVideoCompleted() = 0;
  virtual void OnWatchRewardedVideo() = 0;
  virtual void OnLevelEnd(const std::string& levelName, const AnalyticsTable& customParams) = 0;
  virtual void OnLevelStart(const std::string& levelName, const AnalyticsTable& customParams) = 0;
};

class AnalyticsAdapter : public IAnalyticsAgent {
public:
  void OnCustomEvent(const std::string&, const AnalyticsTable&) override {}
  void OnRewardedVideoCompleted() override {}
  void OnWatchRewardedVideo() override {}
  void OnLevelEnd(const std::string&, const AnalyticsTable&) override {}
  void OnLevelStart(const std::string&, const AnalyticsTable&) override {}
};

class AnalyticsModel : public VGModel {
public:
  AnalyticsTable CommonData;
};

class SigAnalyticsCustomEvent : public IOC::Signal<std::string, AnalyticsTable> {};
class SigAnalyticsLevelStart : public IOC::Signal<std::string, AnalyticsTable> {};
class SigAnalyticsLevelEnd : public IOC::Signal<std::string, AnalyticsTable> {};
class SigAnalyticsWatchRewardVideo : public IOC::Signal<> {};
class SigAnalyticsRewardVideoCompleted : public IOC::Signal<> {};

}  // namespace VantrelGames::Analytics

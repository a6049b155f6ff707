#pragma once
// One instance kept across scene loads that offers a test-automation tool a map of widget ids
// (`ExposeData`); the system adds no entries. A later instance destroys its own node. Main thread
// only.
#include <map>
#include <string>

#include "framework/ioc/ComponentBases.h"

namespace VantrelGames {

class IDMapper : public BaseBehaviour {
public:
  struct Data {
    std::map<std::string, std::string> UiItemIDDict;
  };

  static IDMapper* Instance() { return sInstance.Get(); }
  const Data& ExposeData() const { return mData; }

  void OnCreate() override;

private:
  Data mData;
  static inline engine::Handle<IDMapper> sInstance;
};

}  // namespace VantrelGames

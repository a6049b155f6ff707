#pragma once
// The languages the app can show, and one shipped language's entry in the localisation settings.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/data/JsonRecord.h"

namespace VantrelGames {

enum class Language : int32_t { None = 0, English = 1, Hindi = 2, Kannada = 3, Telugu = 4, End = 5 };

constexpr auto JsonEnumNames(Language) {
  using L = Language;
  return std::array{std::pair{L::None, std::string_view("None")},       std::pair{L::English, std::string_view("English")},
                    std::pair{L::Hindi, std::string_view("Hindi")},     std::pair{L::Kannada, std::string_view("Kannada")},
                    std::pair{L::Telugu, std::string_view("Telugu")},   std::pair{L::End, std::string_view("End")}};
}

namespace Locale {

// One shipped language. `_AssetName` is a content path for the content manager, or, with
// `_LoadFromResourcesFolder`, the name of a built-in text resource. `_Column` is an authoring
// setting (the language's column in the translation sheet), unused at run time.
struct LocaleData {
  std::string _Name;
  Language _Language = Language::None;
  std::string _AssetName;
  int32_t _Column = -1;
  bool _Enabled = true;
  bool _LoadFromResourcesFolder = false;

  static constexpr auto Fields() {
    using S = LocaleData;
    return Json::Fields(Json::Field("_Name", "_Name", &S::_Name),
                        Json::Field<Json::StringEnum>("_Language", "_Language", &S::_Language),
                        Json::Field("_AssetName", "_AssetName", &S::_AssetName),
                        Json::Field("_Column", "_Column", &S::_Column),
                        Json::Field("_Enabled", "_Enabled", &S::_Enabled),
                        Json::Field("_LoadFromResourcesFolder", "_LoadFromResourcesFolder",
                                    &S::_LoadFromResourcesFolder));
  }
};

}  // namespace Locale
}  // namespace VantrelGames

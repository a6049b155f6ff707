#pragma once
// Whether this is a development build or a product build, fixed when the program is configured
// (the CMake options RUMMY_DEVELOPMENT_BUILD and RUMMY_CONSOLE_EDITOR_BYPASS). Developer tools
// that must not ship sit inside `#if RUMMY_DEVELOPMENT_BUILD`, so that product builds do not
// contain them at all; code that only branches on the flavour reads the constants below.

namespace VantrelGames::BuildFlavour {

#if defined(RUMMY_DEVELOPMENT_BUILD) && RUMMY_DEVELOPMENT_BUILD
inline constexpr bool kDevelopment = true;
#else
inline constexpr bool kDevelopment = false;
#endif

// The developer console accepts commands without its unlock phrase inside the editor. Only a
// development build can have it on.
#if defined(RUMMY_DEVELOPMENT_BUILD) && RUMMY_DEVELOPMENT_BUILD && defined(RUMMY_CONSOLE_EDITOR_BYPASS) && \
    RUMMY_CONSOLE_EDITOR_BYPASS
inline constexpr bool kConsoleEditorBypass = true;
#else
inline constexpr bool kConsoleEditorBypass = false;
#endif

}  // namespace VantrelGames::BuildFlavour

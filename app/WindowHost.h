#pragma once
// A desktop window (SDL2) that shows the UI and feeds its input to the engine. The window opens at
// the screen's size (the design resolution), scaled down to fit the display and letter-boxed when
// resized; pointer positions are turned back into screen points (origin bottom-left). Mouse
// buttons, wheel, touches, keys and typed text go into engine::Input. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Input.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {
class UiRenderer;
}

namespace app {

class WindowHost {
public:
  WindowHost() = default;
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Opens the window; false (with the reason in `error`) when there is no display.
  bool Open(const std::string& title, std::string& error);
  bool IsOpen() const { return mWindow != nullptr; }
  // Feeds the window's pending input to the engine; false once the window has been closed.
  bool PumpInput();
  // Draws what changed in the UI and shows it: only the changed part of the picture is uploaded,
  // and a frame where nothing changed uploads and shows nothing (unless the window system asked for
  // the window to be drawn again: shown, uncovered, resized).
  void Present(engine::UiRenderer& renderer);
  // Frames the window has shown.
  uint64_t ShownFrames() const { return mShownFrames; }
  void Close();

  // Size of the window's drawable area in pixels.
  int windowWidth() const;
  int windowHeight() const;
  // A screen point as a pixel of the window, and back.
  engine::Vector2 ToWindow(engine::Vector2 screen) const;
  engine::Vector2 ToScreen(float windowX, float windowY) const;
  SDL_Window* sdlWindow() const { return mWindow; }

private:
  void Handle(const SDL_Event& event);

  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  SDL_Texture* mTexture = nullptr;
  int mTextureWidth = 0, mTextureHeight = 0;
  std::vector<uint8_t> mPixels;
  // Fingers down, with the phase of this frame; ended ones leave after the frame that saw them end.
  std::vector<engine::Touch> mTouches;
  bool mClosed = false;
  bool mShowAgain = false;
  uint64_t mShownFrames = 0;
};

}  // namespace app

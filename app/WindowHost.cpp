/*
 * Keeps one SDL window in step with the UI: Present uploads what the renderer drew and shows it,
 * and PumpInput drains SDL's event queue through Handle into engine::Input. Open builds the window
 * and its renderer; Close releases whichever of them exist, so a half-finished Open and the
 * destructor can both use it. Fit is the shared geometry behind ToWindow and ToScreen. Screen
 * points count y upwards and window positions downwards, so positions are flipped on the way
 * through. Handle leaves two flags for later: mClosed for PumpInput's result and mShowAgain for
 * the next Present.
 */
#include "app/WindowHost.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"

namespace app {
namespace {

engine::KeyCode ToKey(SDL_Keycode key) {
  using engine::KeyCode;
  // SDL's codes for these keys are their ASCII characters, so the cast passes on 97 for 'a' and 48
  // for '0'; KeyCode has to number them the same way.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return KeyCode(int(key));
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    // Handle drops a key that maps to None, so an unlisted key never reaches the engine.
    default: return KeyCode::None;
  }
}

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle is 2.
int ToButton(Uint8 button) { return button == SDL_BUTTON_RIGHT ? 1 : button == SDL_BUTTON_MIDDLE ? 2 : 0; }

}  // namespace

WindowHost::~WindowHost() { Close(); }

bool WindowHost::Open(const std::string& title, std::string& error) {
  if (mWindow) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to drivers that show nothing.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    error = "only the " + driver + " video driver is available";
    // Close quits the video subsystem only when a window exists, so this exit does it itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  const int designW = engine::Screen::width(), designH = engine::Screen::height();
  int w = designW, h = designH;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // The cap of 1.0 means a large display never enlarges the window. A 1280 x 720 design on a
    // usable 1024 x 700 gives min(1, 0.8, 0.97) = 0.8, so the window is 1024 x 576.
    const double scale = std::min({1.0, double(usable.w) / designW, double(usable.h) / designH});
    w = std::max(1, int(designW * scale));
    h = std::max(1, int(designH * scale));
  }
  mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (mWindow) mRenderer = SDL_CreateRenderer(mWindow, -1, 0);
  if (!mWindow || !mRenderer) {
    // Read before Close, whose own SDL calls could replace the message.
    error = SDL_GetError();
    Close();
    return false;
  }
  // The renderer letter-boxes the design resolution and maps pointer events back onto it.
  SDL_RenderSetLogicalSize(mRenderer, designW, designH);
  // SDL sends SDL_TEXTINPUT events only while text input is on.
  SDL_StartTextInput();
  // A quit from an earlier opening would otherwise make the first PumpInput return false.
  mClosed = false;
  return true;
}

void WindowHost::Close() {
  // The order matters: destroying a renderer also frees its textures, so the texture has to go
  // first, and the window last. The null checks allow a partly opened window and repeated calls.
  if (mTexture) SDL_DestroyTexture(mTexture);
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mWindow) {
    SDL_StopTextInput();
    SDL_DestroyWindow(mWindow);
  }
  // Noted before the pointers are cleared, so a second Close does not quit the subsystem again.
  const bool wasOpen = mWindow != nullptr;
  mTexture = nullptr;
  mRenderer = nullptr;
  mWindow = nullptr;
  if (wasOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowHost::windowWidth() const {
  // Stays 0 without a window, which gives Fit a scale of 0.
  int w = 0, h = 0;
  if (mWindow) SDL_GetWindowSize(mWindow, &w, &h);
  return w;
}

int WindowHost::windowHeight() const {
  int w = 0, h = 0;
  if (mWindow) SDL_GetWindowSize(mWindow, &w, &h);
  return h;
}

namespace {
// Scale and offsets of the letter-boxed picture inside a window of the given size.
void Fit(int windowW, int windowH, double& scale, double& offsetX, double& offsetY) {
  const double designW = engine::Screen::width(), designH = engine::Screen::height();
  // The smaller ratio keeps the whole picture visible. A 1280 x 720 design in a 1280 x 960 window
  // has ratios 1 and 1.33, so the scale is 1, offsetX is 0 and offsetY is 120, a bar above and
  // below.
  scale = std::min(windowW / designW, windowH / designH);
  offsetX = (windowW - designW * scale) / 2;
  offsetY = (windowH - designH * scale) / 2;
}
}  // namespace

engine::Vector2 WindowHost::ToWindow(engine::Vector2 screen) const {
  double scale, ox, oy;
  Fit(windowWidth(), windowHeight(), scale, ox, oy);
  // In that 1280 x 960 window, screen point (0, 0) lands at window y 120 + 720 = 840, the
  // picture's bottom edge.
  return {float(ox + screen.x * scale), float(oy + (engine::Screen::height() - screen.y) * scale)};
}

engine::Vector2 WindowHost::ToScreen(float windowX, float windowY) const {
  double scale, ox, oy;
  Fit(windowWidth(), windowHeight(), scale, ox, oy);
  // A closed window has scale 0, which must not be divided by.
  if (scale <= 0) return {};
  return {float((windowX - ox) / scale), float(engine::Screen::height() - (windowY - oy) / scale)};
}

bool WindowHost::PumpInput() {
  if (!mWindow) return false;
  // Must run before new events: a finger-down whose id is still listed is ignored, so a lifted
  // finger has to leave first.
  std::erase_if(mTouches, [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Ended; });
  // The baseline for a finger without events in this pump; Handle overwrites the phase and adds to
  // the zeroed delta.
  for (engine::Touch& t : mTouches) {
    t.phase = engine::TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (!mTouches.empty()) engine::Input::SetTouches(mTouches);
  return !mClosed;
}

void WindowHost::Handle(const SDL_Event& event) {
  using engine::Input;
  // Pointer events arrive in the design resolution's pixels (the renderer's logical size), y down.
  const float h = float(engine::Screen::height());
  switch (event.type) {
    case SDL_QUIT:
      // Only a flag: the remaining events are still handled, and the window stays until Close.
      mClosed = true;
      break;
    case SDL_WINDOWEVENT:
      // Shown, uncovered, resized, restored: the window's contents must be drawn again.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESTORED)
        mShowAgain = true;
      break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; skipping them keeps a
      // finger from counting twice. The half aims at the pixel's centre: with height 720, row 0
      // becomes y 719.5.
      if (event.motion.which != SDL_TOUCH_MOUSEID) Input::SetMousePosition({float(event.motion.x) + 0.5f, h - float(event.motion.y) - 0.5f});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // The position goes in before the press, so the click lands where it happened even without a
      // motion event first.
      Input::SetMousePosition({float(event.button.x) + 0.5f, h - float(event.button.y) - 0.5f});
      if (event.type == SDL_MOUSEBUTTONDOWN)
        Input::PressMouseButton(ToButton(event.button.button));
      else
        Input::ReleaseMouseButton(ToButton(event.button.button));
      break;
    case SDL_MOUSEWHEEL:
      Input::Scroll({float(event.wheel.x), float(event.wheel.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window: turn them into screen points.
      const engine::Vector2 p = ToScreen(event.tfinger.x * float(windowWidth()), event.tfinger.y * float(windowHeight()));
      const int finger = int(event.tfinger.fingerId % 10);
      auto it = std::find_if(mTouches.begin(), mTouches.end(), [finger](const engine::Touch& t) { return t.fingerId == finger; });
      if (event.type == SDL_FINGERDOWN) {
        if (it == mTouches.end()) mTouches.push_back({finger, p, {}, engine::TouchPhase::Began});
        break;
      }
      if (it == mTouches.end()) break;
      // Several motions in one pump add up: steps of 3 and 4 give a delta of 7. The old position
      // is needed here, so it is replaced only afterwards.
      it->deltaPosition = it->deltaPosition + (p - it->position);
      it->position = p;
      // A finger that lands and moves within one pump stays Began, so its start is not hidden by
      // Moved.
      if (event.type == SDL_FINGERUP)
        it->phase = engine::TouchPhase::Ended;
      else if (it->phase != engine::TouchPhase::Began)
        it->phase = engine::TouchPhase::Moved;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const engine::KeyCode key = ToKey(event.key.keysym.sym);
      if (key == engine::KeyCode::None) break;
      // Auto-repeat is not filtered, so a held key calls PressKey again for each repeat.
      if (event.type == SDL_KEYDOWN)
        Input::PressKey(key);
      else
        Input::ReleaseKey(key);
      break;
    }
    case SDL_TEXTINPUT:
      // UTF-8 text, separate from the key events: typing a letter normally produces both.
      Input::TypeText(event.text.text);
      break;
    default:
      break;
  }
}

void WindowHost::Present(engine::UiRenderer& renderer) {
  if (!mRenderer) return;
  // Comes first because the size and LastDrawn read below describe this render.
  renderer.Render();
  const bool sized = mTexture && mTextureWidth == renderer.width() && mTextureHeight == renderer.height();
  if (!sized) {
    if (mTexture) SDL_DestroyTexture(mTexture);
    mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, renderer.width(),
                                 renderer.height());
    mTextureWidth = renderer.width();
    mTextureHeight = renderer.height();
    // With mTexture null, `sized` is false on the next frame too, so creation is tried again.
    if (!mTexture) {
      engine::Log::Error(std::string("Window picture not shown: ") + SDL_GetError());
      return;
    }
    // A new texture holds nothing yet: it takes the whole picture.
    renderer.ReadPixels(mPixels);
    SDL_UpdateTexture(mTexture, nullptr, mPixels.data(), mTextureWidth * 4);
  } else {
    // Only what the frame drew goes up; a frame that drew nothing uploads nothing.
    for (const engine::PixelRect& part : renderer.LastDrawn()) {
      renderer.ReadPixels(mPixels, part);
      const SDL_Rect area{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
      // mPixels is laid out as the whole picture at 4 bytes a pixel. With a width of 1280, a part
      // at x 10, y 2 starts at byte (2 * 1280 + 10) * 4 = 10280, and the full-row pitch steps over
      // pixels outside the part.
      SDL_UpdateTexture(mTexture, &area, mPixels.data() + (size_t(part.y0) * size_t(mTextureWidth) + size_t(part.x0)) * 4,
                        mTextureWidth * 4);
    }
  }
  // The window shows its picture again when it changed, or when the window system asks.
  if (sized && renderer.LastDrawn().empty() && !mShowAgain) return;
  mShowAgain = false;
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  // The back buffer is not kept after a present, so the whole texture is copied even when one part
  // changed; the clear also blackens the letter-box bars.
  SDL_RenderClear(mRenderer);
  SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
  SDL_RenderPresent(mRenderer);
  ++mShownFrames;
}

}  // namespace app

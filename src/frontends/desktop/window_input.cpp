/*
 * Turns SDL events into pointer, key and activation calls on the runtime. Mouse and touch
 * positions are both converted to stage units before they are passed on, and focus, minimising and
 * app background events all go through setActive. Quit and close events just raise closed_.
 * updateCursor works from the state these events leave behind, so it should run after a frame's
 * events have been handled.
 */
#include "frontends/desktop/window_input.h"

namespace kh::desktop {

namespace {
// Looks through the ancestors as well, so a plain clip nested inside a button counts as the
// button. A null clip gives false.
bool clipIsButton(ClipPtr c) {
  for (const Clip* p = c.get(); p; p = p->parent())
    if (p->buttonMode()) return true;
  return false;
}
}  // namespace

WindowInput::WindowInput(Runtime& rt, SDL_Window* window) : rt_(rt), window_(window) {
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

WindowInput::~WindowInput() {
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
}

Point WindowInput::toStage(double x, double y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A window without a size would mean dividing by zero, so the position is returned unscaled.
  if (w <= 0 || h <= 0) return {x, y};
  // Mouse events use window units, not output pixels, so the window size is the right divisor even
  // on a high-density display. In a window 1600 wide with a stage 800 wide, x = 400 becomes 200.
  return {x * rt_.stageWidth() / w, y * rt_.stageHeight() / h};
}

void WindowInput::setActive(bool on) {
  // Minimising can bring both a focus-lost and a minimised event; only a real change reaches the
  // runtime.
  if (on == active_) return;
  active_ = on;
  if (on) rt_.activate();
  else rt_.deactivate();
}

void WindowInput::toggleFullscreen() {
  // The desktop flag includes the bit of ordinary fullscreen, so either mode counts as full and is
  // left.
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; the mouse copies SDL makes of them are ignored.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) rt_.pointerDown(toStage(e.button.x, e.button.y));
      else rt_.pointerUp(toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Motion also proves the pointer is inside, in case no enter event came first.
      pointerInside_ = true;
      rt_.pointerMove(toStage(e.motion.x, e.motion.y));
      break;

    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // One finger drives the pointer; others are ignored until it lifts.
      if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        // Remembers which finger leads. A second finger landing meanwhile fails the id test below
        // and is dropped.
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        break;
      }
      // Finger positions are fractions of the window.
      Point p{e.tfinger.x * rt_.stageWidth(), e.tfinger.y * rt_.stageHeight()};
      if (e.type == SDL_FINGERDOWN) {
        rt_.pointerDown(p);
      } else if (e.type == SDL_FINGERUP) {
        // Frees the pointer for the next finger that lands. One already resting on the screen does
        // not take over, since only a new finger-down event claims it.
        fingerDown_ = false;
        rt_.pointerUp(p);
      } else {
        rt_.pointerMove(p);
      }
      break;
    }

    case SDL_KEYDOWN:
      // A held key sends repeats; without this, holding Escape would go back many times and
      // holding F11 would keep flipping the window mode.
      if (e.key.repeat) break;
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
          rt_.pressKey(DeviceKey::Back);
          break;
        case SDLK_F2:
        case SDLK_MENU:
          rt_.pressKey(DeviceKey::Menu);
          break;
        case SDLK_F3:
        case SDLK_AC_SEARCH:
          rt_.pressKey(DeviceKey::Search);
          break;
        case SDLK_F11:
          toggleFullscreen();
          break;
        default:
          break;
      }
      break;

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setActive(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setActive(true);
          break;
        case SDL_WINDOWEVENT_ENTER:
          pointerInside_ = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          pointerInside_ = false;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        default:
          break;
      }
      break;

    // A phone sends the app to the background and back.
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;

    default:
      break;
  }
}

void WindowInput::updateCursor() {
  // The hit test is skipped once the pointer has left the window, where the runtime's last
  // position would be stale and could leave the hand showing.
  bool hand = pointerInside_ && clipIsButton(rt_.hitTest(rt_.pointer()));
  if (hand == handShown_) return;
  handShown_ = hand;
  // Reached only when the shape changes. A system cursor that could not be created is null, and
  // the current cursor then stays.
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

}  // namespace kh::desktop

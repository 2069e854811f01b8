#include "host/displays/window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "host/displays/run_watcher.h"
#include "host/displays/speaker.h"
#include "host/displays/window_keys.h"
#include "host/live_display.h"
#include "host/report.h"
#include "host/scaler.h"

namespace zarpo::host {
namespace {

// The monitor's shape, and the smallest window: one that has a pixel for each of the screen's.
constexpr int kLeastWidth = 640, kLeastHeight = 480;

// The cursor is lit and dark for this long each, and blinking text for twice as long.
constexpr std::chrono::milliseconds kBlinkTime{267};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

bool DriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

// The largest multiple of half the smallest size that leaves some of the desktop free.
int FirstHeight() {
  constexpr int kStep = kLeastHeight / 2;
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int room = std::min(desktop.h, desktop.w * kLeastHeight / kLeastWidth) * 19 / 20;
  return std::max(room / kStep * kStep, kLeastHeight);
}

SDL_Rect MonitorArea(const SDL_Surface& surface) {
  const int width = std::clamp(surface.h * kLeastWidth / kLeastHeight, 1, std::max(surface.w, 1));
  const int height = std::max(width * kLeastHeight / kLeastWidth, 1);
  return {(surface.w - width) / 2, (surface.h - height) / 2, width, height};
}

// Without a scaler the whole window is drawn anew, and one is made.
void Draw(SDL_Window* window, std::optional<Scaler>& scaler, Picture picture) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  const SDL_Rect area = MonitorArea(*surface);
  const bool anew = !scaler || scaler->width() != area.w || scaler->height() != area.h;
  if (anew) {
    scaler.emplace(area.w, area.h);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  const Scaler::Rows rows = scaler->Update(std::move(picture));
  if (rows.count == 0) return;

  const SDL_Rect band{area.x, area.y + rows.first, area.w, rows.count};
  auto* target = static_cast<std::uint8_t*>(surface->pixels) + band.y * surface->pitch +
                 band.x * surface->format->BytesPerPixel;
  SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_XRGB8888, scaler->row(rows.first), band.w * 4,
                    surface->format->format, target, surface->pitch);
  SDL_UpdateWindowSurfaceRects(window, anew ? &surface->clip_rect : &band, 1);
}

struct Blinker {
  // Moved on by every key, so that the cursor is seen while it moves.
  Clock::time_point start = Clock::now();

  auto Beats() const { return (Clock::now() - start) / kBlinkTime; }
  BlinkPhase Phase() const { return {.text = Beats() % 4 < 2, .cursor = Beats() % 2 == 0}; }
  Clock::time_point NextChange() const { return start + (Beats() + 1) * kBlinkTime; }
};

bool NeedsRedrawing(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

// Waits for one event, and takes those behind it too.
std::vector<SDL_Event> AwaitEvents(Deadline deadline) {
  std::vector<SDL_Event> events;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, MillisecondsUntil(deadline)) == 0) return events;
  do {
    events.push_back(event);
  } while (SDL_PollEvent(&event) != 0);
  return events;
}

}  // namespace

void CloseWindow::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
  SDL_Quit();
}

bool DesktopIsNamed() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

Window OpenWindow() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL would fall back on a window that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
  // X takes plain pixels, and takes them faster than OpenGL can be loaded.
  if (DriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  const int height = FirstHeight();
  Window window(SDL_CreateWindow("ZARPO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 height * kLeastWidth / kLeastHeight, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) SDL_SetWindowMinimumSize(window.get(), kLeastWidth, kLeastHeight);
  return window;
}

std::string WindowFailure() { return SDL_GetError(); }

void ShowInWindow(Window window, Run& run) {
  RunWatcher watcher(run);
  FramePacer pacer;
  Blinker blinker;
  Speaker speaker;
  WindowKeys keys;
  std::optional<Scaler> scaler;
  while (!run.ended()) {
    const Clock::time_point next_blink = blinker.NextChange();
    if (pacer.FrameIsDue()) Draw(window.get(), scaler, TakePicture(blinker.Phase()));
    speaker.Update(TakeBeep());
    for (const SDL_Event& event : AwaitEvents(Earlier(pacer.next_frame(), next_blink))) {
      if (event.type == SDL_QUIT) return run.Stop(EXIT_SUCCESS);
      if (IsInterrupt(event)) return run.Stop(StatusOfSignal(SIGINT));
      if (NeedsRedrawing(event)) scaler.reset();
      for (const Key key : keys.Decode(event)) {
        TypeKey(key);
        blinker = {};
      }
      watcher.Handle(event);
    }
  }
}

}  // namespace zarpo::host

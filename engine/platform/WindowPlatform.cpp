/*
 * Runs an SDL window and turns its events into engine input. Init starts the video subsystem,
 * window, renderer and device in that order, and Close undoes whichever of them exist, so it also
 * serves half-finished starts. PollEvents drains the queue through Handle, where the mouse and the
 * first finger compete for a single pointer. UpdateSize maintains the pixel size and scale that
 * pointer positions are converted with, and FrameSeconds both measures the frame and waits to hold
 * the target rate.
 */
#include "engine/platform/WindowPlatform.h"

#include <cstdlib>

#include <SDL.h>

#include <algorithm>

#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<Platform> CreateWindowPlatform() {
    return std::make_unique<WindowPlatform>();
}

WindowPlatform::WindowPlatform() : device_(std::make_unique<RenderDevice>(nullptr)) {}

WindowPlatform::~WindowPlatform() {
    Close();
}

void WindowPlatform::Close() {
    device_ = std::make_unique<RenderDevice>(nullptr);  // uploads go before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    // SDL counts subsystem starts, so the flag pairs one quit with one successful start.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
    width_ = height_ = 0;
}

bool WindowPlatform::Init(int width, int height, std::string& error) {
    Close();
    // Touches arrive as finger events only, the mouse as mouse events only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a Wayland session, probing Wayland only prints a library warning: go to X11 directly.
    if (!std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    videoStarted_ = true;
    // With no windowing system SDL falls back to drivers that show nothing; only an explicit request counts.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // With "dummy" chosen by SDL itself this fails; with SDL_VIDEODRIVER set to "dummy", in any
    // letter case, it goes on.
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        error = std::string("no display available (no windowing system found, only the ") + driver +
                " video driver)";
        Close();
        return false;
    }
    // A window taller than the screen is shrunk, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The 1.0 keeps a small window from being enlarged. A 1000x2000 request on a usable area
        // of 1920x1000 gives min(1, 1.824, 0.45) = 0.45, so about 450x900.
        float fit = std::min({1.0f, static_cast<float>(usable.w) * 0.95f / static_cast<float>(width),
                              static_cast<float>(usable.h) * 0.9f / static_cast<float>(height)});
        width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
    }
    window_ =
        SDL_CreateWindow("Ombric Sandbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 1),
                         std::max(height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The message is built before Close, whose own SDL calls could replace the error text.
        error = std::string("no display available (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    renderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // The software fallback asks for no vsync, so pacing is then left to the delay in
    // FrameSeconds.
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        error = std::string("no display available (cannot draw in a window: ") + SDL_GetError() + ")";
        Close();
        return false;
    }
    device_ = std::make_unique<RenderDevice>(renderer_);
    // Runs after device_ is set, because UpdateSize compares the current renderer's device with
    // it.
    UpdateSize();
    // Zero makes the next FrameSeconds return a nominal frame, so time spent opening the window is
    // not counted.
    lastCounter_ = 0;
    return true;
}

void WindowPlatform::UpdateSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // At least 1, even when the query fails and leaves the zeros from above.
    width_ = std::max(pw, 1);
    height_ = std::max(ph, 1);
    // Mouse events come in window points, drawing in pixels. An 800-point window with 1600 pixels
    // gives a scale of 2, so a click at x = 100 becomes pixel 200.
    pointScaleX_ = ww > 0 ? static_cast<float>(width_) / static_cast<float>(ww) : 1.0f;
    pointScaleY_ = wh > 0 ? static_cast<float>(height_) / static_cast<float>(wh) : 1.0f;
    // Pointer events of this frame are mapped to the world before the next render updates the size.
    if (Renderer* r = Renderer::Current(); r && r->device() == device_.get())
        r->SetScreenSize(width_, height_);
}

Vec2 WindowPlatform::ToPixels(float x, float y) const {
    return {x * pointScaleX_, y * pointScaleY_};
}

bool WindowPlatform::PollEvents(Input& input) {
    // No window gives the same answer as a closed one, so a loop that runs on this result ends.
    if (!window_) return false;
    bool running = true;
    SDL_Event e;
    // A quit does not stop the draining: events queued behind it are still handled.
    while (SDL_PollEvent(&e))
        if (!Handle(e, input)) running = false;
    return running;
}

bool WindowPlatform::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                UpdateSize();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press is taken only while no finger is down, so the pointer has one owner. The id
            // check skips mouse events that SDL makes from touches.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && fingers_ == 0) {
                mouseHeld_ = true;
                input.FeedPointerDown(
                    ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && fingers_ == 0)
                input.FeedPointerMove(
                    ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // Tests mouseHeld_, not fingers_: a finger may have landed since the press, and the
            // mouse's press must still be ended. A release whose press was ignored feeds nothing.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                mouseHeld_ = false;
                // The move comes first so that the pointer is released where the button was, even
                // without a motion event before it.
                input.FeedPointerMove(
                    ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                input.FeedPointerUp();
            }
            break;
        case SDL_FINGERDOWN: {
            ++fingers_;
            // Finger positions are fractions of the window, so they scale by the pixel size
            // without ToPixels: 0.5 of 1600 is 800.
            Vec2 px{e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)};
            // While the mouse or another finger owns the pointer, a new finger only adds to the
            // count. Fingers already down do not take over when the owner lifts; the next one to
            // land does.
            if (primaryFinger_ < 0 && !mouseHeld_) {
                primaryFinger_ = static_cast<int64_t>(e.tfinger.fingerId);
                input.FeedPointerDown(px);
            }
            input.FeedTouchCount(fingers_);
            break;
        }
        case SDL_FINGERMOTION:
            if (static_cast<int64_t>(e.tfinger.fingerId) == primaryFinger_)
                input.FeedPointerMove(
                    {e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)});
            break;
        case SDL_FINGERUP:
            // Clamped because a negative count would fail the fingers_ == 0 tests and shut out the
            // mouse.
            fingers_ = std::max(0, fingers_ - 1);
            if (static_cast<int64_t>(e.tfinger.fingerId) == primaryFinger_) {
                primaryFinger_ = -1;
                input.FeedPointerMove(
                    {e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)});
                input.FeedPointerUp();
            } else {
                input.FeedTouchCount(fingers_);
            }
            break;
        case SDL_MULTIGESTURE:
            // The distance change is a fraction, so 0.05 times PINCH_TO_ZOOM feeds 1.0, the same
            // as a wheel value of 1.
            if (e.mgesture.numFingers >= 2 && e.mgesture.dDist != 0)
                input.FeedZoom(e.mgesture.dDist * PINCH_TO_ZOOM);
            break;
        case SDL_MOUSEWHEEL: {
            float y = e.wheel.preciseY;
            // Flipped (natural) scrolling reports the opposite sign; negating it gives both
            // settings one zoom direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            if (y != 0) input.FeedZoom(y);
            break;
        }
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding a key feeds it once. The back key is matched by
            // key code or scancode.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                                  e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                input.FeedBackKey();
            else if (!e.key.repeat && e.key.keysym.sym == SDLK_SPACE)
                input.FeedSpaceKey();
            break;
        default:
            break;
    }
    return true;
}

float WindowPlatform::FrameSeconds() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t now = SDL_GetPerformanceCounter();
    // There is no earlier reading on the first call, so it returns one frame at the target rate,
    // or 1/60 s when no rate is set.
    if (lastCounter_ == 0) {
        lastCounter_ = now;
        return Time::targetFrameRate() > 0 ? 1.0f / static_cast<float>(Time::targetFrameRate())
                                           : 1.0f / 60.0f;
    }
    double elapsed = static_cast<double>(now - lastCounter_) / freq;
    // Hold the target frame rate when vsync does not already.
    if (int fps = Time::targetFrameRate(); fps > 0 && elapsed < 1.0 / fps) {
        // Cut to whole milliseconds: at 60 fps with 10 ms gone, 6.67 ms remain and the delay gets
        // 6. The counter is read again afterwards, so the time actually slept is what counts.
        auto ms = static_cast<uint32_t>((1.0 / fps - elapsed) * 1000.0);
        if (ms > 0) SDL_Delay(ms);
        now = SDL_GetPerformanceCounter();
        elapsed = static_cast<double>(now - lastCounter_) / freq;
    }
    // Stores the full reading, not the capped one, so a 0.5 s stall yields one 0.1 s frame and the
    // remainder is dropped instead of being carried over.
    lastCounter_ = now;
    return std::min(static_cast<float>(elapsed), MAX_FRAME_SECONDS);
}

void WindowPlatform::Present() {
    device_->Present();
}

std::unique_ptr<Texture> WindowPlatform::ReadFrame() {
    if (!renderer_) return nullptr;
    // Selects the window's own buffer first, so the picture does not come from a texture that was
    // still set as the target.
    device_->SetTarget(nullptr);
    return device_->ReadPixels();
}

}  // namespace engine

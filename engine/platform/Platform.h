#pragma once
// The platform backend: where frames are shown and where input comes from.
// WindowPlatform opens an SDL window; HeadlessPlatform renders off-screen with no display at all.
#include <memory>
#include <string>

namespace engine {

class Input;
class Texture;
class RenderDevice;

class Platform {
public:
    virtual ~Platform() = default;
    // Opens the backend at the given size in pixels; false (with `error` filled) when it cannot.
    virtual bool Init(int width, int height, std::string& error) = 0;
    // Moves pending window/OS events into `input`; returns false when the user closed the window.
    virtual bool PollEvents(Input& input) = 0;
    // Real seconds the next frame covers (headless: the fixed frame time; window: measured, capped).
    virtual float FrameSeconds() = 0;
    // Shows the frame just rendered (window) or keeps it for read-back (headless).
    virtual void Present() = 0;
    // The last presented frame as a picture.
    virtual std::unique_ptr<Texture> ReadFrame() = 0;
    virtual RenderDevice& device() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool headless() const = 0;
    // Whether every frame is drawn (a window) or only the frames whose picture is read (headless by
    // default: frames nobody looks at cost nothing to draw).
    virtual bool drawsEveryFrame() const = 0;
};

enum class HeadlessDrawing { WhenRead, EveryFrame };

std::unique_ptr<Platform> CreateWindowPlatform();
std::unique_ptr<Platform> CreateHeadlessPlatform(float frameSeconds = 1.0f / 60.0f,
                                                 HeadlessDrawing drawing = HeadlessDrawing::WhenRead);

}  // namespace engine

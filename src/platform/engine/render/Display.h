#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Image.h"

namespace engine {

/// Where frames go: a desktop window with its GL context, or an offscreen target (EGL
/// without any window system) for screenshots and image tests. engine::Screen owns the size:
/// a display sets it when it opens, and the window's resize events (SdlInputSource) change it;
/// the renderer then resizes the display to match before it draws. Attach it to the
/// RenderSystem to get frames drawn into it.
class Display {
  public:
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// A resizable window of w×h pixels with an OpenGL 3.3 core context; nullptr (with a log
    /// line) when no display or GL is available.
    static std::unique_ptr<Display> openWindow(int w, int h, bool fullscreen,
                                               const std::string& title);
    /// An offscreen w×h target with its own OpenGL context; nullptr (with a log line) when
    /// EGL cannot start.
    static std::unique_ptr<Display> openOffscreen(int w, int h);

    /// Size of the drawable in pixels.
    int width() const;
    int height() const;
    bool offscreen() const;
    /// Makes this display's GL context current on the calling thread; false on failure.
    bool makeCurrent();
    /// Shows the frame (window) or does nothing (offscreen).
    void present();
    /// Draws `picture` over the whole drawable (stretched, nearest pixel) and presents it: a
    /// start-up card shown before any renderer exists. One texel fetch and no blending is the
    /// least a software rasteriser has to compile; what it makes is deleted before it returns.
    /// False (logged) when the context cannot be made current or the picture has no pixels.
    bool showPicture(const Image& picture);
    /// Brings the display to the screen size (the renderer calls it when engine::Screen
    /// changed): an offscreen target reallocates to w×h pixels; a window takes its drawable's
    /// size and sets the screen to it.
    void resized(int w, int h);
    /// Swap interval 1 (on) or 0 (off); windows only.
    void setVsync(bool on);
    /// Waits until every queued GL command has finished (frame timing).
    void finish();

    /// The last rendered frame, rows top to bottom (empty image when nothing can be read).
    Image readPixels();
    /// Writes the last rendered frame as a PNG; false (with a log line) on failure.
    bool savePng(const std::string& path);

    /// The GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName();

    // Renderer use: the framebuffer object frames go to (0 = the window's own) and a note
    // that a frame was drawn into it and not yet presented.
    unsigned framebuffer() const;
    void frameDrawn();

  private:
    struct Impl;
    explicit Display(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

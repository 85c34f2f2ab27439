#pragma once

namespace engine {

/// Size of the screen (window or offscreen target) in pixels. Screen coordinates have their
/// origin at the bottom-left corner with +y up, for touches, the UI and screenshots alike.
struct Screen {
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine

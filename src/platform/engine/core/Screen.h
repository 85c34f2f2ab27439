#pragma once

namespace engine {

/// Size of the screen (window or offscreen target) in pixels. Screen coordinates have their
/// origin at the bottom-left corner with +y up, for touches, the UI and screenshots alike.
/// Class-level: a new run (StaticState::resetAll) starts at the 1280 x 720 reference size.
struct Screen {
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

  private:
    // Defined with the reset in Screen.cpp, so any use of the size links the reset in.
    static int width_;
    static int height_;
};

}  // namespace engine

#pragma once

namespace engine {
class SceneObject;
}

/// The motions the reward, rating, sharing, exit and menu-ad popups share. They run in real
/// time, so a popup that opens over a paused screen still arrives.
struct Popupentrance {
    /// Puts `popUp` at local position zero and moves it in from local y 1000 over 0.4 s; a
    /// move still running is replaced, other tweens of it go on.
    static void Slidein(engine::SceneObject& popUp);
    /// Holds a button back: it grows from scale zero to full size over `seconds`, after
    /// `delay` s, so it cannot be pressed before. Any tween on it stops and its scale is reset
    /// to one first.
    static void Holdback(engine::SceneObject& button, float delay, float seconds);

    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kSlideFrom = 1000.0f;
    /// How long the coins-claim, share and menu-ad pages keep their close buttons back.
    static constexpr float kCloseDelaySeconds = 2.5f;
};

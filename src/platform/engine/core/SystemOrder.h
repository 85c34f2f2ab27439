#pragma once

namespace engine {

/// Where each engine system runs among the systems of the same phase (EngineSystem::order,
/// lower first). The phases themselves come in the frame order of Engine::step; within one,
/// these numbers decide, so no two systems depend on which was created first. Kept in one
/// list so that the whole order reads at a glance; a new system takes its place here.
struct SystemOrder {
    /// beginFrame, fixedStep: the frame's input snapshot before anything reads it; after
    /// each fixed step, forgets the presses that step has seen.
    static constexpr int Input = -1000000;
    /// beginFrame: finished downloads are handed to their callers, then the services' own
    /// timers run (the services layer's systems).
    static constexpr int Http = -100;
    static constexpr int ServiceTicker = -90;
    /// update: agents move their objects along their paths.
    static constexpr int Navigation = 10;
    /// animate: state machines advance, animation events fire, poses are set.
    static constexpr int Animation = 20;
    /// update: tweens move and fade objects, after the agents.
    static constexpr int Tweens = 30;
    /// beginFrame, update: canvases fit the screen and layouts place their children, after
    /// the tweens moved UI objects, so the renderer and ray casts see the final layout.
    static constexpr int UiLayout = 90;
    /// beginFrame: pointer events on the freshly laid-out UI, before any behaviour runs.
    static constexpr int UiEvents = 100;
    /// beginFrame, fixedStep, afterFixedSteps: the simulation steps after the other systems'
    /// fixed steps; interpolated bodies are placed around them.
    static constexpr int Physics = 110;
    /// beginFrame: playback positions advance.
    static constexpr int Audio = 900;
    /// render: last, once every object is where this frame leaves it.
    static constexpr int Render = 1000;
};

}  // namespace engine

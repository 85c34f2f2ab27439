#pragma once

namespace engine {
class Scene;
}

namespace content {

/// A small landscape that shows the engine at work: terrain, sky and fog, a sun, a few props,
/// a turning marker and a HUD text fed by timers and routines.
void buildDemoScene(engine::Scene& scene);

}  // namespace content

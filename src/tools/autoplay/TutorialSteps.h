#pragma once

namespace tools {

class Autoplay;

/// The bot's way through mission 1's tutorial: it uses each control the lesson asks for, once
/// the lesson has opened it (look, walk, fire, zoom in, zoom out, jump, crouch, stand up), and
/// hands the controls to the hunt when every control is open. An opening for Autoplay.
class TutorialSteps {
  public:
    /// One frame: true while the tutorial still runs and has the bot's hands.
    bool operator()(Autoplay& bot);

  private:
    double until_ = 0.0;  // real seconds: the bot waits for the lesson's answer until then
    int lastStep_ = -1;
};

}  // namespace tools

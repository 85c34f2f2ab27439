/*
 * Stores the shared screen size and registers its return to the default size.
 */
#include "platform/engine/core/Screen.h"

#include "platform/engine/core/StaticState.h"

namespace engine {

int Screen::width_ = Screen::kDefaultWidth;
int Screen::height_ = Screen::kDefaultHeight;

PRIMAL_STATIC_RESET(Screen, Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight));

}  // namespace engine

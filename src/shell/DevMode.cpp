/*
 * Defines the development switch, false at start and after a static reset.
 */
#include "shell/DevMode.h"

#include "platform/engine/core/StaticState.h"

bool DevMode::Enabled = false;

PRIMAL_STATIC_RESET(DevMode, DevMode::Enabled = false);

/*
 * Adds 5 to a counter on each fixed step and shows it, so from 0 it reaches 100 in 20 steps and
 * stays there.
 */
#include "menus/Dummyloading.h"

#include <algorithm>
#include <string>

#include "platform/engine/ui/Text.h"

void Dummyloading::fixedUpdate() {
    Number = std::clamp(Number + 5, 1, 100);
    if (_Loadingnumbertext) _Loadingnumbertext->text = std::to_string(Number);
}

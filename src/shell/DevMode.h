#pragma once

/// Development shortcuts on a hardware keyboard (complete, x-ray, normal look and the like).
/// Off for players; the runner turns it on for --dev before the first scene loads.
struct DevMode {
    static bool Enabled;
};

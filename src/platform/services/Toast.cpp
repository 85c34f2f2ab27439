/*
 * Keeps one process-wide toast in a function-local static and fills it lazily with a DesktopToast.
 */
#include "platform/services/Toast.h"

#include "platform/engine/core/StaticState.h"
#include "platform/services/DesktopToast.h"

namespace services {

namespace {

std::shared_ptr<Toast>& installed() {
    static std::shared_ptr<Toast> toast;
    return toast;
}

}  // namespace

// Tests the slot itself, since current() would build a toast just to reset it.
PRIMAL_STATIC_RESET(Toast, if (installed()) installed()->reset());

void Toast::install(std::shared_ptr<Toast> toast) {
    installed() = std::move(toast);
}

Toast& Toast::current() {
    auto& toast = installed();
    if (!toast) toast = std::make_shared<DesktopToast>();
    return *toast;
}

}  // namespace services

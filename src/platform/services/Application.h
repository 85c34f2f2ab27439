#pragma once

namespace services {

/// Who the game is to the outside: the identifier the stores and the menu-ad document know it
/// by (its package name) and the product name shown to players and analytics.
struct Application {
    static constexpr const char* kIdentifier = "com.primalscope.hunter";
    static constexpr const char* kProductName = "Primal Scope";
};

}  // namespace services

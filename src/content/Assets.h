#pragma once
#include <string>

namespace content {

/// The folder holding the data tables; PRIMAL_ASSETS overrides the built-in path.
std::string assetsDir();

}  // namespace content

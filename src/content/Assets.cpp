/*
 * Picks the data folder; an empty PRIMAL_ASSETS counts as unset.
 */
#include "content/Assets.h"

#include <cstdlib>

namespace content {

std::string assetsDir() {
    if (const char* dir = std::getenv("PRIMAL_ASSETS"); dir && *dir) return dir;
    return PRIMAL_ASSETS_DIR;
}

}  // namespace content

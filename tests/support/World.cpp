#include "support/World.h"

namespace testing_support {

World::World() {
    services_ = services::installTestServices();
}

World::~World() {
    // Objects go while the services they may call in onDestroy are still installed.
    shutDown();
}

}  // namespace testing_support

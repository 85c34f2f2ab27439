// Compiled by the test suite twice: as is it must build, with PRIMAL_FOREIGN_BIND it must not,
// because a component's table may only hold its own (or its bases') methods.
#include "platform/engine/core/Component.h"

class Radio : public engine::Behaviour {
    PRIMAL_COMPONENT(Radio)
  public:
    void Play() {}
};

class Gun : public engine::Behaviour {
    PRIMAL_COMPONENT(Gun)
  public:
    static void bindMethods(engine::MethodTable& t) {
        PRIMAL_BIND(t, Gun, Fire);
        PRIMAL_BIND(t, engine::Behaviour, stopAllRoutines);  // a base's method is fine
#ifdef PRIMAL_FOREIGN_BIND
        PRIMAL_BIND(t, Radio, Play);
#endif
    }
    void Fire() {}
};

int main() {
    return &engine::MethodTable::of<Gun>() == nullptr;
}

/*
 * Connects components to their scene object and to the running engine. Transform and name are read
 * from the object, while timers and routines are handed to the current Engine together with the
 * behaviour they belong to, so none of that state lives here. Messages find their receivers by
 * method name, looked up in each component's method table.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

// Needs an attached component: object_ is dereferenced unchecked, here and in name().
Transform& Component::transform() const {
    return object_->transform();
}
const std::string& Component::name() const {
    return object_->name;
}

Behaviour::~Behaviour() {
    // Here, not in ~Component: by then the object no longer knows it was a behaviour.
    if (Engine::exists()) Engine::current().forget(*this);
}

// The flag is stored before the engine is told, so isActiveAndEnabled already gives the new answer
// during that call. Setting the same value again reports nothing.
void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_ && Engine::exists()) Engine::current().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && awoken() && object_->activeInHierarchy() && !object_->destroyed();
}

// Unlike the destructor, this and the calls below don't ask whether an engine exists, so they need
// a running one.
void Behaviour::invoke(std::string_view name, float delaySeconds, float repeatSeconds) {
    Engine::current().scheduleInvoke(*this, name, delaySeconds, repeatSeconds);
}

void Behaviour::cancelInvoke(std::string_view name) {
    Engine::current().cancelInvokes(*this, name);
}

bool Behaviour::isInvoking(std::string_view name) const {
    return Engine::current().hasInvoke(*this, name);
}

int Behaviour::startRoutine(Routine routine) {
    return Engine::current().startRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutine(int id) {
    Engine::current().stopRoutine(*this, id);
}
void Behaviour::stopAllRoutines() {
    Engine::current().stopRoutines(*this);
}

namespace {
// Each component that has the method gets the message, disabled behaviours included, since only
// the object's active state is tested. The size is read again on every step, so a component
// appended by a receiver is reached as well.
void deliver(SceneObject& object, std::string_view name, const MessageArg& arg) {
    if (!object.activeInHierarchy()) return;
    // Receivers may add components while handling the message: walk by index.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (const auto* thunk = c.methods().find(name)) (*thunk)(c, arg);
    }
}

// No receiver is needed, but a name no class has is a typing error somewhere.
void checkKnown(std::string_view name) {
    if (!MethodTable::anyClassHas(name))
        MethodTable::reportOnce(
            "message:" + std::string(name),
            "sendMessage: no component made so far has a method '" + std::string(name) + "'");
}
}  // namespace

void sendMessage(SceneObject& object, std::string_view name, const MessageArg& arg) {
    checkKnown(name);
    deliver(object, name, arg);
}

void sendMessageUpwards(SceneObject& object, std::string_view name, const MessageArg& arg) {
    checkKnown(name);
    // An inactive object is passed over without ending the climb, so an active parent above it
    // still receives the message. The parent is read after delivery, so a receiver that changes it
    // also changes the path.
    for (SceneObject* o = &object; o; o = o->parent()) deliver(*o, name, arg);
}

}  // namespace engine

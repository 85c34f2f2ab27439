/*
 * On waking, switches on each object in its list, skipping empty entries.
 */
#include "menus/Enabletheme.h"

#include "platform/engine/core/SceneObject.h"

void Enabletheme::awake() {
    for (engine::SceneObject* o : Allobjects)
        if (o) o->setActive(true);
}

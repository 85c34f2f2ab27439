/*
 * Casts a UI ray each frame the primary button is held and raises Checkzoomnow on the zoom control
 * when the arc is hit. Sliding off the arc does not lower it; only the release does.
 */
#include "player/Checkzoomsliderbutton.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "player/Zoomcontrol.h"

void Checkzoomsliderbutton::update() {
    using engine::Input;
    if (!_zoomcontrolref) return;
    if (Input::getMouseButton(0) && _Raycaster) {
        hits_.clear();
        _pointereventdata.position = Input::mousePosition();
        _Raycaster->raycast(_pointereventdata, hits_);
        for (const engine::RaycastResult& hit : hits_)
            if (hit.object && hit.object->name.find("Angularmove") != std::string::npos)
                _zoomcontrolref->Checkzoomnow = true;
    }
    // Outside the raycaster check, so a release ends the drag even without one.
    if (Input::getMouseButtonUp(0)) _zoomcontrolref->Checkzoomnow = false;
}

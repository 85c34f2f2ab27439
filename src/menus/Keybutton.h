#pragma once
#include "platform/engine/core/Component.h"

/// Marks the button a key presses on its page: Escape presses the Back button, Enter the
/// Default one, the left and right arrows the Previous and Next ones. Of several marked
/// buttons the topmost that a tap could press now wins (see Menukeys).
class Keybutton : public engine::Component {
    PRIMAL_COMPONENT(Keybutton)
  public:
    enum class Role { Back, Default, Previous, Next };
    Role role = Role::Back;
};

#pragma once
#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

/// Stacks the active children from the top down with `spacing` between them.
class VerticalLayout : public LayoutGroup {
    PRIMAL_COMPONENT(VerticalLayout)
  public:
    float spacing = 0.0f;
    bool controlChildWidth = true;  // stretch children to the width inside the padding
    enum class Align { Left, Center, Right };
    Align childAlignment = Align::Center;  // when not controlling width

    void apply() override;
};

}  // namespace engine

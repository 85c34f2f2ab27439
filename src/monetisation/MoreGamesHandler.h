#pragma once
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
}

/// The more-games panel: one promoted game per opening, the next one each time, across runs
/// ("LastShownMGIndex"). Each entry is a picture that opens its game's page.
class MoreGamesHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(MoreGamesHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static MoreGamesHandler* instance;

    /// The entries; each shows its picture on a child "Gamepicture" (or on itself).
    std::vector<engine::Ref<engine::SceneObject>> MGList;
    bool IsCreatedMGList = false;
    int MgListCount = 0;

    static constexpr const char* kIndexKey = "LastShownMGIndex";

    void CreateMGList(int count);
    void Open();
    void Close();
    void MGBtnClick(int index);

    void awake() override;
    void onDestroy() override;

  private:
    int listener_ = 0;
};

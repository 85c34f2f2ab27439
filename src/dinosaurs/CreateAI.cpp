/*
 * Spawns one creature from the catalogue and configures it before its own steps run. awake checks
 * the species index, instantiates the template inside an engine batch, then applies state, target
 * flag, diet, prey, path and health in that order. Later settings override earlier ones, so the
 * order of the blocks decides the starting state. Walking and flying creatures share the code,
 * each setting being applied to whichever behaviour component is present.
 */
#include "dinosaurs/CreateAI.h"

#include <string>

#include "dinosaurs/AIanimalcontainer.h"
#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Flyingdino.h"
#include "dinosaurs/Rescueanimal.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "shell/UIcontrol.h"

const char* CreateAI::typeName(AItype type) {
    static const char* const names[kSpeciesCount] = {"Anky",  "Brach", "Steg", "Para", "Comp",
                                                     "Dilo",  "Dime",  "Ovi",  "Rap",  "Rex",
                                                     "Spino", "Tric",  "Ptera"};
    int i = static_cast<int>(type);
    return i >= 0 && i < kSpeciesCount ? names[i] : "Unknown";
}

void CreateAI::awake() {
    if (spawned_) return;
    int index = static_cast<int>(CurrentAItype);
    // The container is tested first because the later tests read through it. Returning here,
    // before beginBatch, leaves no batch open; an early return added further down would have to
    // close it.
    if (!_Dinosaurscontainer || index < 0 ||
        index >= static_cast<int>(_Dinosaurscontainer->AllDinos.size()) ||
        !_Dinosaurscontainer->AllDinos[static_cast<std::size_t>(index)]) {
        engine::Log::error("------ CreateAI " + object().name + ": no template for species " +
                           typeName(CurrentAItype) + " ------");
        return;
    }
    auto& e = engine::Engine::current();
    // The creature is built whole, then placed and set up before any of its own steps run.
    e.beginBatch();
    engine::SceneObject& dino =
        e.instantiate(_Dinosaurscontainer->AllDinos[static_cast<std::size_t>(index)]);
    spawned_ = &dino;
    dino.transform().setPosition(transform().position());
    dino.transform().setRotation(transform().rotation());

    auto* ai = dino.getComponent<AIbehaviour>();
    auto* flyer = dino.getComponent<Flyingdino>();
    if (ai) ai->Speciesindex = index;
    if (flyer) flyer->Speciesindex = index;

    if (ai) {
        using S = AIbehaviour::AIstate;
        // Only a first choice of state: prey or a reach point below replaces it.
        switch (Currentbehaviourtype) {
            case Behaviourtype::Idle:
                ai->_CurrentAIstate = S::Idle;
                break;
            case Behaviourtype::Move:
                ai->_CurrentAIstate = S::Walk;
                break;
            case Behaviourtype::Run:
                ai->_CurrentAIstate = S::Runaway;
                break;
            case Behaviourtype::Attack:
                ai->_CurrentAIstate = S::Attak;
                break;
        }
    }
    if (CurrentAItargettype == Targettype::TargetAI) {
        if (ai) ai->Considerastarget = true;
        if (flyer) flyer->Considerastarget = true;
    }
    if (ai) {
        // With the category None, the type the template came with stays.
        if (CurrentAIcatogery == AIcatogery::Henrivals)
            ai->_CurrentAItype = AIbehaviour::AIType::Henrival;
        else if (CurrentAIcatogery == AIcatogery::Carnivals)
            ai->_CurrentAItype = AIbehaviour::AIType::Carnival;
        // Prey is given to Carnivals only; for other categories Targetanimal is ignored and the
        // state chosen above stands.
        if (Targetanimal && CurrentAIcatogery == AIcatogery::Carnivals) {
            ai->Targetobj = &Targetanimal->object();
            ai->_CurrentAIstate = AIbehaviour::AIstate::Movetowardstarget;
            if (auto* animal = Targetanimal->object().getComponent<Rescueanimal>()) {
                animal->Addattacker(ai);
                // The array is indexed by species, and index is already known not to be negative.
                // A species past its end keeps the Targetattackrange it has.
                if (index < static_cast<int>(animal->Attackrangesarray.size()))
                    ai->Targetattackrange =
                        animal->Attackrangesarray[static_cast<std::size_t>(index)];
            }
        }
        // Comes last, so a creature with both prey and a reach point starts by running to the
        // point, while its Targetobj stays set.
        if (Reachpoint) {
            ai->Reachpoint = &Reachpoint->object();
            ai->_CurrentAIstate = AIbehaviour::AIstate::Runtowardsreachpoint;
        }
    }
    if (UIcontrol::Obj && !UIcontrol::Obj->Totallevelsinfo.empty()) {
        int n = static_cast<int>(UIcontrol::Obj->Totallevelsinfo.size());
        // The clamped level is treated as counting from 1, so level 3 reads entry 2. The empty
        // check above ensures there is an entry to read.
        int health = UIcontrol::Obj
                         ->Totallevelsinfo[static_cast<std::size_t>(UIcontrol::Clampedlevel(n) - 1)]
                         .Targethealthvalue;
        if (ai) ai->Health = health;
        if (flyer) flyer->Health = health;
    }
    // Shortens the alert range on level 1, replacing whatever the template carried.
    if (ai && UIcontrol::Levelselected == 1) ai->Alertrange = 20.0f;
    e.endBatch();
}

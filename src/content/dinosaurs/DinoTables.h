#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace content {

/// One species as assets/dinosaurs.json gives it.
struct SpeciesDef {
    enum class Plan { Biped, Quadruped, Longneck, Flyer };
    int index = 0;  // CreateAI::AItype value
    std::string name, title;
    Plan plan = Plan::Biped;
    bool carnivore = false;
    float length = 5.0f, hip = 1.5f;  // metres
    glm::vec3 skin{0.5f}, belly{0.7f}, accent{0.3f};
    float Walkspeed = 2.0f, Runspeed = 4.0f, Attackrange = 20.0f, rescueRange = 5.0f;
    std::string navclass = "medium";
    std::vector<std::string> features;
    float wingspan = 0.0f, flyHeight = 0.0f, pitch = 1.0f;
    bool has(const std::string& feature) const;
};

/// One spawn point of a mission's hunting ground.
struct SpawnDef {
    int species = 0;
    int diet = 0;       // CreateAI::AIcatogery
    int behaviour = 0;  // CreateAI::Behaviourtype
    bool target = true;
    bool attacks = false;  // sent against the animal to protect
    bool reach = false;    // runs a path across the ground
};

struct HuntDef {
    int mission = 0;
    std::vector<SpawnDef> spawns;
    int protect = -1;       // species of the animal to protect, -1: none
    std::vector<int> wave;  // spawn indices released one by one
};

struct SpeciesTables {
    std::vector<SpeciesDef> species;  // in CreateAI::AItype order
    std::vector<HuntDef> hunts;       // by mission order; missions without an entry have none
    const HuntDef* hunt(int mission) const;
};

/// Reads and checks dinosaurs.json and hunts.json (TableError naming the file and field).
SpeciesTables readSpeciesTables();
/// The tables of this run, read on first use.
const SpeciesTables& speciesTables();

}  // namespace content

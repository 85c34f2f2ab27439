#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace content {

/// One gun of the armoury as guns.json gives it.
struct GunDef {
    std::string name;
    int cost = 0;          // price in cash
    int power = 0;         // shown in the armoury
    int damage = 0;        // shown in the armoury; damage of one hit in a mission
    float fireRate = 1;    // shots per second
    int clip = 1;          // rounds per magazine, shown as the gun's bullets
    int reserve = 0;       // bullets carried besides the loaded magazine
    bool assault = false;  // kind "assault": fires while held; otherwise a sniper rifle
    float zoom = 4;        // scope magnification
    int stability = 50;    // 0..100: how little the scope sways
    bool infrared = false;
    std::string style;       // hunting, sniper, assault, heavy: the model's shape
    glm::vec3 finish{0.4f};  // stock and furniture colour, RGB 0..1
    float barrel = 0.6f;     // metres
};

/// Reads and checks "guns.json": exactly 30 guns, and infrared exactly on the armoury's
/// infrared list (1, 3, ..., 29). Throws TableError naming the file and the field at fault.
std::vector<GunDef> readGunTable();
/// The guns of this run, read on first use (throws as readGunTable does).
const std::vector<GunDef>& gunTable();

}  // namespace content

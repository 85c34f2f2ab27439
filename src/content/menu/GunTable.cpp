/*
 * Turns the JSON gun list into checked GunDef records in file order, so a gun's place in the list
 * is its number. Each field is checked as it is read, and rules that tie fields together are
 * checked once both sides are known. gunTable keeps one loaded copy for the rest of the run.
 */
#include "content/menu/GunTable.h"

#include <algorithm>

#include "content/tables/TableReader.h"
#include "menus/Upgradepage.h"

namespace content {

using Json = nlohmann::json;

std::vector<GunDef> readGunTable() {
    TableReader t("guns.json");
    const Json& list = t.array(t.root(), "guns", "the file");
    if (list.size() != static_cast<std::size_t>(Upgradepage::kGunCount))
        t.fail("the file", "guns",
               "must hold " + std::to_string(Upgradepage::kGunCount) + " guns, not " +
                   std::to_string(list.size()));
    const auto& infraredList = Upgradepage::kInfraredGuns;
    std::vector<GunDef> guns;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& o = list[i];
        std::string where = "gun " + std::to_string(i);
        GunDef g;
        g.name = t.text(o, "name", where);
        if (g.name.empty()) t.fail(where, "name", "must not be empty");
        g.cost = t.integerIn(o, "cost", 0, 10'000'000, where);
        g.power = t.integerIn(o, "power", 0, 100, where);
        g.damage = t.integerIn(o, "damage", 1, 100'000, where);
        g.fireRate = t.positive(o, "fireRate", where);
        g.clip = t.integerIn(o, "clip", 1, 500, where);
        g.reserve = t.integerIn(o, "reserve", 0, 100'000, where);
        std::string kind = t.text(o, "kind", where);
        if (kind != "sniper" && kind != "assault")
            t.fail(where, "kind", "is \"" + kind + "\"; it must be sniper or assault");
        g.assault = kind == "assault";
        g.zoom = t.positive(o, "zoom", where);
        g.stability = t.integerIn(o, "stability", 0, 100, where);
        // contains has to come first: in nlohmann::json, operator[] on a const object needs the
        // key to exist.
        if (!o.contains("infrared") || !o["infrared"].is_boolean())
            t.fail(where, "infrared", "must be true or false");
        g.infrared = o["infrared"].get<bool>();
        // The armoury browses infrared missions through a fixed list of guns; the table must
        // agree with it, or a restricted player would be steered to a gun without infrared.
        bool listed = std::find(infraredList.begin(), infraredList.end(), static_cast<int>(i)) !=
                      infraredList.end();
        // The comparison works both ways: a listed gun without infrared fails, and so does an
        // unlisted gun with it.
        if (g.infrared != listed)
            t.fail(where, "infrared",
                   listed ? "must be true (the gun is on the infrared list)"
                          : "must be false (only guns 1, 3, ..., 29 have infrared)");
        g.style = t.text(o, "style", where);
        static const std::vector<std::string> styles{"hunting", "sniper", "assault", "heavy"};
        if (std::find(styles.begin(), styles.end(), g.style) == styles.end())
            t.fail(where, "style",
                   "is \"" + g.style + "\"; it must be one of hunting, sniper, assault, heavy");
        const Json& finish = t.array(o, "finish", where);
        // The size test guards the three indexed reads below, and is_number comes before
        // get<float>, which throws on other types.
        if (finish.size() != 3 || !std::all_of(finish.begin(), finish.end(), [](const Json& c) {
                return c.is_number() && c.get<float>() >= 0.0f && c.get<float>() <= 1.0f;
            }))
            t.fail(where, "finish", "must hold three numbers in 0..1 (red, green, blue)");
        g.finish = {finish[0].get<float>(), finish[1].get<float>(), finish[2].get<float>()};
        g.barrel = t.number(o, "barrel", where);
        if (g.barrel < 0.2f || g.barrel > 1.5f)
            t.fail(where, "barrel", "must lie in 0.2..1.5 metres");
        // Catches both mismatches: kind sniper with style assault, and kind assault with a style
        // such as heavy.
        if (g.assault != (g.style == "assault"))
            t.fail(where, "kind", "must be assault exactly for the assault style");
        // g is moved from here, so checks that need its fields have to stand above this line.
        guns.push_back(std::move(g));
    }
    return guns;
}

const std::vector<GunDef>& gunTable() {
    // A function-local static is filled once, even with several threads calling. If reading
    // throws, it stays unset and the next call reads the file again.
    static const std::vector<GunDef> guns = readGunTable();
    return guns;
}

}  // namespace content

#include "menus/Upgradepage.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Prefs.h"

using services::Prefs;

std::string Upgradepage::Gunsunlocked = "Gunsunlocked";
std::string Upgradepage::Totalcash = "Totalcash";
std::string Upgradepage::Totalmissionsunlocked = "Totalmissionsunlocked";
std::string Upgradepage::Sensitivityvalue = "Sensitivityvalue";
std::string Upgradepage::Resumepagetype = "Upgradesextended";
std::string Upgradepage::Upgradesextended = "Upgradesextended";
const char* const Upgradepage::kFirstRunGuns = "100000000000000000000000000000";
int Upgradepage::Gunindexvalue = 0;

PRIMAL_STATIC_RESET(Upgradepage, {
    Upgradepage::Gunsunlocked = "Gunsunlocked";
    Upgradepage::Totalcash = "Totalcash";
    Upgradepage::Totalmissionsunlocked = "Totalmissionsunlocked";
    Upgradepage::Sensitivityvalue = "Sensitivityvalue";
    Upgradepage::Resumepagetype = "Upgradesextended";
    Upgradepage::Upgradesextended = "Upgradesextended";
    Upgradepage::Gunindexvalue = 0;
});

int Upgradepage::CheckCash() { return Prefs::GetInt(Totalcash, 0); }

void Upgradepage::Addcash(int Cashvalue) { Prefs::SetInt(Totalcash, CheckCash() + Cashvalue); }

void Upgradepage::Deductcash(int Cashvalue) { Prefs::SetInt(Totalcash, CheckCash() - Cashvalue); }

void Upgradepage::Unlockbikenow(int indexvalue) {
    if (indexvalue < 0 || indexvalue >= kGunCount) {
        engine::Log::error("------ Unlockbikenow: no gun " + std::to_string(indexvalue) +
                           " (guns are 0.." + std::to_string(kGunCount - 1) + ") ------");
        return;
    }
    std::string owned = Prefs::GetString(Gunsunlocked, kFirstRunGuns);
    // A damaged save may hold a short string; pad it rather than write past its end, and
    // never drop a gun the player already owns.
    if (owned.size() < static_cast<std::size_t>(kGunCount)) owned.resize(kGunCount, '0');
    owned[indexvalue] = '1';
    Prefs::SetString(Gunsunlocked, owned);
    Gunindexvalue = indexvalue;
}

bool Upgradepage::IsGunOwned(int index) {
    if (index < 0) return false;
    std::string owned = Prefs::GetString(Gunsunlocked, kFirstRunGuns);
    return static_cast<std::size_t>(index) < owned.size() && owned[index] == '1';
}

void Upgradepage::Initializedata() {
    if (!Prefs::HasKey(Gunsunlocked)) Prefs::SetString(Gunsunlocked, kFirstRunGuns);
    if (!Prefs::HasKey(Totalcash)) Prefs::SetInt(Totalcash, 0);
    if (!Prefs::HasKey(Totalmissionsunlocked)) Prefs::SetInt(Totalmissionsunlocked, 1);
    if (!Prefs::HasKey(Sensitivityvalue)) Prefs::SetInt(Sensitivityvalue, 3);
    if (!Prefs::HasKey(Upgradesextended)) Prefs::SetInt(Upgradesextended, 0);
}

#pragma once
#include <string>

#include "platform/engine/core/Component.h"

/// The armoury page, and the class-level progression operations every rewarder uses: the cash
/// balance and the gun-ownership string, both kept in the persistent store.
class Upgradepage : public engine::Behaviour {
    PRIMAL_COMPONENT(Upgradepage)
public:
    // ---- class level: key names and progression ----

    // Names of the main persistent keys. The continue-page rotation lives under the text
    // "Upgradesextended" (existing saves hold it there), hence Resumepagetype's value.
    static std::string Gunsunlocked;
    static std::string Totalcash;
    static std::string Totalmissionsunlocked;
    static std::string Sensitivityvalue;
    static std::string Resumepagetype;
    static std::string Upgradesextended;

    /// Number of characters of the gun-ownership string, one per gun.
    static constexpr int kGunCount = 30;
    /// The ownership string of a fresh save: only gun 0 is owned.
    static const char* const kFirstRunGuns;

    /// The selected gun, 0..29; lives for the run, not stored.
    static int Gunindexvalue;

    /// The stored cash balance (0 when missing).
    static int CheckCash();
    /// Adds `Cashvalue` to the stored balance.
    static void Addcash(int Cashvalue);
    /// Takes `Cashvalue` from the stored balance; no floor, callers test the balance first.
    static void Deductcash(int Cashvalue);
    /// Marks gun `indexvalue` owned and makes it the selected gun.
    static void Unlockbikenow(int indexvalue);
    /// Writes the first-run values of the main keys that are missing; never overwrites.
    static void Initializedata();
    /// True when character `index` of the stored ownership string is "1".
    static bool IsGunOwned(int index);

    // ---- the armoury page ----
};

#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Image.h"
#include "platform/engine/tween/TweenOptions.h"

namespace engine {
class Animator;
class AudioSource;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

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

    /// What the armoury shows of one gun.
    struct Weapons {
        enum class Infrared { DISABLE = 0, ENABLE = 1 };
        int Powervalue = 0;
        int Damage = 0;
        int Bullets = 0;
        Infrared Weaponinfrared = Infrared::DISABLE;
    };

    static void bindMethods(engine::MethodTable& t);

    static Upgradepage* Obj;

    std::vector<Weapons> UpgradeWeapons;        // one per gun
    std::vector<int> Bikescosts;                // price of each gun in cash
    std::vector<engine::SceneObject*> Allguns;  // the turntable's gun models, in gun order
    /// The guns that can be used in infrared missions, in browsing order.
    static constexpr std::array<int, 15> kInfraredGuns{1,  3,  5,  7,  9,  11, 13, 15,
                                                       17, 19, 21, 23, 25, 27, 29};
    std::array<int, 15> Snipergunindexvalues = kInfraredGuns;
    bool IsInfraredlevel = false;   // browsing is restricted to the infrared list
    int Infraredgunindexvalue = 0;  // position in the infrared list while restricted
    int Checksnipergunindexvalue = -1;
    std::vector<int> Themenumbers;          // theme scene number of each mission
    engine::Ref<engine::Animator> Setanim;  // "Setin", "Setout"
    engine::Ref<engine::Animator> Gunanim;  // the turntable: "Rotateonce"
    engine::Ref<engine::SceneObject> Upgradecam;
    engine::Ref<engine::SceneObject> Allweapons;
    engine::Ref<engine::SceneObject> Menuset;
    engine::Ref<engine::SceneObject> Buytbutton;
    engine::Ref<engine::SceneObject> Playbutton;
    engine::Ref<engine::Text> _Pricetext;
    engine::Ref<engine::Text> Availablecahtext;
    engine::Ref<engine::Text> Assignpower;
    engine::Ref<engine::Text> Assigndamage;
    engine::Ref<engine::Text> Assignbullets;
    engine::Ref<engine::Text> Assinginfraredstatus;
    engine::Ref<engine::UiImage> Nextbutton;
    engine::Ref<engine::UiImage> Previousbutton;
    engine::Ref<engine::SceneObject> Infraredtextobj;
    glm::vec4 Colorvalue{1.0f};
    engine::Ref<engine::Text> Loadingtext;
    std::vector<std::string> Randomloadingtexts;

    // Optional extras of our armoury: the gun's name, its icon and the figures as bars.
    std::vector<std::string> Gunnames;
    engine::Ref<engine::Text> Assignname;
    std::vector<std::shared_ptr<const engine::Image>> Gunicons;  // one per gun
    engine::Ref<engine::UiImage> Assignicon;
    engine::Ref<engine::UiImage> Powerbar;  // filled images, full at the best gun's figure
    engine::Ref<engine::UiImage> Damagebar;
    engine::Ref<engine::UiImage> Bulletsbar;
    engine::Ref<engine::Text> Missiontext;  // the mission the armoury is preparing

    // What the buy button answers with (optional): a refusal shakes the price, shows
    // "NOT ENOUGH CASH" for Nocashtime seconds and buzzes; a purchase chimes and flashes.
    engine::Ref<engine::SceneObject> Nocashtext;
    engine::Ref<engine::AudioSource> Nocashsound;
    engine::Ref<engine::AudioSource> Purchasesound;
    engine::Ref<engine::UiImage> Purchaseflash;
    float Nocashtime = 1.6f;

    void Upgradeup();
    void CheckGuns();
    void Nextbuttonclicked();
    void Prevbuttonclicked();
    void Purchasegunnow();
    void Purchasegunnow1();
    void Playbuttonclicked();
    void Backbuttonclicked();
    void ShowMenunow();
    void UpgradeDown();
    void Disablenow();
    void CheckCashfunc();
    void Shownocash();
    void Hidenocash();
    void Showpurchased();
    /// True when infrared gun `SniperIndexvalue` is not owned yet.
    bool CheckSnipergunlockstats(int SniperIndexvalue) const;

    /// Whether the selected mission is an infrared one (the mission selection page says).
    bool Isinfraredmission() const;
    /// The scene the play button starts: "Theme" + the mission's theme number + "_new".
    std::string Missionscenename() const;

    void awake() override;
    void onDestroy() override;

  private:
    void Choosesnipergun();
    void Shakeprice();
    engine::TweenId shake_ = 0;
    glm::vec3 priceRest_{0.0f};
    static void Setshown(engine::SceneObject* object, bool shown);
};

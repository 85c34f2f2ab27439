#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Image.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GraphicRaycaster;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine
class Virtualjoystick;
class Internaladvertisement;

/// The level session controller: one per theme scene. Reads the selected mission's
/// definition, runs the intro, the objective popup, the level timer and the kill counter,
/// keeps the registries of the mission's targets, and handles pause and the way home.
class UIcontrol : public engine::Behaviour {
    PRIMAL_COMPONENT(UIcontrol)
  public:
    /// One mission's definition.
    struct LevelInfo {
        enum class Bodyparttarget { Other = 0, Brain = 1, Lungs = 2, Heart = 3, Weakpoint = 4 };

        int Totaltarget = 0;
        Bodyparttarget Levelbodyparttarget = Bodyparttarget::Other;
        int Targethealthvalue = 100;
        int LevelReward = 100;  // not the payout: LevelRewardvalues is
        int Leveltimervalue = 0;
        std::string Leveltargettextstring = "TAKE DOWN ALL TARGETS";
        std::shared_ptr<const engine::Image> Leveltypeimagetype;
    };

    static void bindMethods(engine::MethodTable& t);

    // ---- class level: the session's shared state ----
    static UIcontrol* Obj;
    static int Levelselected;  // 1-based; kept across scene loads
    static int Leveltarget;
    static int Noofdinoskilled;
    static int Noofheadshots;
    static int Noofdinosalive;
    static bool Brainshot, Lungshot, Heartshot, Weakpointshot;
    static int NoofBrainshots, Nooflungshots, Noofheartshots, Noofweakpointshots;
    static bool Enableshoot;
    static bool Enablezoom;
    static bool CheckCrouch;
    static bool CheckJump;
    static bool Isresumepageopened;
    static bool Dontrunupdatenow;

    /// Number of missions in the game.
    static constexpr int kMissionCount = 30;
    /// The mission to index the per-mission tables with: Levelselected brought within
    /// 1..`count` (after the last mission the unlocked count, and so the preselection, is one
    /// past the end).
    static int Clampedlevel(int count);

    // ---- per session ----
    float Leveltimervalue = 0.0f;  // seconds left; may go below 0 once time is up
    int Min = 0;
    int Sec = 0;
    std::string nicetime;
    bool Levelfinishedstatus = false;
    /// Lost, with the fail page still to come (the protected animal's attackers are on their
    /// way): the clock stops and no continue page opens.
    bool Levellost = false;
    int Resumecount = 0;
    float timervalue = 5.0f;
    float Xrayfilltimervalue = 15.0f;
    int Xrayfillcountvar = 0;
    bool Resetxrayfill = false;

    // Registries, filled by their members when they start. Members are behaviours of the
    // mission's dinosaurs, flying dinosaurs, animals to protect and tinted scenery; a member
    // that is destroyed before the scene removes itself.
    std::vector<engine::Ref<engine::Behaviour>> AllAIbehaviours;
    std::vector<engine::Ref<engine::Behaviour>> Allflyingdinos;
    std::vector<engine::Ref<engine::Behaviour>> Allrescueanimals;
    std::vector<engine::Ref<engine::Behaviour>> Allinfraredobjects;

    // ---- scene data ----
    std::vector<LevelInfo> Totallevelsinfo;  // indexed by mission number - 1
    std::vector<int> LevelRewardvalues;      // indexed by mission number
    std::vector<std::shared_ptr<engine::AudioClip>> Themeambiences;
    std::vector<std::shared_ptr<const engine::Image>> Allsniperscopes;  // one per gun
    std::vector<std::string> RandomLoadingtexts;

    // HUD and panels.
    engine::Ref<engine::SceneObject> Allcontrols;
    engine::Ref<engine::SceneObject> Mapset;
    engine::Ref<engine::UiImage> Sniperscope;
    engine::Ref<engine::Text> Targettext;
    engine::Ref<engine::Text> Leveltargettext;
    engine::Ref<engine::Text> Leveltimertext;
    engine::Ref<engine::SceneObject> Introscreen;
    engine::Ref<engine::SceneObject> Blackscreen;
    engine::Ref<engine::SceneObject> Leveltargetpopup;
    engine::Ref<engine::Text> Levelobjectivetext;        // the popup's objective sentence
    engine::Ref<engine::Text> Levelobjectivetargettext;  // the popup's target number
    engine::Ref<engine::UiImage> Levelobjectiveimage;    // the popup's mission picture
    engine::Ref<engine::SceneObject> Pauseset;
    engine::Ref<engine::SceneObject> Chopperalertmessageobj;
    engine::Ref<engine::SceneObject> Loadingset;  // overlay shown while leaving for the menu
    engine::Ref<engine::Text> Loadingtext;
    engine::Ref<engine::Text> Totalcoinstext;
    engine::Ref<engine::Text> Nextbuttontext;  // the result screen's button label
    engine::Ref<engine::AudioSource> Ambiencesource;

    // The result screen.
    engine::Ref<engine::SceneObject> Levelcompleteset;
    /// The promoted-game tile on the result page: told which game to show before it opens.
    engine::Ref<Internaladvertisement> Crosspromotiontile;
    engine::Ref<engine::Text> Levelstatstext;    // title
    engine::Ref<engine::Text> Levelcaptiontext;  // subtitle
    engine::Ref<engine::Text> Totalkills;
    engine::Ref<engine::Text> Totalheadshots;
    engine::Ref<engine::Text> Totalreward;
    engine::Ref<engine::Text> Totaltime;
    // The continue page: one of three looks at a time, and the countdown's fill images.
    engine::Ref<engine::SceneObject> Resumepageset;
    std::vector<engine::Ref<engine::SceneObject>> Resumessets;
    std::vector<engine::Ref<engine::UiImage>> Resumefillimg;
    engine::Ref<engine::Text> Resumetyptext;
    // Pictures that belong to one offer only (a clock for time, a heart for health).
    std::vector<engine::Ref<engine::SceneObject>> Resumetimeobjs;
    std::vector<engine::Ref<engine::SceneObject>> Resumehealthobjs;
    engine::Ref<engine::SceneObject> Freegiftpopup;  // the free gift's popup

    // In-level controls and the HUD parts other components write into.
    engine::Ref<engine::UiImage> Crosshair;
    engine::Ref<engine::SceneObject> Headshotobj;  // hides itself
    engine::Ref<engine::UiImage> Healthvalue;      // fill = player health / 100
    engine::Ref<engine::UiImage> Hiteffect;        // blood overlay
    std::shared_ptr<const engine::Image> Bloodlevel1, Bloodlevel2, Bloodlevel3;
    engine::Ref<engine::SceneObject> Infraredhelp;
    engine::Ref<engine::UiImage> Xrayfillimg;
    engine::Ref<engine::Button> Xraylensbutton;
    engine::Ref<engine::AudioSource> Othersoundsource;
    std::vector<std::shared_ptr<engine::AudioClip>> Othersoundclips;  // the seven interface sounds
    engine::Ref<engine::GraphicRaycaster> _Graphicraycasterref;       // the HUD canvas's
    engine::Ref<Virtualjoystick> _joystickref;

    /// Lens charge in seconds when full.
    static constexpr float kXrayCharge = 15.0f;
    /// How much faster the lens refills than it drains.
    static constexpr float kXrayRefillRate = 1.45f;

    // ---- operations ----
    void Settarget();
    void EnableAllCameracomponents();
    void EnableBlackscreen();
    void Showlevelobjectivepopup();
    void CloseLevelobjectivepopup();
    void DisEngageallAgents();
    void EnableEngageallAgents();
    void HideallAIshealthbars();
    void Hidealldinosweakpoints();
    void Showpauseset();
    void Hidepauseset();
    void Gotohomenow();
    void Gohomeforpopups();
    void CheckCash();

    // ---- how a mission ends ----
    /// The mission is won: waits for the rating step, then pays, unlocks and shows the result.
    void ShowLevelComplete();
    /// The mission is lost; a mission ends once, whichever end comes first.
    void ShowLevelFail();
    /// Offers one more chance (full time or full health) for a rewarded video.
    void ShowResuemPage();
    void Watchvideobuttonclicked();
    void Resumegame();
    void HideResumepage();
    /// The free gift of every third mission, due 2 s into the result; it waits while the gun
    /// offer is up rather than open under it.
    void Checkgiftpopup();
    void Showfreegiftpopup();
    /// The free gift has closed: a trip home that waited for it goes now.
    void Freegiftclosed();
    /// Key of the continue page's look rotation.
    static constexpr std::string_view kResumerotationkey = "Upgradesextended";
    /// Seconds the continue page waits.
    static constexpr float kResumeseconds = 5.0f;
    /// Switches every registered target, the weapon camera's colour filter, the theme and the
    /// tinted scenery to the x-ray look, or back to normal.
    void ChangeallAItoxraymode();
    void ChangeallAItonormalmode();

    // ---- in-level controls ----
    void Shootnow();
    void Stopshootnow();
    void CheckZoomstatus();
    void CheckCrouchStatus();
    void CheckJumpfunc();
    void DisableJumpe();
    void EnableXraylensnow();
    void Showinfraredhelp();
    void Playothersoundsource(int indexvalue);
    /// One session step of the lens charge: drains while active, refills after use.
    void Xraylensstep(float step);

    /// The definition of the mission being played, or nullptr when the table is empty.
    const LevelInfo* Currentlevelinfo() const;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    bool won_ = false;          // the result shown is a win
    bool giftWaiting_ = false;  // due while the gun offer was up
    bool homeAfterGift_ = false;
    void Gohome();
    void Devshortcuts();
    void Timeisup();
    void Levelcompletion();
    void Resumecountdown(float step);
    void Showresult(bool won);
    void switchLook(bool xray);
    void Desktopkeys();
    bool Controlsshown() const;
};

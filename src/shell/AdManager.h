#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Image.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/UiEvent.h"
#include "platform/services/Application.h"

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

/// The game manager: boots the game from the start-up scene, lives for the whole run, hears
/// every page that opens and answers the requests pages make of the ad framework.
class AdManager : public engine::Behaviour {
    PRIMAL_COMPONENT(AdManager)
  public:
    enum class PageType {
        Menu = 0,
        LvlSelection = 1,
        Upgrade = 2,
        InGame = 3,
        LC = 4,
        LF = 5,
        PreLF = 6
    };
    enum class RewardType {
        WelcomeGift = 0,
        Coins = 1,
        DoubleCoins = 2,
        Resume = 3,
        WatchVideoAgain = 4
    };
    enum class RewardDescType {
        WelcomeGift = 0,
        WatchVideo = 1,
        Sharing = 2,
        Rating = 3,
        Notification = 4,
        Other = 5,
        Following = 6  // a follow or like of one of our social pages
    };
    enum class GameCategory {
        Driving = 0,
        Simulation = 1,
        Action = 2,
        Racing = 3,
        Casual = 4,
        Tapping = 5,
        Match3 = 6,
        Other = 7
    };

    using RewardVideoCallback = std::function<void(bool rewarded)>;
    using RatePopupCallback = std::function<void()>;

    static void bindMethods(engine::MethodTable& t);

    // ---- class level ----
    static AdManager* instance;
    /// An offer has already been opened for the current level-complete page.
    static bool Checkisanyupgradepopupopened;

    // ---- start-up and scenes ----
    engine::Ref<engine::SceneObject> Loading;  // overlay while the menu scene is being opened
    /// The black background behind the splash, shown while it plays.
    engine::Ref<engine::SceneObject> Splashbackdrop;
    GameCategory Game_Category = GameCategory::Driving;
    /// The folder the two configuration documents are fetched from (a deployment setting;
    /// also --remote-base). Empty: nothing is fetched and the shipped documents stay.
    std::string Remotebaseurl;
    std::string AllCommonUrl;  // set when the object is created, from Remotebaseurl
    std::string MenuAdUrl;
    bool IsMenuLoaded = false;
    std::shared_ptr<const engine::Image> menuAdImg;
    bool IsMenuAdOpened = false;
    bool IsMenuadloaded = false;
    float menuAdDelay = 1.0f;

    // ---- sessions, levels and popups ----
    int SessionCount = 0;
    int Currentlevelnumber = 0;
    bool Sessionpopupopened = false;
    engine::Ref<engine::Transform> Canvasobj;
    std::vector<engine::SceneObject*> Allpopups;
    float PopUpDelayTime = 1.0f;

    // ---- ad pacing ----
    std::array<int, 6> AdInPages{1, 0, 0, 4, 0, 6};
    int AdsStartFromSession = 0;
    std::vector<int> RotationAdsList{1, 2, 3};
    std::vector<int> RotationVideoAdsList{1, 2, 3};
    int AdIndexAtRAdsList = -1;
    int AdIndexAtVideoRAdsList = -1;
    int RotationAdCheckCount = 0;
    int RotationVideoAdCheckCount = 0;
    int AdDelay = 90;
    float LastAdShownTime = 0.0f;
    float LsAdDelay = 0.0f;
    float LcAdDelay = 0.0f;
    float LfAdDelay = 0.0f;
    float PreLfAdDelay = 0.0f;

    // ---- rewards and popup content ----
    std::vector<int> RatingPopInLevels;
    std::vector<int> SharingPopInLevels;
    std::vector<int> Watchvideoupgradelevelcomplete;
    int RateCoins = 0;
    int ShareCoins = 0;
    std::string RateDesc;
    std::string ShareDesc;
    int WelcomeGiftReward = 0;
    int RewardToWatchAnotherVideo = 0;
    int VideoRewardCoins = 0;
    RewardType VideoRewardType = RewardType::WelcomeGift;
    RewardVideoCallback RewardSuccessEvent;
    RatePopupCallback RateSuccessEvent;

    // ---- links ----
    /// This game's identifier in the app store (its page is rated and promoted).
    std::string Applicationid = services::Application::kIdentifier;
    std::string ShareUrl = "https://primalscope.example/share";
    // The legal pages: a web address, or the path of one of the game's own page files (the
    // start-up scene points them at the shipped pages).
    std::string Privacypolicyurl;
    std::string Termofserviceurl;
    std::string MenuAdImgLink;
    std::string MenuAdLinkTo;
    std::string MgLink;
    std::string ExitLink;
    std::vector<std::shared_ptr<const engine::Image>> MgImgList;
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
    /// The maker's pages opened by the social actions and the more-games action.
    std::string Facebookpageurl = "https://primalscope.example/facebook";
    std::string Youtubechannelurl = "https://primalscope.example/youtube";
    std::string Twitterpageurl = "https://primalscope.example/twitter";
    std::string Instagrampageurl = "https://primalscope.example/instagram";
    std::string Developerpageurl = "https://primalscope.example/games";

    // ---- where the rest of the ad framework plugs in ----
    /// Every page event, after this component's own answer (interstitial scheduling and
    /// loads, reward pre-loading, the share check, the analytics events).
    engine::UiEvent<PageType, int, int> Pageevents;
    /// Once-per-run popups offered on a menu visit (daily reward); each listener checks
    /// Sessionpopupopened itself and sets it when its popup opens.
    engine::UiEvent<> Sessionpopups;

    // ---- operations ----
    void RunActions(PageType CurrentPage, int LvlNo, int score);
    void Opensessionbasedpopups();
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
    void ShowRatePopWithCallback(int LvlNo, RatePopupCallback SuccessCallback);
    static bool Checkanyupgradepopupinlevelcomplete();
    static bool Checkanyactivepopupmethod();
    static bool Checkforactivepopups() { return Checkanyactivepopupmethod(); }
    static void CloseAllactivepopups();
    void ShowToast(const std::string& msg);
    void Privacypolicybuttonfunction();
    void Termsofserviceuttonfunction();
    /// Opens a legal page in the browser; a page file the browser cannot show opens in the
    /// game's own legal panel instead.
    void Openlegalpage(const std::string& address, const std::string& title);
    bool isWifi_OR_Data_Availble();
    void LoadFirstScene();
    engine::Routine OpenMenuScene(float waitTime, bool IsFromXml);
    /// The loader has read the game's own documents: the start-up wait is over, and the menu
    /// opens now unless the welcome page is still to be answered.
    void Startupdocumentsready();
    /// Both start-up documents have been read (Startupdocumentsready was called).
    bool Startupdocuments = false;
    /// Set by the start-up scene: true once it has prepared the menu's pictures and sounds.
    /// A menu asked for early opens once the splash is over and this holds, and at the end of
    /// the start-up wait regardless.
    std::function<bool()> Menuprepared;
    /// The menu-ad document of `category` ("Action.xml", ..); null outside the enumeration.
    static const char* Menuaddocument(GameCategory category);
    void ShowLeaderBoards() {}
    void ShowAchievements() {}
    void SubmitScore(int score) {}
    void UnlockAchievements(int LvlNo) {}
    void ShowSocialBtns();
    void HideSocialBtns();
    void ShowLCMoreGames();
    void HideLCMoreGames();

    // ---- interstitial pacing and rewarded videos ----
    void SetInitialAdIndex();
    void setNextInterstitialAdIndex();
    void setNextVideoAdIndex();
    void RequestAd();
    void RequestAdWithDelay();
    void ShowAd();
    void RequestRewardVideo();
    void ShowRewardVideo(int coins, RewardType type);
    void VideoWatchedSuccessfully(bool isRewarded);
    bool CheckAndDisplayRatePopUp(int LvlNo);
    void RatePopupCheckDone();
    bool CheckAndDisplayPopUp(int LvlNo);
    void ShowRatePopUp();
    void ShowSharePopUp();
    engine::Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
    void FacebookShare(int rewardCoins);
    void ShareIT();
    void FBLike(int rewardCoins);
    void YoutubeSubscribe(int rewardCoins);
    void TwitterFollow(int rewardCoins);
    void InstagramFollow(int rewardCoins);
    void ShowMoreGames();

    /// The page of the last page event ("Menu", "LC", ..), or "none" before the first.
    std::string Currentpagename() const;
    static const char* Pagename(PageType page);

    /// Latest moment (s after start-up) the menu opens when no menu-ad picture arrives.
    static constexpr float kMenuWaitSeconds = 8.0f;
    static constexpr const char* kSplashVideo = "SplashVideo.mp4";

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Real seconds key I waits for an interstitial to load before it runs ShowAd anyway.
    static constexpr float kDevAdWaitSeconds = 3.0f;
    /// Coins key V credits for a rewarded video watched to its end.
    static constexpr int kDevVideoCoins = 100;

  private:
    bool welcomeShown_ = false;  // the menu wait then counts from the page's close
    void Onsceneloaded(engine::Scene& scene);
    void Playsplash();
    void Showrewardvideoatslot();
    void Socialaction(const std::string& url, const char* key, int rewardCoins);
    void Devshortcuts();
    engine::Routine Devinterstitial();
    int sceneLoadedHandler_ = 0;
    bool splashDone_ = false;
    std::optional<PageType> currentPage_;
    int devAdRoutine_ = 0;
};

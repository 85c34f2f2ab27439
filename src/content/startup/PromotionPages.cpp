#include "content/startup/PromotionPages.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/startup/Popupsound.h"
#include "content/startup/WebViewPanel.h"
#include "content/theme/HudStyle.h"
#include "menus/Keybutton.h"
#include "monetisation/MenuAdPageHandler.h"
#include "monetisation/MoreGamesHandler.h"
#include "monetisation/WebViewController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;
using Icon = IconArt::Icon;

// Anchors are shares of the parent, with y growing upwards, so offsets from kTop are negative and
// those from kBottom positive.
const glm::vec2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f};

engine::SceneObject& backdrop(engine::SceneObject& canvas, const std::string& name) {
    return S::flat(canvas, name, UiPlacement::fill(), {0.01f, 0.02f, 0.03f, 0.86f}).object();
}

// Pins the cross 6 units inside the parent's top right corner and gives it the Back role, so the
// page's handler need not deal with keys for it.
engine::Button& closeButton(engine::SceneObject& parent, const std::string& name,
                            std::function<void()> onClick) {
    engine::Button& close = S::iconButton(parent, name, UiPlacement::at({1, 1}, {-6, -6}, {64, 64}),
                                          IconArt::make(Icon::Close, 64), std::move(onClick));
    close.object().addComponent<Keybutton>().role = Keybutton::Role::Back;
    return close;
}

/// A picture shown whole in its frame, as a button; a dinosaur's head until it has one.
engine::Button& pictureButton(engine::SceneObject& parent, const std::string& name,
                              const UiPlacement& place, std::function<void()> onClick,
                              engine::UiImage*& picture) {
    // The button is the frame and the picture is a child inset by 4 on each side: a 620 by 300
    // button holds a 612 by 292 picture. The caller gets the picture through the last parameter,
    // since the handler changes the image and not the button.
    engine::Button& b = engine::Ui::makeButton(parent, name, place, "", std::move(onClick),
                                               {0.0f, 0.0f, 0.0f, 0.6f});
    engine::UiImage& image =
        engine::Ui::makeImage(b.object(), "Gamepicture", UiPlacement::fill(4, 4, 4, 4),
                              IconArt::make(Icon::DinosaurHead, 128));
    image.preserveAspect = true;
    // Lets the tap through to the button underneath, which holds the callback.
    image.raycastTarget = false;
    picture = &image;
    return b;
}

void menuAdPage(engine::SceneObject& canvas, engine::AudioSource& sound) {
    engine::SceneObject& root = backdrop(canvas, "Menuadpage");
    auto& page = root.addComponent<MenuAdPageHandler>();
    engine::UiImage* picture = nullptr;
    pictureButton(
        root, "Menuadimage", UiPlacement::centered({0, 0}, {1040, 585}),
        [&page] { page.MenuAdClick(); }, picture);
    // The pointer is valid only once pictureButton has filled it in, so this can't move above that
    // call.
    page.MenuAdImg = picture;
    // The badge and the close button sit on the picture's top corners, placed from the middle
    // as the picture is: from the window's corners they came loose of it on other shapes.
    engine::SceneObject& badge =
        S::panel(root, "Adbadge", UiPlacement::centered({-477, 297}, {70, 34}), S::kAccent)
            .object();
    badge.getComponent<engine::UiImage>()->raycastTarget = false;
    S::text(badge, "Text", UiPlacement::fill(), "AD", 20, {0.1f, 0.07f, 0.02f, 1.0f}, true);
    S::text(root, "Menuadline", UiPlacement::at(kBottom, {0, 26}, {900, 30}),
            "TAP THE PICTURE TO SEE THE GAME", 20, S::kTextDim, true)
        .raycastTarget = false;
    // The picture is 1040 by 585 about the centre, so its top right corner is at (520, 292.5). A
    // 64-unit button centred at (504, 302) spans 472 to 536 and 270 to 334, straddling that
    // corner. Resizing the picture means moving this and the badge. closeButton isn't used because
    // it would pin the cross to the window's corner.
    page.CloseBtn =
        &S::iconButton(root, "Menuadclosebutton", UiPlacement::centered({504, 302}, {64, 64}),
                       IconArt::make(Icon::Close, 64), [&page] { page.Close(); })
             .object();
    page.CloseBtn->addComponent<Keybutton>().role = Keybutton::Role::Back;
    Popupsound::add(root, sound);
}

void moreGamesPanel(engine::SceneObject& canvas, engine::AudioSource& sound) {
    engine::SceneObject& root = backdrop(canvas, "Moregamespanel");
    auto& panel = root.addComponent<MoreGamesHandler>();
    engine::SceneObject& box =
        S::headedPanel(root, "Moregamesbox", UiPlacement::centered({0, 0}, {620, 540}),
                       {0.16f, 0.12f, 0.05f, 0.95f}, "MORE GAMES", 38)
            .object();
    // All entries share one place and size, so they cover one another and the handler decides
    // which is seen. Names count from 1 and indices from 0: k = 0 builds "Moregame1".
    for (int k = 0; k < kMoreGamesEntries; ++k) {
        engine::UiImage* picture = nullptr;
        engine::Button& entry = pictureButton(
            box, "Moregame" + std::to_string(k + 1), UiPlacement::at(kTop, {0, -114}, {540, 270}),
            [&panel, k] { panel.MGBtnClick(k); }, picture);
        // Pushed in loop order, so an entry's index in MGList equals the k its button passes to
        // MGBtnClick. The callback copies k because the loop variable is gone by the time of a
        // press.
        panel.MGList.push_back(&entry.object());
    }
    // The pictures start 114 below the box's top and are 270 high, ending at 384; this line
    // follows 12 lower.
    S::text(box, "Moregamesline", UiPlacement::at(kTop, {0, -396}, {540, 30}),
            "TAP THE PICTURE TO PLAY", 20, S::kTextDim, true)
        .raycastTarget = false;
    S::button(box, "Allgamesbutton", UiPlacement::at(kBottom, {0, 20}, {260, 60}), "ALL GAMES",
              S::kSteel, [] {
                  // Looked up at the press, not while building, so the controller may appear
                  // later. Without one the button does nothing.
                  if (WebViewController::instance) WebViewController::instance->ShowMoreGames();
              });
    closeButton(box, "Moregamesclosebutton", [&panel] { panel.Close(); });
    Popupsound::add(root, sound);
}

void webViewPanel(engine::SceneObject& canvas, engine::AudioSource& sound) {
    engine::SceneObject& page = backdrop(canvas, "Webview");
    auto& view = page.addComponent<WebViewPanel>();
    view.Page = &page;
    engine::SceneObject& box =
        S::panel(page, "Webviewbox", UiPlacement::centered({0, 0}, {900, 620}), S::kPanelSolid)
            .object();
    // The title, line and address start empty; WebViewPanel holds pointers to them and supplies
    // the words for the page it shows.
    view.Title = &S::text(box, "Webviewtitle", UiPlacement::at(kTop, {0, -26}, {760, 56}), "", 40,
                          S::kAccent, true);
    view.Line =
        &S::text(box, "Webviewline", UiPlacement::at(kTop, {0, -82}, {760, 32}), "", 22, S::kText);
    engine::UiImage* picture = nullptr;
    pictureButton(
        box, "Webviewpicture", UiPlacement::at(kTop, {0, -124}, {620, 300}),
        [&view] { view.Openaddress(); }, picture);
    view.Picture = picture;
    view.Address = &S::text(box, "Webviewaddress", UiPlacement::at(kTop, {0, -432}, {760, 26}), "",
                            16, S::kTextDim);
    // Does the same as tapping the picture: both call Openaddress.
    S::button(box, "Webviewopenbutton", UiPlacement::at(kBottom, {0, 98}, {340, 60}),
              "OPEN IN BROWSER", S::kSteel, [&view] { view.Openaddress(); });
    // Groups the two exit buttons under one object, so a single switch through Exitbuttons shows
    // or hides both.
    engine::SceneObject& exits =
        engine::Ui::makeRect(box, "Webviewexits", UiPlacement::at(kBottom, {0, 24}, {600, 64}))
            .object();
    S::button(exits, "Webviewleavebutton", UiPlacement::centered({-150, 0}, {270, 64}), "EXIT GAME",
              S::kStop, [&view] { view.Leave(); });
    S::button(exits, "Webviewstaybutton", UiPlacement::centered({150, 0}, {270, 64}),
              "KEEP PLAYING", S::kGo, [&view] { view.Stay(); });
    view.Exitbuttons = &exits;
    // Closing counts as staying: the cross calls the same function as KEEP PLAYING, so dismissing
    // the panel doesn't take the EXIT GAME path.
    closeButton(box, "Webviewclosebutton", [&view] { view.Stay(); });
    Popupsound::add(page, sound);
}

}  // namespace

void buildPromotionPages(engine::SceneObject& canvas, engine::AudioSource& sound) {
    menuAdPage(canvas, sound);
    moreGamesPanel(canvas, sound);
    webViewPanel(canvas, sound);
}

}  // namespace content

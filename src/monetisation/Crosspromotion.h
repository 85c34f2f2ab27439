#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Image.h"
#include "platform/engine/ui/UiEvent.h"

/// Where the cross-promotion lives once the documents have applied, and how its pages hear
/// that it changed. The values themselves are the game manager's fields (`AdManager`):
///
///   menu-ad element (the game's own element of the menu-ad document, else "common"):
///       MenuAdImgLink, MenuAdLinkTo (where a tap on the picture leads), MgLink, ExitLink
///   its picture: menuAdImg (null until it has arrived)
///   more-games entries, paired by position:
///       MgImgLinkList[i] (picture address), MgLinkToList[i] (click target; the list may be
///       shorter), MgImgList[i] (the picture; null until fetched, or when it failed)
///
/// The game's own documents and pictures (shipped under assets/remote) are applied in the
/// start-up scene's first frame, whatever the network, so all of the above is filled before
/// any page opens. Documents fetched later replace them, so each hook can fire more than once
/// in a run: take a copy of what it hands over. Click targets are only ever opened through
/// the browser service (http and https).
class Crosspromotion {
  public:
    /// One more-games entry.
    struct Entry {
        std::shared_ptr<const engine::Image> picture;  // null: not (yet) available
        std::string picturelink;
        std::string linkto;  // empty when the document gave no click target for it
    };

    using Picture = std::shared_ptr<const engine::Image>;

    /// The more-games entries in force, one per picture address, in document order. Empty
    /// without a game manager.
    static std::vector<Entry> Entries();

    // What the pages read; empty without a game manager.
    /// The menu-ad page's picture and the address a tap on it opens.
    static Picture Menuadpicture();
    static std::string Menuadtarget();
    /// The more-games pictures (MgImgList) and click targets (MgLinkToList), by position.
    static const std::vector<Picture>& Pictures();
    static const std::vector<std::string>& Targets();
    /// The web pages of the device bridge.
    static std::string Moregameslink();
    static std::string Exitlink();

    /// The menu-ad page's SetMenuAdTexture: a new menu-ad picture (also in AdManager's
    /// menuAdImg by then). Null when a fetched document withdrew the menu ad or its picture
    /// could not be had: the page must not show the old picture with the new click target.
    static engine::UiEvent<std::shared_ptr<const engine::Image>> Menuadtexture;
    /// The more-games panel's CreateMGList(count): a document's picture chain is done; every
    /// picture of Entries() that could be had is there; `count` is the number of entries with
    /// both a picture address and a click target (the first `count` of Entries()). Fires once
    /// per applied document with a "moregames" element, with 0 when it has no entries.
    static engine::UiEvent<int> Moregameslist;
    /// The web-view bridge's LoadDummyUrls: MgLink and ExitLink were set.
    static engine::UiEvent<> Webviewpages;
};

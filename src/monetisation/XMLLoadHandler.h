#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Image.h"
#include "platform/engine/core/Routine.h"
#include "platform/services/XmlDocument.h"

/// Reads the two configuration documents into the game manager: the common document (pacing,
/// popup levels, rewards, more-games entries) and the menu-ad document of the game's category
/// (the menu cross-promotion and the web-view pages), then the pictures they name.
///
/// The game ships its own pair (with their pictures) in `Shippedfolder`; they are read when
/// the loader is created, whatever the network, so a player offline has the whole
/// cross-promotion and the menu right after the splash. Then, when the network is reachable
/// and the game manager has a remote address, both documents are fetched side by side and
/// override what the shipped ones set. Nothing fetched is kept on the device.
class XMLLoadHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(XMLLoadHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static XMLLoadHandler* instance;

    /// Documents above this size are refused (a fetch is cut off there).
    static constexpr std::size_t kMaxDocumentBytes = 1u << 20;
    /// Downloaded pictures above this size are refused; decoded ones above 4096 x 4096 too.
    static constexpr std::size_t kMaxPictureBytes = 16u << 20;
    static constexpr const char* kCommonDocument = "allcomman.xml";

    /// Folder of the game's own documents and pictures (absolute); empty: none are shipped.
    std::string Shippedfolder;
    /// Real seconds a document or picture fetch may take before it is abandoned.
    float Fetchtimeout = 10.0f;

    services::XmlElement MainNode;        // "GameData" of the document read last
    services::XmlElement MainMenuAdNode;  // "games" of the document read last
    services::XmlElement MoreGamesNode;   // "moregames" of the common document read last
    int NextMGIndex = 0;

    enum class Source { Shipped, Fetched };
    /// One document read (or not) in this run, for the report and the log.
    struct Documentrecord {
        std::string document;  // "allcomman.xml" or the menu-ad document's name
        Source source = Source::Shipped;
        std::string address;    // where it was read from
        bool applied = false;   // it was read and applying began
        bool whole = false;     // every value of it applied
        std::string stoppedat;  // the element where applying stopped
        std::string reason;     // why it stopped, or why it was not applied at all
    };
    /// Every document of the run in the order they were read.
    std::vector<Documentrecord> Records;
    /// Addresses of the document fetches still under way.
    std::vector<std::string> Fetching;
    /// Both shipped documents have been read (whole or not).
    bool Shippedread = false;

    engine::Routine LoadAllCommonXML();
    engine::Routine LoadMenuAdXML();
    void ReadAllCommonXmlData();
    void ReadMenuAdXmlData();
    engine::Routine LoadMenuAd();
    engine::Routine DownloadImg(std::string url, int Index);
    int IsFoundMGLink(int Index);

    /// Reads the shipped documents now (the loader does this when it is created).
    void Readshippeddocuments();
    static const char* Sourcename(Source source);

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    engine::Routine Fetchdocument(std::string document, std::string url, bool common);
    /// Fetches the picture at the web address `address`.
    engine::Routine Fetchpicture(std::string address, std::shared_ptr<const engine::Image>& picture,
                                 std::string& error);
    /// A picture a shipped document names by file name: read from the shipped folder at once.
    static bool Isshippedfile(const std::string& address, Source source);
    std::shared_ptr<const engine::Image> Readshippedpicture(const std::string& address,
                                                            std::string& error) const;
    std::string Shippedpath(const std::string& name, std::string& error) const;
    void Record(Documentrecord record);

    services::XmlDocument commonDocument_;
    services::XmlDocument menuAdDocument_;
    Source commonSource_ = Source::Shipped;
    Source menuAdSource_ = Source::Shipped;
    std::string commonAddress_, menuAdAddress_;
    int chainGeneration_ = 0;   // a new common document stops the picture chain of the last
    int menuAdGeneration_ = 0;  // a new menu-ad document drops a picture still on its way
    bool listBuilt_ = false;    // the more-games list of this common document was announced
};

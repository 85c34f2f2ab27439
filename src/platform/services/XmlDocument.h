#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class XmlDocument;

/// A read-only view of one element of an XmlDocument; valid while the document lives. A
/// default (empty) element has no name, no children and no attributes, so lookups on a
/// missing element chain safely and answer "absent".
class XmlElement {
  public:
    XmlElement() = default;

    /// False for the empty element (a lookup that found nothing).
    explicit operator bool() const { return node_ != nullptr; }
    std::string name() const;
    /// The first child element named `name`, or the empty element.
    XmlElement child(std::string_view name) const;
    /// The value of attribute `name`; nullopt when the element has no such attribute.
    std::optional<std::string> attribute(std::string_view name) const;

  private:
    friend class XmlDocument;
    explicit XmlElement(const void* node) : node_(node) {}
    const void* node_ = nullptr;  // pugi::xml_node's internals, kept out of the header
};

/// An XML document parsed from text (pugixml underneath). Parsing never throws: a document
/// that does not parse is empty and says why.
class XmlDocument {
  public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// Parses `text`. On a syntax error the document is empty and error() names the fault
    /// and its byte offset.
    static XmlDocument parse(std::string_view text);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    /// The top-level element named `name`, or the empty element.
    XmlElement root(std::string_view name) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace services

/*
 * Wraps pugixml so that callers never see its types. parse() builds the tree, root() picks a
 * top-level element, and child() and attribute() search on from there. Elements carry a bare node
 * pointer and own nothing.
 */
#include "platform/services/XmlDocument.h"

#include <pugixml.hpp>

namespace services {

struct XmlDocument::Impl {
    pugi::xml_document doc;
};

namespace {

// The cast only restores the pointer type pugixml expects; the callers here just read through it.
pugi::xml_node nodeOf(const void* p) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p)));
}

}  // namespace

std::string XmlElement::name() const {
    return node_ ? nodeOf(node_).name() : std::string();
}

// Only direct children count, and names match whole and case-sensitively.
XmlElement XmlElement::child(std::string_view name) const {
    if (!node_) return {};
    for (pugi::xml_node c = nodeOf(node_).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name())
            return XmlElement(c.internal_object());
    return {};
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    // An attribute that is present but empty gives "", not nullopt.
    for (pugi::xml_attribute a = nodeOf(node_).first_attribute(); a; a = a.next_attribute())
        if (name == a.name()) return std::string(a.value());
    return std::nullopt;
}

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
// Only the pointer to Impl moves, so the nodes stay put and elements already handed out remain
// valid.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlDocument XmlDocument::parse(std::string_view text) {
    XmlDocument d;
    // No entity expansion beyond the five predefined ones is possible in pugixml, so a
    // document cannot grow in memory past its own size.
    pugi::xml_parse_result r = d.impl_->doc.load_buffer(text.data(), text.size(),
                                                        pugi::parse_default, pugi::encoding_auto);
    // pugixml keeps what it parsed before the error; without the reset, root() could find elements
    // of a broken document.
    if (!r) {
        d.error_ = std::string(r.description()) + " at byte " + std::to_string(r.offset);
        d.impl_->doc.reset();
    }
    return d;
}

XmlElement XmlDocument::root(std::string_view name) const {
    // A moved-from document has a null impl_.
    if (!impl_) return {};
    for (pugi::xml_node c = impl_->doc.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name())
            return XmlElement(c.internal_object());
    return {};
}

}  // namespace services

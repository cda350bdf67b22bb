#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baker {

// The start tag of an SVG document's root element, read straight from the
// text. librsvg parses and renders the document but does not hand out
// attributes it has no use for, such as our `data-pivot`; this finds them.
class SvgRootElement {
public:
    // The first element of the document, skipping the XML declaration,
    // processing instructions, comments and the doctype; nothing when the
    // text has no element.
    static std::optional<SvgRootElement> Find(std::string_view document);

    // The element's local name ("svg" also for "svg:svg").
    const std::string& LocalName() const { return localName_; }

    // The attribute's value with the five predefined XML entities decoded;
    // nothing when the tag has no such attribute.
    std::optional<std::string> Attribute(std::string_view name) const;

private:
    std::string localName_;
    std::string tag_;
};

}  // namespace baker

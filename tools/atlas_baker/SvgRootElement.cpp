/*
 * Reads the first start tag of an XML text without parsing the rest. Find skips processing
 * instructions, comments and a doctype, then keeps the text between '<' and '>' and the element's
 * name without its prefix. It accepts any element name. Attribute scans the kept text anew on each
 * call and decodes the value it finds.
 */
#include "SvgRootElement.h"

#include <cctype>

namespace baker {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameChar(char c) {
    // isalnum must not be given a negative char, hence the cast. Bytes from 0x80 up, which make up
    // non-ASCII UTF-8 characters, count as name characters.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Decodes in a single pass, so "&amp;lt;" becomes "&lt;" and not "<". Other references, such as
// "&#10;", are copied unchanged.
std::string DecodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool decoded = false;
            for (const auto& [entity, c] : kEntities) {
                if (text.substr(i, entity.size()) == entity) {
                    out += c;
                    // One less than the entity's length, because the loop's ++i adds the last
                    // step.
                    i += entity.size() - 1;
                    decoded = true;
                    break;
                }
            }
            if (decoded) {
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::optional<SvgRootElement> SvgRootElement::Find(std::string_view document) {
    std::size_t i = 0;
    while (true) {
        i = document.find('<', i);
        if (i == std::string_view::npos || i + 1 >= document.size()) {
            return std::nullopt;
        }
        const std::string_view rest = document.substr(i);
        if (rest.starts_with("<?")) {
            i = document.find("?>", i);
        } else if (rest.starts_with("<!--")) {
            i = document.find("-->", i);
        } else if (rest.starts_with("<!")) {
            // A doctype may hold an internal subset in brackets with '>' inside.
            std::size_t j = i + 2;
            // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met at depth 1 and passed over;
            // the last one, at depth 0, ends the doctype.
            int depth = 0;
            while (j < document.size() && !(document[j] == '>' && depth == 0)) {
                depth += document[j] == '[' ? 1 : document[j] == ']' ? -1 : 0;
                ++j;
            }
            i = j < document.size() ? j : std::string_view::npos;
        } else {
            break;
        }
        // Has to come before ++i, which would wrap npos to 0 and start the search over.
        if (i == std::string_view::npos) {
            return std::nullopt;
        }
        ++i;
    }

    // The start tag runs to the first '>' outside a quoted attribute value.
    std::size_t end = i + 1;
    // Holds the quote character that is open, or 0. In <svg a="x>y"> the first '>' is therefore
    // skipped, and a ' inside double quotes closes nothing.
    char quote = 0;
    while (end < document.size() && (quote != 0 || document[end] != '>')) {
        if (quote == 0 && (document[end] == '"' || document[end] == '\'')) {
            quote = document[end];
        } else if (quote != 0 && document[end] == quote) {
            quote = 0;
        }
        ++end;
    }
    if (end >= document.size()) {
        return std::nullopt;
    }

    SvgRootElement element;
    // A copy, so the element does not depend on the document's lifetime.
    element.tag_ = std::string(document.substr(i + 1, end - i - 1));
    std::size_t nameEnd = 0;
    while (nameEnd < element.tag_.size() && IsNameChar(element.tag_[nameEnd])) {
        ++nameEnd;
    }
    const std::string qualified = element.tag_.substr(0, nameEnd);
    const std::size_t colon = qualified.rfind(':');
    element.localName_ = colon == std::string::npos ? qualified : qualified.substr(colon + 1);
    // Also the way out for a '<' with no name after it, such as an end tag.
    if (element.localName_.empty()) {
        return std::nullopt;
    }
    return element;
}

// The name is compared with its prefix, so "xlink:href" has to be asked for in full. The first
// match wins.
std::optional<std::string> SvgRootElement::Attribute(std::string_view name) const {
    const std::string_view tag = tag_;
    std::size_t i = 0;
    while (i < tag.size() && IsNameChar(tag[i])) {
        ++i;
    }
    while (i < tag.size()) {
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        const std::size_t nameStart = i;
        while (i < tag.size() && IsNameChar(tag[i])) {
            ++i;
        }
        const std::string_view attribute = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (attribute.empty() || i >= tag.size() || tag[i] != '=') {
            // Not an attribute (the '/' of an empty tag, or malformed): skip a character.
            if (attribute.empty()) {
                // Without this step an empty name would leave i in place and the loop would never
                // end; a bare name has already moved it on.
                ++i;
            }
            continue;
        }
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            // An unquoted value ends the search, even if the wanted attribute comes later.
            return std::nullopt;
        }
        const char quote = tag[i];
        const std::size_t valueEnd = tag.find(quote, i + 1);
        if (valueEnd == std::string_view::npos) {
            return std::nullopt;
        }
        if (attribute == name) {
            return DecodeEntities(tag.substr(i + 1, valueEnd - i - 1));
        }
        // Jumping over the whole value keeps text inside it from being taken for an attribute.
        i = valueEnd + 1;
    }
    return std::nullopt;
}

}  // namespace baker

/*
 * Reads, searches and writes XML through pugixml, reporting bad input as `std::invalid_argument`.
 * Parsing accepts a loose fragment first and then checks that it is a single root element. The
 * nodes that the searches return are handles into the document and own nothing, so the document
 * must outlive them.
 */
#include "engine/format/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/format/parse.h"

namespace ember {
namespace {

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

// A fragment may hold several roots or bare text. Elements have no value of their own, so a value
// that is not blank means stray text beside the root.
bool isOneElement(const pugi::xml_document& document) {
    return childElements(document).size() == 1 &&
           std::ranges::all_of(document, [](pugi::xml_node node) { return trimmed(node.value()).empty(); });
}

/// The node that follows `node` and all it holds, or none at the end of `root`.
pugi::xml_node nodeAfter(pugi::xml_node node, pugi::xml_node root) {
    while (node != root && !node.next_sibling()) node = node.parent();
    // The climb stops at `root`, so a walk never strays into the siblings of the subtree it was
    // given.
    return node == root ? pugi::xml_node() : node.next_sibling();
}

}  // namespace

pugi::xml_document parseXml(std::string_view text, std::string_view name) {
    // As a fragment, since the parser would otherwise pass over stray text around the root in silence.
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
    // The option for white space keeps a blank text that is an element's only content: `<a> </a>`
    // holds one space, while indentation between elements is dropped.
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
        throw std::invalid_argument(
            fmt::format("{} is not well-formed XML (line {}): {}", name, line, result.description()));
    }
    if (!isOneElement(document))
        throw std::invalid_argument(fmt::format("{} is not well-formed XML: it must be one root element", name));
    return document;
}

std::string writeXml(const pugi::xml_document& document) {
    std::ostringstream stream;
    stream << "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
    // The declaration is already in the stream, so the library must not add its own. The bytes are
    // UTF-8 whatever that declaration says.
    document.save(stream, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::string(trimmed(stream.view()));
}

std::vector<pugi::xml_node> childElements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    std::copy_if(parent.begin(), parent.end(), std::back_inserter(elements), isElement);
    return elements;
}

std::vector<pugi::xml_node> elementsNamed(pugi::xml_node root, std::string_view name) {
    return elementsNamed(root, std::span(&name, 1));
}

std::vector<pugi::xml_node> elementsNamed(pugi::xml_node root, std::span<const std::string_view> names) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node node = root.first_child(); node;) {
        const bool matches = isElement(node) && std::ranges::count(names, node.name()) > 0;
        if (matches) elements.push_back(node);
        // Walks depth first without recursion. A match is passed over with all it holds; any other
        // node is entered if it has children.
        node = !matches && node.first_child() ? node.first_child() : nodeAfter(node, root);
    }
    return elements;
}

std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element) {
        if (isElement(child))
            throw std::invalid_argument(fmt::format("<{}> holds <{}> instead of text", element.name(), child.name()));
        // Text may come in several nodes: `a<![CDATA[b]]>c` gives "abc".
        text += child.value();
    }
    return text;
}

std::string requiredAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // A missing attribute is a null handle. One that is present but empty passes, and gives "".
    if (!attribute) throw std::invalid_argument(fmt::format("<{}> lacks the attribute \"{}\"", element.name(), name));
    return attribute.value();
}

pugi::xml_node addTextElement(pugi::xml_node parent, const char* name, const std::string& text) {
    pugi::xml_node element = parent.append_child(name);
    // An empty text adds no node, so the element stays without children.
    if (!text.empty()) element.text().set(text.c_str());
    return element;
}

void addAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.append_attribute(name).set_value(value.c_str());
}

}  // namespace ember

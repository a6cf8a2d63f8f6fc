#pragma once

#include <pugixml.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

// For source files only: it brings the whole XML library with it.

namespace ember {

/// Reads UTF-8 text, whatever its declaration says. Throws, with `name` and the line, unless it is well-formed.
pugi::xml_document parseXml(std::string_view text, std::string_view name = "The document");

/// The document, indented, after the declaration that stored documents have always had (encoding "utf-16").
std::string writeXml(const pugi::xml_document& document);

/// The elements directly in `parent`, in document order.
std::vector<pugi::xml_node> childElements(pugi::xml_node parent);
/// The elements of that name at any depth below `root`, in document order. It does not look inside those it finds.
std::vector<pugi::xml_node> elementsNamed(pugi::xml_node root, std::string_view name);
std::vector<pugi::xml_node> elementsNamed(pugi::xml_node root, std::span<const std::string_view> names);

/// The text in an element, untrimmed. Throws when the element holds other elements.
std::string textOf(pugi::xml_node element);
/// Throws, naming both, when the element lacks the attribute.
std::string requiredAttribute(pugi::xml_node element, const char* name);

pugi::xml_node addTextElement(pugi::xml_node parent, const char* name, const std::string& text);
void addAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace ember

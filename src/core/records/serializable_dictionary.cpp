/*
 * Converts the player's dictionaries to XML text and back. Form gives each type its element name
 * and, for records, one list of fields that Writer and Reader both walk, so the two directions
 * stay in step. Both recurse through overloads of write and read, chosen by the type of the value,
 * down to plain texts and numbers. Dictionaries are read strictly and records leniently, and bad
 * content surfaces as std::invalid_argument. The instantiations at the end fix which dictionaries
 * other code can convert.
 */
#include "core/records/serializable_dictionary.h"

#include <algorithm>
#include <concepts>

#include "core/records/level_progress.h"
#include "core/records/show_ads_type.h"
#include "core/records/upgrade_records.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/format/xml.h"

namespace ember {
namespace {

using Element = pugi::xml_node;
using Texts = std::vector<std::string>;

// A type without a mapped_type simply does not match, so plain records fall through to the general
// overloads. Keys must be strings.
template <class T>
concept AnyDictionary = std::same_as<T, SerializableDictionary<std::string, typename T::mapped_type>>;

/// How a type is stored: the name of its element and, for a record, its fields in their order.
template <class T>
struct Form;

template <>
struct Form<std::string> {
    static constexpr char name[] = "string";
};

template <AnyDictionary T>
struct Form<T> {
    // The same name serves whatever the values are, so the text does not tell one kind of
    // dictionary from another; the caller of deserialize must name the right type.
    static constexpr char name[] = "Dictionary";
};

template <>
struct Form<LevelData> {
    static constexpr char name[] = "LevelData";
    // The record is const when written and mutable when read, which is why it is taken as auto&.
    // The names are part of the saved format: after a renaming, older saves would read as if the
    // field were absent.
    static void forEachField(auto& level, auto visit) {
        visit("ImageName", level.ImageName);
        visit("Status", level.Status);
        visit("AvailableTower", level.AvailableTower);
        visit("AvailableStrike", level.AvailableStrike);
        visit("Dictionary_DifficultyData", level.Dictionary_DifficultyData);
    }
};

template <>
struct Form<DifficultyData> {
    static constexpr char name[] = "DifficultyData";
    static void forEachField(auto& result, auto visit) {
        visit("Name", result.Name);
        visit("isDisplay", result.isDisplay);
        visit("Dictionary_Data", result.Dictionary_Data);
    }
};

template <>
struct Form<ShowAdsType> {
    static constexpr char name[] = "ShowAdsType";
    static void forEachField(auto& window, auto visit) {
        visit("NumberOfShowAds", window.NumberOfShowAds);
        visit("BeginTicks", window.BeginTicks);
        visit("MaxCountOfShowAds", window.MaxCountOfShowAds);
        visit("MaxTimeOutSec", window.MaxTimeOutSec);
    }
};

/// Fills an element with a value.
struct Writer {
    template <class T>
    static void addElement(Element parent, const T& value) {
        write(parent.append_child(Form<T>::name), value);
    }

    static void write(Element element, const std::string& text) {
        // XML 1.0 allows only tab, line feed and carriage return below the space. The unsigned
        // parameter keeps the bytes of UTF-8 letters, which may be negative as char, from being
        // taken for control characters.
        const auto isForbidden = [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; };
        if (std::ranges::any_of(text, isForbidden)) throw std::invalid_argument("XML cannot hold a control character");
        if (!text.empty()) element.text().set(text.c_str());
    }
    static void write(Element element, bool value) { element.text().set(value ? "true" : "false"); }
    static void write(Element element, int value) { write(element, std::to_string(value)); }
    static void write(Element element, std::int64_t value) { write(element, std::to_string(value)); }
    static void write(Element element, float value) { write(element, formatFloat(value)); }
    static void write(Element element, const Texts& texts) {
        // Unlike an empty text field of a record, an empty member still gets its element, so the
        // list keeps its length and order.
        for (const auto& text : texts) addElement(element, text);
    }

    template <AnyDictionary Dictionary>
    static void write(Element element, const Dictionary& dictionary) {
        // An entry "a" with the text "b" becomes an item holding a key and a value, each wrapping
        // a string element with its text.
        for (const auto& [key, value] : dictionary) {
            Element item = element.append_child("item");
            writeHalf(item, "key", key);
            writeHalf(item, "value", value);
        }
    }

    template <class Record>
    static void write(Element element, const Record& record) {
        Form<Record>::forEachField(record, [&]<class Field>(const char* name, const Field& field) {
            // Empty text fields are left out, and reading then leaves the field at its default.
            // The type test must be made at compile time because numbers have no empty().
            if constexpr (std::same_as<Field, std::string>)
                if (field.empty()) return;
            write(element.append_child(name), field);
        });
    }

    template <class T>
    static void writeHalf(Element item, const char* half, const T& content) {
        try {
            addElement(item.append_child(half), content);
        } catch (const std::invalid_argument&) {
            std::string textForm = Form<T>::name;
            if constexpr (std::same_as<T, std::string>) textForm = content;
            throw std::invalid_argument(fmt::format("Serialize({}) error{}", half, textForm));
        }
    }
};

/// Takes a value from an element.
struct Reader {
    /// The value whose element is all that `parent` holds.
    template <class T>
    static T onlyElementOf(Element parent) {
        T value;
        // expect throws unless there is exactly one element of that name, so index 0 exists.
        read(expect(parent, {Form<T>::name})[0], value);
        return value;
    }

    static void read(Element element, std::string& text) { text = textOf(element); }
    static void read(Element element, bool& value) { value = toBool(textOf(element)); }
    static void read(Element element, int& value) { value = toInt(textOf(element)); }
    static void read(Element element, std::int64_t& value) { value = toInt64(textOf(element)); }
    static void read(Element element, float& value) { value = toFloat(textOf(element)); }
    static void read(Element element, Texts& texts) {
        // Children with other names are passed over without an error.
        for (const Element member : element.children(Form<std::string>::name)) texts.push_back(textOf(member));
    }

    template <AnyDictionary Dictionary>
    static void read(Element element, Dictionary& dictionary) {
        // Asks for as many "item" names as there are child elements, so a single child with
        // another name makes expect refuse the whole dictionary.
        const std::vector<std::string_view> onlyItems(childElements(element).size(), "item");
        for (const Element item : expect(element, onlyItems)) {
            // The order counts too: a value placed before its key is refused.
            const auto halves = expect(item, {"key", "value"});
            const auto key = readHalf<std::string>(halves[0], "TKey");
            insertNew(dictionary, key, readHalf<typename Dictionary::mapped_type>(halves[1], "TValue"));
        }
    }

    template <class Record>
    static void read(Element element, Record& record) {
        Form<Record>::forEachField(record, [&](const char* name, auto& field) {
            // Fields are found by name, so their order is free, unknown elements are ignored and
            // an absent field keeps its default. This is what lets a record gain a field without
            // making older saves unreadable.
            if (const Element child = element.child(name)) read(child, field);
        });
    }

    template <class T>
    static T readHalf(Element half, const char* typeName) {
        try {
            return onlyElementOf<T>(half);
        } catch (const std::invalid_argument& error) {
            // Here the inner message is kept, unlike in writeHalf, so a fault deep in nested
            // dictionaries shows each half on the way to it.
            throw std::invalid_argument(fmt::format("Deserialize({}) error {}", typeName, error.what()));
        }
    }

    /// The elements in `parent`, which must have exactly these names and no text beside them.
    static std::vector<Element> expect(Element parent, const std::vector<std::string_view>& names) {
        std::vector<Element> elements = childElements(parent);
        // Trimming lets the line breaks and indentation between tags pass as no text.
        if (!std::ranges::equal(elements, names, {}, &Element::name) || !trimmed(parent.child_value()).empty())
            throw std::invalid_argument(fmt::format("<{}> holds something unexpected", parent.name()));
        return elements;
    }
};

}  // namespace

template <class Dictionary>
std::string serialize(const Dictionary& dictionary) {
    pugi::xml_document document;
    Writer::addElement(document, dictionary);
    // Even an empty one is written with its two tags, by which a cloud copy is recognised.
    if (dictionary.empty()) document.first_child().append_child(pugi::node_pcdata);
    return writeXml(document);
}

template <class Dictionary>
Dictionary deserialize(std::string_view text) {
    // Nodes are mere handles into the parsed document, a temporary that lives until the end of
    // this statement; the result must therefore hold copies, not nodes.
    return Reader::onlyElementOf<Dictionary>(parseXml(text));
}

// The template bodies are visible only in this source file, so a further dictionary type needs a
// line here for each direction, or its callers will not link.
template std::string serialize(const TextDictionary&);
template std::string serialize(const LevelProgress&);
template std::string serialize(const UpgradeStatus&);
template std::string serialize(const AdvertWindows&);
template TextDictionary deserialize(std::string_view);
template LevelProgress deserialize(std::string_view);
template UpgradeStatus deserialize(std::string_view);
template AdvertWindows deserialize(std::string_view);

}  // namespace ember

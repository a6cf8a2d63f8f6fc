#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace ember {

/// A named document, cheap to copy. A default one is a missing asset: it tests false, and reading it throws.
class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text, std::string path = {})
        : content_(std::make_shared<const Content>(Content{std::move(name), std::move(text), std::move(path)})) {}

    explicit operator bool() const { return content_ != nullptr; }

    /// The name of its file, without folder and extension.
    const std::string& name() const { return content().name; }
    const std::string& text() const { return content().text; }
    /// Where it was read from, among the assets; empty for one that was made in code.
    const std::string& path() const { return content().path; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text().data()), text().size()};
    }

private:
    struct Content {
        std::string name;
        std::string text;
        std::string path;
    };

    const Content& content() const {
        if (!content_) throw std::logic_error("A text asset was used that is not set");
        return *content_;
    }

    std::shared_ptr<const Content> content_;
};

}  // namespace ember

#pragma once

#include <vector>

#include "services/adverts.h"

namespace ember {

/// Shows the game's own card in place of a network's advert, one at a time.
class LocalAdverts final : public Adverts {
public:
    /// Puts the card on the screen and tells, once, how it ended. Without one, adverts are not supported.
    std::function<void(Answer onEnd)> presenter;

    explicit LocalAdverts(std::vector<std::string> placements) : placements_(std::move(placements)) {}

    std::string network() const override { return "house"; }

    bool isSupported() const override { return presenter != nullptr; }
    bool isInitialized() const override { return initialized_; }
    void initialize(const std::string& gameId, bool /*testMode*/) override { initialized_ = !gameId.empty(); }

    bool hasContent(std::string_view placement) const override;
    bool isReady(std::string_view placement) const override;
    void show(const std::string& placement, Answer answer) override;

private:
    std::vector<std::string> placements_;
    bool initialized_ = false;
    bool showing_ = false;
};

}  // namespace ember

#pragma once

#include <cstdint>
#include <filesystem>

#include "services/analytics.h"

namespace ember {

/// Appends each event to a file as one line of JSON. Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    /// A file that outgrows this loses its older half.
    std::uintmax_t maxBytes = 1 << 20;

    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    AnalyticsResult customEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;

private:
    void dropOldestEvents() const;

    std::filesystem::path file_;
};

}  // namespace ember

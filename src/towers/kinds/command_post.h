#pragma once

#include "towers/tower.h"

namespace ember {

/// Builds, upgrades and takes aim like any tower, and does no harm.
class CommandPost final : public Tower {
public:
    void Init() override { InitBefore(); }
};

}  // namespace ember

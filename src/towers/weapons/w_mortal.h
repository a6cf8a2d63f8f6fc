#pragma once

#include "towers/weapons/shell.h"

namespace ember {

/// The howitzer's shell: it flies straight to a point and bursts there.
class WMortal final : public Shell {
public:
    void AddWeaponToPool() override;

private:
    void showHeight() override;
};

}  // namespace ember

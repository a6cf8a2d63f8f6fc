#pragma once

#include "towers/weapons/shell.h"

namespace ember {

/// The rocket launcher's missile: it follows one enemy and hurts no other. When that enemy is gone, it flies on to
/// where it last was.
class WMissile final : public Shell {
public:
    void AddWeaponToPool() override;

private:
    bool hasArrived() override;
    void showHeight() override { placeShadow(1); }
    void strike() override;
};

}  // namespace ember

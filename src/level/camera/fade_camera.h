#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace ember {

struct Material;

/// A quad before the camera that fades in or out over twenty frames, through its shared material, and is then gone.
class FadeCamera : public Component {
public:
    /// 1 fades from opaque to clear and 0 from clear to opaque; with anything else the quad just stays.
    int alphaStart = 1;

    void onCreate() override;
    /// Towards clear when `inverse`, else towards opaque.
    Routine Blackout(bool inverse);

private:
    std::shared_ptr<Material> material_;
};

}  // namespace ember

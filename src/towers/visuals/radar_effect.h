#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace ember {

class ParticleSystem;

/// A hell-fire rune of three particle systems that play and change colour together.
class RadarEffect : public Component {
public:
    /// A rune's colours while hell-fire is ready and while it burns.
    static constexpr Color green{0, 1, 0, 0.5f};
    static constexpr Color red{1, 0, 0, 0.8f};

    Ref<ParticleSystem> psRune, psRuneSpin, psCircus;

    void setColorRune(Color color);
    void setColorRed() { setColorRune(red); }
    void setColorGreen() { setColorRune(green); }
    void PlayRune() { switchRune(true); }
    void StopRune() { switchRune(false); }

private:
    void switchRune(bool isOn);
};

}  // namespace ember

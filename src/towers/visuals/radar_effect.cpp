/*
 * Applies one colour or one play state to the three particle systems in turn, passing over a
 * system that is not set.
 */
#include "towers/visuals/radar_effect.h"

#include "towers/visuals/set_playing.h"

namespace ember {

void RadarEffect::setColorRune(Color color) {
    for (const auto& system : {psRune, psRuneSpin, psCircus})
        if (system) system->startColor = color;
}

void RadarEffect::switchRune(bool isOn) {
    for (const auto& system : {psRune, psRuneSpin, psCircus}) setPlaying(system, isOn);
}

}  // namespace ember

#pragma once

#include <vector>

#include "strikes/kinds/aimed_strike.h"

namespace ember {

class LineRenderer;
class ParticleSystem;

/// A strike that is aimed at a point, with a circle.
class CircleStrike : public AimedStrike {
public:
    /// The circle's line. It is made below `RadarObject`, or to be that where there is none.
    Template RadarLineTowerTemplate;
    Ref<LineRenderer> radarLineBomber;
    /// What fills the circle.
    std::vector<Ref<ParticleSystem>> radarEffectTargets;

    using StrikeBase::Launching;
    void Launching(Vec2 targetPosition) override;

    /// A radius of 0 hides the whole mark, and stops its effects.
    void SetBomberRadar(float FireRadius);
    void SetBomberParticleRadar(float FireRadius);

protected:
    virtual float radarRadius() const = 0;
    /// How much smaller the circle is when the aim begins.
    virtual float radarGrowth() const { return 1; }
    virtual Routine RoutineLaunching(Vec2 targetPosition) = 0;

    void setUp() override;
    void beginAim() override;
    void showAim(Vec2 target, Color color) override;
    void endAim(bool isLaunching) override;
    void clearRadar();

private:
    float shownRadius_ = 0;
};

}  // namespace ember

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ember {

class Image;
class Label;
struct DifficultyData;

/// The parts of one level's card on the map.
class MapIconData : public Component {
public:
    /// The level's key, which is also the name of its scene.
    std::string LevelName;
    Ref<Image> imgIcon, imgBorder, imgLock;
    /// Lies behind the results.
    Ref<Image> imgBlack;
    /// "Level 1", and what that level is called.
    Ref<Label> txtLevelName, txtTitle;
    Ref<Label> txtPointsName, txtPointsValue, txtHealthName, txtHealthValue, txtTimeName, txtTimeValue;
    Ref<Image> imgAwardEasy, imgAwardMedium, imgAwardHard, imgAwardNightmare;
    /// The award that was read last.
    std::string sAward;

    /// Hides the results, the awards and the lock.
    void DisableItems() const;
    void hideAwards() const;
    /// Empty for an unknown difficulty.
    Ref<Image> awardOf(std::string_view difficulty) const;
    /// Shows a difficulty's best result.
    void showResult(const DifficultyData& record) const;
};

}  // namespace ember

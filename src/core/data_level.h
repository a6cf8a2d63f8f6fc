#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/storage/text_asset.h"

namespace ember {

class ParticleSystem;
class PathLevel;
class SpriteRenderer;
struct Material;

/// What sets one level apart from the others, on the object tagged "DataLevel". When its scene starts it thins out the
/// scenery as the player's options ask.
class DataLevel : public Component {
public:
    std::vector<Ref<PathLevel>> ListPathLevel;
    /// By the name of the path's object; filled by the level's set-up.
    OrderedMap<std::string, Ref<PathLevel>> DictionaryPathLevel;
    int SpriteTowerMountNumber = -1;
    /// In world units, centred on the origin.
    Vec2 MapSize{64, 64};
    /// Where a unit's shadow falls.
    Vec2 shadowVector{0};
    Vec2 CameraDefaultPosition{0};
    float CameraDefaultSize = 10;

    TextAsset xml_Coefficient;
    TextAsset xml_WaveGenerator;
    /// When not empty, the wave document is downloaded from here.
    std::string url_xml_WaveGenerator;
    int CountWaves = 10;
    /// Seconds of play beyond which a win scores nothing for its time.
    float GamePlayTimeMax = 1000;
    /// The wave document may overwrite these.
    float Difficulty_Easy_Value = 0.4f;
    float Difficulty_Medium_Value = 0.65f;
    float Difficulty_Hard_Value = 1;
    float Difficulty_Nightmare_Value = 1;

    /// The build grid, one bit a cell, and the overlay that shows it.
    TextAsset BinaryGrid;
    Ref<Object> SpriteGrid;
    /// Shipped saved waves and action logs.
    std::vector<TextAsset> FactorySaveList;
    std::vector<TextAsset> FactoryReplayList;

    Ref<SpriteRenderer> SpriteTrees;
    Ref<SpriteRenderer> SpriteWater;
    /// The material of water that stands still.
    std::shared_ptr<Material> SpriteDefault;
    std::vector<Ref<ParticleSystem>> LeavesObjectsList;

    TextAsset xml_Bonus;

    /// The money and the lives that the level starts with.
    int StartCash();
    static constexpr int HealthFull() { return 20; }

    void onStart() override;

private:
    std::string CurrentLevelName;
};

}  // namespace ember

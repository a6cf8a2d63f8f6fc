/*
 * Puts a synthetic level into the game's own battle scene. Tables, waves and map are written as
 * text and go in as documents, so that they take the way of shipped ones. The constructor needs
 * its order: documents before the data manager starts, records after that, and the scene's
 * replacement before the level opens. The table of roads ties together the map, the wave document
 * and the enemies that tests place by hand.
 */
#include "support/test_battle.h"

#include "engine/base/callback.h"
#include "level/enemies/unit_enemy.h"
#include "scenes/battle/level_scene.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

constexpr Vec2 mapSize{64, 40};
constexpr float roadEnd = 30;
constexpr float roadHalfWidth = 2;

struct Road {
    const char* name;
    float y;
};
/// In the order of `PATH_TYPE`.
constexpr Road roads[]{{"Road", 0}, {"Air", 8}, {"Sea", -8}};

/// The outer points lie close to the ends, so that the lane is hardly longer than the way along it.
std::string straightLane(float y) {
    // The lane gets 63 points: -30.001, then -30 to 30 in steps of 1, then 30.001.
    std::string lane = fmt::format("{};{}", -roadEnd - 0.001f, y);
    for (float x = -roadEnd; x <= roadEnd; ++x) lane += fmt::format("|{};{}", x, y);
    return lane + fmt::format("|{};{}", roadEnd + 0.001f, y);
}

// Packs one bit per cell, eight to a byte, where a set bit allows building. The road runs level,
// so a whole row shares one value, decided by the y of its cells' centres. Row 0 has its centre
// half a cell inside the edge at y = -20.
TextAsset buildGrid() {
    std::string bytes;
    for (int row = 0; row < EngineTower::gridSide; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) / EngineTower::cellsPerUnit - mapSize.y / 2;
        bytes.append(EngineTower::gridSide / 8, std::abs(y) > roadHalfWidth ? '\xff' : '\0');
    }
    return {"grid", bytes};
}

std::string enemyTable(std::string_view further) {
    std::string items = enemyItem("Car") + enemyItem("Plane", "", PATH_TYPE::AIR, UNIT_TYPE::AIR) +
                        enemyItem("Boat", "", PATH_TYPE::SEA, UNIT_TYPE::SEA) + enemyItem("Boss", "<boss>1</boss>");
    for (int number = 1; number <= 4; ++number)
        items += enemyItem(fmt::format("Soldier_{}", number), "", PATH_TYPE::GROUND, UNIT_TYPE::HUMAN);
    return fmt::format("<items>{}{}</items>", items, further);
}

LevelPlan provingGround(const BattleSetup& setup) {
    // A shipped plan is the base, and what is not set below stays as it is there.
    LevelPlan plan = readLevelPlan("levels/level-01");
    plan.size = mapSize;
    plan.cameraPosition = {0, 0};
    plan.cameraSize = 18;
    plan.cameraEffect = LevelPlan::CameraEffect::None;
    plan.roads.clear();
    // The index becomes the `PATH_TYPE`, which is why the order of `roads` matters.
    for (int kind = 0; const Road& road : roads)
        plan.roads.push_back({road.name, static_cast<PATH_TYPE>(kind++), {straightLane(road.y)}});
    plan.buildGrid = buildGrid();
    plan.waveCount = static_cast<int>(setup.waves.size());
    plan.timeCap = 1000;
    plan.waves = {"waves", waveDocument(setup.waves)};
    plan.coefficients = {"coefficients", "<items/>"};
    // Comes last, so that a test can override anything set above.
    callIfSet(setup.adjust, plan);
    return plan;
}

void offerEverything(DataManager& data) {
    // The records exist once the data manager has started, and the level has to find these lists
    // filled when it opens.
    LevelData& progress = lookUp(data.Dictionary_LevelData, TestBattle::levelName);
    for (const auto& [name, fields] : data.Dictionary_TowerData) progress.AvailableTower.push_back(name);
    for (const auto& [name, fields] : data.Dictionary_StrikeData) progress.AvailableStrike.push_back(name);
}

}  // namespace

// `fields` stand ahead of the defaults, which is how they win: with "<armor>2</armor>" the item
// holds armour 2 and then 0, and the 2 is used.
std::string enemyItem(std::string_view name, std::string_view fields, PATH_TYPE path, UNIT_TYPE type) {
    // Of a repeated field, the first counts.
    return fmt::format(R"(<item name="{}">{}
        <pathtype>{}</pathtype><unittype>{}</unittype><image>enemies/buggy</image><offset>0;0</offset><size>1;1</size>
        <health>100</health><armor>0</armor><velosity>5</velosity><money>3</money><playerdamage>1</playerdamage>
        <chealth>1</chealth><carmor>1</carmor><cmoney>1</cmoney></item>)",
                       name, fields, enumName(path), enumName(type));
}

std::string sending(int count, std::string_view kind, std::string_view road) {
    return fmt::format(R"(<item road="{}"><enemygroup name="{}" velosity="normal" type="line" ccount="{}"
        cinterval="1" cmoney="1" chealth="1" carmor="1" cpower="1"/></item>)",
                       road, kind, count);
}

std::string waveDocument(const std::vector<std::string>& waves) {
    std::string text = R"(<wavegenerator>
        <init difficultyeasy="0.5" difficultymedium="0.75" difficultyhard="1" difficultynightmare="2">)";
    for (const Road& road : roads)
        text += fmt::format(R"(<item road="{}" dcount="0" dcountpow="1" dintervalpow="1" startcount="1"
            startinterval="1" endinterval="1"/>)",
                            road.name);
    text += "</init>";
    // Counted up before use, so the first wave gets number 1.
    for (int number = 0; const std::string& wave : waves)
        text += fmt::format(R"(<wave number="{}">{}</wave>)", ++number, wave);
    return text + "</wavegenerator>";
}

TestBattle::TestBattle(const BattleSetup& setup) : TestGame(setup.machine) {
    // `replaceDocument` runs no frame, so the manager is still unstarted through these four lines.
    // The first `data()` below starts it, and it then reads the new documents.
    replaceDocument(&DataManager::xml_UnitEnemyData, enemyTable(setup.enemies));
    if (!setup.towerTable.empty()) replaceDocument(&DataManager::xml_TowerData, setup.towerTable);
    if (!setup.strikeTable.empty()) replaceDocument(&DataManager::xml_StrikeData, setup.strikeTable);
    if (!setup.priceTable.empty()) replaceDocument(&DataManager::xmlPrice, setup.priceTable);
    offerEverything(data());
    data().UserData.SelectedDifficulty = setup.difficulty;
    // Runs after the difficulty and the offers are set, and may change both.
    callIfSet(setup.prepare, data());

    // The plan is made now and kept by value, because the scene is built later, when it loads.
    world().replaceScene(levelName, {[plan = provingGround(setup)] { buildLevel(plan); }});
    openLevel(levelName);
}

void TestBattle::callWave() {
    click("Button_Wave");
    frame();
}

UnitEnemy& TestBattle::spawn(std::string_view kind, float x) {
    const UnitEnemyData& record = lookUp(level().Dictionary_UnitEnemyData, kind);
    const Road& road = roads[static_cast<int>(record.PathType)];
    // The distance covered is counted from the road's start: x = -30 gives 0 and x = 0 gives 30.
    return *level().CreateUnitEnemy({x, road.y}, record, road.name, 0, x + roadEnd, 0, 0, 0);
}

UnitEnemy& TestBattle::dummy(Vec2 position, const Dummy& traits) {
    // In the order of `PATH_TYPE`, like `roads`, since the road's value is the index.
    constexpr std::array kinds{"Car", "Plane", "Boat"};
    UnitEnemy& enemy = spawn(kinds[static_cast<int>(traits.road)]);
    // Both are set, so that `damageOf` starts from 0.
    enemy.HealthFull = enemy.HealthCurrent = traits.health;
    enemy.ArmorCurrent = traits.armor;
    enemy.MaxVelosity = 0;
    enemy.createSoldierCount = 0;
    move(enemy, position);
    return enemy;
}

void TestBattle::move(UnitEnemy& enemy, Vec2 position) {
    // `takePlace` is given an offset, not a point. The zero offset comes first, so that the second
    // is measured from the unshifted place: from (-30, 0), a target of (5, 3) takes (35, 3).
    enemy.takePlace({0, 0});
    enemy.takePlace(position - enemy.VirtualPosition);
}

float damageOf(const UnitEnemy& enemy) {
    return enemy.HealthFull - enemy.HealthCurrent;
}

void TestBattle::killAll() {
    for (const PATH_TYPE path : {PATH_TYPE::GROUND, PATH_TYPE::AIR, PATH_TYPE::SEA})
        for (UnitEnemy* enemy : level().targetList(path)) enemy->AddDamage(nullptr, enemy->HealthCurrent, 0);
    frame();
}

Tower& TestBattle::build(const std::string& kind, Vec2 position, int stage) {
    Tower& tower = place(kind, position);
    // The pass for 0 asks for no upgrade and waits for the tower itself. Each later pass asks for
    // one stage and waits for it, so stage 2 means three waits, each of up to 600 seconds on the
    // virtual clock.
    for (int reached = 0; reached <= stage; ++reached) {
        if (reached > 0) tower.SetUpgradeTower();
        if (!waitUntil([&] { return tower.UpgradeStage == reached; }, 600))
            throw std::runtime_error(kind + " was not built");
    }
    return tower;
}

}  // namespace ember

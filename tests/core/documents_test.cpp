/*
 * Checks how the game's XML tables become typed values. GetDoubleDictionaryFromXml turns a
 * document into items of named text fields, and the CopyDictionary methods turn those into towers,
 * enemies and strikes. Upgrades take another path: GetUpgradeDataList gathers the operations that
 * were bought and SetUpgradeDataValue applies them to a base value. Most tests assign to
 * DataManager's public tables and then call a single step by hand, so each step can be checked
 * apart from a full load.
 */
#include "core/fixtures.h"
#include "core/texts.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::Pair;

ItemTable table(const std::string& items) {
    return DataManager::GetDoubleDictionaryFromXml("<items>" + items + "</items>");
}

TEST(Tables, ItemsMayStandAnywhereAndTheFirstOfAFieldCounts) {
    const ItemTable items =
        table("<item name='b' x='1'><p> 1 </p><q/><p>2</p></item>\n<group><item name='a'/></group>");
    // Items come out in document order at whatever depth they stand. Of the two p fields the first
    // counts, with its spaces kept; the empty q stays as an empty text, and the attribute x is
    // dropped.
    EXPECT_THAT(keysOf(items), ElementsAre("b", "a"));
    EXPECT_THAT(items.at("b"), ElementsAre(Pair("p", " 1 "), Pair("q", "")));

    // In turn: no name, a name used twice, an element inside a field, and broken XML.
    for (const char* fault :
         {"<item/>", "<item name='a'/><item name='a'/>", "<item name='a'><p><b/></p></item>", "<item"})
        EXPECT_THROW(table(fault), std::invalid_argument) << fault;
}

TEST(Tables, TheTowersEndAtTheFirstWithoutAPrice) {
    TestGame game;
    DataManager& data = game.data();
    data.Dictionary_TowerData = table(
        "<item name='A'><Price> 120 </Price><Power>x</Power></item><item name='B'><Price>-3</Price></item>"
        "<item name='C'/><item name='D'><Price>1</Price></item>");
    OrderedMap<std::string, TowerData> towers;
    data.CopyDictionaryTowerData(towers);
    // C has no price and ends the list, so D is not reached although it has one. B's negative
    // price does not end it.
    EXPECT_THAT(keysOf(towers), ElementsAre("A", "B"));
    EXPECT_EQ(towers["A"].Price, 120);
    EXPECT_EQ(towers["A"].Dictionary_Data["Power"], "x");
    // The map still holds A and B from the first copy. A name already present is refused, so the
    // target must be empty.
    EXPECT_THAT([&] { data.CopyDictionaryTowerData(towers); }, throwsWith("\"A\""));
}

TEST(Tables, EnemiesAndStrikesKeepOnlyPlainNumbers) {
    TestGame game;
    DataManager& data = game.data();
    data.Dictionary_StrikeData = data.Dictionary_UnitEnemyData = table(
        "<item name='Boat'><pathtype>SEA</pathtype><unittype>SEA_LIGHT</unittype><animateframe>a  b</animateframe>"
        "<offset>0.5;-1</offset><soldier>2</soldier><explosionposition>1;2|3;4</explosionposition>"
        "<health>12.5</health><armor>-3</armor></item>");
    OrderedMap<std::string, UnitEnemyData> enemies;
    OrderedMap<std::string, StrikeData> strikes;
    data.CopyDictionaryUnitEnemyData(enemies);
    data.CopyDictionaryStrikeData(strikes);

    const UnitEnemyData& boat = enemies.at("Boat");
    EXPECT_EQ(boat.PathType, PATH_TYPE::SEA);
    EXPECT_EQ(boat.UnitType, UNIT_TYPE::SEA_LIGHT);
    // Split at each single space, so two spaces in a row give an empty frame name between them.
    EXPECT_THAT(boat.AnimateFrame, ElementsAre("a", "", "b"));
    EXPECT_EQ(boat.PhysicsOffset, Vec2(0.5f, -1));
    EXPECT_EQ(boat.createSoldierCount, 2);
    EXPECT_EQ(boat.ExplosionPosition.size(), 2u);
    // Numbers without a sign go into the dictionary: the armor of -3 is left out, as are the texts
    // and vectors. The soldier count is kept here as well as in its own field.
    EXPECT_THAT(boat.Dictionary_Data, ElementsAre(Pair("soldier", 2), Pair("health", 12.5f)));
    EXPECT_EQ(strikes.at("Boat").Dictionary_Data, boat.Dictionary_Data);

    // Type names are matched by case: "sea" is refused where "SEA" was accepted, and the message
    // names both item and value.
    data.Dictionary_UnitEnemyData = table("<item name='Odd'><pathtype>sea</pathtype><unittype>SEA</unittype></item>");
    EXPECT_THAT([&] { data.CopyDictionaryUnitEnemyData(enemies); }, throwsWith("Odd: \"sea\""));
}

TEST(Tables, VectorsNeedBothCoordinates) {
    // A point needs a number on both sides of the first semicolon, and a third number is ignored.
    // Spaces, exponents and thousands separators are read, so " -1e1 ; 1,000" gives (-10, 1000).
    const std::pair<const char*, std::vector<Vec2>> cases[] = {
        {"", {}}, {"7", {}}, {";5", {}}, {";5;6", {}}, {"1;2;3", {{1, 2}}}, {" -1e1 ; 1,000", {{-10, 1000}}}};
    for (const auto& [text, points] : cases) {
        EXPECT_EQ(DataManager::Vector2ArrayFromString(text), points) << text;
        // The single form returns the first point, or zero when there is none.
        EXPECT_EQ(DataManager::Vector2FromString(text), points.empty() ? Vec2(0) : points[0]) << text;
    }
    EXPECT_THAT(DataManager::Vector2ArrayFromString("1;2|3;4"), ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    // A lone "7" gives an empty list, but an incomplete part in a list divided by | throws.
    EXPECT_THROW(DataManager::Vector2ArrayFromString("1;2|3"), std::invalid_argument);
}

TEST(BoughtUpgrades, ApplyInOrderUpToTheFirstThatIsNotBought) {
    TestGame game;
    game.replaceDocument(&DataManager::xmlUpgradeData, R"(<items><item name="GUN">
        <upgrade name="UPGRADE_1"><Power type="add">2</Power><Reach>9</Reach></upgrade>
        <upgrade name="UPGRADE_2"><Power type="multiply">1.5</Power><Reach type="divide">9</Reach></upgrade>
        <upgrade name="UPGRADE_3"><Power type="add">100</Power></upgrade>
        <upgrade name="UPGRADE_4"><Power type="add">1000</Power></upgrade></item></items>)");
    DataManager& data = game.data();
    UpgradeOperations operations;
    // With no upgrade status for GUN there is nothing to apply, which is reported as false.
    EXPECT_FALSE(data.GetUpgradeDataList("GUN", operations));

    data.Dictionary_UpgradeStatus["GUN"] = {
        {"UPGRADE_1", "open"}, {"UPGRADE_2", "open"}, {"UPGRADE_3", "close"}, {"UPGRADE_4", "open"}};
    EXPECT_TRUE(data.GetUpgradeDataList("GUN", operations));
    // 10 + 2 = 12, then 12 * 1.5 = 18. The closed UPGRADE_3 ends the list, so the 1000 of
    // UPGRADE_4 is not added although that one is open.
    EXPECT_EQ(data.SetUpgradeDataValue("Power", operations, 10), 18);
    // One Reach has no type and the other the unknown type "divide". Neither changes the value.
    EXPECT_EQ(data.SetUpgradeDataValue("Reach", operations, 4.5f), 4.5f);
    EXPECT_EQ(data.SetUpgradeDataValue("Other", operations, 4.5f), 4.5f);

    // A negative amount stops the load, and the message quotes it.
    data.xmlUpgradeData = {"", "<r><item name='A'><upgrade name='U'><Power>-1</Power></upgrade></item></r>"};
    EXPECT_THAT([&] { data.LoadUpgradeData(); }, throwsWith("LoadUpgradeData() TryParse(-1) is invalid"));
}

TEST(Languages, TheChoiceDecidesTheTableAndTheDirection) {
    TestGame game;
    DataManager& data = game.data();
    data.xmlLanguage = {{"First", "<r><string name='A'>(1)!</string><string name='A'>2</string></r>"},
                        {"Second", "<r><g><string name='B'>b</string></g></r>"}};
    const auto choose = [&](const char* language) {
        store().setString("LanguageSelected", language);
        data.LoadLanguages();
    };

    // No table has this name, so the first one is used. Of its two entries for A the first counts.
    choose("Elvish");
    EXPECT_EQ(localized("A"), "(1)!");
    choose("Arab");
    EXPECT_TRUE(data.isConvertLanguageText);
    // "Arab" also falls back to the first table but turns the text round: "(1)!" reversed is
    // "!)1(", the brackets are then mirrored to "!(1)", and the digit becomes its Arabic form.
    EXPECT_EQ(localized("A"), "!(\u0661)");
    choose("Second");
    EXPECT_FALSE(data.isConvertLanguageText);
    EXPECT_EQ(localized("B"), "b");
    // The earlier table was replaced, not added to, so A is unknown and its key is returned.
    EXPECT_EQ(localized("A"), "A");
}

}  // namespace
}  // namespace ember

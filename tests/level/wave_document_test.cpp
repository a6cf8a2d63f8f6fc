/*
 * These tests check the parser that turns the XML of a level's waves into plain structures. One
 * sample document serves them all: it is read as it stands, then with one fault put in at a time,
 * and then with random damage. The fault table finds its places by exact text, so an edit to the
 * sample can turn a fault into no change at all.
 */
#include <gmock/gmock.h>

#include "engine/format/format.h"
#include "engine/scene/random.h"
#include "level/waves/wave_document.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The sample is awkward on purpose: a wave before the init element, roads both inside and outside
// the roads element, numbers with a comma, an exponent, a sign or spaces, a comment between two
// groups and an empty attribute.
const std::string sample = R"(<?xml version="1.0"?>
<wavegenerator>
  <wave number="9"><item road="North">
    <enemygroup name="Early" velosity="normal" ccount="1" cinterval="1" cmoney="1" chealth="1" carmor="1" cpower="1"/>
  </item></wave>
  <init difficultyeasy="0.25" difficultymedium="0.5" difficultyhard="1" difficultynightmare="2">
    <roads>
      <item road="North" dcount="1,5" dcountpow="1.5e0" dintervalpow="2" startcount="5" startinterval="1" endinterval="0.1"/>
    </roads>
    <item road="South" dcount="1" dcountpow="1" dintervalpow="1" startcount="1" startinterval="1" endinterval="1"/>
  </init>
  <wave number=" +2 "><item road="North">
    <enemygroup name="Tank" velosity="max" type="line" position="3" radius="0.5" delay="4"
                ccount="2" cinterval="3" cmoney="4" chealth="5" carmor="6" cpower="7"/>
    <!-- between -->
    <enemygroup name="Bike" velosity="1" radius="" ccount="1" cinterval="1" cmoney="1" chealth="1" carmor="1" cpower="1"/>
  </item></wave>
</wavegenerator>)";

TEST(WaveDocument, ReadsDifficultiesRoadsAndGroups) {
    const WaveDocument document = parseWaveDocument(sample);
    EXPECT_EQ(document.difficulty->easy, 0.25f);
    EXPECT_EQ(document.difficulty->nightmare, 2);
    ASSERT_EQ(document.roads.size(), 2u);
    // The comma is passed over as a separator of digits, so "1,5" reads as 15 and not as one and a
    // half.
    EXPECT_EQ(document.roads[0].count, 15);
    EXPECT_EQ(document.roads[0].countPower, 1.5f);

    ASSERT_EQ(document.runs.size(), 2u);
    // This run stands before the init element. Its road is declared further down, but not yet when
    // the run is read.
    EXPECT_FALSE(document.runs[0].isOnDeclaredRoad);
    const WaveDocument::Run& run = document.runs[1];
    EXPECT_TRUE(run.isOnDeclaredRoad);
    EXPECT_EQ(run.wave, 2);
    ASSERT_EQ(run.groups.size(), 2u);

    const WaveDocument::Group& tank = run.groups[0];
    EXPECT_EQ(tank.velosity, WaveGroupVelosity::max);
    EXPECT_EQ(tank.position, "3");
    EXPECT_EQ(tank.radius, 0.5f);
    EXPECT_EQ(tank.delay, 4);
    // Six different values, so that two fields mixed up by the parser cannot go unnoticed.
    EXPECT_THAT((std::array{tank.count, tank.interval, tank.money, tank.health, tank.armor, tank.power}),
                testing::ElementsAre(2, 3, 4, 5, 6, 7));

    const WaveDocument::Group& bike = run.groups[1];
    // A speed may also be given by its number, and 1 is the average.
    EXPECT_EQ(bike.velosity, WaveGroupVelosity::average);
    // An empty radius counts as absent, just like the attributes that are not there.
    EXPECT_FALSE(bike.type || bike.position || bike.radius || bike.delay);
}

TEST(WaveDocument, NamesWhatIsWrongWithIt) {
    const std::string secondWaveTwo = R"(<wave number="2"><item road="North">
        <enemygroup name="A" velosity="min" ccount="1" cinterval="1" cmoney="1" chealth="1" carmor="1" cpower="1"/>
        </item></wave></wavegenerator>)";
    // Each row changes one text in the sample. Renaming an element changes its closing tag too, so
    // the document stays well-formed and the complaint has to be about the name. An element
    // between two groups splits them into two lists, which the comment in the same place did not.
    const struct {
        std::string from, to, complaint;
    } faults[] = {
        {"</wavegenerator>", "", "not well-formed"},
        {"wavegenerator", "html", "<wavegenerator>"},
        {"init", "start", "<init>"},
        {"difficultyhard", "other", "difficultyhard"},
        {"road=\"South\"", "road=\"North\"", "declared twice"},
        {"ccount=\"2\"", "", "ccount"},
        {"ccount=\"2\"", "ccount=\"two\"", "two"},
        {"delay=\"4\"", "delay=\"0.5\"", "0.5"},
        {"velosity=\"max\"", "velosity=\"Max\"", "Max"},
        {"<!-- between -->", "<pause/>", "two lists"},
        {"</wavegenerator>", secondWaveTwo, "two lists"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { parseWaveDocument(replaceAll(sample, fault.from, fault.to)); },
                    ThrowsMessage<std::exception>(HasSubstr(fault.complaint)))
            << fault.to;
}

TEST(WaveDocument, ADamagedOneIsRefusedOrStillHangsTogether) {
    // The fixed seed makes a failing round come up again in the next run.
    Random random(7);
    const auto anywhere = [&](const std::string& text) { return random.range(0, static_cast<int>(text.size())); };
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = sample;
        // Up to a few characters are replaced by a piece from elsewhere in the sample, so the
        // damage is made of plausible text. Lengths that reach past the end are cut by the string
        // itself.
        text.replace(anywhere(text), random.range(0, 6), sample.substr(anywhere(sample), random.range(0, 6)));

        WaveDocument document;
        try {
            document = parseWaveDocument(text);
        } catch (const std::invalid_argument&) {
            continue;
        }
        ++accepted;
        ASSERT_TRUE(document.difficulty) << text;
        for (const auto& run : document.runs) {
            ASSERT_FALSE(run.groups.empty()) << text;
            // A run flagged as being on a declared road needs exactly one road of that name. The
            // reverse is not asked, since a road may be declared after the run.
            const bool isKnown = std::ranges::count(document.roads, run.road, &WaveDocument::Road::name) == 1;
            ASSERT_TRUE(isKnown || !run.isOnDeclaredRoad) << text;
        }
    }
    // Without enough accepted documents the checks in the loop would prove nothing.
    EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace ember

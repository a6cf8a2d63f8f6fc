/*
 * Checks small helpers against worked values: time, text and angle functions, the frame-driven
 * timer, and the random generator, whose distributions are judged by averages over many draws.
 */
#include "core/fixtures.h"
#include "core/utilities/engine_math.h"
#include "core/utilities/game_timer.h"
#include "core/utilities/simple_random.h"

namespace ember {
namespace {

TEST(Utilities, FormatTimesReverseTextsAndMeasureAngles) {
    // 3725.4 s is 1 h, 2 min and 5 s. 90061 s is 25 h and 61 s, and the hours wrap at 24. 59.9996
    // s rounds up and carries into the minutes.
    EXPECT_EQ(DataManager::FormatTimeFromSeconds(3725.4f), "01:02:05");
    EXPECT_EQ(DataManager::FormatTimeFromSeconds(90061), "01:01:01");
    EXPECT_EQ(DataManager::FormatTimeFromSeconds(59.9996f), "00:01:00");
    EXPECT_EQ(DataManager::ReverseString("aЖb"), "bЖa");

    // Angles are measured from straight down, positive to the right, whatever the vector's length;
    // the zero vector gives -pi.
    const std::pair<Vec2, float> angles[] = {
        {{0, -5}, 0}, {{1, 0}, pi / 2}, {{-1, 0}, -pi / 2}, {{0, 0}, -pi}, {{1, 1}, 3 * pi / 4}};
    for (const auto& [direction, angle] : angles) EXPECT_NEAR(EngineMath::GetAngel(direction), angle, 1e-6f);
}

TEST(GameTimer, FiresAsOftenAsAskedAndMayBeAddedToFromACallback) {
    TestEngine engine;
    auto& timers = createObject("Timer").add<GameTimer>();
    int limited = 0, endless = 0;
    timers.AddTimer(0.05f, 3, [&] {
        if (++limited == 1) timers.AddTimer(0, [&] { ++endless; });
    });
    // A frame lasts 0.02 s, so the first timer fires in frame 3 and adds the endless one, which
    // then fires in frames 4 to 20, 17 times. After its third firing the limited timer is gone,
    // leaving one.
    engine.frames(20);
    EXPECT_EQ(std::tuple(limited, endless, timers.timers.size()), std::tuple(3, 17, 1u));
    timers.RemoveTimer(2);
    engine.frames(5);
    EXPECT_EQ(endless, 17);
}

TEST(SimpleRandom, DrawsItsSequenceAndDistributions) {
    SimpleRandom random;
    EXPECT_EQ(random.GetUint(), 820856226u);

    // Student's t averages 0, so its square is tested instead: the variance is 10 / (10 - 2) =
    // 1.25. A Cauchy distribution has no mean, so the share of draws below 5, its upper quartile,
    // is counted.
    const std::pair<std::function<double()>, double> means[] = {
        {[&] { return random.Range(1, 6); }, 3.5},
        {[&] { return random.GetNormal(3, 2); }, 3},
        {[&] { return random.GetExponential(2); }, 2},
        {[&] { return random.GetGamma(0.5, 4); }, 2},
        {[&] { return random.GetChiSquare(5); }, 5},
        {[&] { return random.GetInverseGamma(5, 8); }, 2},
        {[&] { return random.GetWeibull(2, 1); }, 0.886},
        {[&] { return random.GetLaplace(3, 1); }, 3},
        {[&] { return random.GetLogNormal(0, 0.5); }, 1.133},
        {[&] { return random.GetBeta(1, 3); }, 0.25},
        {[&] { return std::pow(random.GetStudentT(10), 2); }, 1.25},
        {[&] { return random.GetCauchy(3, 2) < 5; }, 0.75},
    };
    for (const auto& [draw, mean] : means) {
        constexpr int draws = 20'000;
        double sum = 0;
        for (int i = 0; i < draws; ++i) sum += draw();
        EXPECT_NEAR(sum / draws, mean, mean * 0.04);
    }
    EXPECT_THAT([&] { random.GetBeta(1, -2); }, throwsWith("Beta parameters must be positive. Received 1 and -2."));
}

}  // namespace
}  // namespace ember

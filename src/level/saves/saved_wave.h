#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/engine_define.h"
#include "engine/base/math.h"
#include "level/unit_base.h"

namespace ember {

class ValueKey;

/// A level at the start of a wave, with no enemy on the map, as plain data. Times are in seconds.
struct SavedWave {
    /// Whose save it is.
    struct Owner {
        std::string level;
        std::string difficulty;

        bool operator==(const Owner&) const = default;
    };

    struct HeldStrike {
        int chargeLevel = 0;
        float chargeTimeLeft = 0;
    };

    struct StrikeButton {
        std::string name;
        std::optional<float> restockTimeLeft;
        /// The next to be launched comes first.
        std::vector<HeldStrike> held;
    };

    struct PlacedTower {
        std::string name;
        UnitStatus status{};
        float upgradeTimeLeft = 0;
        int stage = 0;
        float hellFireTimeLeft = 0;
        float damageDealt = 0;
        float reloadTimeLeft = 0;
        SEARCH_TARGET_TYPE targetMode{};
        /// A gap in the document's list is nothing here, and leaves that slot as it is.
        std::vector<std::optional<SEARCH_TARGET_PRIMARY>> priorities;
        Vec2 position{0};
        /// Only for a tower that has a mount, and a body.
        std::optional<float> mountAngle, turretAngle;
        bool autoHellFire = false;
        /// How fast the turret was turning; absent from saves of older versions. Written last, so that a reader which
        /// knows only the other attributes passes it over.
        std::optional<float> turnSpeed;
        /// The turret's angle as the battle had it, which "angle" holds only wrapped into 0 to 360 and so, at times,
        /// rounded; absent from older saves, and written after all that older readers know.
        std::optional<float> exactTurretAngle;
        /// Only while its hell-fire burns: for how much longer. Absent from older saves, whose towers come back with
        /// the hell-fire over.
        std::optional<float> hellFireBurnLeft;
        /// Absent from older saves, whose towers with no recharge left come back with their hell-fire ready.
        std::optional<HELLFIRE_STATUS> hellFireStatus;
        /// Only while it builds or upgrades: whether that has yet to start, runs, or ends at the next step. Absent from
        /// older saves, where the time left tells the first two.
        std::optional<UPGRADE_STATUS> upgradeStatus;
        /// Only for a tower that fires in volleys: the shots left of the volley, and the fire point of the next. Absent
        /// from older saves, whose towers begin a new volley.
        std::optional<int> volleyShotsLeft, volleyFirePoint;
        /// Only for a tower whose missiles weave in mirrored pairs: the shots it has fired and the weave axis of the
        /// last, which the next one mirrors when it is the second of its pair. Absent from older saves, whose towers
        /// begin a new pair.
        std::optional<int> shotsFired;
        std::optional<Vec2> weaveAxis;
    };

    /// A strike whose aircraft was still over the map. Its flight goes on from where it stood.
    struct FlyingStrike {
        enum class Stage { Approach, Drops, Leaving };

        std::string name;
        /// It sets the strike's values, as at its launch.
        int chargeLevel = 0;
        Stage stage = Stage::Approach;
        Vec2 target{0}, exit{0};
        /// How near the target the drops begin.
        float dropDistance = 0;
        Vec2 position{0};
        float heading = 0;
        /// Where the aircraft is seen, which lags behind `position`.
        Vec2 modelPosition{0};
        float modelAngle = 0;
        /// Weapons dropped so far, and what is left of the wait after the last of them.
        int dropped = 0;
        float intervalLeft = 0;
        /// The axis on which the last weapon weaves.
        Vec2 weave{0};
        /// Where its routine stands among those of all that is in the air: 0 was started first. Absent from older
        /// saves, whose flights start again in the order of the document, before the weapons.
        std::optional<int> launch;
    };

    /// What a strike dropped that was still falling, lying or burning: a bomb, a missile, a mine, a patch of fire or
    /// a fire-ball.
    struct DroppedWeapon {
        /// The strike that dropped it, and its charge, which give its values.
        std::string strike;
        int chargeLevel = 0;
        Vec2 position{0};
        float heading = 0;
        Vec2 target{0};
        /// Where it set out, and how far that was from where it was bound.
        Vec2 start{0};
        float startDistance = 0;
        /// How far it moved in its last step, and how fast it goes.
        float stride = 0;
        float speed = 0;
        /// Seconds of flight so far; a fire-ball's are those it has left.
        float lifeTime = 0;
        Vec2 weave{0};
        float weaveLength = 1;
        int number = 0;
        /// What the kind is doing: a mine's fuse is lit (1), a fire-ball is waiting to move (0), on a leg (1) or
        /// between two (2).
        int phase = 0;
        /// A mine's fuse, a patch's burning, a fire-ball's reload: what is left of it.
        float timeLeft = 0;
        /// A patch's wait for its next burn, a fire-ball's wait before it moves.
        float waitLeft = 0;
        /// Only for one with routines of its own, a patch or a fire-ball, as for a flight.
        std::optional<int> launch;
    };

    /// The slowest and fastest speeds that a spawner has met in all the waves that it has started, which its speed
    /// rules go on from.
    struct SpawnerSpeeds {
        /// Names its road.
        std::string road;
        float slowest = 0, fastest = 0;

        bool operator==(const SpawnerSpeeds&) const = default;
    };

    Owner owner;
    std::optional<bool> barsShown;
    int currentWave = 1;
    int nextWave = 1;
    int secondsToWave = 0;

    int money = 0;
    int moneyTotal = 0;
    int health = 0;
    int healthSpent = 0;
    int score = 0;
    int bossesThrough = 0;

    int tick = 0;
    float playTime = 0;
    float elapsedTime = 0;

    Vec2 cameraPosition{0};
    float cameraSize = 0;

    int livesBought = 0;
    int moneyBought = 0;
    int strikesBought = 0;
    int bonusesDropped = 0;
    /// Where the battle's shared random generator stands, so that what it draws next is drawn again; absent from older
    /// saves, and written after all that older readers know.
    std::optional<std::uint64_t> randomState;

    std::vector<StrikeButton> strikes;
    std::vector<PlacedTower> towers;
    /// In the order in which the battle made them; absent from older saves, and after all that older readers know.
    std::vector<std::variant<FlyingStrike, DroppedWeapon>> inFlight;
    /// Absent from older saves, whose spawners begin anew.
    std::vector<SpawnerSpeeds> spawners;
};

/// The document that a saved wave is stored as. Every number reads back exactly.
namespace SaveGameXml {

/// What the level that reads a save has. Strikes and towers that it does not know are passed over unread.
struct Reader {
    int waveCount = 0;
    std::function<bool(const std::string&)> knowsStrike, knowsTower, towerHasBody;
    /// Whether the level can make a strike of that name, as for one in flight; by default, when it has its button.
    std::function<bool(const std::string&)> knowsStrikeKind = {};
    /// Whether a strike of a kind that the level knows is aimed at the map, and so can be in the air; by default, yes.
    std::function<bool(const std::string&)> isAimed = {};
    /// A value of a tower or strike kind's own at a stage or charge, which bounds a number of the save; none when the
    /// kind has no such value, or by default.
    std::function<std::optional<float>(const std::string& kind, int level, const ValueKey& key)> valueOf = {};
};

std::string write(const SavedWave& saved);

/// These throw for a text that is malformed, or that holds a value which the game cannot have written.
SavedWave::Owner ownerOf(std::string_view text);
SavedWave read(std::string_view text, const Reader& reader);

}  // namespace SaveGameXml

}  // namespace ember

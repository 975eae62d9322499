#pragma once
// A bot that plays the game with nothing but what a player has: a finger on
// the movement stick, taps on enemies, the prop buttons, and the buttons of
// the menus, results and shops, all fed through the same input layer as a
// finger. It plays the campaign in order, retries a lost battle, and between
// battles spends its gold by a simple policy. Its choices come from a random
// source of its own, seeded with the game's seed: a seed gives one run, and a
// recording of its game replays without it.
//
// Each frame, before the frame runs, it looks at the state and decides:
//   an advertisement → "SkipAd"
//   main menu       → "StartGame"
//   level selection → buy (see ShopPolicy), then the first sub-level not passed
//   battle          → drive, pick the most dangerous enemy (never a TNT tank
//                     too near to shoot dead safely), use props; or, as a
//                     novice, play as a new player does (NovicePlay); with
//                     the field clear, "NextWave" (a novice after 2–6 s)
//   results         → "Return" to level selection, to shop before the next battle

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "autopilot/BattleRecord.h"
#include "autopilot/NovicePlay.h"
#include "autopilot/ShopPolicy.h"
#include "platform/core/Vec.h"

namespace tw {
class Transform;
}

namespace tw {

class NPC;
class World;
struct SubLevelInfo;

class Autopilot {
public:
    // How well it plays: dodging, circling and choosing its targets, or as a new player.
    enum class Profile { skilled, novice };
    static std::optional<Profile> ProfileNamed(const std::string& name);
    static const char* NameOf(Profile profile);

    struct Options {
        int untilLevel = 0, untilSubLevel = 0;  // stop once this sub-level is passed; 0: never
        int battles = 0;                        // stop after this many battles; 0: never
        std::function<void(const BattleRecord&)> onBattle;
        std::uint32_t seed = 1;  // of the bot's own draws
        Profile profile = Profile::skilled;
    };

    static constexpr int kStickFinger = 7;
    static constexpr int kTapFinger = 6;

    Autopilot(World& world, Options options);

    // Feeds this frame's inputs; call before each frame.
    void BeforeFrame();
    bool done() const { return done_; }
    int battlesPlayed() const { return battles_; }

    // Game time after which a battle that has not ended is stuck: its waves'
    // spawning and timers as the table has them, then kFightAfterWaves for the
    // enemies left. For the sub-level in play, else the tables' longest.
    static double StuckLimit();
    static constexpr double kFightAfterWaves = 1800;

private:
    void InMenus();
    void InLevelSelection();
    void InBattle();
    void InBattleAsNovice(const Vec3& tank);
    void CountHealthLost();
    void CallNextWaveWhenClear();
    void OnResult(bool won);
    bool Tap(const std::string& widget);
    void TapAt(Vec2 pixel);
    void Drive(Vec3 direction);
    void LiftStick();
    Vec3 ChooseDirection(const Vec3& tank);
    Vec3 AvoidWalls(const Vec3& tank, Vec3 direction) const;
    bool LineBlocked(const Vec3& from, const Vec3& to) const;
    Vec3 Dodge(const Vec3& tank) const;
    Vec3 AwayFromMines(const Vec3& tank) const;
    const NPC* MostDangerous(const Vec3& tank) const;
    void PickTarget(const Vec3& tank);
    void UseProps(const Vec3& tank);
    std::optional<Vec3> SafePickup(const Vec3& tank) const;
    void StartBattleRecord();
    // The cell of the next battle: the first sub-level not passed, or once the
    // campaign is won, the tables' sub-levels again in turn.
    int NextCell() const;
    static double ScheduledSeconds(const SubLevelInfo& sub);

    World& world_;
    Options options_;
    ShopPolicy shop_;
    NovicePlay novice_;
    bool done_ = false;
    bool tapDown_ = false;
    Vec2 lastTap_;
    bool shoppedUpgrades_ = false, shoppedProps_ = false;
    int goldBeforeTap_ = -1;
    bool shopGaveUp_ = false;
    int failedTaps_ = 0;
    int framesAside_ = 0;
    bool stickDown_ = false;
    int waitFrames_ = 0;
    int battles_ = 0;
    // The bot's own draws: the game's random source sees only what the bot's input brings about,
    // so a recording of the bot's game replays without it.
    float Draw(float low, float high);
    std::mt19937 random_;
    float strafeSign_ = 1;
    double nextStrafeChange_ = 0;
    double battleStart_ = 0;
    const Transform* lastTarget_ = nullptr;
    float lastTargetHp_ = 0;
    double lastHitTime_ = 0;
    double repositionUntil_ = 0;
    double nextWaveDue_ = -1;  // game time at which the bot presses NEXT WAVE; -1: not shown
    Vec3 reposition_;
    bool inBattle_ = false;
    bool resultSeen_ = false;
    float lastHp_ = 0;
    int goldAtLastResult_ = -1;  // the save's gold when the last battle ended; -1: none yet
    BattleRecord record_;
};

}  // namespace tw

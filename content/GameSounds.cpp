/*
 * Composes the game's music and effects in code. A table of recipes ties each name to a length, a
 * channel count and a function that places notes and noises in a Synth and finishes them at a set
 * peak. Get turns a recipe into a clip once and hands the same clip to later callers; the clip
 * calls back into the recipe when its samples are wanted. The music functions share a few
 * instrument helpers and take their timing from the same tempo constants that set the clip
 * lengths, so a tempo changes both together.
 */
#include "content/GameSounds.h"

#include <array>
#include <map>

#include "platform/audio/Synth.h"

namespace tw {

namespace {

using Wave = Synth::Wave;
using Tone = Synth::Tone;

float Hz(float midi) { return Synth::MidiToFrequency(midi); }

// A minor or major triad on a root, as midi notes.
struct Chord {
    int root;
    bool minor;
    int third() const { return root + (minor ? 3 : 4); }
    int fifth() const { return root + 7; }
    // Index 4 on a minor chord with root 57 is octave 1, step 1: the third, 60, plus 12 gives 72.
    // The index must not be negative, since the remainder would be negative too and fall through
    // to the fifth; BattleLoop skips its rests before calling.
    int Note(int index) const {  // 0, 1, 2 climb the triad, then the next octave
        const int octave = index / 3, step = index % 3;
        const int note = step == 0 ? root : step == 1 ? third() : fifth();
        return note + 12 * octave;
    }
};

// Where the instruments stand between the speakers.
constexpr float kArpeggioPan = -0.6f;  // the menu's arpeggio, on the left
constexpr float kStabPan = -0.6f;
constexpr float kHiHatPan = 0.5f;
constexpr float kLeadPan = 0.2f;

// The chord spread across: its root on the left, its fifth on the right.
void Pad(Synth& s, const Chord& c, float start, float length, float volume) {
    for (const auto& [note, pan] : {std::pair{c.root, -0.7f}, std::pair{c.third(), 0.f}, std::pair{c.fifth(), 0.7f}})
        s.Add({.wave = Wave::Saw, .frequency = Hz(note), .start = start, .duration = length, .volume = volume,
               .envelope = {0.25f, 0.4f, 0.8f, 0.35f}, .cutoff = 1100, .detune = 0.12f, .pan = pan});
}

// Root, fifth and octave, with no third, so the same stab fits a major and a minor chord and needs
// just the root.
void Stab(Synth& s, int root, float start, float volume) {
    for (const int note : {root, root + 7, root + 12})
        s.Add({.wave = Wave::Square, .frequency = Hz(note), .start = start, .duration = 0.09f, .volume = volume,
               .envelope = {0.002f, 0.06f, 0.5f, 0.08f}, .cutoff = 2600, .endCutoff = 700, .detune = 0.1f,
               .pan = kStabPan});
}

// The filter closes from 1400 to 300 over the note, which gives a plucked attack and a dull end
// that leaves room for the lead.
void Bass(Synth& s, int note, float start, float length, float volume) {
    s.Add({.wave = Wave::Saw, .frequency = Hz(note), .start = start, .duration = length, .volume = volume,
           .envelope = {0.003f, 0.08f, 0.6f, 0.05f}, .cutoff = 1400, .endCutoff = 300});
}

// The loops keep the default place; the stings pass their own, in the centre for defeat and to
// both sides for victory.
void Lead(Synth& s, int note, float start, float length, float volume, float pan = kLeadPan) {
    s.Add({.wave = Wave::Pulse, .frequency = Hz(note), .start = start, .duration = length, .volume = volume,
           .envelope = {0.01f, 0.1f, 0.75f, 0.08f}, .cutoff = 4200, .vibratoDepth = 0.25f, .detune = 0.07f,
           .pan = pan});
}

// One battle tune as data, read by BattleLoop. There is one chord for each of the eight bars. The
// step strings are indexed by position with no length check, so kick, snare and stabs need 16
// characters and bass needs 8. The melody covers two bars, eight entries each, and repeats over
// the changing chords.
struct BattleStyle {
    float bpm;
    std::array<Chord, 8> chords;
    const char* kick;   // 16 steps a bar; 'x' hits
    const char* snare;
    const char* bass;   // 8 eighths: 'r' root, 'o' octave up, 'f' fifth, '.' rest
    const char* stabs;  // 16 steps
    std::array<int, 16> melody;  // triad indices a sixteenth pair each; -1 rests
};

// A row's place is the variant number: row 0 is "battle1". A further row also needs a recipe, and
// the array's size raised.
const std::array<BattleStyle, 4> kBattleStyles = {{
    {144, {{{52, true}, {48, false}, {50, false}, {52, true}, {52, true}, {48, false}, {50, false}, {47, false}}},
     "x.....x.x.......", "....x.......x..x", "rrorrorf", "x..x..x.........",
     {3, 4, 5, 4, 3, -1, 2, 3, 4, 4, 5, 6, 5, 4, 3, -1}},
    {138, {{{50, true}, {46, false}, {48, false}, {50, true}, {50, true}, {46, false}, {43, true}, {45, false}}},
     "x.......x.x.....", "....x.......x...", "rorrorro", "..x...x...x...x.",
     {5, -1, 4, 3, 4, -1, 3, 2, 3, 4, 5, -1, 6, 5, 4, 3}},
    {150, {{{43, true}, {51, false}, {46, false}, {53, false}, {43, true}, {51, false}, {53, false}, {50, false}}},
     "x...x...x...x...", "....x.......x.xx", "rfrorfro", "x.....x.....x...",
     {3, 3, 5, 3, 6, 5, 4, -1, 3, 4, 5, 4, 6, -1, 5, 4}},
    {132, {{{48, true}, {44, false}, {51, false}, {46, false}, {48, true}, {44, false}, {46, false}, {43, false}}},
     "x..x..x...x.....", "....x.......x...", "rr.rro.r", "x.x...x.x...x...",
     {4, -1, 4, 5, 6, -1, 5, 4, 3, -1, 4, 3, 2, 3, 4, -1}},
}};

constexpr float kMenuBpm = 96;
// The latest held notes, the defeat sting's final chord, end at 1.52 + 1.2 = 2.72 seconds, which
// leaves about 0.7 for them to die away.
constexpr float kStingSeconds = 3.4f;
// Slow heavy shells at level 0, quick light rounds at 2, a plasma crack at 3.
constexpr std::array<float, 4> kGunSeconds = {0.42f, 0.3f, 0.16f, 0.26f};
// Added to the clip's length so the shot has faded before the samples end: "gun1" lasts 0.42 +
// 0.05 = 0.47 seconds.
constexpr float kGunTail = 0.05f;

// Each clip's peak, which sets its place in the mix: the music under the
// effects, and the gun, heard several times a second, under the blasts and
// the pickups, so that a busy battle sums to about -15 dBFS and the limiter
// on the mix seldom has to work.
constexpr float kMusicPeak = 0.46f;
constexpr float kStingPeak = 0.5f;
constexpr float kGunPeak = 0.25f;
constexpr float kExplosionPeak = 0.35f;
constexpr float kMissilePeak = 0.35f;
constexpr float kHitPeak = 0.35f;
constexpr float kCoinPeak = 0.22f;
constexpr float kWarningPeak = 0.3f;

// The loops are eight bars of four beats.
float EightBars(float bpm) { return 8 * 4 * (60.f / bpm); }

}  // namespace

// The table is built once and must not change afterwards: Find returns pointers into it and the
// clips hold on to them.
const std::vector<GameSounds::Recipe>& GameSounds::Recipes() {
    constexpr int kStereo = 2, kMono = 1;
    // The make field is a plain function pointer, so the lambdas capture nothing and write their
    // variant or level out as a number.
    static const std::vector<Recipe> recipes = {
        {"menu", EightBars(kMenuBpm), kStereo, &MenuLoop},
        {"battle1", EightBars(kBattleStyles[0].bpm), kStereo, [](float s) { return BattleLoop(0, s); }},
        {"battle2", EightBars(kBattleStyles[1].bpm), kStereo, [](float s) { return BattleLoop(1, s); }},
        {"battle3", EightBars(kBattleStyles[2].bpm), kStereo, [](float s) { return BattleLoop(2, s); }},
        {"battle4", EightBars(kBattleStyles[3].bpm), kStereo, [](float s) { return BattleLoop(3, s); }},
        {"defeat", kStingSeconds, kStereo, &DefeatSting},
        {"victory", kStingSeconds, kStereo, &VictorySting},
        {"gun1", kGunSeconds[0] + kGunTail, kMono, [](float s) { return Gun(0, s); }},
        {"gun2", kGunSeconds[1] + kGunTail, kMono, [](float s) { return Gun(1, s); }},
        {"gun3", kGunSeconds[2] + kGunTail, kMono, [](float s) { return Gun(2, s); }},
        {"gun4", kGunSeconds[3] + kGunTail, kMono, [](float s) { return Gun(3, s); }},
        {"explosion", 1.7f, kMono, &Explosion},
        {"missile", 1.f, kMono, &MissileLaunch},
        {"hit", 0.35f, kMono, &Hit},
        {"coin", 0.45f, kMono, &Coin},
        {"warning", 0.6f, kMono, &Warning},
    };
    return recipes;
}

const GameSounds::Recipe* GameSounds::Find(std::string_view name) {
    for (const Recipe& recipe : Recipes())
        if (recipe.name == name) return &recipe;
    return nullptr;
}

// The map's transparent comparison lets a string_view be looked up without building a string. An
// unknown name gives null and leaves no entry behind.
SoundClipPtr GameSounds::Get(std::string_view name) {
    static std::map<std::string, SoundClipPtr, std::less<>> made;
    if (const auto found = made.find(name); found != made.end()) return found->second;
    const Recipe* recipe = Find(name);
    if (!recipe) return nullptr;
    // Only the length now; the samples when a mixer first asks for them.
    const int frames = static_cast<int>(recipe->seconds * static_cast<float>(Synth::kSampleRate));
    // The maker keeps a pointer to the recipe, which stays valid because the table is static. The
    // seconds passed to it are the ones the frame count came from, so length and samples agree.
    auto clip = std::make_shared<const SoundClip>(
        std::string(name), Synth::kSampleRate, frames, [recipe] { return recipe->make(recipe->seconds); },
        recipe->channels);
    made.emplace(std::string(name), clip);
    return clip;
}

void GameSounds::PrepareAll() {
    // The names come from the recipe table itself, so Get can't return null here.
    for (const auto& name : Names()) Get(name)->Prepare();
}

const std::vector<std::string>& GameSounds::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& recipe : Recipes()) all.emplace_back(recipe.name);
        return all;
    }();
    return names;
}

// Eight bars with one chord each. At this tempo a bar is 2.5 seconds and a sixteenth about 0.156;
// the times below are built from these.
GameSounds::Samples GameSounds::MenuLoop(float seconds) {
    const float beat = 60.f / kMenuBpm, bar = 4 * beat, sixteenth = beat / 4;
    const std::array<Chord, 8> chords = {{{57, true}, {53, false}, {48, false}, {55, false},
                                           {57, true}, {53, false}, {55, false}, {52, false}}};
    // A calm tune over the progression: (bar, sixteenth, note, sixteenths long).
    const std::array<std::array<int, 4>, 16> tune = {{{0, 0, 76, 6},  {0, 6, 74, 2},  {0, 8, 72, 8},
                                                      {1, 0, 72, 4},  {1, 4, 74, 4},  {1, 8, 69, 8},
                                                      {2, 0, 67, 6},  {2, 8, 72, 8},  {3, 0, 71, 12},
                                                      {4, 0, 76, 6},  {4, 8, 79, 8},  {5, 0, 77, 6},
                                                      {5, 8, 76, 4},  {5, 12, 74, 4}, {6, 0, 74, 8},
                                                      {7, 0, 71, 14}}};
    // The loops pass true as the second argument and the stings and effects false.
    Synth s(seconds, true, 2);
    // Chord indices climbing and coming back, played twice a bar. On the first chord they give the
    // notes 57, 60, 64, 69, 72, 69, 64, 60.
    const int arpeggio[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int b = 0; b < 8; ++b) {
        const float t0 = b * bar;
        const Chord& c = chords[b];
        // The pad sits an octave under the arpeggio and stops 0.1 seconds before the bar ends, so
        // neighbouring chords overlap less.
        Pad(s, {c.root - 12, c.minor}, t0, bar - 0.1f, 0.05f);
        for (int i = 0; i < 16; ++i)
            s.Add({.wave = Wave::Pulse, .frequency = Hz(c.Note(arpeggio[i % 8])), .start = t0 + i * sixteenth,
                   .duration = sixteenth * 0.5f, .volume = 0.06f, .envelope = {0.002f, 0.05f, 0.4f, 0.1f},
                   .cutoff = 2800, .pan = kArpeggioPan});
        // Two bass notes a bar, on the first and third beats, two octaves under the chord's root.
        // Each is held for a beat and a half, which leaves half a beat before the next.
        s.Add({.wave = Wave::Triangle, .frequency = Hz(c.root - 24), .start = t0, .duration = beat * 1.5f,
               .volume = 0.35f, .envelope = {0.005f, 0.2f, 0.7f, 0.1f}});
        s.Add({.wave = Wave::Triangle, .frequency = Hz(c.root - 24), .start = t0 + 2 * beat, .duration = beat * 1.5f,
               .volume = 0.3f, .envelope = {0.005f, 0.2f, 0.7f, 0.1f}});
        s.Kick(t0, 0.5f);
        s.Kick(t0 + 2.5f * beat, 0.35f);
        // The first bar has no snare, so each pass of the loop opens more lightly.
        if (b > 0) {
            s.Snare(t0 + beat, 0.12f);
            s.Snare(t0 + 3 * beat, 0.12f);
        }
        for (int i = 0; i < 8; ++i) s.HiHat(t0 + i * beat / 2, i % 2 ? 0.05f : 0.03f, false, kHiHatPan);
    }
    // The delay is three sixteenths, about 0.47 seconds here, so the repeats fall on the rhythm's
    // grid. The tune goes in after this call, while the battle loops and the stings call Echo
    // last.
    s.Echo(3 * sixteenth, 0.35f, 0.5f);
    // The entry {0, 6, 74, 2} starts six sixteenths into the first bar, at about 0.94 seconds, and
    // lasts 0.28: two sixteenths less a tenth, so that repeated notes stay apart.
    for (const auto& [b, step, note, len] : tune)
        Lead(s, note, b * bar + step * sixteenth, len * sixteenth * 0.9f, 0.09f);
    return s.Finish(kMusicPeak);
}

// Plays one row of kBattleStyles over eight bars: drums and stabs on the sixteenths, bass on the
// eighths, a quiet pad beneath and the riff on top. The variant indexes the table unchecked and
// must be 0 to 3.
GameSounds::Samples GameSounds::BattleLoop(int variant, float seconds) {
    const BattleStyle& style = kBattleStyles[static_cast<std::size_t>(variant)];
    const float beat = 60.f / style.bpm, bar = 4 * beat, sixteenth = beat / 4;
    Synth s(seconds, true, 2);
    for (int b = 0; b < 8; ++b) {
        const float t0 = b * bar;
        const Chord& c = style.chords[b];
        for (int step = 0; step < 16; ++step) {
            const float t = t0 + step * sixteenth;
            if (style.kick[step] == 'x') s.Kick(t, 0.6f);
            // Hits on a beat (steps 0, 4, 8 and 12) are twice as loud as the ghost notes between
            // them.
            if (style.snare[step] == 'x') s.Snare(t, step % 4 == 0 ? 0.32f : 0.16f);
            // The even steps are the stronger ones. The flag is set at step 14 of each second bar,
            // which marks the end of the two-bar phrase.
            s.HiHat(t, step % 2 ? 0.04f : 0.07f, step == 14 && b % 2 == 1, kHiHatPan);
            if (style.stabs[step] == 'x') Stab(s, c.root, t, 0.045f);
        }
        for (int e = 0; e < 8; ++e) {
            const char kind = style.bass[e];
            if (kind == '.') continue;
            // The bass lies an octave under the chord, so 'o' comes back up to the root itself.
            // For root 52, 'r' is 40, 'f' is 47 and 'o' is 52; a letter other than these plays as
            // 'r'.
            const int note = c.root - 12 + (kind == 'o' ? 12 : kind == 'f' ? 7 : 0);
            Bass(s, note, t0 + e * 2 * sixteenth, sixteenth * 1.4f, 0.22f);
        }
        Pad(s, c, t0, bar - 0.05f, 0.025f);
        // The riff answers itself: plain in the first half, an octave up in the second.
        const int lift = b >= 4 ? 12 : 0;
        for (int i = 0; i < 16; i += 2) {
            // Even bars read the first eight entries and odd bars the last eight. In the first
            // style, bar 3 with i = 6 reads entry 11, which is 6: two octaves above root 52, so
            // note 76.
            const int index = style.melody[static_cast<std::size_t>((b % 2) * 8 + i / 2)];
            // A rest. It has to be skipped before Note, which takes no negative index.
            if (index < 0) continue;
            Lead(s, c.Note(index) + lift, t0 + i * sixteenth, sixteenth * 1.6f, b >= 4 ? 0.075f : 0.06f);
        }
    }
    // Two rising snare hits on the last two sixteenths lead back into the start of the loop.
    s.Snare(8 * bar - 2 * sixteenth, 0.2f);
    s.Snare(8 * bar - sixteenth, 0.25f);
    s.Echo(3 * sixteenth, 0.25f, 0.35f);
    return s.Finish(kMusicPeak);
}

// Four falling notes 0.38 seconds apart, then a low minor chord at 4 * 0.38 = 1.52, together with
// the bass, kick and snare. Those times are written out below, so a new spacing has to be carried
// into them by hand. The last note, 63, is the chord's third an octave up, so it settles into the
// harmony.
GameSounds::Samples GameSounds::DefeatSting(float seconds) {
    Synth s(seconds, false, 2);
    const int fall[4] = {67, 66, 65, 63};
    for (int i = 0; i < 4; ++i)
        Lead(s, fall[i], i * 0.38f, 0.33f, 0.16f, 0);
    Pad(s, {48, true}, 1.52f, 1.2f, 0.09f);
    s.Add({.wave = Wave::Saw, .frequency = Hz(36), .start = 1.52f, .duration = 1.2f, .volume = 0.25f,
           .envelope = {0.01f, 0.4f, 0.6f, 0.6f}, .cutoff = 500, .endCutoff = 120});
    s.Kick(0, 0.5f);
    s.Kick(1.52f, 0.8f);
    s.Snare(1.52f, 0.2f);
    s.Echo(0.19f, 0.3f, 0.4f);
    return s.Finish(kStingPeak);
}

// Three quick repeated notes, then a climb through 72, 76 and 79, the major chord an octave above
// the pad's. The last note, pad, bass, kick and hi-hat all land at 1.04 seconds and have to move
// together.
GameSounds::Samples GameSounds::VictorySting(float seconds) {
    Synth s(seconds, false, 2);
    const float triplet = 0.11f;
    const std::array<std::array<float, 3>, 6> fanfare = {
        {{0, 67, 0.09f}, {triplet, 67, 0.09f}, {2 * triplet, 67, 0.09f}, {0.36f, 72, 0.3f}, {0.7f, 76, 0.3f},
         {1.04f, 79, 1.3f}}};
    for (const auto& [start, note, length] : fanfare) {
        Lead(s, static_cast<int>(note), start, length, 0.14f, 0.25f);
        // The same line an octave lower and softer on the other side, which widens the fanfare.
        Lead(s, static_cast<int>(note) - 12, start, length, 0.06f, -0.25f);
    }
    Pad(s, {60, false}, 1.04f, 1.4f, 0.08f);
    s.Add({.wave = Wave::Triangle, .frequency = Hz(36), .start = 1.04f, .duration = 1.3f, .volume = 0.35f,
           .envelope = {0.005f, 0.3f, 0.7f, 0.5f}});
    // A drum roll swelling from 0.06 to 0.20. Its eighth hit falls at 0.955 seconds, just before
    // the final chord.
    for (int i = 0; i < 8; ++i) s.Snare(0.36f + i * 0.085f, 0.06f + 0.02f * i);
    s.Kick(1.04f, 0.8f);
    s.HiHat(1.04f, 0.15f, true, kHiHatPan);
    s.Echo(0.17f, 0.3f, 0.35f);
    return s.Finish(kStingPeak);
}

// A falling thump and a burst of noise, with a third layer for level 3. The level indexes
// kGunSeconds unchecked and must be 0 to 3.
GameSounds::Samples GameSounds::Gun(int level, float seconds) {
    const auto& length = kGunSeconds;
    Synth s(seconds, false);
    // Gives 1, 0.75, 0.5 and 0.5 for levels 0 to 3. Dividing the pitch by it and multiplying the
    // volume makes lighter guns higher and softer: the thump starts at 150 Hz for level 0 and at
    // 300 for level 2.
    const float weight = 1.f - 0.25f * std::min(level, 2);
    // The tone itself is held for just 0.01 seconds; the audible length is in the envelope's last
    // value, 0.42 * 0.7 = 0.294 seconds for level 0.
    s.Add({.wave = Wave::Sine, .frequency = 150.f / weight, .endFrequency = 40.f / weight, .duration = 0.01f,
           .volume = 0.9f * weight, .envelope = {0.001f, 0.01f, 1.f, length[level] * 0.7f}});
    s.Add({.wave = Wave::Noise, .duration = 0.01f, .volume = 0.8f,
           .envelope = {0.0008f, 0.01f, 1.f, length[level]}, .cutoff = 3000.f + 2000.f * level,
           .endCutoff = 200.f + 300.f * level});
    if (level == 3)
        s.Add({.wave = Wave::Square, .frequency = 1500, .endFrequency = 180, .duration = 0.02f, .volume = 0.35f,
               .envelope = {0.001f, 0.02f, 1.f, 0.2f}, .cutoff = 5000, .detune = 0.3f});
    return s.Finish(kGunPeak);
}

// Noise whose filter closes from 3500 to 90 makes the blast rumble away, over a sine that dives
// below 30 Hz for weight.
GameSounds::Samples GameSounds::Explosion(float seconds) {
    Synth s(seconds, false);
    s.Add({.wave = Wave::Noise, .duration = 0.05f, .volume = 1.f, .envelope = {0.002f, 0.05f, 1.f, 1.5f},
           .cutoff = 3500, .endCutoff = 90});
    s.Add({.wave = Wave::Sine, .frequency = 95, .endFrequency = 28, .duration = 0.05f, .volume = 1.f,
           .envelope = {0.002f, 0.05f, 1.f, 0.9f}});
    // Debris crackling in the tail.
    unsigned seed = 12345;
    // The seed is fixed and unsigned arithmetic wraps, so the crackle is the same each time the
    // clip is made. The shift drops the generator's low bits, which repeat soonest. The start t
    // lies from 0.1 to just under 1, so the volume fades from 0.35 towards 0.035 and stays
    // positive.
    for (int i = 0; i < 14; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float t = 0.1f + (seed >> 8) % 1000 / 1000.f * 0.9f;
        s.Add({.wave = Wave::Noise, .start = t, .duration = 0.004f, .volume = 0.35f * (1.1f - t),
               .envelope = {0.0005f, 0.003f, 1.f, 0.03f}, .cutoff = 5000});
    }
    return s.Finish(kExplosionPeak);
}

// The noise opens from 500 to 4500 while the saw climbs from 180 to 700 Hz, so the whole sound
// rises as the missile leaves; a short falling sine is the kick of the launch.
GameSounds::Samples GameSounds::MissileLaunch(float seconds) {
    Synth s(seconds, false);
    s.Add({.wave = Wave::Noise, .duration = 0.5f, .volume = 0.8f, .envelope = {0.08f, 0.2f, 0.8f, 0.4f},
           .cutoff = 500, .endCutoff = 4500});
    s.Add({.wave = Wave::Saw, .frequency = 180, .endFrequency = 700, .duration = 0.6f, .volume = 0.15f,
           .envelope = {0.05f, 0.2f, 0.6f, 0.3f}, .cutoff = 1800});
    s.Add({.wave = Wave::Sine, .frequency = 120, .endFrequency = 50, .duration = 0.02f, .volume = 0.6f,
           .envelope = {0.002f, 0.02f, 1.f, 0.2f}});
    return s.Finish(kMissilePeak);
}

GameSounds::Samples GameSounds::Hit(float seconds) {
    Synth s(seconds, false);
    // The three pitches aren't whole multiples of one another, which makes the ring sound like
    // struck metal rather than a note.
    for (const auto& [freq, volume] : {std::pair{820.f, 0.4f}, std::pair{1235.f, 0.3f}, std::pair{1940.f, 0.2f}})
        s.Add({.wave = Wave::Sine, .frequency = freq, .duration = 0.005f, .volume = volume,
               .envelope = {0.001f, 0.005f, 1.f, 0.25f}});
    s.Add({.wave = Wave::Noise, .duration = 0.01f, .volume = 0.6f, .envelope = {0.0005f, 0.01f, 1.f, 0.06f},
           .cutoff = 7000});
    return s.Finish(kHitPeak);
}

GameSounds::Samples GameSounds::Coin(float seconds) {
    Synth s(seconds, false);
    const Synth::Envelope ping = {0.002f, 0.05f, 0.6f, 0.2f};
    s.Add({.wave = Wave::Square, .frequency = Hz(83), .duration = 0.07f, .volume = 0.4f, .envelope = ping});
    // Five semitones up, starting just after the first note's 0.07 seconds, so the two are heard
    // as a quick step up.
    s.Add({.wave = Wave::Square, .frequency = Hz(88), .start = 0.075f, .duration = 0.15f, .volume = 0.4f,
           .envelope = ping});
    return s.Finish(kCoinPeak);
}

// Low health: two falling alarm tones, twice, bright enough to cut through the battle.
GameSounds::Samples GameSounds::Warning(float seconds) {
    Synth s(seconds, false);
    const Synth::Envelope beep = {0.004f, 0.03f, 0.8f, 0.04f};
    // In each pass the second tone starts 0.01 seconds after the first ends. The second pass
    // begins at 0.28 and its last tone stops at 0.52, inside the clip's 0.6 seconds.
    for (int i = 0; i < 2; ++i) {
        const float t = 0.28f * static_cast<float>(i);
        s.Add({.wave = Wave::Square, .frequency = Hz(81), .start = t, .duration = 0.11f, .volume = 0.4f, .envelope = beep,
               .cutoff = 3200});
        s.Add({.wave = Wave::Square, .frequency = Hz(76), .start = t + 0.12f, .duration = 0.12f, .volume = 0.4f,
               .envelope = beep, .cutoff = 3200});
    }
    return s.Finish(kWarningPeak);
}

}  // namespace tw

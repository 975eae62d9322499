#pragma once
// Touches, the device back key and a game controller's buttons, as one frame
// sees them.
//
// Backends (the SDL window, the headless script) feed raw events at any time;
// the frame loop calls BeginFrame once before each world step, which turns the
// queued events into this frame's touch list. Each touch changes phase at most
// once a frame, so a touch that went down and up between two frames is Down
// in one frame and Up in the next: a quick tap is never lost. Positions are
// pixels with the origin at the bottom left, y up.
//
// A game controller feeds the same input a player's hands would: its B
// button is the back key and its left stick the movement stick (the direction
// keys' way in); its other buttons are pressed here and read by the game.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace tw {

enum class TouchPhase { Down, Moved, Held, Up, Cancelled };

enum class PadButton : std::uint8_t { A, X, Y, Start, Up, Down, Left, Right, LeftShoulder, RightShoulder,
                                      LeftTrigger, RightTrigger };
inline constexpr int kPadButtons = 12;

struct Touch {
    int touchId = 0;
    TouchPhase phase = TouchPhase::Down;
    Vec2 position;
    Vec2 delta;   // since the previous frame
};

// One input a backend fed, as it was fed: a recording replays these.
struct FedInput {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, BackKey, StickKeys, PadButton };
    Kind kind = Kind::TouchDown;
    int touchId = 0;  // the finger; a pad button's number
    Vec2 at;  // the pixel of a touch, the held direction of the keys
};

class Input {
public:
    // This frame's touches, including those that ended in it, oldest first.
    static int touchCount();
    static const Touch& TouchAt(int index);
    // The touch of that finger in this frame's list; null when there is none.
    static const Touch* FindTouch(int touchId);
    // Touches still on the screen (not ended or cancelled in this frame).
    static int touchesDown();
    // The back key went down and up before this frame.
    static bool backKeyReleased();
    // The pad button went down and up before this frame.
    static bool padPressed(PadButton button) { return (padPressed_ >> static_cast<int>(button)) & 1u; }

    // Raw events from a backend, applied at the next BeginFrame.
    static void FeedTouchDown(int touchId, Vec2 pixel);
    static void FeedTouchMove(int touchId, Vec2 pixel);
    static void FeedTouchUp(int touchId, Vec2 pixel);
    // The touch was taken away (the window lost focus, say); ends as Cancelled.
    static void FeedTouchCancel(int touchId);
    // One press and release of the back key.
    static void FeedBackKey();
    // One press and release of a pad button.
    static void FeedPadButton(PadButton button);
    // The direction keys held now, each axis −1, 0 or 1 (x right, y up), or a
    // pad's left stick, each axis −1 … 1; the movement stick follows them while
    // no finger holds it.
    static void FeedStickKeys(Vec2 held);
    static Vec2 stickKeys() { return stickKeys_; }

    // Hears every input fed from now on (a recorder); null to stop.
    static void SetFeedObserver(std::function<void(const FedInput&)> observer) { observer_ = std::move(observer); }

    static void BeginFrame();

    // "A", "START", "LB" …; the names scripts and recordings use.
    static const char* PadButtonName(PadButton button);
    static bool PadButtonNamed(std::string_view name, PadButton& button);
    // Forget every touch and queued event (tests, scene restarts).
    static void Reset();

private:
    enum class EventKind : std::uint8_t { Down, Move, Up, Cancel };
    struct Event {
        EventKind kind;
        int touchId;
        Vec2 pixel;
    };

    static Touch* Find(int touchId);
    // Applies one event; false when it must wait for the next frame.
    static bool Apply(const Event& event);
    static void Queue(const Event& event);

    static inline std::vector<Touch> touches_;
    static inline std::vector<Event> queue_;
    static inline std::vector<int> changed_;   // fingers whose phase changed this frame
    static inline bool backPending_ = false;
    static inline bool backReleased_ = false;
    static inline std::uint32_t padPending_ = 0, padPressed_ = 0;  // a bit a button
    static inline Vec2 stickKeys_;
    static inline std::function<void(const FedInput&)> observer_;
};

}  // namespace tw

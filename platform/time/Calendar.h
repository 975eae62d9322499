#pragma once
// The local calendar day the game lives by: whole days since 1970 on the
// phone's own clock. Headless scripts move it on or set it back (`days N`), as
// a night passing or a clock set back by hand would, so what happens once a
// day can be played through in one run.

namespace tw {

class Calendar {
public:
    static int Today();
    // Moves the calendar on by `days` (negative: sets it back) for the rest of the run.
    static void Shift(int days) { shift_ += days; }
    static void ResetShift() { shift_ = 0; }

private:
    static inline int shift_ = 0;
};

}  // namespace tw

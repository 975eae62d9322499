#pragma once
// The joystick tuning values of the preference store, stored as text. A value
// that cannot be read as its kind (a whole percentage, or seconds for the
// double-click delay) reads as the key's default.

namespace tw {

class SettingDebugMediator {
public:
    static float DoubleClick();
    static int JoyScaleTouch();
    static int JoyRadius();
    static int JoyScaleBG();
};

}  // namespace tw

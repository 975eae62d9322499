#pragma once
// The settings screen: music and sound switches, stored as "MusicOn" and
// "SoundOn" (1 on, 0 off). Each channel has two buttons: "open" switches it
// on and shows while it is off, "close" switches it off and shows while on.
// A muted channel's icon wears a cross. Each channel also has a volume
// slider, stored as "MusicLevel" and "SoundLevel": a channel switched on
// plays at its slider's level. Vibration and the frame-rate readout have the
// same pair of buttons, stored as "VibrationOn" and "ShowFrameRate". The
// language button names the language shown; a press shows the interface in
// the other one.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Slider;

class GameSetting : public Component {
public:
    Ref<SceneObject> musicopen, musicclose, soundopen, soundclose;
    Ref<SceneObject> musicMuted, soundMuted;  // the crosses over the channels' icons
    Ref<SceneObject> vibrationopen, vibrationclose;
    Ref<SceneObject> fpsopen, fpsclose;
    Ref<Slider> musicSlider, soundSlider;

    void OnActivate() override { FreshUI(); }
    void OnFrame() override;

    void SoundOpen(bool fresh = true);
    void SoundClose(bool fresh = true);
    void MusicOpen(bool fresh = true);
    void MusicClose(bool fresh = true);
    void MusicLevel(float level);
    void SoundLevel(float level);
    void VibrationOpen(bool fresh = true);
    void VibrationClose(bool fresh = true);
    void ReadoutOpen(bool fresh = true);
    void ReadoutClose(bool fresh = true);
    void SoundChange(float val);
    void MusicChange(float val);
    void LanguageSwitch();
    void FreshUI();
    void Close();

private:
    static void Show(const Ref<SceneObject>& button, bool visible);
};

}  // namespace tw

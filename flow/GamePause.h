#pragma once
// The pause screen: continue, restart the sub-level, back to level
// selection, save and quit (after the exit confirmation), and the music and
// sound switches of the settings ("MusicOn", "SoundOn"), each two buttons in
// one place of which only the one that changes the setting shows. It freezes the battle while it is open; time
// comes back when it goes, if the battle runs again by then.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Label.h"

namespace tw {

class GamePause : public Component, public ButtonMessageHandler {
public:
    // True from the pause screen's creation until it is destroyed.
    static inline bool IsGamePausePop = false;

    Ref<Label> level;
    Ref<SceneObject> musicopen, musicclose, soundopen, soundclose;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;
    void ButtonMessage(SceneObject& obj) override;

    void Continue() { Close(); }
    void Close();
    void BackMenu();
    void RestartNow();
    void SaveAndQuit();
    void SwitchMusic(bool on);
    void SwitchSound(bool on);

private:
    Sequence ReturnGameLevelQuarn();
    void ShowSwitches();
};

}  // namespace tw

#pragma once
// The pause screen: continue, restart the sub-level, back to level
// selection, save and quit. It freezes the battle while it is open; time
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
    void SoundChange(float val);
    void MusicChange(float val);

private:
    Sequence ReturnGameLevelQuarn();
};

}  // namespace tw

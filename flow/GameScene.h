#pragma once
// The battle screen (HUD). It starts the battle half a second after it is
// shown and, while the battle runs, refreshes every frame: the user's gold,
// the wave counter, the health bar, the new-wave banner, the counters of the
// enemy kinds still to beat, the four prop timers (which it also runs down)
// and the prop buttons with the props in stock. Its buttons pause, open the
// two shops and use a prop.
//
// Frame order in `run`: wave banner and counters (when a wave begins) →
// counter texts → prop timers → prop buttons → labels and health bar. In any
// other state (a shop or the results over it) only the purse and the prop
// counts, so that they follow a purchase at once.
// Texts change only when their number does, so a frame makes no new strings.

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tw {

class ClipPlayer;

class GameScene : public Component, public ButtonMessageHandler {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kFixBoxHealth = 30;
    // A prop timer runs from 1 to 0 at this much per second of game time.
    static constexpr float kPropRunDown = 0.1f;
    static constexpr int kPropTimers = 4;  // fire power, magnet, shield, speed

    Ref<SceneObject> TipWavePanel;
    Ref<ClipPlayer> tipWaveClip;         // the banner's animation
    Ref<Label> waveSprite;
    Ref<SceneObject> PromptPanel;
    std::vector<Ref<Label>> sceneLabel;  // [0] the user's gold, [1] the wave counter
    Ref<Image> BloodBar;
    std::vector<Ref<SceneObject>> unitWidget;
    std::vector<Ref<Label>> unitsLabel;
    std::array<Ref<SceneObject>, kPropTimers> PropObj{};
    std::array<Ref<Image>, kPropTimers> PropSlider{};
    // Named after their props; each count sits in a badge on its button.
    std::vector<Ref<Label>> propButton_lable;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnMessage(std::string_view name, float value) override;
    void ButtonMessage(SceneObject& obj) override;

    void StartGame();
    void ShowHud();
    void ShowWaveTip();
    void ShowUnits();
    void ChangeUnitsNum();
    void CloseUnits();
    void ShowPropIcon();
    void ShowPropButton();
    void ShowPropCounts();
    void ShowStock();  // the purse and the prop counts, from the save
    void ClosePropButton();
    void UseProp_FixBOX() { UseProp("FixBox"); }
    void UseProp_FirePower() { UseProp("FirePower"); }
    void UseProp_Shield() { UseProp("Shield"); }
    void UseProp_Speed() { UseProp("Speed"); }
    // Uses one prop in stock; only while the battle runs with the tank alive.
    // With none in stock it opens the prop shop; a repair box is kept while
    // the tank has full health.
    void UseProp(std::string_view name);
    void Pause();
    void GoldShop();
    void MoneyShop();
    void Close();

    // Counter index of an enemy kind: 1–5 → 0–4, 101 and up → 5 and up, −1 for none.
    static int NpcIdToUnitsLabelIdx(int npc_id);
    // The button a prop count sits on (the count's badge's parent).
    static SceneObject* PropButtonOf(const Label& count);
    // The four prop timers, in the HUD's order.
    static std::array<float*, kPropTimers> PropTimers();

private:
    // Sets a label to `prefix` and the number unless it already shows that number.
    static void ShowNumber(Label* label, int& shown, int value, const char* prefix = "");
    void SetUnitText(int index, int count);
    // The gold in the save, on the HUD's purse.
    void ShowPurse();

    int goldShown_ = -1, waveShown_ = -1, wavesShown_ = -1;
    std::vector<int> unitsShown_;
    std::vector<int> propsShown_;
};

}  // namespace tw

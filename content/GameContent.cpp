/*
 * Hands the engine the game's two scenes and publishes named readouts of the running game for the
 * state dump. Each readout pairs a name with a small function that reads live state when called
 * and returns a JSON value as text. The functions reach that state through the world, the save,
 * the shared globals and the UI manager; those that go through the manager fall back to an empty
 * string, zero or -1 while there is none. AddDumpKeys is the way in for the readouts: it adds the
 * private groups and the other content classes' keys.
 */
#include "content/GameContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/BattleDump.h"
#include "content/BattleScene.h"
#include "content/BattleScreens.h"
#include "content/EnemyContent.h"
#include "content/HouseAdPresenter.h"
#include "content/HudExtras.h"
#include "content/LayoutAudit.h"
#include "content/ShotContent.h"
#include "content/StartScene.h"
#include "content/TankContent.h"
#include "data/MoneyPropConfig.h"
#include "data/PreferenceKeys.h"
#include "data/UserData.h"
#include "flow/ExitGame.h"
#include "flow/GameLevelQuarn.h"
#include "flow/LevelCell.h"
#include "flow/PadControl.h"
#include "flow/UIManager.h"
#include "layout/ShowFPS.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/World.h"
#include "platform/script/StateDump.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTree.h"
#include "shared/SharedState.h"

namespace tw {

void GameContent::Register() {
    StartScene::Register();
    BattleScene::Register();
}

// Some of these functions keep a reference to the world, so it has to outlive the last dump taken
// with them.
void GameContent::AddDumpKeys(World& world) {
    StateDump::Add("frame", [&world] { return StateDump::Number(world.clock().frameCount); });
    StateDump::Add("time", [&world] { return StateDump::Number(world.clock().gameTime); });
    StateDump::Add("timeScale", [&world] { return StateDump::Number(world.clock().timeScale); });
    AddGameKeys();
    BattleDump::AddKeys();
    TankContent::AddDumpKeys();
    EnemyContent::AddDumpKeys();
    ShotContent::AddDumpKeys();
    BattleScreens::AddDumpKeys();
    // Gives an empty string when there is no manager, no pad control on its object, or nothing in
    // focus.
    StateDump::Add("padFocus", [] {
        const PadControl* pad = UIManager::UIManagerScript ? UIManager::UIManagerScript->owner().FindComponent<PadControl>() : nullptr;
        const SceneObject* focused = pad ? pad->focused() : nullptr;
        return StateDump::Quote(focused ? focused->name() : "");
    });
    StateDump::Add("layout", [&world] { return StateDump::Quote(LayoutAudit::Summary(world)); });
    HouseAdPresenter::AddDumpKey();
    HudExtras::AddDumpKeys();
}

namespace {

// The labels on screen now (a screen made this frame shows from its next), in drawing order.
template <typename Each>
void ForShownLabels(Each each) {
    // A widget passes when it is a label, has settled and isn't fully transparent. With no current
    // world nothing is visited, so the callers return their empty form.
    World* world = World::Current();
    if (!world) return;
    for (const WidgetItem& item : world->Service<WidgetTree>().Collect())
        if (const auto* label = dynamic_cast<const Label*>(item.widget); label && item.settled && item.alpha > 0) each(*label);
}

}  // namespace

// What the screens show of the save, read off the labels themselves: every
// purse (objects named "gold") and every prop button's count.
void GameContent::AddShownStockKeys() {
    // The purses' texts are joined with commas: two purses showing 120 and 95 give "120,95". Set
    // beside the "gold" key, this tells a purse that lags behind the save.
    StateDump::Add("shownGold", [] {
        std::string shown;
        ForShownLabels([&shown](const Label& label) {
            if (label.owner().name() != "gold") return;
            if (!shown.empty()) shown += ',';
            shown += label.text;
        });
        return StateDump::Quote(shown);
    });
    StateDump::Add("shownProps", [] {
        std::string json = "{";
        ForShownLabels([&json](const Label& label) {
            // A label counts as a prop button's when its object's name maps to a prop id; a
            // negative id rules the label out.
            const int id = MoneyPropConfig::StringToPropId(label.owner().name());
            if (id < 0) return;
            // The string starts with the opening brace, so a size above 1 means an entry is
            // already there and the next needs a comma.
            if (json.size() > 1) json += ',';
            // The text goes in without quotes, so it has to read as a plain number for the object
            // to parse.
            json += StateDump::Quote(std::to_string(id)) + ":" + label.text;
        });
        return json + "}";
    });
}

void GameContent::AddGameKeys() {
    StateDump::Add("state", [] {
        return StateDump::Quote(UIManager::UIManagerScript ? GameStateName(shared.game.gameState) : "");
    });
    StateDump::Add("screens", [] {
        return StateDump::Quote(UIManager::UIManagerScript ? UIManager::UIManagerScript->OpenScreens() : "");
    });
    StateDump::Add("gold", [] { return StateDump::Number(UserData::Instance().player_gold_num); });
    StateDump::Add("props", [] {
        std::string json = "{";
        // Prop 3 with 2 left and prop 5 with 1 give {"3":2,"5":1}; an empty list gives {}.
        for (const UserProp& prop : UserData::Instance().user_props_list) {
            if (json.size() > 1) json += ',';
            json += StateDump::Quote(std::to_string(prop.prop_id)) + ":" + std::to_string(prop.num);
        }
        return json + "}";
    });
    AddShownStockKeys();
    // Level and sub-level joined by a dash: level 2, sub-level 3 reads "2-3".
    StateDump::Add("passed", [] {
        const UserData& user = UserData::Instance();
        return StateDump::Quote(std::to_string(user.max_passed_level_id) + "-" + std::to_string(user.max_passed_sub_level_id));
    });
    StateDump::Add("curlevel", [] { return StateDump::Number(shared.level.curlevel); });
    StateDump::Add("lang", [] { return StateDump::Quote(shared.game.currentLang); });
    StateDump::Add("music", [] {
        return StateDump::Number(UIManager::UIManagerScript ? UIManager::UIManagerScript->PlayingBackClip() : -1);
    });
    StateDump::Add("musicVolume", [] {
        const UIManager* manager = UIManager::UIManagerScript;
        // A source that isn't playing reads as 0 whatever volume it is set to.
        return StateDump::Number(manager && manager->musicSource().isPlaying() ? manager->musicSource().volume() : 0);
    });
    StateDump::Add("soundVolume", [] { return StateDump::Number(UserData::Instance().user_setting.sound_volume); });
    AddScreenKeys();
}

void GameContent::AddScreenKeys() {
    StateDump::Add("musicOn", [] { return StateDump::Number(Preferences::GetFloat(std::string(PreferenceKeys::MusicOn), 1)); });
    StateDump::Add("soundOn", [] { return StateDump::Number(Preferences::GetFloat(std::string(PreferenceKeys::SoundOn), 1)); });
    StateDump::Add("readout", [] { return StateDump::Number(ShowFPS::readoutShown() ? 1 : 0); });
    StateDump::Add("exitDialogs", [] {
        const UIManager* manager = UIManager::UIManagerScript;
        std::vector<ExitGame*> dialogs;
        if (manager && manager->PopUI) manager->PopUI->CollectComponentsBelow(dialogs);
        // Dialogs whose object is already destroyed are left out, so the count holds just the live
        // ones.
        return StateDump::Number(std::count_if(dialogs.begin(), dialogs.end(), [](const ExitGame* d) {
            return !d->owner().IsDestroyed();
        }));
    });
    StateDump::Add("openCells", [] {
        const UIManager* manager = UIManager::UIManagerScript;
        std::vector<LevelCell*> cells;
        if (manager && manager->gameLevel) manager->gameLevel->CollectComponentsBelow(cells);
        // A cell is open when it has a lock object and that object is switched off. A cell without
        // a lock object isn't counted.
        return StateDump::Number(std::count_if(cells.begin(), cells.end(), [](const LevelCell* c) {
            return c->locked && !c->locked->activeFlag();
        }));
    });
    StateDump::Add("levelPage", [] {
        const UIManager* manager = UIManager::UIManagerScript;
        const GameLevelQuarn* screen = manager && manager->gameLevel ? manager->gameLevel->FindComponent<GameLevelQuarn>() : nullptr;
        if (!screen || !screen->LevelContent) return StateDump::Number(0);
        const float x = screen->LevelContent->transform().localPosition().x;
        // The comparison is exact: a page counts while the content rests at that page's x.
        // Anywhere between, as in mid-slide, gives 0, the same as no level screen.
        return StateDump::Number(x == GameLevelQuarn::kFirstPageX ? 1 : x == GameLevelQuarn::kSecondPageX ? 2 : 0);
    });
}

}  // namespace tw

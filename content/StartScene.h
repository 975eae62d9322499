#pragma once
// The first scene: the screen manager on the interface root, its three
// screen containers, the widget camera, the music source and the
// advertising bridge.

namespace tw {

class AdPresenter;
class UIManager;
class World;

class StartScene {
public:
    static constexpr const char* kName = "Start";

    static void Register();
    static void Build(World& world);

private:
    static void FillSlots(UIManager& manager);
};

}  // namespace tw

#pragma once
// The white flash of a hit model and its tint colour. A flash lights every
// drawable of the model fully for 0.1 s of game time; hits during a flash do
// not prolong it. The tint colours the model from a table: it multiplies
// each drawable's own surface colour, so white gives the model back its look.

#include <array>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Drawable;

class MaterialFlash : public Component {
public:
    static constexpr float kFlashTime = 0.1f;
    static constexpr Color kLit{0.6f, 0.6f, 0.6f, 1};
    static constexpr Color kFlashed{1, 1, 1, 1};
    // 0 white, 1 red, 2 blue, 3 green, 4 magenta.
    static constexpr std::array<Color, 5> color{Color{1, 1, 1, 1}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1},
                                                 Color{0, 1, 0, 1}, Color{1, 0, 1, 1}};

    // The model's drawables; empty means every drawable of the object and its children.
    std::vector<Ref<Drawable>> myRender;
    bool _isFlash = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    void Flash();
    void ChangeColor(int colorIndex);

private:
    void SetLit(const Color& light);

    double flashEnds_ = 0;
    std::vector<Color> ownColors_;  // one a drawable of myRender, as the template made it
};

}  // namespace tw

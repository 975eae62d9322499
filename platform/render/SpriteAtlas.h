#pragma once
// Named sprites packed into one texture, each drawn in code. A sprite may
// have borders that stay unstretched when it is drawn sliced (buttons and
// panels of any size from one small picture).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Color.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace tw {

struct SpriteBorder {
    float left = 0, right = 0, top = 0, bottom = 0;  // texture pixels
};

struct SpriteInfo {
    std::string name;
    Rect pixels;          // in the atlas texture, origin at its top left
    SpriteBorder border;
};

class SpriteAtlas {
public:
    using DrawFunction = std::function<void(Painter&, const Rect& cell)>;

    SpriteAtlas(int width, int height);

    const TexturePtr& texture() const { return texture_; }
    // Reserves a width × height cell, lets `draw` paint it and names it; null
    // when the atlas is full. A name given twice keeps the first sprite.
    const SpriteInfo* Add(const std::string& name, int width, int height, const DrawFunction& draw,
                          SpriteBorder border = {});
    const SpriteInfo* Find(std::string_view name) const;

private:
    TexturePtr texture_;
    std::unordered_map<std::string, SpriteInfo> sprites_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace tw

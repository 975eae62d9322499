/*
 * Packs sprites left to right on shelves, starting a new shelf below the tallest cell when a row
 * is full. Painting happens inside Add, and space is never given back.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>

namespace tw {

namespace {
// Empty pixels between cells so that smooth scaling does not bleed a neighbour in.
constexpr int kPadding = 2;
}  // namespace

SpriteAtlas::SpriteAtlas(int width, int height) : texture_(std::make_shared<Texture>(width, height)) {}

const SpriteInfo* SpriteAtlas::Add(const std::string& name, int width, int height, const DrawFunction& draw,
                                   SpriteBorder border) {
    if (const SpriteInfo* existing = Find(name)) return existing;
    // In an atlas 64 wide, cells of width 30 take 32 each, so two fit and the third starts a
    // shelf.
    if (shelfX_ + width + kPadding > texture_->width()) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (width + kPadding > texture_->width() || shelfY_ + height + kPadding > texture_->height()) return nullptr;
    const Rect cell{static_cast<float>(shelfX_ + kPadding / 2), static_cast<float>(shelfY_ + kPadding / 2),
                    static_cast<float>(width), static_cast<float>(height)};
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    {
        // The inner scope ends the painter, and so marks the texture changed, before Add returns.
        Painter painter(*texture_);
        draw(painter, cell);
    }
    // An unordered_map keeps its elements in place when it grows, so pointers handed out earlier
    // stay valid.
    return &sprites_.emplace(name, SpriteInfo{name, cell, border}).first->second;
}

const SpriteInfo* SpriteAtlas::Find(std::string_view name) const {
    const auto found = sprites_.find(std::string(name));
    return found == sprites_.end() ? nullptr : &found->second;
}

}  // namespace tw

#pragma once
// How a surface looks: named colours, a main texture with offset and scale,
// and whether the sun lights it.
//
//   "_Color"   the surface colour (alpha fades it), white when unset
//   "_Color1"  how strongly the sun lights a flat-shaded surface: 0.6 grey
//              when unset; the hit flash raises it to white for a moment
//   "_MainTex" the main texture; its offset and scale pick a sprite-sheet cell

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/render/Texture.h"

namespace tw {

enum class Shading { Flat, Unlit };

class Material {
public:
    explicit Material(Shading shading = Shading::Flat, Color color = Color::White());

    Shading shading;
    bool doubleSided = false;

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& c);
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

    const TexturePtr& mainTexture() const { return mainTexture_; }
    void SetMainTexture(TexturePtr texture) { mainTexture_ = std::move(texture); }
    Vec2 mainTextureOffset() const { return offset_; }
    Vec2 mainTextureScale() const { return scale_; }
    // The offset and scale of "_MainTex", the one texture a material has.
    void SetMainTextureOffset(Vec2 offset) { offset_ = offset; }
    void SetMainTextureScale(Vec2 scale) { scale_ = scale; }

    // Texture coordinates of a mesh (v = 0 at the top row) through the offset
    // and scale, whose v runs from the bottom as on sprite sheets.
    Vec2 MapUv(Vec2 meshUv) const;

private:
    std::vector<std::pair<std::string, Color>> colors_;
    TexturePtr mainTexture_;
    Vec2 offset_{0, 0};
    Vec2 scale_{1, 1};
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace tw

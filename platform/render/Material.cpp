/*
 * Stores a material's colours by name and maps mesh texture coordinates into its sheet cell.
 * Colours sit in a small list searched from the front, and setting one replaces its entry or
 * appends it, so each name occurs once.
 */
#include "platform/render/Material.h"

namespace tw {

Material::Material(Shading shading_, Color color) : shading(shading_) { SetColor("_Color", color); }

Color Material::GetColor(std::string_view property) const {
    for (const auto& [name, c] : colors_)
        if (name == property) return c;
    if (property == "_Color1") return {0.6f, 0.6f, 0.6f, 1.f};
    return Color::White();
}

void Material::SetColor(std::string_view property, const Color& c) {
    for (auto& [name, value] : colors_)
        if (name == property) {
            value = c;
            return;
        }
    colors_.emplace_back(std::string(property), c);
}

Vec2 Material::MapUv(Vec2 meshUv) const {
    // Sheet offsets count rows from the bottom: flip v, scale and shift, flip back.
    const float u = meshUv.x * scale_.x + offset_.x;
    // With scale 0.25 and offset 0.5, mesh v = 1 gives vUp 0.5 and returns 0.5, while mesh v = 0
    // gives 0.75 and returns 0.25.
    const float vUp = (1.f - meshUv.y) * scale_.y + offset_.y;
    return {u, 1.f - vUp};
}

}  // namespace tw

/*
 * Folds each canvas call into a running 64-bit hash instead of drawing it. Every call mixes in a
 * tag for its kind and then its arguments, so both the content and the order of calls shape the
 * sum.
 */
#include "platform/render/FrameFingerprint.h"

#include "platform/render/Texture.h"

namespace tw {

namespace {
constexpr std::uint64_t kPrime = 1099511628211ull;  // FNV-1a
enum Call : std::uint8_t { kClear = 1, kClip, kNoClip, kTriangles, kText };
}  // namespace

void FrameFingerprint::Mix(const void* bytes, std::size_t size) {
    const auto* b = static_cast<const std::uint8_t*>(bytes);
    // Unsigned overflow wraps, which the hash relies on.
    for (std::size_t i = 0; i < size; ++i) sum_ = (sum_ ^ b[i]) * kPrime;
}

void FrameFingerprint::Clear(const Color& c) {
    MixValue(kClear);
    MixValue(c);
}

void FrameFingerprint::SetClip(const Rect* pixels) {
    if (!pixels) {
        MixValue(kNoClip);
        return;
    }
    MixValue(kClip);
    MixValue(*pixels);
}

void FrameFingerprint::DrawTriangles(const Texture* texture, const CanvasVertex* vertices, int vertexCount) {
    MixValue(kTriangles);
    // Mixed in even for null, so plain and textured triangles leave different traces.
    MixValue(texture != nullptr);
    if (texture) {
        MixValue(texture->id());
        // Catches a texture whose version moved on while its id stayed the same.
        MixValue(texture->version());
        MixValue(texture->wrap);
        MixValue(texture->smooth);
    }
    MixValue(vertexCount);
    if (vertexCount > 0) Mix(vertices, sizeof(CanvasVertex) * static_cast<std::size_t>(vertexCount));
}

void FrameFingerprint::DrawText(std::string_view text, int pixelSize, const Vec2 corners[4], const Color& color) {
    MixValue(kText);
    // The length goes first to mark where the text ends and the next values begin.
    MixValue(text.size());
    Mix(text.data(), text.size());
    MixValue(pixelSize);
    Mix(corners, sizeof(Vec2) * 4);
    MixValue(color);
}

}  // namespace tw

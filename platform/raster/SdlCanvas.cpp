#include "platform/raster/SdlCanvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "platform/core/Log.h"
#include "platform/raster/SoftwareRaster.h"
#include "platform/render/Texture.h"

namespace tw {

namespace {

// Text and pictures not drawn for this many frames are let go.
constexpr std::int64_t kForgetAfterFrames = 300;
// Sizes that change every frame (a tween, a sprite coming closer) are not worth keeping long.
constexpr std::int64_t kForgetBakedAfterFrames = 90;
// Larger rectangles (full-screen backdrops) are copied directly; baking them would cost more memory than it
// saves. Room enough for a button or a panel at a phone's 3× density.
constexpr int kMaxBakedPixels = 512 * 512;
// Thin pictures, at most this many texels across, are baked up to a screen's worth of pixels.
constexpr int kThinPicture = 16;
constexpr int kMaxBakedThinPixels = 2560 * 1440;
// Texts of one line up to this many bytes are set from glyphs.
constexpr std::size_t kLongestGlyphText = 48;
// From the CJK radicals on, a text is set in the Chinese font (which holds Latin letters too).
constexpr std::uint32_t kFirstCjkCodepoint = 0x2E80;
// Neighbouring slots of the baked-picture table a picture may take.
constexpr std::size_t kBakeProbes = 8;

// One channel of a straight-alpha pixel, read as a float.
float Channel(std::uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xff); }

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The code point starting at text[at], moving `at` past it; false for a byte that starts none.
bool NextCodepoint(std::string_view text, std::size_t& at, std::uint32_t& codepoint) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3 : (byte >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) return false;
    codepoint = length == 1 ? byte : byte & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next >> 6) != 0x2) return false;
        codepoint = codepoint << 6 | (next & 0x3f);
    }
    at += static_cast<std::size_t>(length);
    return true;
}

std::uint32_t Packed(const SDL_Color& c) {
    return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// The pixels of an ARGB surface, row after row without the surface's padding.
std::vector<std::uint32_t> PixelsOf(const SDL_Surface& surface) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface.w * surface.h));
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(pixels.data() + static_cast<std::ptrdiff_t>(y) * surface.w,
                    static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                    static_cast<std::size_t>(surface.w) * 4);
    return pixels;
}

void EnsureTtf() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
}

}  // namespace

bool SdlCanvas::DrawsInto(const SDL_Surface* surface) {
    // Our drawing writes 0xAARRGGBB words; a surface that ignores the alpha byte takes them as well.
    return surface && !SDL_MUSTLOCK(surface) &&
           (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888);
}

void SdlCanvas::SetTarget(SDL_Surface* target) {
    target_ = DrawsInto(target) ? target : nullptr;
    SetClip(nullptr);
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(DrawsInto(target) ? target : nullptr) {
    EnsureTtf();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetClip(nullptr);
}

SdlCanvas::~SdlCanvas() {
    for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
    for (auto& [key, upload] : baked_) SDL_DestroyTexture(upload.texture);
    for (auto& [key, image] : texts_) SDL_DestroyTexture(image.texture);
    for (auto& [key, glyph] : glyphs_) SDL_DestroyTexture(glyph.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

int SdlCanvas::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlCanvas::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlCanvas::Clear(const Color& c) {
    // A frame begins with its clear: a good moment to drop what went unused.
    ++frame_;
    if (frame_ % 60 == 0) Forget();
    const SDL_Color s = ToSdl(c);
    if (!target_) {
        SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    // The clear covers the whole picture, whatever the clip, where drawing does not cover it first.
    SDL_RenderFlush(renderer_);
    late_.Begin(static_cast<std::uint32_t*>(target_->pixels), target_->pitch / 4, target_->w, target_->h, Packed(s) | 0xff000000u);
}

void SdlCanvas::Finish() { late_.Settle(); }

void SdlCanvas::Forget() {
    std::erase_if(uploads_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed < kForgetAfterFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(baked_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed < kForgetBakedAfterFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    for (SoftImage& slot : softBaked_)
        if (slot.used && frame_ - slot.lastUsed >= kForgetBakedAfterFrames) slot = SoftImage{};
    std::erase_if(texts_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed < kForgetAfterFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlCanvas::SetClip(const Rect* pixels) {
    const SDL_Rect whole{0, 0, target_ ? target_->w : 0, target_ ? target_->h : 0};
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        targetClip_ = whole;
        return;
    }
    const int x0 = static_cast<int>(std::floor(pixels->x));
    const int x1 = static_cast<int>(std::ceil(pixels->x + pixels->width));
    const int top = static_cast<int>(std::floor(height() - (pixels->y + pixels->height)));
    const int bottom = static_cast<int>(std::ceil(height() - pixels->y));
    const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &r);
    if (!SDL_IntersectRect(&r, &whole, &targetClip_)) targetClip_ = {0, 0, 0, 0};
}

SDL_Texture* SdlCanvas::Uploaded(const Texture& texture) {
    Upload& upload = uploads_[texture.id()];
    upload.lastUsed = frame_;
    if (upload.texture && upload.version == texture.version()) return upload.texture;
    if (!upload.texture) {
        upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           texture.width(), texture.height());
        if (!upload.texture) return nullptr;
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(upload.texture, texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_UpdateTexture(upload.texture, nullptr, texture.pixels(), texture.width() * 4);
    upload.version = texture.version();
    return upload.texture;
}

bool SdlCanvas::FindUpright(const SDL_Vertex* v, Upright& out) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 6; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return false;
    constexpr float kSame = 1e-3f;
    int corners[2] = {0, 0};
    bool haveU[2] = {}, haveV[2] = {};
    float u[2] = {}, t[2] = {};
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& p = v[i];
        const int cx = std::abs(p.position.x - x0) < kSame ? 0 : std::abs(p.position.x - x1) < kSame ? 1 : -1;
        const int cy = std::abs(p.position.y - y0) < kSame ? 0 : std::abs(p.position.y - y1) < kSame ? 1 : -1;
        if (cx < 0 || cy < 0) return false;
        if (std::memcmp(&p.color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
        if (haveU[cx] && std::abs(u[cx] - p.tex_coord.x) > kSame) return false;
        if (haveV[cy] && std::abs(t[cy] - p.tex_coord.y) > kSame) return false;
        u[cx] = p.tex_coord.x, t[cy] = p.tex_coord.y, haveU[cx] = haveV[cy] = true;
        corners[i / 3] |= 1 << (cx + 2 * cy);
    }
    // Each triangle has three corners and together they have all four.
    const auto three = [](int m) { return m == 7 || m == 11 || m == 13 || m == 14; };
    if (!three(corners[0]) || !three(corners[1]) || (corners[0] | corners[1]) != 15) return false;
    out = {{x0, y0, x1 - x0, y1 - y0}, u[0], t[0], u[1], t[1]};
    return true;
}

void SdlCanvas::BakeSteps(std::vector<BakeStep>& steps, int start, int span, int count, int size, bool smooth) {
    steps.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float at = start + (i + 0.5f) * span / count - 0.5f;
        const int near = std::clamp(static_cast<int>(std::floor(at)), 0, size - 1);
        steps[static_cast<std::size_t>(i)] = {near, std::min(near + 1, size - 1),
                                              smooth ? std::clamp(at - std::floor(at), 0.f, 1.f) : 0.f};
    }
}

void SdlCanvas::Bake(const Texture& source, const SDL_Rect& from, int width, int height, const SDL_Color& tint,
                     std::vector<std::uint32_t>& pixels) {
    pixels.resize(static_cast<std::size_t>(width * height));
    const std::uint32_t* src = source.pixels();
    const int sw = source.width();
    BakeSteps(bakeColumns_, from.x, from.w, width, sw, source.smooth);
    BakeSteps(bakeRows_, from.y, from.h, height, source.height(), source.smooth);
    const float tr = tint.r / 255.f, tg = tint.g / 255.f, tb = tint.b / 255.f, ta = tint.a / 255.f;
    for (int y = 0; y < height; ++y) {
        const BakeStep& row = bakeRows_[static_cast<std::size_t>(y)];
        const float ay = row.toFar;
        for (int x = 0; x < width; ++x) {
            // Bilinear on alpha-weighted colour, so transparent texels add no dark fringe.
            const BakeStep& column = bakeColumns_[static_cast<std::size_t>(x)];
            const float ax = column.toFar;
            const int x0 = column.near, x1 = column.far, y0 = row.near, y1 = row.far;
            const std::uint32_t q[4] = {src[y0 * sw + x0], src[y0 * sw + x1], src[y1 * sw + x0], src[y1 * sw + x1]};
            const float w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const float wa = w[k] * Channel(q[k], 24);
                a += wa, r += wa * Channel(q[k], 16), g += wa * Channel(q[k], 8), b += wa * Channel(q[k], 0);
            }
            const float inv = a > 0 ? 1.f / a : 0.f;
            const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); };
            pixels[static_cast<std::size_t>(y * width + x)] = (byte(a * ta) << 24) | (byte(r * inv * tr) << 16) |
                                                             (byte(g * inv * tg) << 8) | byte(b * inv * tb);
        }
    }
}

SDL_Texture* SdlCanvas::Baked(const Texture& source, const SDL_Rect& from, int width, int height, const SDL_Color& tint) {
    if (width * height > kMaxBakedPixels || width <= 0 || height <= 0) return nullptr;
    const BakeKey key{source.id(), source.version(), from.x, from.y, from.w, from.h, width, height, Packed(tint)};
    Upload& entry = baked_[key];
    entry.lastUsed = frame_;
    if (entry.texture) return entry.texture;
    std::vector<std::uint32_t> pixels;
    Bake(source, from, width, height, tint, pixels);
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), width * 4);
    return entry.texture;
}

std::size_t SdlCanvas::Hash(const BakeKey& key) {
    // FNV-1a over the key's fields.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint32_t field : {key.texture, key.version, static_cast<std::uint32_t>(key.x), static_cast<std::uint32_t>(key.y),
                                      static_cast<std::uint32_t>(key.w), static_cast<std::uint32_t>(key.h),
                                      static_cast<std::uint32_t>(key.width), static_cast<std::uint32_t>(key.height)})
        hash = (hash ^ field) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

const SdlCanvas::SoftImage* SdlCanvas::SoftBaked(const Texture& source, const SDL_Rect& from, int width, int height) {
    // Thin pictures (glows, gradients) stretched over much of the screen are baked too: blending them
    // costs far less than scaling them every frame.
    const bool thin = std::min(from.w, from.h) <= kThinPicture;
    if (width <= 0 || height <= 0 || width * height > (thin ? kMaxBakedThinPixels : kMaxBakedPixels)) return nullptr;
    const BakeKey key{source.id(), source.version(), from.x, from.y, from.w, from.h, width, height, 0xffffffffu};
    // A table of slots, each keeping its pixels' room when it is taken again: a bar that fills, or a sprite
    // that grows, is baked afresh at each size without making anything once the room is there.
    const std::size_t home = Hash(key);
    SoftImage* victim = nullptr;
    for (std::size_t i = 0; i < kBakeProbes; ++i) {
        SoftImage& slot = softBaked_[(home + i) % softBaked_.size()];
        if (slot.used && slot.key == key) {
            slot.lastUsed = frame_;
            return &slot;
        }
        if (slot.lastUsed == frame_) continue;  // drawn this frame already: kept
        if (!victim || !slot.used || (victim->used && slot.lastUsed < victim->lastUsed)) victim = &slot;
    }
    if (!victim) return nullptr;
    victim->key = key;
    victim->used = true;
    victim->lastUsed = frame_;
    Bake(source, from, width, height, SDL_Color{255, 255, 255, 255}, victim->pixels);
    victim->rowsOfOneColour = true;
    for (int row = 0; row < height && victim->rowsOfOneColour; ++row) {
        const auto first = victim->pixels.begin() + static_cast<std::ptrdiff_t>(row) * width;
        victim->rowsOfOneColour = std::all_of(first, first + width, [&](std::uint32_t p) { return p == *first; });
    }
    return victim;
}

void SdlCanvas::DrawUpright(const Texture* source, const Upright& upright, const SDL_Color& c) {
    // Whole-pixel edges, so that neighbouring pieces (nine-slice panels) meet without a seam.
    Upright r = upright;
    const float x0 = std::round(r.target.x), y0 = std::round(r.target.y);
    r.target = {x0, y0, std::round(r.target.x + r.target.w) - x0, std::round(r.target.y + r.target.h) - y0};
    if (r.target.w <= 0 || r.target.h <= 0) return;
    const int x = static_cast<int>(r.target.x), y = static_cast<int>(r.target.y);
    const int w = static_cast<int>(r.target.w), h = static_cast<int>(r.target.h);
    if (!source) {
        if (target_) return FillRectangle(x, y, w, h, Packed(c));
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r.target);
        return;
    }
    const float sw = static_cast<float>(source->width()), sh = static_cast<float>(source->height());
    const float su0 = std::min(r.u0, r.u1), su1 = std::max(r.u0, r.u1);
    const float sv0 = std::min(r.v0, r.v1), sv1 = std::max(r.v0, r.v1);
    const SDL_Rect from{static_cast<int>(std::lround(su0 * sw)), static_cast<int>(std::lround(sv0 * sh)),
                        std::max(1, static_cast<int>(std::lround((su1 - su0) * sw))),
                        std::max(1, static_cast<int>(std::lround((sv1 - sv0) * sh)))};
    const int flip = (r.u0 > r.u1 ? SDL_FLIP_HORIZONTAL : 0) | (r.v0 > r.v1 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && target_) {
        if (const SoftImage* baked = SoftBaked(*source, from, w, h)) {
            const SoftwareRaster::Image image{baked->pixels.data(), w, h, false};
            if (baked->rowsOfOneColour) SoftwareRaster::RowColoursOver(Software(), x, y, image, Packed(c));
            else SoftwareRaster::ImageOver(Software(), x, y, image, Packed(c));
            return;
        }
        // A size not seen the frame before (a bar filling, a sprite growing) is stretched as it is.
        if (w * h <= kMaxBakedThinPixels) {
            SoftwareRaster::StretchOver(Software(), x, y, w, h, {source->pixels(), source->width(), source->height(), false},
                                        from.x, from.y, from.w, from.h, Packed(c));
            return;
        }
    }
    if (flip == 0 && !target_) {
        if (SDL_Texture* baked = Baked(*source, from, w, h, c)) {
            SDL_RenderCopyF(renderer_, baked, nullptr, &r.target);
            return;
        }
    }
    late_.Settle();  // the renderer draws what follows
    SDL_Texture* texture = Uploaded(*source);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The plain copy skips the temporary surfaces the software renderer makes for flips.
    if (flip == 0) SDL_RenderCopyF(renderer_, texture, &from, &r.target);
    else SDL_RenderCopyExF(renderer_, texture, &from, &r.target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlCanvas::FillRectangle(int x, int y, int w, int h, std::uint32_t colour) {
    const float px[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SoftwareRaster::Vertex corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k] = {static_cast<float>(x) + px[k][0] * static_cast<float>(w), static_cast<float>(y) + px[k][1] * static_cast<float>(h),
                      colour, 0, 0};
    const SoftwareRaster::Vertex first[3] = {corners[0], corners[1], corners[2]}, second[3] = {corners[0], corners[2], corners[3]};
    const SoftwareRaster::Target target = Software();
    if ((colour >> 24) == 255) {
        SoftwareRaster::FillOpaque(target, first);
        SoftwareRaster::FillOpaque(target, second);
        return;
    }
    SoftwareRaster::DrawOver(target, first, nullptr);
    SoftwareRaster::DrawOver(target, second, nullptr);
}

SoftwareRaster::Target SdlCanvas::Software() {
    // What the renderer has queued lands first.
    SDL_RenderFlush(renderer_);
    return {static_cast<std::uint32_t*>(target_->pixels), target_->pitch / 4, targetClip_.x, targetClip_.y,
            targetClip_.w, targetClip_.h, &late_};
}

void SdlCanvas::DrawSoftware(const Texture* texture, const SDL_Vertex* v) {
    SoftwareRaster::Vertex triangle[3];
    for (int k = 0; k < 3; ++k) triangle[k] = {v[k].position.x, v[k].position.y, Packed(v[k].color), v[k].tex_coord.x, v[k].tex_coord.y};
    const SoftwareRaster::Target target = Software();
    const bool opaque = (triangle[0].colour >> 24) == 255 && triangle[0].colour == triangle[1].colour &&
                        triangle[1].colour == triangle[2].colour;
    if (!texture && opaque) {
        SoftwareRaster::FillOpaque(target, triangle);
        return;
    }
    const SoftwareRaster::Image image{texture ? texture->pixels() : nullptr, texture ? texture->width() : 0,
                                      texture ? texture->height() : 0, texture && texture->wrap};
    SoftwareRaster::DrawOver(target, triangle, texture ? &image : nullptr);
}

void SdlCanvas::DrawTriangles(const Texture* texture, const CanvasVertex* vertices, int vertexCount) {
    if (vertexCount < 3) return;
    // Drawn in software, the triangles read the texture's own pixels; only the window's renderer needs it uploaded.
    SDL_Texture* sdlTexture = texture && !target_ ? Uploaded(*texture) : nullptr;
    if (texture && !target_ && !sdlTexture) return;
    const int usable = vertexCount - vertexCount % 3;
    const float h = static_cast<float>(height());
    converted_.resize(static_cast<std::size_t>(usable));
    for (int i = 0; i < usable; ++i) {
        const CanvasVertex& v = vertices[i];
        converted_[static_cast<std::size_t>(i)] = SDL_Vertex{{v.position.x, h - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    std::vector<SDL_Vertex>& pending = geometry_;
    pending.clear();
    bool opaque = true;
    const auto flush = [&] {
        if (pending.empty()) return;
        SDL_SetRenderDrawBlendMode(renderer_, opaque && !sdlTexture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, sdlTexture, pending.data(), static_cast<int>(pending.size()), nullptr, 0);
        pending.clear();
        opaque = true;
    };
    int i = 0;
    // Rectangles are blitted, far quicker than filling their triangles. Wrapping
    // textures keep the triangle path, which lets coordinates run past the edge.
    const bool blit = !texture || !texture->wrap;
    while (i < usable) {
        const SDL_Vertex* at = converted_.data() + i;
        Upright r;
        if (blit && i + 6 <= usable && FindUpright(at, r)) {
            flush();
            DrawUpright(texture, r, at->color);
            i += 6;
            continue;
        }
        if (target_) {
            DrawSoftware(texture, at);
            i += 3;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            pending.push_back(at[k]);
            opaque = opaque && at[k].color.a == 255;
        }
        i += 3;
    }
    flush();
}

_TTF_Font* SdlCanvas::Font(int pixelSize, bool cjk) {
    const int key = pixelSize * 2 + (cjk ? 1 : 0);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second || !cjk ? found->second : Font(pixelSize, false);
    const char* file = cjk ? TW_CJK_FONT_FILE : TW_FONT_FILE;
    TTF_Font* font = TTF_OpenFontIndex(file, pixelSize, 0);
    // Said once a font, not once a size.
    if (!font && !(cjk ? cjkFontMissing_ : latinFontMissing_))
        Log::Error(std::string("cannot open font ") + file + ": " + TTF_GetError());
    if (!font) (cjk ? cjkFontMissing_ : latinFontMissing_) = true;
    // The Chinese font has one weight; drawn bold it stands beside the bold Latin face.
    if (font && cjk) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_.emplace(key, font);
    // Without the Chinese font the text is still drawn, in the Latin one (its missing glyphs as boxes).
    return font || !cjk ? font : Font(pixelSize, false);
}

bool SdlCanvas::NeedsCjkFont(std::string_view text) {
    std::uint32_t codepoint = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!NextCodepoint(text, at, codepoint)) return false;
        if (codepoint >= kFirstCjkCodepoint) return true;
    }
    return false;
}

SdlCanvas::TextImage* SdlCanvas::Text(std::string_view text, int pixelSize) {
    const auto key = std::make_pair(pixelSize, std::string(text));
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* font = Font(pixelSize, NeedsCjkFont(text));
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, key.second.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    TextImage image{nullptr, surface->w, surface->h, frame_, {}};
    // Drawn in software, text is blended from its own pixels (the glyphs' white, straight alpha);
    // only the renderer needs it as a texture.
    if (target_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) image.pixels = PixelsOf(*surface);
    else image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (image.pixels.empty() && !image.texture) return nullptr;
    if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(key, std::move(image)).first->second;
}

const SdlCanvas::Glyph* SdlCanvas::GlyphOf(int pixelSize, std::uint32_t codepoint, bool cjk) {
    const std::uint64_t key = std::uint64_t{static_cast<std::uint32_t>(pixelSize * 2 + (cjk ? 1 : 0))} << 32 | codepoint;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    TTF_Font* font = Font(pixelSize, cjk);
    if (!font) return nullptr;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return nullptr;
    // The glyph's picture is as tall as a line, its top on the line's top; a glyph that reaches left of its pen starts there.
    glyph.left = std::min(0, minX);
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255})) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!argb) return nullptr;
        glyph.width = argb->w, glyph.height = argb->h;
        // Drawn in software, a glyph is blended from its own pixels; only the renderer needs it as a texture.
        if (target_) {
            glyph.pixels = PixelsOf(*argb);
        } else {
            glyph.texture = SDL_CreateTextureFromSurface(renderer_, argb);
            if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_FreeSurface(argb);
    }
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

std::optional<Vec2> SdlCanvas::GlyphLine(std::string_view text, int pixelSize) {
    if (text.size() > kLongestGlyphText || text.find('\n') != std::string_view::npos) return std::nullopt;
    // A line holding Chinese is set wholly in the Chinese font, so its glyphs share one baseline.
    const bool cjk = NeedsCjkFont(text);
    TTF_Font* font = Font(pixelSize, cjk);
    if (!font) return std::nullopt;
    int width = 0;
    std::uint32_t codepoint = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!NextCodepoint(text, at, codepoint)) return std::nullopt;
        if (const Glyph* glyph = GlyphOf(pixelSize, codepoint, cjk)) width += glyph->advance;
    }
    return Vec2{static_cast<float>(width), static_cast<float>(TTF_FontHeight(font))};
}

void SdlCanvas::DrawGlyphs(std::string_view text, int pixelSize, int x, int top, const SDL_Color& tint) {
    const bool cjk = NeedsCjkFont(text);
    std::uint32_t codepoint = 0;
    for (std::size_t at = 0; at < text.size() && NextCodepoint(text, at, codepoint);) {
        const Glyph* glyph = GlyphOf(pixelSize, codepoint, cjk);
        if (!glyph) continue;
        if (target_ && !glyph->pixels.empty()) {
            SoftwareRaster::ImageOver(Software(), x + glyph->left, top, {glyph->pixels.data(), glyph->width, glyph->height, false},
                                      Packed(tint));
        } else if (glyph->texture) {
            const SDL_FRect to{static_cast<float>(x + glyph->left), static_cast<float>(top), static_cast<float>(glyph->width),
                               static_cast<float>(glyph->height)};
            SDL_SetTextureColorMod(glyph->texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(glyph->texture, tint.a);
            SDL_RenderCopyF(renderer_, glyph->texture, nullptr, &to);
        }
        x += glyph->advance;
    }
}

Vec2 SdlCanvas::MeasureText(std::string_view text, int pixelSize) {
    if (text.empty()) return {0, static_cast<float>(pixelSize)};
    if (const std::optional<Vec2> line = GlyphLine(text, pixelSize)) return *line;
    const TextImage* image = Text(text, pixelSize);
    return image ? Vec2{static_cast<float>(image->width), static_cast<float>(image->height)} : Vec2{};
}

void SdlCanvas::DrawText(std::string_view text, int pixelSize, const Vec2 corners[4], const Color& color) {
    if (text.empty()) return;
    const SDL_Color tint = ToSdl(color);
    const float h = static_cast<float>(height());
    // Unscaled, unturned text lands on whole pixels so its glyphs map one to one.
    const bool upright = std::abs(corners[1].y - corners[0].y) < 0.01f && std::abs(corners[3].x - corners[0].x) < 0.01f;
    // A short line, as the HUD's changing figures are, is set from glyphs kept once: nothing is made for a new text.
    const std::optional<Vec2> line = upright ? GlyphLine(text, pixelSize) : std::nullopt;
    if (line && std::abs(corners[1].x - corners[0].x - line->x) < 0.5f) {
        DrawGlyphs(text, pixelSize, static_cast<int>(std::round(corners[0].x)), static_cast<int>(std::round(h - corners[3].y)), tint);
        return;
    }
    const TextImage* image = Text(text, pixelSize);
    if (!image) return;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const bool software = target_ && !image->pixels.empty();
    if (!software) late_.Settle();  // the renderer draws it
    const SoftwareRaster::Image pixels{image->pixels.data(), image->width, image->height, false};
    if (upright && std::abs(corners[1].x - corners[0].x - image->width) < 0.5f) {
        if (software) {
            SoftwareRaster::ImageOver(Software(), static_cast<int>(std::round(corners[0].x)),
                                      static_cast<int>(std::round(h - corners[3].y)), pixels, Packed(tint));
            return;
        }
        const SDL_FRect target{std::round(corners[0].x), std::round(h - corners[3].y),
                               static_cast<float>(image->width), static_cast<float>(image->height)};
        SDL_SetTextureColorMod(image->texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(image->texture, tint.a);
        SDL_RenderCopyF(renderer_, image->texture, nullptr, &target);
        return;
    }
    if (software) {
        SoftwareRaster::Vertex q[4];
        for (int i = 0; i < 4; ++i) q[i] = {corners[i].x, h - corners[i].y, Packed(tint), uv[i].x, uv[i].y};
        const SoftwareRaster::Vertex first[3] = {q[0], q[1], q[2]}, second[3] = {q[0], q[2], q[3]};
        const SoftwareRaster::Target target = Software();
        SoftwareRaster::DrawOver(target, first, &pixels);
        SoftwareRaster::DrawOver(target, second, &pixels);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, h - corners[i].y}, tint, {uv[i].x, uv[i].y}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(image->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image->texture, 255);
    SDL_RenderGeometry(renderer_, image->texture, v, 4, indices, 6);
}

}  // namespace tw

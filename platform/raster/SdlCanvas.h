#pragma once
// The canvas over an SDL renderer: the window's, or a software renderer on a
// surface for offscreen pictures, so both draw the same way. Textures and
// text images are uploaded on first use and kept while they are drawn;
// fonts are opened per pixel size so glyphs are never scaled. A short line of
// text is set from glyph pictures kept once, so a figure that changes every
// frame makes nothing new; longer and wrapped texts are kept as pictures.
//
// Given the surface a software renderer draws into, the canvas draws
// triangles and rectangles into it itself (SoftwareRaster), by the
// renderer's own pixel rule: that renderer tests every pixel of a triangle's
// bounding box, which makes a ground plane cost several full screens, blends
// pixel by pixel, and its sums overflow on triangles that reach far off
// screen (a ground cut at the near plane), leaving holes. Rectangles are
// baked once at the size they are drawn and blended row by row.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/raster/LateClear.h"
#include "platform/raster/SoftwareRaster.h"
#include "platform/render/Canvas.h"

#include <SDL_render.h>

struct _TTF_Font;

namespace tw {

class SdlCanvas : public Canvas {
public:
    // The renderer (and `target`, the surface a software renderer draws into,
    // or null) stay owned by the caller and must outlive the canvas.
    explicit SdlCanvas(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // The surface the software renderer draws into now (a window's surface is made anew when it is resized).
    void SetTarget(SDL_Surface* target);

    int width() const override;
    int height() const override;
    void Clear(const Color& c) override;
    void Finish() override;
    void SetClip(const Rect* pixels) override;
    void DrawTriangles(const Texture* texture, const CanvasVertex* vertices, int vertexCount) override;
    Vec2 MeasureText(std::string_view text, int pixelSize) override;
    void DrawText(std::string_view text, int pixelSize, const Vec2 corners[4], const Color& color) override;

private:
    static bool DrawsInto(const SDL_Surface* surface);

    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        std::int64_t lastUsed = 0;
    };
    struct TextImage {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
        std::vector<std::uint32_t> pixels;  // drawing in software only
    };

    // Six vertices that tile an upright rectangle with upright texture
    // coordinates: what most sprites, widgets and text are.
    struct Upright {
        SDL_FRect target;
        float u0, v0, u1, v1;  // texture coordinates at the left/top and right/bottom edges
    };

    // A textured rectangle made once at the size and tint it is drawn with, so
    // the software renderer only blends it instead of scaling and tinting it
    // pixel by pixel in its slow general blitter.
    struct BakeKey {
        std::uint32_t texture, version;
        int x, y, w, h, width, height;
        std::uint32_t tint;
        auto operator<=>(const BakeKey&) const = default;
    };

    struct SoftImage {
        BakeKey key{};
        bool used = false;
        std::int64_t lastUsed = -1;
        std::vector<std::uint32_t> pixels;
        bool rowsOfOneColour = false;  // as a glow along the top of the screen: drawn a colour a row
    };

    SDL_Texture* Uploaded(const Texture& texture);
    // Where a column (or a row) of a baked picture samples its source: the texels either side of its
    // centre and how far it lies from the nearer one.
    struct BakeStep {
        int near, far;
        float toFar;
    };
    static void BakeSteps(std::vector<BakeStep>& steps, int start, int span, int count, int size, bool smooth);
    void Bake(const Texture& source, const SDL_Rect& from, int width, int height, const SDL_Color& tint,
              std::vector<std::uint32_t>& pixels);
    SDL_Texture* Baked(const Texture& source, const SDL_Rect& from, int width, int height, const SDL_Color& tint);
    static std::size_t Hash(const BakeKey& key);
    // The picture baked untinted at the size it is drawn, for drawing in software; null when too large
    // or when every slot it may take was drawn this frame.
    const SoftImage* SoftBaked(const Texture& source, const SDL_Rect& from, int width, int height);
    static bool FindUpright(const SDL_Vertex* v, Upright& out);
    void DrawUpright(const Texture* source, const Upright& r, const SDL_Color& c);
    // Drawing straight into the target surface (see SoftwareRaster), after what the renderer has queued.
    SoftwareRaster::Target Software();
    void DrawSoftware(const Texture* texture, const SDL_Vertex* triangle);
    void FillRectangle(int x, int y, int w, int h, std::uint32_t colour);
    // One character's picture at one size, as tall as a line; `left` is where it starts from the pen.
    struct Glyph {
        std::vector<std::uint32_t> pixels;  // drawn in software only
        int width = 0, height = 0, left = 0, advance = 0;
        SDL_Texture* texture = nullptr;  // the window's renderer only
    };
    const Glyph* GlyphOf(int pixelSize, std::uint32_t codepoint, bool cjk);
    // The size of a text set from glyphs (one short line); nothing for a text that is not.
    std::optional<Vec2> GlyphLine(std::string_view text, int pixelSize);
    void DrawGlyphs(std::string_view text, int pixelSize, int x, int top, const SDL_Color& tint);
    TextImage* Text(std::string_view text, int pixelSize);
    // The Latin font, or the Chinese one (the Latin one when it cannot be opened), at a pixel size.
    _TTF_Font* Font(int pixelSize, bool cjk);
    static bool NeedsCjkFont(std::string_view text);
    void Forget();

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    SDL_Rect targetClip_{};  // where drawing in software may write: the clip within the target
    LateClear late_;         // the target's clear, put off till drawing meets its pixels
    std::int64_t frame_ = 0;
    std::unordered_map<std::uint32_t, Upload> uploads_;
    std::map<BakeKey, Upload> baked_;
    std::vector<SoftImage> softBaked_ = std::vector<SoftImage>(1024);  // drawing in software: a fixed table
    std::map<std::pair<int, std::string>, TextImage, std::less<>> texts_;
    std::unordered_map<int, _TTF_Font*> fonts_;  // by pixel size × 2, + 1 for the Chinese font
    bool latinFontMissing_ = false, cjkFontMissing_ = false;  // told in the log already
    std::unordered_map<std::uint64_t, Glyph> glyphs_;  // by pixel size × 2 (+ 1: the Chinese font) and code point, kept for the canvas's life
    std::vector<SDL_Vertex> geometry_;   // triangles queued for the renderer
    std::vector<SDL_Vertex> converted_;  // a drawing's vertices in screen pixels, y down
    std::vector<BakeStep> bakeColumns_, bakeRows_;  // a bake's, kept for the next
};

}  // namespace tw

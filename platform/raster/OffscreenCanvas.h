#pragma once
// A picture of a world drawn without a window, by SDL's software renderer:
// exactly what the window shows at that size. Headless `shot FILE` writes it
// as a PNG; tests read its pixels.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/render/Texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace tw {

class FrameRenderer;
class SdlCanvas;
class World;

class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws one frame of the world (the screen size is set to this picture's first).
    void Draw(World& world);
    bool SavePng(const std::string& path) const;
    // The picture as a texture (row 0 at the top).
    std::unique_ptr<Texture> Read() const;

    // Draws `world` at width × height and writes it to `path`; false on failure.
    static bool Shot(World& world, int width, int height, const std::string& path);
    // Writes a texture (a chart drawn by a painter, say) as a PNG; false on failure.
    static bool SavePng(const Texture& picture, const std::string& path);
    // A line of text over a picture: its left (or centre) at `at`, in the
    // picture's pixels counted from its top left, as a painter counts them.
    struct Caption {
        std::string text;
        Vec2 at;
        int pixelSize = 14;
        Color color = Color::White();
        bool centred = false;
    };
    // Writes the picture with text over it as a PNG; false on failure.
    static bool SavePng(const Texture& picture, const std::vector<Caption>& captions, const std::string& path);
    // A PNG file as a texture; null when it cannot be read.
    static std::unique_ptr<Texture> LoadPng(const std::string& path);

private:
    static bool Written(bool saved, const std::string& path);
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace tw

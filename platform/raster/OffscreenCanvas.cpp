/*
 * Draws into an SDL surface in memory instead of a window, and moves pictures between that
 * surface, textures and PNG files. Draw runs a frame through the canvas into the surface, and
 * SavePng and Read then take the pixels from there; Shot makes the whole trip with a canvas of its
 * own. The captioned save lays a texture and its text on such a canvas too, while the plain
 * texture save needs no renderer. Each save ends in Written, which decides whether it succeeded.
 */
#include "platform/raster/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/raster/SdlCanvas.h"
#include "platform/render/Screen.h"
#include "platform/ui/FrameRenderer.h"

namespace tw {

// Sizes below 1 become 1. On a failure canvas_ stays null, which Draw and the captioned save test
// before drawing.
OffscreenCanvas::OffscreenCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888)),
      frame_(std::make_unique<FrameRenderer>()) {
    if (!surface_) {
        Log::Error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) canvas_ = std::make_unique<SdlCanvas>(renderer_, surface_);
    else Log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
}

OffscreenCanvas::~OffscreenCanvas() {
    // The canvas was given the renderer and the surface, and the renderer draws into the surface,
    // so each goes before what it uses.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Draw(World& world) {
    if (!canvas_) return;
    if (Screen::width() != width_ || Screen::height() != height_) Screen::SetSize(width_, height_);
    frame_->Draw(world, *canvas_);
    // SDL may queue draw calls; the flush carries them out, so that the surface holds the frame
    // before SavePng or Read looks at it.
    SDL_RenderFlush(renderer_);
}

bool OffscreenCanvas::SavePng(const std::string& path) const {
    if (!surface_) return false;
    return Written(IMG_SavePNG(surface_, path.c_str()) == 0, path);
}

// The writer may not notice a full disk: a picture counts as written once its file ends with the end chunk.
bool OffscreenCanvas::Written(bool saved, const std::string& path) {
    if (!saved) {
        Log::Error("cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    static constexpr char kEndChunk[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', '\xAE', '\x42', '\x60', '\x82'};
    std::ifstream in(path, std::ios::binary);
    char tail[sizeof kEndChunk] = {};
    // A file shorter than the 12 bytes fails the seek or the read, and so counts as cut short
    // without a comparison.
    const bool whole = in.seekg(-static_cast<std::streamoff>(sizeof tail), std::ios::end) && in.read(tail, sizeof tail) &&
                       std::equal(std::begin(tail), std::end(tail), std::begin(kEndChunk));
    if (!whole) Log::Error("cannot write " + path + ": the picture was cut short (is the disk full?)");
    return whole;
}

std::unique_ptr<Texture> OffscreenCanvas::Read() const {
    auto picture = std::make_unique<Texture>(width_, height_);
    if (!surface_) return picture;
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y) {
        // The pitch counts bytes and can exceed width * 4, so the row's start is found in bytes
        // before the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        // Alpha is forced to full, so 0x00336699 is read as 0xff336699; LoadPng keeps the alpha it
        // finds.
        for (int x = 0; x < width_; ++x) picture->SetPixel(x, y, Texture::Unpack(row[x] | 0xff000000u));
    }
    SDL_UnlockSurface(surface_);
    return picture;
}

bool OffscreenCanvas::Shot(World& world, int width, int height, const std::string& path) {
    OffscreenCanvas canvas(width, height);
    canvas.Draw(world);
    return canvas.SavePng(path);
}

bool OffscreenCanvas::SavePng(const Texture& picture, const std::string& path) {
    // The surface borrows the texture's pixels without a copy, so freeing it leaves them to the
    // texture. SDL takes a non-const pointer, but saving only reads through it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels()), picture.width(),
                                                              picture.height(), 32, picture.width() * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool written = Written(IMG_SavePNG(surface, path.c_str()) == 0, path);
    SDL_FreeSurface(surface);
    return written;
}

bool OffscreenCanvas::SavePng(const Texture& picture, const std::vector<Caption>& captions, const std::string& path) {
    OffscreenCanvas out(picture.width(), picture.height());
    if (!out.canvas_) return false;
    const float w = static_cast<float>(out.width_), h = static_cast<float>(out.height_);
    const Color white = Color::White();
    // The picture as two triangles over the whole canvas (y up, v down).
    const CanvasVertex quad[6] = {{{0, 0}, white, {0, 1}}, {{w, 0}, white, {1, 1}}, {{w, h}, white, {1, 0}},
                                  {{0, 0}, white, {0, 1}}, {{w, h}, white, {1, 0}}, {{0, h}, white, {0, 0}}};
    out.canvas_->DrawTriangles(&picture, quad, 6);
    for (const Caption& c : captions) {
        const Vec2 size = out.canvas_->MeasureText(c.text, c.pixelSize);
        const float left = std::round(c.centred ? c.at.x - size.x / 2 : c.at.x);
        // at.y counts down from the picture's top to the text's middle, while the canvas counts
        // up. With h 200, at.y 50 and a text height of 20, top is 160 and the text spans 140 to
        // 160.
        const float top = std::round(h - c.at.y + size.y / 2);
        const Vec2 corners[4] = {{left, top - size.y}, {left + size.x, top - size.y}, {left + size.x, top}, {left, top}};
        out.canvas_->DrawText(c.text, c.pixelSize, corners, c.color);
    }
    SDL_RenderFlush(out.renderer_);
    return out.SavePng(path);
}

std::unique_ptr<Texture> OffscreenCanvas::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    // Converted to one 32-bit format whatever the file held, so that each pixel below can be read
    // as one word.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    auto picture = std::make_unique<Texture>(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) picture->SetPixel(x, y, Texture::Unpack(row[x]));
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return picture;
}

}  // namespace tw

/*
 * Turns encoded pictures into tightly packed RGBA rows and writes them back as PNG, with SDL
 * surfaces as the go-between. Loading reads the whole file and leaves the rest to decoding.
 */
#include "platform/core/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace eng {

std::optional<Image> Image::decode(const std::vector<uint8_t>& bytes, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes the loader close rw, on failure too.
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    if (error) *error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!c) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  Image img;
  img.width = c->w;
  img.height = c->h;
  img.rgba.resize(size_t(c->w) * c->h * 4);
  // Copied row by row because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < c->h; ++y)
    std::memcpy(img.rgba.data() + size_t(y) * c->w * 4,
                static_cast<uint8_t*>(c->pixels) + size_t(y) * c->pitch, size_t(c->w) * 4);
  SDL_FreeSurface(c);
  return img;
}

std::optional<Image> Image::load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return decode(bytes, error);
}

bool Image::savePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels, so freeing it leaves rgba alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  int rc = IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return rc == 0;
}

uint32_t Image::pixel(int x, int y) const {
  uint32_t v;
  // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The caller keeps x and y
  // inside the picture.
  std::memcpy(&v, rgba.data() + (size_t(y) * width + x) * 4, 4);
  return v;
}

}  // namespace eng

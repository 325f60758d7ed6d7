// libpng reports errors by a long jump back to the setjmp of the call that failed, so every call
// into it happens in a function that holds no object with a destructor.
#include "platform/backends/png_pixels.h"

#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/files.h"

namespace {

// A file libpng refuses is read again by SDL_image, whose failure is the one the game reports:
// libpng's own words are not printed, nor its warnings about a picture that decodes.
[[noreturn]] void StopReading(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Asks libpng for 8-bit B, G, R, A bytes whatever the file holds: a little-endian ARGB word a
// pixel, as the picture keeps them.
void AskForArgb(png_structp png, png_infop info) {
  const png_byte colour = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_packing(png);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// SDL_image reads a grey file with a transparent shade in colours of its own, not as libpng expands
// it; such a picture keeps SDL_image's reading, on the game's thread.
bool ReadAsSdlImageDoes(png_structp png, png_infop info) {
  const png_byte colour = png_get_color_type(png, info);
  return (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) &&
         png_get_valid(png, info, PNG_INFO_tRNS) != 0;
}

// Reads the header: false when libpng refuses it or leaves the file to SDL_image. The size is then
// known for the rows' storage.
bool ReadHeader(png_structp png, png_infop info, std::FILE* in, png_uint_32& width, png_uint_32& height) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, in);
  png_read_info(png, info);
  if (ReadAsSdlImageDoes(png, info)) return false;
  AskForArgb(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  return png_get_rowbytes(png, info) == static_cast<size_t>(width) * 4;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The read structures, destroyed however the reading ends.
class PngReader {
 public:
  PngReader()
      : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning)),
        info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {}
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

}  // namespace

std::optional<Picture> ReadPngPixels(const std::filesystem::path& file) {
  const int fd = OpenRegularFile(file);
  if (fd < 0) return std::nullopt;
  const std::unique_ptr<std::FILE, FileCloser> in(fdopen(fd, "rb"));
  if (!in) {
    close(fd);
    return std::nullopt;
  }
  png_byte signature[8] = {};
  if (std::fread(signature, 1, sizeof signature, in.get()) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0)
    return std::nullopt;
  PngReader reader;
  if (reader.Info() == nullptr) return std::nullopt;
  png_set_sig_bytes(reader.Png(), sizeof signature);
  png_uint_32 width = 0, height = 0;
  // A picture larger than any frame is left to SDL_image's reading, as every picture once was.
  if (!ReadHeader(reader.Png(), reader.Info(), in.get(), width, height) || width > Canvas::kMaxSide ||
      height > Canvas::kMaxSide)
    return std::nullopt;
  Picture picture = BlankPicture(static_cast<int>(width), static_cast<int>(height));
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = reinterpret_cast<png_bytep>(picture.Pixels.data() + static_cast<size_t>(y) * width);
  if (!ReadRows(reader.Png(), rows.data())) return std::nullopt;
  return picture;
}

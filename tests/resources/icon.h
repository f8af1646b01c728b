// The program icon file and its images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "binary.h"

namespace integrali::test {

// One image of the icon: header, colour table, colour bits, mask.
class IconImage {
 public:
  // The bytes of one image, copied out of the icon file. Every accessor reads them through fixed
  // offsets of the 40-byte header that begins them.
  explicit IconImage(Bytes data) : data_(std::move(data)) {}

  const Bytes& data() const { return data_; }
  int width() const { return i32(data_, 4); }
  int stored_height() const { return i32(data_, 8); }
  int size() const { return stored_height() / 2; }  // the picture is square
  int bits() const { return u16(data_, 14); }
  // Sizes the colour table: 4 bits give 16 entries of 4 bytes, so the colour bits start at 40 + 64
  // = 104.
  int colours() const { return 1 << bits(); }

  // Colour table entry i as 0x00RRGGBB.
  std::uint32_t palette(int i) const { return u32(data_, 40 + 4 * static_cast<std::size_t>(i)) & 0xFFFFFF; }

  // Palette index of pixel (x, y), y downwards from the top.
  int colour(int x, int y) const { return bit_field(colour_offset(), bits(), x, y); }
  bool masked(int x, int y) const { return bit_field(mask_offset(), 1, x, y) != 0; }

  // For 32 x 32 at 4 bits: colour rows of 16 bytes put the mask at 104 + 16 * 32 = 616, and 4-byte
  // mask rows end the image at 616 + 4 * 32 = 744.
  std::size_t colour_offset() const { return 40 + 4 * static_cast<std::size_t>(colours()); }
  std::size_t mask_offset() const { return colour_offset() + row_bytes(bits()) * static_cast<std::size_t>(size()); }
  std::size_t end() const { return mask_offset() + row_bytes(1) * static_cast<std::size_t>(size()); }

 private:
  // Rows are padded to whole 32-bit words: 16 pixels at 1 bit take (16 + 31) / 32 * 4 = 4 bytes,
  // half of them unused.
  std::size_t row_bytes(int bits_per_pixel) const {
    return static_cast<std::size_t>((width() * bits_per_pixel + 31) / 32 * 4);
  }
  // Rows are stored bottom-up, so y is flipped. Pixels fill each byte from its high bits, so at 4
  // bits x = 0 is the high nibble (shift 4) and x = 1 the low nibble (shift 0).
  int bit_field(std::size_t offset, int bits_per_pixel, int x, int y) const {
    const std::size_t row = offset + row_bytes(bits_per_pixel) * static_cast<std::size_t>(size() - 1 - y);
    const int bit = x * bits_per_pixel;
    const std::uint8_t byte = data_.at(row + static_cast<std::size_t>(bit / 8));
    const int shift = 8 - bits_per_pixel - bit % 8;
    return (byte >> shift) & ((1 << bits_per_pixel) - 1);
  }

  Bytes data_;
};

// One 16-byte directory entry; its first four fields are single bytes, the rest 16- or 32-bit.
struct IconEntry {
  int width, height, colour_count, reserved, planes, bits;
  std::uint32_t bytes, offset;
};

// The icon file: its directory entries and its images.
struct IconFile {
  Bytes file;
  int reserved, type, count;
  std::vector<IconEntry> entries;
  std::vector<IconImage> images;

  // `file` is declared first, so it is filled before the initialisers that read it. Entries follow
  // the 6-byte header, 16 bytes each.
  explicit IconFile(Bytes f) : file(std::move(f)), reserved(u16(file, 0)), type(u16(file, 2)), count(u16(file, 4)) {
    for (int i = 0; i < count; ++i) {
      const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
      IconEntry e{file.at(at), file.at(at + 1), file.at(at + 2), file.at(at + 3),
                  u16(file, at + 4), u16(file, at + 6), u32(file, at + 8), u32(file, at + 12)};
      // The sum is taken in std::size_t. The check comes before the copy, so the iterator range
      // below stays inside the file.
      if (std::size_t{e.offset} + e.bytes > file.size()) throw std::runtime_error("icon image beyond the file");
      entries.push_back(e);
      const auto first = file.begin() + static_cast<std::ptrdiff_t>(e.offset);
      images.emplace_back(Bytes(first, first + static_cast<std::ptrdiff_t>(e.bytes)));
    }
  }
};

}  // namespace integrali::test

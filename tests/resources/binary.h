// Little-endian reading of the resource files under test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace integrali::test {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as bytes, converting each char to std::uint8_t so that bytes above 127 keep
// their value instead of turning negative; a file that cannot be opened yields an empty vector,
// which later reads through at() reject.
inline Bytes read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Bytes bytes(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::uint8_t>(chars[i]);
  return bytes;
}

// A file of the resources folder.
inline std::filesystem::path resource_path(const char* name) {
  return std::filesystem::path(INTEGRALI_RESOURCES_DIR) / name;
}

// Little-endian: the byte at `at` is the low half, so the bytes 0x36, 0x00 give 54. The shift
// binds tighter than `|`, and at() throws std::out_of_range for a read past the end.
inline std::uint16_t u16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

// Built from two 16-bit halves, the lower half at `at`.
inline std::uint32_t u32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(u16(b, at)) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}

// The same 32 bits read as signed, so 0xFFFFFFFF gives -1.
inline std::int32_t i32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

}  // namespace integrali::test

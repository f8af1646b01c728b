// The resource script compiled with the MinGW resource compiler: the icon group, the
// icon images and the version block of the program file.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "binary.h"
#include "icon.h"

namespace integrali::test {
namespace {

// Reads the compiled resource file of the program entry by entry and checks the icon group, its
// three icon images and the version block. parse_res turns the .res bytes into Resource records
// once for the whole suite, and find looks them up by numeric type and name. parse_version walks
// the nested version block into VersionNode trees, which child then searches by key. The three
// constants are the standard Win32 resource type numbers for icon, group icon and version.
constexpr std::uint16_t kIconType = 3, kGroupIconType = 14, kVersionType = 16;

// One .res entry: numeric type and name, the language identifier, and a copy of the entry's data
// bytes.
struct Resource {
  std::uint16_t type, name, language;
  Bytes data;
};

// Rounds up to the next multiple of 4, the alignment of .res entries and version nodes: 13 gives
// 16, and 16 stays 16.
std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// The entries of a .res file; every resource of the script has a numeric type and name.
std::vector<Resource> parse_res(const Bytes& res) {
  std::vector<Resource> out;
  std::size_t at = 0;
  // An entry header is at least 32 bytes: data size, header size, then type and name each as
  // 0xFFFF followed by a number, with the language at offset 22. A shorter tail ends the loop.
  while (at + 32 <= res.size()) {
    const std::uint32_t data_size = u32(res, at);
    const std::uint32_t header_size = u32(res, at + 4);
    // A type or name without the 0xFFFF marker would be a string, which this reader does not
    // parse, so it stops the test with an exception.
    if (u16(res, at + 8) != 0xFFFF || u16(res, at + 12) != 0xFFFF) throw std::runtime_error("named resource");
    Resource r{u16(res, at + 10), u16(res, at + 14), u16(res, at + 22), {}};
    // The data begins header_size bytes after the start of the entry, as the entry itself
    // declares.
    const auto data = res.begin() + static_cast<std::ptrdiff_t>(at + header_size);
    r.data.assign(data, data + static_cast<std::ptrdiff_t>(data_size));
    if (r.type != 0) out.push_back(std::move(r));  // the first entry is an empty marker
    // Next entry: one at 0 with a 32-byte header and 50 data bytes ends at 82, which rounds up to
    // 84.
    at = align4(at + header_size + data_size);
  }
  return out;
}

class WindowsResources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Empty when the build could not compile the script. The message is kept so that each test
    // fails with the instruction instead of reading a missing file.
    const std::string compiled = INTEGRALI_COMPILED_RESOURCES;
    if (compiled.empty()) {
      error_ =
          "the resource script was not compiled: install binutils-mingw-w64-x86-64 and cpp "
          "(x86_64-w64-mingw32-windres and a C preprocessor) and configure again";
      return;
    }
    // Read and parsed once, then shared by all tests through resources_.
    resources_ = parse_res(read_file(compiled));
  }

  void SetUp() override {
    if (!error_.empty()) FAIL() << error_;
  }

  // Returns the first entry with that type and name, or null. The pointer stays valid because
  // resources_ is not changed after setup.
  static const Resource* find(std::uint16_t type, std::uint16_t name) {
    for (const Resource& r : resources_) {
      if (r.type == type && r.name == name) return &r;
    }
    return nullptr;
  }

  static inline std::string error_;
  static inline std::vector<Resource> resources_;
};

TEST_F(WindowsResources, IconGroupOneListsImages30001To30003) {
  const Resource* group = find(kGroupIconType, 1);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->language, 0) << "language neutral";
  const Bytes& g = group->data;
  // A group is a 6-byte header plus one 14-byte entry per image: 6 + 3 × 14 = 48 bytes.
  ASSERT_EQ(g.size(), 6u + 3u * 14u);
  // Header fields: reserved zero, resource type 1 for icons, and a count of three images.
  EXPECT_EQ(u16(g, 0), 0);
  EXPECT_EQ(u16(g, 2), 1);
  EXPECT_EQ(u16(g, 4), 3);

  // each entry repeats the icon file's entry, with the image's resource number in
  // place of its file offset
  const IconFile icon(read_file(resource_path("icona.ico")));
  ASSERT_EQ(icon.entries.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    const std::size_t at = 6 + 14 * i;
    const IconEntry& e = icon.entries[i];
    EXPECT_EQ(g[at], e.width);
    EXPECT_EQ(g[at + 1], e.height);
    EXPECT_EQ(g[at + 2], e.colour_count);
    // A reserved byte, then the plane count, which must be 1.
    EXPECT_EQ(g[at + 3], 0);
    EXPECT_EQ(u16(g, at + 4), 1);
    EXPECT_EQ(u16(g, at + 6), e.bits);
    EXPECT_EQ(u32(g, at + 8), e.bytes);
    const auto id = static_cast<std::uint16_t>(30001 + i);
    // Images are numbered 30001, 30002 and 30003, in the order of the icon file's entries.
    EXPECT_EQ(u16(g, at + 12), id);

    const Resource* image = find(kIconType, id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->language, 0);
    // Compared byte for byte with the image as stored in the .ico file.
    EXPECT_EQ(image->data, icon.images[i].data()) << "image " << id << " differs from the icon file";
  }
}

// One node of a version block: key, value and children.
struct VersionNode {
  std::string key;
  int type = 0;  // 1 text, 0 binary
  Bytes value;   // text values as UTF-16 without the terminating zero
  std::vector<VersionNode> children;
};

// Keeps the low byte of each UTF-16 unit: "1.00" stored as 31 00 2E 00 30 00 30 00 comes back as
// "1.00". It is meant only for ASCII text.
std::string ascii(const Bytes& utf16) {
  std::string s;
  for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) s += static_cast<char>(utf16[i]);
  return s;
}

// Reads one node at offset at: total length, value length, type, the zero-terminated UTF-16 key,
// padding to 4, the value, padding, then children up to the node's end. For the root, the key
// "VS_VERSION_INFO" runs from 6 to its terminator at 36, so the value starts at align4(38) = 40
// and its 52 bytes end at 92.
VersionNode parse_version(const Bytes& b, std::size_t at) {
  const std::size_t end = at + u16(b, at);
  const std::size_t value_length = u16(b, at + 2);
  VersionNode node;
  node.type = u16(b, at + 4);
  std::size_t p = at + 6;
  // Takes the low byte of each key character, which is enough for the block's ASCII keys.
  for (; u16(b, p) != 0; p += 2) node.key += static_cast<char>(b.at(p));
  p = align4(p + 2);
  // Text values count their length in UTF-16 characters, and binary values count it in bytes.
  const std::size_t value_bytes = node.type == 1 ? 2 * value_length : value_length;
  node.value.assign(b.begin() + static_cast<std::ptrdiff_t>(p), b.begin() + static_cast<std::ptrdiff_t>(p + value_bytes));
  // Drops one terminating zero character from a text value, so comparisons see only the text.
  if (node.type == 1 && node.value.size() >= 2 && node.value[node.value.size() - 2] == 0 && node.value.back() == 0) {
    node.value.resize(node.value.size() - 2);
  }
  p = align4(p + value_bytes);
  while (p < end) {
    node.children.push_back(parse_version(b, p));
    // Each child's own length field, padded to 4, gives the start of the next child.
    p = align4(p + u16(b, p));
  }
  return node;
}

const VersionNode* child(const VersionNode& node, const std::string& key) {
  for (const VersionNode& c : node.children) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

TEST_F(WindowsResources, VersionBlockIsItalianWithTheSixStrings) {
  const Resource* version = find(kVersionType, 1);
  ASSERT_NE(version, nullptr);
  // 0x0410 is the Italian language identifier.
  EXPECT_EQ(version->language, 0x0410);
  const VersionNode root = parse_version(version->data, 0);
  EXPECT_EQ(root.key, "VS_VERSION_INFO");

  const Bytes& f = root.value;
  // The fixed part is 13 double words, 52 bytes, and its first word is the signature.
  ASSERT_EQ(f.size(), 52u);
  EXPECT_EQ(u32(f, 0), 0xFEEF04BDu);
  EXPECT_EQ(u32(f, 4), 0x00010000u);                   // structure version 1.0
  EXPECT_EQ(u32(f, 8), 0x00010000u);                   // file version 1.0.
  EXPECT_EQ(u32(f, 12), 0u);                           //                  0.0
  EXPECT_EQ(u32(f, 16), 0x00010000u);                  // product version 1.0.
  EXPECT_EQ(u32(f, 20), 0u);                           //                     0.0
  EXPECT_EQ(u32(f, 24), 0u);                           // flags mask
  EXPECT_EQ(u32(f, 28), 0u);                           // flags
  EXPECT_EQ(u32(f, 32), 4u);                           // 32-bit Windows
  EXPECT_EQ(u32(f, 36), 1u);                           // application
  EXPECT_EQ(u32(f, 40), 0u);                           // subtype
  EXPECT_EQ(u32(f, 44), 0u);                           // date
  EXPECT_EQ(u32(f, 48), 0u);

  const VersionNode* var = child(root, "VarFileInfo");
  ASSERT_NE(var, nullptr);
  const VersionNode* translation = child(*var, "Translation");
  ASSERT_NE(translation, nullptr);
  ASSERT_EQ(translation->value.size(), 4u);
  // Language 0x0410 with code page 1200, which is UTF-16.
  EXPECT_EQ(u16(translation->value, 0), 0x0410);
  EXPECT_EQ(u16(translation->value, 2), 1200);

  const VersionNode* strings = child(root, "StringFileInfo");
  ASSERT_NE(strings, nullptr);
  ASSERT_EQ(strings->children.size(), 1u);
  const VersionNode& table = strings->children[0];
  // The table key is the language and code page in hex: 0x0410 and 1200 = 0x04B0 give 041004B0.
  EXPECT_EQ(table.key, "041004B0");
  std::vector<std::string> keys;
  for (const VersionNode& s : table.children) {
    keys.push_back(s.key);
    EXPECT_EQ(s.type, 1) << s.key;
    EXPECT_FALSE(s.value.empty()) << s.key;
  }
  // Compared as a sequence, so the order of the strings matters as well as their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"CompanyName", "ProductName", "FileVersion", "ProductVersion",
                                            "InternalName", "OriginalFilename"}));
  EXPECT_EQ(ascii(child(table, "FileVersion")->value), "1.00");
  EXPECT_EQ(ascii(child(table, "ProductVersion")->value), "1.00");
}

}  // namespace
}  // namespace integrali::test

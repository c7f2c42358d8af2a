/*
 * Decodes a bitmap held in memory into opaque pixels. ParseBmp first has the header fields
 * checked, then the masks, colour table and pixel data located, and only then decodes: RleDecoder
 * takes run-length data and DecodeRows the rest. Both reading steps fill one Header, and the
 * decoders rely on the limits already enforced on it, so the order matters.
 */
#include "platform/core/image/BmpFile.h"

#include <new>

#include "platform/core/Failure.h"

namespace {

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

[[noreturn]] void NotValid() {
  throw Failure(kBitmapNotValid);
}
[[noreturn]] void ReadError() {
  throw Failure(kStreamReadError);
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> file) : file_(file) {}
  uint64_t Size() const { return file_.size(); }
  // Offsets are 64-bit, so adding a 32-bit file field to another cannot wrap round and pass this
  // test.
  void Need(uint64_t end) const {
    if (end > file_.size()) ReadError();
  }
  uint16_t U16(uint64_t at) const {
    Need(at + 2);
    return static_cast<uint16_t>(file_[at] | file_[at + 1] << 8);
  }
  uint32_t U32(uint64_t at) const {
    Need(at + 4);
    return static_cast<uint32_t>(file_[at]) | static_cast<uint32_t>(file_[at + 1]) << 8 |
           static_cast<uint32_t>(file_[at + 2]) << 16 | static_cast<uint32_t>(file_[at + 3]) << 24;
  }
  int32_t I32(uint64_t at) const { return static_cast<int32_t>(U32(at)); }
  std::span<const uint8_t> Bytes(uint64_t at, uint64_t count) const {
    Need(at + count);
    return file_.subspan(at, count);
  }
  // Unlike Bytes, this does not check `at`; ReadMasksAndTable has already refused a pixelsAt
  // beyond the file.
  std::span<const uint8_t> Rest(uint64_t at) const { return file_.subspan(at); }

 private:
  std::span<const uint8_t> file_;
};

struct Header {
  uint32_t headerSize = 0;
  int64_t width = 0;
  int64_t height = 0;  // negative: rows top down
  uint16_t bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0, 0, 0};
  uint64_t tableAt = 0;
  uint64_t tableEntrySize = 4;
  uint64_t tableCount = 0;
  uint64_t pixelsAt = 0;
};

bool KnownHeaderSize(uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool ValidFormat(uint16_t bits, uint32_t compression) {
  switch (compression) {
    case kRgb:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
      return bits == 8;
    case kRle4:
      return bits == 4;
    case kBitFields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

Header ReadHeader(const Reader& in) {
  Header h;
  h.headerSize = in.U32(14);
  if (!KnownHeaderSize(h.headerSize)) NotValid();
  in.Need(14 + uint64_t{h.headerSize});
  uint16_t planes;
  if (h.headerSize == 12) {
    h.width = in.U16(18);
    h.height = in.U16(20);
    planes = in.U16(22);
    h.bitCount = in.U16(24);
    // Colour entries after this short header are three bytes, without the fourth byte the others
    // have.
    h.tableEntrySize = 3;
  } else {
    h.width = in.I32(18);
    h.height = in.I32(22);
    planes = in.U16(26);
    h.bitCount = in.U16(28);
    h.compression = in.U32(30);
    h.colorsUsed = in.U32(46);
  }
  if (planes != 1 || !ValidFormat(h.bitCount, h.compression)) NotValid();
  // INT32_MIN has no positive 32-bit counterpart, and the height is returned as a positive
  // int32_t.
  if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) NotValid();
  const bool rle = h.compression == kRle8 || h.compression == kRle4;
  if (rle && h.height < 0) NotValid();
  const uint64_t absHeight = static_cast<uint64_t>(h.height < 0 ? -h.height : h.height);
  // Both factors are below 2^31, so the product fits in 64 bits. The test comes before any pixel
  // memory is allocated.
  if (static_cast<uint64_t>(h.width) * absHeight > kMaxBitmapPixels) throw std::bad_alloc();
  return h;
}

void ReadMasksAndTable(const Reader& in, Header& h) {
  uint64_t afterHeader = 14 + uint64_t{h.headerSize};
  if (h.compression == kBitFields) {
    const uint64_t masksAt = 14 + 40;  // inside larger headers, right after a 40-byte one
    for (int k = 0; k < 3; ++k) h.masks[k] = in.U32(masksAt + 4 * static_cast<uint64_t>(k));
    // With a 40-byte header the masks follow it and push the table from 54 to 66; larger headers
    // already contain them.
    if (h.headerSize == 40) afterHeader += 12;
    if (h.masks[0] == 0 || h.masks[1] == 0 || h.masks[2] == 0) NotValid();
    if (h.bitCount == 16 && ((h.masks[0] | h.masks[1] | h.masks[2]) >> 16) != 0) NotValid();
  }
  h.tableAt = afterHeader;
  if (h.bitCount <= 8) {
    const uint64_t full = uint64_t{1} << h.bitCount;
    if (h.colorsUsed > full) NotValid();
    // Zero means a full table, 16 entries at 4 bits. A shorter table is accepted, so the decoders
    // must compare each index with its size.
    h.tableCount = h.colorsUsed != 0 ? h.colorsUsed : full;
    in.Need(h.tableAt + h.tableCount * h.tableEntrySize);
  }
  const uint32_t offset = in.U32(10);
  const uint64_t tableEnd = h.tableAt + h.tableCount * h.tableEntrySize;
  // A zero offset puts the pixels right after the table: 54 + 256 * 4 = 1078 for a full 8-bit one.
  // Any other offset may leave a gap but not overlap the table.
  if (offset == 0) {
    h.pixelsAt = tableEnd;
  } else if (offset < tableEnd) {
    NotValid();
  } else {
    h.pixelsAt = offset;
  }
  if (h.pixelsAt > in.Size()) ReadError();
}

std::vector<uint32_t> Palette(const Reader& in, const Header& h) {
  std::vector<uint32_t> palette(h.tableCount);
  for (uint64_t k = 0; k < h.tableCount; ++k) {
    const auto entry = in.Bytes(h.tableAt + k * h.tableEntrySize, 3);
    // Entries are stored blue, green, red.
    palette[k] = 0xFF000000u | uint32_t{entry[2]} << 16 | uint32_t{entry[1]} << 8 | entry[0];
  }
  return palette;
}

// One channel of a pixel under its mask, brought to 8 bits: a narrower channel repeats its
// bits into the low ones (so its largest value is 255), a wider one keeps its top 8.
class Channel {
 public:
  explicit Channel(uint32_t mask) : mask_(mask) {
    // For mask 0x7C00 the first loop gives shift_ 10 and the second bits_ 5. The second runs to
    // the highest set bit, so gaps in a mask count as bits.
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      ++shift_;
    }
    while (mask != 0) {
      mask >>= 1;
      ++bits_;
    }
  }
  uint32_t Of(uint32_t pixel) const {
    const uint32_t value = (pixel & mask_) >> shift_;
    if (bits_ >= 8) return value >> (bits_ - 8);
    // Five bits 10110 move up to 10110000, and OR-ing in the copy shifted by 5 gives 10110101.
    // `filled` doubles because each pass doubles the bits in place, so one bit fills the byte in
    // three passes.
    uint32_t wide = value << (8 - bits_);
    for (int filled = bits_; filled < 8; filled *= 2) wide |= wide >> filled;
    return wide & 0xFF;
  }

 private:
  uint32_t mask_;
  int shift_ = 0, bits_ = 0;
};

uint32_t LittleEndian(std::span<const uint8_t> row, uint64_t at, int bytes) {
  uint32_t value = 0;
  for (int k = bytes - 1; k >= 0; --k) value = value << 8 | row[at + static_cast<uint64_t>(k)];
  return value;
}

// The pixels of an uncompressed file, top row first.
std::vector<uint32_t> DecodeRows(const Reader& in, const Header& h) {
  const auto width = static_cast<uint64_t>(h.width);
  const uint64_t height = static_cast<uint64_t>(h.height < 0 ? -h.height : h.height);
  // Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, so 3 units or 12
  // bytes.
  const uint64_t stride = (width * h.bitCount + 31) / 32 * 4;
  // Taking all rows at once makes a truncated file fail here, before the output is allocated.
  const auto rows = in.Bytes(h.pixelsAt, stride * height);
  const std::vector<uint32_t> palette = Palette(in, h);
  uint32_t masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
  if (h.compression != kBitFields) {
    // Without masks in the file, 16-bit pixels have five bits a channel, and 24- and 32-bit ones a
    // byte each.
    const bool fiveBits = h.bitCount == 16;
    masks[0] = fiveBits ? 0x7C00 : 0xFF0000;
    masks[1] = fiveBits ? 0x03E0 : 0x00FF00;
    masks[2] = fiveBits ? 0x001F : 0x0000FF;
  }
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  std::vector<uint32_t> pixels(width * height);
  for (uint64_t y = 0; y < height; ++y) {
    const auto row = rows.subspan(y * stride, stride);
    uint32_t* out = pixels.data() + (h.height < 0 ? y : height - 1 - y) * width;
    for (uint64_t x = 0; x < width; ++x) {
      if (h.bitCount <= 8) {
        const uint64_t bit = x * h.bitCount;
        // The leftmost pixel is in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
        const unsigned index =
            row[bit / 8] >> (8 - h.bitCount - bit % 8) & ((1u << h.bitCount) - 1);
        out[x] = index < palette.size() ? palette[index] : 0xFF000000u;
      } else {
        const int bytes = h.bitCount / 8;
        const uint32_t value = LittleEndian(row, x * static_cast<uint64_t>(bytes), bytes);
        out[x] = 0xFF000000u | red.Of(value) << 16 | green.Of(value) << 8 | blue.Of(value);
      }
    }
  }
  return pixels;
}

// Runs and absolute runs are cut at the end of their row; pixels the data never reaches keep
// the first colour of the table. Every step reads at least two bytes, so the work is bounded
// by the file and the picture.
class RleDecoder {
 public:
  // The initialiser of pixels_ reads palette_, so palette_ must stay declared before it. The
  // height can be cast directly because ReadHeader refuses negative ones for run-length data.
  RleDecoder(const Header& h, std::vector<uint32_t> palette)
      : width_(static_cast<uint64_t>(h.width)),
        height_(static_cast<uint64_t>(h.height)),
        four_(h.compression == kRle4),
        palette_(std::move(palette)),
        pixels_(width_ * height_, palette_.empty() ? 0xFF000000u : palette_[0]) {}

  std::vector<uint32_t> Decode(std::span<const uint8_t> data) {
    size_t at = 0;
    while (at + 2 <= data.size() && y_ < height_) {
      const uint8_t count = data[at], value = data[at + 1];
      at += 2;
      if (count > 0) {
        for (uint64_t k = 0; k < count; ++k) {
          // A 4-bit run alternates the two halves of the byte: count 5 with 0x12 gives 1 2 1 2 1.
          Put(four_ ? (k % 2 == 0 ? value >> 4 : value & 15) : value);
        }
      } else if (value == 0) {
        x_ = 0;
        ++y_;
      } else if (value == 1) {
        break;
      } else if (value == 2) {
        if (at + 2 > data.size()) break;
        // A jump moves right and down from the current place and keeps the column; the skipped
        // pixels stay as they were filled.
        x_ += data[at];
        y_ += data[at + 1];
        at += 2;
      } else {
        const size_t bytes = four_ ? (value + 1u) / 2 : value;
        if (at + bytes > data.size()) break;
        for (uint64_t k = 0; k < value; ++k) {
          const uint8_t byte = data[at + (four_ ? k / 2 : k)];
          Put(four_ ? (k % 2 == 0 ? byte >> 4 : byte & 15) : byte);
        }
        // Literal pixels are padded to an even number of bytes: five 8-bit ones advance `at` by 6.
        // That may pass the end of the data, which the loop condition then catches.
        at += (bytes + 1) & ~size_t{1};
      }
    }
    return std::move(pixels_);
  }

 private:
  void Put(unsigned index) {
    if (x_ < width_ && y_ < height_) {
      const uint32_t color = index < palette_.size() ? palette_[index] : 0xFF000000u;
      pixels_[(height_ - 1 - y_) * width_ + x_] = color;  // rows are stored bottom up
    }
    // The column advances even when nothing is drawn, so the excess of a long run is dropped
    // instead of spilling into the next row.
    ++x_;
  }

  uint64_t width_, height_;
  bool four_;
  std::vector<uint32_t> palette_;
  std::vector<uint32_t> pixels_;
  uint64_t x_ = 0, y_ = 0;
};

}  // namespace

BmpContent ParseBmp(std::span<const uint8_t> file) {
  BmpContent content;
  if (file.empty()) {
    content.empty = true;
    return content;
  }
  const Reader in(file);
  // This must come before the signature test, which indexes the file directly.
  in.Need(14);
  if (file[0] != 'B' || file[1] != 'M') NotValid();
  Header h = ReadHeader(in);
  ReadMasksAndTable(in, h);
  content.width = static_cast<int32_t>(h.width);
  content.height = static_cast<int32_t>(h.height < 0 ? -h.height : h.height);
  if (h.compression == kRle8 || h.compression == kRle4) {
    content.pixels = RleDecoder(h, Palette(in, h)).Decode(in.Rest(h.pixelsAt));
  } else {
    content.pixels = DecodeRows(in, h);
  }
  return content;
}

/*
 * Measures text and paints it into a pixel buffer with GDI, off screen, in a memory device context
 * made for each call. Both jobs build the font and take the extent the same way, so a box measured
 * beforehand has the size that is painted. PaintText fills a bitmap of that size, lets GDI draw
 * over it, then copies back the part that lies inside the buffer.
 */
#include <algorithm>
#include <new>
#include <vector>

#include "platform/core/text/Utf8.h"
#include "platform/gui/TextDrawing.h"
#include "platform/win32/WindowsApi.h"

namespace {

// A GDI object that is deleted with its owner.
template <class Handle>
class GdiObject {
 public:
  explicit GdiObject(Handle handle) : handle_(handle) {
    // A failed creation throws here, so Get never returns null, and PaintText can write to the
    // section's bits without a check.
    if (!handle_) throw std::bad_alloc();
  }
  ~GdiObject() { ::DeleteObject(handle_); }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  Handle Get() const { return handle_; }

 private:
  Handle handle_;
};

// A memory device context with one object selected into it, put back when it ends.
class MemoryDc {
 public:
  MemoryDc() : dc_(::CreateCompatibleDC(nullptr)) {
    if (!dc_) throw std::bad_alloc();
  }
  ~MemoryDc() {
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) ::SelectObject(dc_, *it);
    ::DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }
  void Select(HGDIOBJ object) { previous_.push_back(::SelectObject(dc_, object)); }

 private:
  HDC dc_;
  std::vector<HGDIOBJ> previous_;
};

// With smoothing off, a pixel is either full ink or left as it was, with no blended edges.
HFONT MakeFont(const TFont& font) {
  // A negative height is the character height in pixels, as in our fonts.
  return ::CreateFontW(font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(font.Name).c_str());
}

SIZE Extent(HDC dc, const std::wstring& text) {
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

// COLORREF keeps red in the low byte: 0x112233 becomes 0x332211.
COLORREF ToColorRef(uint32_t rgb) {
  return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

}  // namespace

TextSize MeasureText(const TFont& font, const std::string& text) {
  MemoryDc dc;
  const GdiObject<HFONT> hfont(MakeFont(font));
  dc.Select(hfont.Get());
  const SIZE size = Extent(dc.Get(), WideFromUtf8(text));
  return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

// GDI draws into a 32-bit DIB section of the text's box, which starts as the pixels under it,
// and the box goes back into the pixels as far as they reach.
void PaintText(PixelBuffer& pixels, int left, int top, const std::string& text, const TFont& font,
               uint32_t ink, std::optional<uint32_t> box) {
  const std::wstring wide = WideFromUtf8(text);
  MemoryDc dc;
  const GdiObject<HFONT> hfont(MakeFont(font));
  dc.Select(hfont.Get());
  const SIZE size = Extent(dc.Get(), wide);
  // A DIB section cannot have a zero side: without this return, an empty text would end in
  // bad_alloc.
  if (size.cx <= 0 || size.cy <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;  // top down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const GdiObject<HBITMAP> section(
      ::CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  dc.Select(section.Get());
  auto* boxPixels = static_cast<uint32_t*>(bits);
  // The box clipped to the buffer: with left at -5 and a text 20 wide, columns 0 to 14 are
  // painted. A box wholly outside gives an empty range, and nothing is copied back.
  const int x0 = std::max(0, left), x1 = std::min<int>(pixels.Width(), left + size.cx);
  const int y0 = std::max(0, top), y1 = std::min<int>(pixels.Height(), top + size.cy);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      const int px = left + x, py = top + y;
      const bool inside = px >= x0 && px < x1 && py >= y0 && py < y1;
      const uint32_t under = inside ? pixels.At(px, py) : 0;
      boxPixels[y * size.cx + x] = (box ? *box : under) & 0x00FFFFFFu;
    }
  }
  ::SetBkMode(dc.Get(), TRANSPARENT);
  ::SetTextColor(dc.Get(), ToColorRef(ink));
  ::SetTextAlign(dc.Get(), TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ::TextOutW(dc.Get(), 0, 0, wide.c_str(), static_cast<int>(wide.size()));
  ::GdiFlush();
  // The flush must come before this read, since GDI may still hold the drawing in its batch. GDI
  // does not keep alpha, so the top byte is set to opaque. With left at -5, buffer column 0 comes
  // from box column 5.
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px)
      pixels.Set(px, py, 0xFF000000u | boxPixels[(py - top) * size.cx + (px - left)]);
  }
}

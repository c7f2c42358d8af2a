#pragma once

#include <functional>
#include <memory>

#include "platform/gui/TBitmap.h"

// Holds nothing, or one bitmap.
class TPicture {
 public:
  bool Empty() const { return !bitmap_; }
  // The bitmap held; an empty 0 x 0 one is made if there is none.
  TBitmap& Bitmap();
  // Takes the place of the bitmap held, which is freed with everything drawn on it.
  void SetBitmap(std::unique_ptr<TBitmap> bitmap);

  void SetOnChange(std::function<void()> onChange);

 private:
  std::unique_ptr<TBitmap> bitmap_;
  std::function<void()> onChange_;
};

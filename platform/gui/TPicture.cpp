/*
 * Keeps one change callback and hands it to whichever bitmap is held, so that it outlasts a change
 * of bitmap.
 */
#include "platform/gui/TPicture.h"

TBitmap& TPicture::Bitmap() {
  // A first call on an empty picture therefore runs the change callback too.
  if (!bitmap_) SetBitmap(std::make_unique<TBitmap>());
  return *bitmap_;
}

void TPicture::SetBitmap(std::unique_ptr<TBitmap> bitmap) {
  bitmap_ = std::move(bitmap);
  if (bitmap_) bitmap_->SetOnChange(onChange_);
  if (onChange_) onChange_();
}

void TPicture::SetOnChange(std::function<void()> onChange) {
  onChange_ = std::move(onChange);
  if (bitmap_) bitmap_->SetOnChange(onChange_);
}

#pragma once

#include <QImage>

#include "platform/core/BmpFile.h"

// The picture of checked bitmap content, as RGB32: Qt's decoder for the canonical file, the
// decoded pixels otherwise. Throws Failure(kBitmapNotValid) when Qt cannot read it.
QImage DecodeBmp(const BmpContent& content);

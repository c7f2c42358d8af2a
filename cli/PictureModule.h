#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry/TPoint.h"

// The picture module's one entry point, a C function, so that no exception and no library
// type crosses between the program and the module: the module draws and writes the picture of
// `pairs` points (red[i] paired with blue[way[i]]) to `path` (UTF-8) and returns 0, or calls
// `fail` with the failure's message (UTF-8) and returns 1. The picture is drawn on the bitmap
// file `background` (UTF-8).
struct PictureRequest {
  const TPoint* red;
  const TPoint* blue;
  const int32_t* way;
  size_t pairs;
  const char* path;
  const char* background;
};

using PictureFailure = void(void* context, const char* message);
using WritePictureFunction = int(const PictureRequest* request, PictureFailure* fail,
                                 void* context);

// Starts the toolkit and stops it again, so that a toolkit that cannot start says so before the
// table is read and solved: 0, or `fail` with its message and 1.
using StartPicturesFunction = int(PictureFailure* fail, void* context);
// The version of the program that the module was built with.
using ModuleVersionFunction = const char*();

inline constexpr const char* kWritePictureSymbol = "RedblueWritePicture";
inline constexpr const char* kStartPicturesSymbol = "RedblueStartPictures";
inline constexpr const char* kModuleVersionSymbol = "RedbluePictureModuleVersion";
inline constexpr const char* kPictureModuleName = "libredblue-picture.so";

#include "cli/PictureModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "cli/PictureModule.h"
#include "platform/core/Failure.h"

namespace {

std::vector<std::filesystem::path> ModuleCandidates(const std::string& installedFolder) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw Failure("Cannot find the picture module: " + error.message());
  const std::filesystem::path folder = program.parent_path();
  return {folder / kPictureModuleName, folder / installedFolder / kPictureModuleName};
}

// Loaded once and kept: a toolkit's libraries are not made to be unloaded.
WritePictureFunction* LoadModule(const std::string& installedFolder) {
  const std::vector<std::filesystem::path> candidates = ModuleCandidates(installedFolder);
  for (const std::filesystem::path& path : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) throw Failure("Cannot load the picture module: " + std::string(dlerror()));
    void* entry = dlsym(module, kWritePictureSymbol);
    if (!entry) throw Failure("Cannot load the picture module: " + std::string(dlerror()));
    return reinterpret_cast<WritePictureFunction*>(entry);
  }
  throw Failure("Cannot find the picture module " + candidates.back().string());
}

void KeepMessage(void* context, const char* message) {
  *static_cast<std::string*>(context) = message;
}

}  // namespace

PictureOutput PicturesThroughModule(const std::string& installedFolder) {
  auto entry = std::make_shared<WritePictureFunction*>(nullptr);
  PictureOutput output;
  output.prepare = [entry, installedFolder] {
    if (!*entry) *entry = LoadModule(installedFolder);
  };
  output.write = [entry, prepare = output.prepare](const PointTable& table, const TWayArr& way,
                                                   const std::string& path) {
    prepare();
    const PictureRequest request{table.red.data(), table.blue.data(), way.data(), way.size(),
                                 path.c_str()};
    std::string message;
    if ((**entry)(&request, KeepMessage, &message) != 0) throw Failure(message);
  };
  return output;
}

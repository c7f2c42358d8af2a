#include "cli/PictureModuleLoader.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/PictureModule.h"
#include "platform/core/Failure.h"
#include "platform/core/system/CodeTrust.h"
#include "platform/core/system/CommandLine.h"

namespace {

std::vector<std::filesystem::path> ModuleCandidates(const std::string& installedFolder) {
  const std::string programFolder = ProgramFolder();
  if (programFolder.empty()) throw Failure("Cannot find the picture module: no program folder");
  const std::filesystem::path folder = programFolder;
  return {folder / kPictureModuleName, folder / installedFolder / kPictureModuleName};
}

// What the module found says of itself: the program's own failure message for `path`.
[[noreturn]] void CannotLoad(const std::filesystem::path& path, const std::string& why) {
  throw Failure("Cannot load the picture module " + path.string() + ": " + why);
}

template <class Function>
Function* Entry(void* module, const char* symbol, const std::filesystem::path& path) {
  void* entry = dlsym(module, symbol);
  if (!entry) CannotLoad(path, dlerror());
  return reinterpret_cast<Function*>(entry);
}

// What the toolkit maps as it starts (its libraries, plugins and font caches: about 65 MB here),
// with room to spare. Its libraries crash or abort when they run out of address space on the
// way (fontconfig, GLib), so a shortage must be seen before they start.
constexpr size_t kToolkitAddressSpace = size_t{128} << 20;

// Whether the address space (under a ulimit -v, say) still has room for `bytes`: a reservation
// that is never touched counts against the limit but costs no memory.
bool AddressSpaceHasRoomFor(size_t bytes) {
  void* reservation =
      mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reservation == MAP_FAILED) return false;
  munmap(reservation, bytes);
  return true;
}

void KeepMessage(void* context, const char* message) {
  *static_cast<std::string*>(context) = message;
}

// A module's failure: its message, or the fact that it gave none.
[[noreturn]] void ModuleFailed(const std::string& message) {
  throw Failure(message.empty() ? "The picture module failed without saying why" : message);
}

// The module beside the program or where it is installed, loaded only when no other user can
// have put it there or changed it, whole, of this program's version, and once its toolkit has
// started. Loaded once and kept: a toolkit's libraries are not made to be unloaded.
WritePictureFunction* LoadModule(const std::string& installedFolder) {
  const std::vector<std::filesystem::path> candidates = ModuleCandidates(installedFolder);
  for (const std::filesystem::path& path : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    if (const std::optional<std::string> why = WhyNotTrustedCode(path.string()))
      throw Failure("Refusing the picture module " + path.string() + ": " + *why);
    if (const std::optional<std::string> why = WhyIncompleteLibrary(path.string()))
      CannotLoad(path, *why);
    if (!AddressSpaceHasRoomFor(kToolkitAddressSpace)) throw std::bad_alloc();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) CannotLoad(path, dlerror());
    const std::string version = Entry<ModuleVersionFunction>(module, kModuleVersionSymbol, path)();
    if (version != REDBLUE_VERSION)
      CannotLoad(path, "it is of version " + version + ", this program of " + REDBLUE_VERSION);
    std::string message;
    if (Entry<StartPicturesFunction>(module, kStartPicturesSymbol, path)(KeepMessage, &message))
      ModuleFailed(message);
    return Entry<WritePictureFunction>(module, kWritePictureSymbol, path);
  }
  throw Failure("Cannot find the picture module " + candidates.back().string());
}

}  // namespace

PictureOutput PicturesThroughModule(const std::string& installedFolder) {
  auto entry = std::make_shared<WritePictureFunction*>(nullptr);
  PictureOutput output;
  output.prepare = [entry, installedFolder] {
    if (!*entry) *entry = LoadModule(installedFolder);
  };
  output.write = [entry, prepare = output.prepare](const PointTable& table, const TWayArr& way,
                                                   const std::string& path,
                                                   const std::string& background) {
    prepare();
    const PictureRequest request{table.red.data(), table.blue.data(), way.data(),
                                 way.size(),       path.c_str(),      background.c_str()};
    std::string message;
    if ((**entry)(&request, KeepMessage, &message) != 0) ModuleFailed(message);
  };
  return output;
}

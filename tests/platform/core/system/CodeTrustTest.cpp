/*
 * Checks the reasons given for not loading a module: who may change it or its folder, who owns it,
 * and whether the library is whole. The fixture makes a small module in a folder of its own, and
 * the tests then vary modes, owner or contents before they ask again. This applies to POSIX
 * systems, as it rests on their modes and owners.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/system/CodeTrust.h"
#include "tests/support/ProcessId.h"

namespace {

namespace fs = std::filesystem;

// A module in a folder of the test's own (in the system's temporary folder, which is sticky).
class CodeTrust : public testing::Test {
 protected:
  CodeTrust() {
    fs::create_directories(folder_);
    // The modes are set outright because the umask would otherwise have a say in them.
    chmod(folder_.c_str(), 0755);
    std::ofstream(module_) << "code";
    chmod(module_.c_str(), 0755);
  }
  ~CodeTrust() override { fs::remove_all(folder_); }
  std::string Why() const { return WhyNotTrustedCode(module_.string()).value_or("trusted"); }

  const fs::path folder_ = fs::temp_directory_path() / UniqueFolderName("redblue-trust-");
  // Built from folder_, so it must be declared after it: members are initialised in the order of
  // declaration.
  const fs::path module_ = folder_ / "libmodule.so";
};

TEST_F(CodeTrust, TrustsCodeThatOnlyItsOwnerOrRootCanChange) {
  struct Case {
    const char* what;
    mode_t folderMode, moduleMode;
    std::string why;
  };
  // The last octal digit decides: 0757 and 0777 let every user write. A folder open to all matters
  // even when the module is not, since whoever may write there can swap the file; the sticky bit
  // in 01777 keeps that to the owners and root.
  const Case cases[] = {
      {"the user's own, in a sticky folder writable by all", 0755, 0755, "trusted"},
      {"a module every user can write", 0755, 0757,
       module_.string() + " can be written by every user"},
      {"in a folder every user can write", 0777, 0755,
       folder_.string() + " can be written by every user"},
      {"in a sticky folder of its own", 01777, 0755, "trusted"},
  };
  for (const Case& c : cases) {
    chmod(folder_.c_str(), c.folderMode);
    chmod(module_.c_str(), c.moduleMode);
    EXPECT_EQ(Why(), c.why) << c.what;
  }
}

TEST_F(CodeTrust, RefusesCodeOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  constexpr uid_t kNobody = 65534;
  // A group of -1 tells chown to leave the group as it is.
  ASSERT_EQ(chown(module_.c_str(), kNobody, static_cast<gid_t>(-1)), 0);
  EXPECT_EQ(Why(), module_.string() + " belongs to another user");
}

TEST_F(CodeTrust, FindsALibraryCutShort) {
  // The module holds just the four letters "code", which is no ELF header. The test's own program
  // serves as the whole file, and half of it as the cut one.
  EXPECT_EQ(WhyIncompleteLibrary(module_.string()), "it is no 64-bit shared library");
  const fs::path program = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(WhyIncompleteLibrary(program.string()), std::nullopt) << "a whole ELF file";
  fs::copy_file(program, folder_ / "cut", fs::copy_options::overwrite_existing);
  fs::resize_file(folder_ / "cut", fs::file_size(program) / 2);
  EXPECT_EQ(WhyIncompleteLibrary((folder_ / "cut").string()), "it is cut short");
}

}  // namespace
#endif

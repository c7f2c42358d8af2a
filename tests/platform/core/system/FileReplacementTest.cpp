/*
 * Replaces the contents of files and checks what is left afterwards: the new bytes, the mode,
 * links and devices, and no temporary file. Replace sends the same three bytes through
 * ReplaceFileContents and returns "written" or the failure's message, so one comparison covers
 * both outcomes. Each test works in a new folder that the fixture removes. The POSIX part adds
 * modes, planted links, hard links and child processes, the last for cases that need another user
 * or a death by signal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Failure.h"
#include "platform/core/system/FileReplacement.h"
#include "tests/support/ProcessId.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/system/posix/TemporaryFileGuard.h"
#endif

namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kNew = {'n', 'e', 'w'};

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// text.
std::string TextOf(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own, removed afterwards.
class Replacement : public testing::Test {
 protected:
  Replacement() { fs::create_directories(folder_); }
  ~Replacement() override { fs::remove_all(folder_); }
  fs::path At(const std::string& name) const { return folder_ / name; }
  std::string Replace(const fs::path& path) {
    try {
      ReplaceFileContents(path.string(), kNew);
    } catch (const Failure& failure) {
      return failure.Message();
    }
    return "written";
  }
  // What the folder holds besides `names`: no temporary file is left behind.
  std::vector<std::string> Others(const std::vector<std::string>& names) const {
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(names.begin(), names.end(), name) == names.end()) others.push_back(name);
    }
    return others;
  }

  const fs::path folder_ = fs::temp_directory_path() / UniqueFolderName("redblue-replace-");
};

TEST_F(Replacement, WritesANewFileOrReplacesAnOldOneLeavingNothingElse) {
  EXPECT_EQ(Replace(At("new.png")), "written");
  EXPECT_EQ(TextOf(At("new.png")), "new");
  WriteText(At("old.png"), "an older picture, longer than the new one");
  EXPECT_EQ(Replace(At("old.png")), "written");
  EXPECT_EQ(TextOf(At("old.png")), "new");
  // 251 + 4 = 255 characters, the usual limit for one name. A temporary name made by adding to
  // this one would be too long, so the name must be handled another way.
  const std::string longName = std::string(251, 'p') + ".png";
  EXPECT_EQ(Replace(At(longName)), "written") << "a name the file system takes";
  EXPECT_EQ(Others({"new.png", "old.png", longName}), std::vector<std::string>{});
}

TEST_F(Replacement, SaysWhyItCannotWrite) {
  const std::string missing = At("no-such-folder/plane.png").string();
  EXPECT_EQ(Replace(missing), "Cannot write file " + missing + ": No such file or directory");
  // The folder exists but is no file, so it must be refused and not replaced.
  EXPECT_EQ(Replace(folder_), "Cannot write file " + folder_.string() + ": Is a directory");
#ifndef _WIN32
  // /dev/full opens without trouble and fails when bytes are written, so this covers an error that
  // comes after the opening.
  EXPECT_EQ(Replace("/dev/full"), "Cannot write file /dev/full: No space left on device");
#endif
}

// Standard input redirected from a file, for as long as it lives.
class InputFrom {
 public:
#ifdef _WIN32
  explicit InputFrom(const fs::path& path)
      : saved_(_dup(0)), file_(_wopen(path.c_str(), _O_RDONLY)) {
    _dup2(file_, 0);
  }
  ~InputFrom() {
    _dup2(saved_, 0);
    _close(file_);
    _close(saved_);
  }
#else
  // The old descriptor 0 is duplicated before dup2 puts the file in its place; the destructor
  // needs that copy to bring standard input back for the tests that follow.
  explicit InputFrom(const fs::path& path) : saved_(dup(0)), file_(open(path.c_str(), O_RDONLY)) {
    dup2(file_, 0);
  }
  ~InputFrom() {
    dup2(saved_, 0);
    close(file_);
    close(saved_);
  }
#endif
  // A copy would restore and close the same descriptors a second time.
  InputFrom(const InputFrom&) = delete;
  InputFrom& operator=(const InputFrom&) = delete;

 private:
  // saved_ is declared first and so is initialised first.
  int saved_, file_;
};

TEST_F(Replacement, TellsTheFileThatStandardInputReads) {
  WriteText(At("table.txt"), "1 2 3 4\n");
  WriteText(At("other.txt"), "1 2 3 4\n");
  // Must stay alive through the checks below, as standard input goes back to its old source when
  // it is destroyed.
  const InputFrom input(At("table.txt"));
  EXPECT_TRUE(IsStandardInput(At("table.txt").string()));
  // The path is spelled differently but leads to the same file, so comparing the names would not
  // do; nor would comparing contents, as the next check shows.
  EXPECT_TRUE(IsStandardInput((folder_ / "." / "table.txt").string())) << "another name of it";
  EXPECT_FALSE(IsStandardInput(At("other.txt").string())) << "the same text, another file";
  EXPECT_FALSE(IsStandardInput(At("new.png").string())) << "no file";
}

#ifdef _WIN32
// Windows keeps NUL, CON, AUX, PRN, COM1 to 9 and LPT1 to 9, with any extension, for its devices.
TEST_F(Replacement, WritesToTheDevicesThatWindowsNames) {
  for (const char* name : {"NUL", "nul.png", "Nul.bmp"})
    EXPECT_EQ(Replace(name), "written") << name;
  EXPECT_EQ(Others({}), std::vector<std::string>{});
}
#else

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  // lstat does not follow a link, so the mode is that of the entry itself. It includes the file
  // type, which callers mask off with 07777.
  lstat(path.c_str(), &status);
  return status.st_mode;
}

TEST_F(Replacement, KeepsTheModeOfAnOldFile) {
  for (const mode_t mode : {0600, 0640, 0664, 0755}) {
    WriteText(At("kept.png"), "old");
    // Set by chmod and not at creation, so that the umask cannot take bits away. Every mode in the
    // list lets the owner write, which the next round needs to rewrite the file.
    chmod(At("kept.png").c_str(), mode);
    EXPECT_EQ(Replace(At("kept.png")), "written") << std::oct << mode;
    EXPECT_EQ(ModeOf(At("kept.png")) & 07777, mode) << std::oct << mode;
  }
  EXPECT_EQ(Replace(At("new.png")), "written");
  EXPECT_EQ(ModeOf(At("new.png")) & 0600, 0600u) << "a new file its owner may read and write";
  // With a umask of 022, an ordinary new file gets 0666 less 022, which is 0644. The old mask is
  // put back before the check, since it belongs to the whole process. A temporary file as mkstemp
  // makes it has 0600, so without a further step the result would be too narrow.
  const mode_t mask = umask(022);
  EXPECT_EQ(Replace(At("fresh.png")), "written");
  umask(mask);
  EXPECT_EQ(ModeOf(At("fresh.png")) & 07777, 0644u) << "a new file as the umask has it";
}

// What another user of a shared folder could have planted where the temporary file would go,
// at the name that a predictable scheme would use, and at names of mkstemp's shape.
TEST_F(Replacement, FollowsNoLinkAndOpensNoPipePlantedBesideTheFile) {
  WriteText(At("notes.txt"), "the user's notes");
  const std::vector<std::string> planted = {".plane.png." + ProcessId() + ".part",
                                            ".plane.png.AAAAAA", ".plane.png.XXXXXX"};
  // All the links lead to notes.txt: writing through one of them would overwrite the notes, which
  // the checks below would notice.
  for (const std::string& name : planted) fs::create_symlink(At("notes.txt"), At(name));
  // Opening a pipe to write waits for a reader, and there is none, so opening it that way would
  // hang the test.
  ASSERT_EQ(mkfifo(At(".plane.png.fifo").c_str(), 0666), 0);
  EXPECT_EQ(Replace(At("plane.png")), "written");
  EXPECT_EQ(TextOf(At("plane.png")), "new");
  EXPECT_EQ(TextOf(At("notes.txt")), "the user's notes");
  for (const std::string& name : planted) EXPECT_TRUE(fs::is_symlink(At(name))) << name;
}

TEST_F(Replacement, WritesThroughLinksAndDevicesAndKeepsHardLinks) {
  WriteText(At("target.png"), "old");
  // The target is relative, so it is resolved from the folder that holds the link.
  fs::create_symlink("target.png", At("link.png"));
  EXPECT_EQ(Replace(At("link.png")), "written");
  EXPECT_TRUE(fs::is_symlink(At("link.png"))) << "the link stays a link";
  EXPECT_EQ(TextOf(At("target.png")), "new") << "and what it names is replaced";

  fs::create_symlink("nowhere.png", At("dangling.png"));
  EXPECT_EQ(Replace(At("dangling.png")),
            "Cannot write file " + At("dangling.png").string() + ": it is a link to nothing");
  // The refusal must not create the missing target on the way.
  EXPECT_FALSE(fs::exists(At("nowhere.png")));

  fs::create_symlink("/dev/null", At("null.png"));
  EXPECT_EQ(Replace(At("null.png")), "written");
  EXPECT_TRUE(fs::is_symlink(At("null.png")));
  EXPECT_TRUE(fs::is_character_file("/dev/null")) << "a device is written to, never replaced";

#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system under WebAssembly makes no hard links";
#endif
  WriteText(At("first.png"), "old");
  // Moving a new file over first.png would leave second.png with the old bytes and a count of one.
  // The count of 2 shows that both names still share one file.
  fs::create_hard_link(At("first.png"), At("second.png"));
  EXPECT_EQ(Replace(At("first.png")), "written");
  EXPECT_EQ(TextOf(At("second.png")), "new") << "its other name sees the new bytes";
  EXPECT_EQ(fs::hard_link_count(At("first.png")), 2u);
}

// Root may write any file, so there the test's refusal is made as another user, nobody.
TEST_F(Replacement, RefusesAFileTheUserMayNotWrite) {
  WriteText(At("read-only.png"), "old");
  // Renaming over a file asks for rights to the folder, not to the file. A user who owns the
  // folder could thus replace a read-only file, so the refusal has to come from the file's own
  // mode.
  chmod(At("read-only.png").c_str(), 0444);
  const std::string expected =
      "Cannot write file " + At("read-only.png").string() + ": Permission denied";
  if (geteuid() != 0) {
    EXPECT_EQ(Replace(At("read-only.png")), expected);
  } else {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly under node runs as root and makes no processes";
#endif
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      // The group goes first: once the user is no longer root, setgid would be refused.
      const bool dropped = setgid(kNobody) == 0 && setuid(kNobody) == 0;
      // A failed check in the child would not reach the parent's test run, so the result travels
      // as the exit status. _exit skips the fixture's destructor, which would delete the folder
      // while the parent still uses it.
      _exit(dropped && Replace(At("read-only.png")) == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused as nobody";
  }
  EXPECT_EQ(TextOf(At("read-only.png")), "old");
}

// A run ended by a signal while the temporary file is being written takes the file with it.
TEST_F(Replacement, ASignalThatEndsTheRunRemovesTheTemporaryFile) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "WebAssembly under node makes no processes";
#endif
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const fs::path temporary = At(".plane.png.part");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      WriteText(temporary, "half a picture");
      // Made in the child, so the signal handling of the test program itself stays as it was.
      const TemporaryFileGuard guard(temporary.string());
      std::raise(signal);
      _exit(0);  // not reached: the signal ends the run
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The run must still end by the signal itself, not by an ordinary exit, so that whoever waits
    // for it sees the true cause. Reaching _exit(0) would fail this check.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_FALSE(fs::exists(temporary)) << signal;
  }
  // Once the guard has gone, the signals are as they were.
  { const TemporaryFileGuard guard(At("gone").string()); }
  struct sigaction now {};
  // A null second argument reads the current handling and changes nothing.
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

#endif

}  // namespace

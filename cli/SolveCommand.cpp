/*
 * Turns the command line into one solve and an exit status. The argument loop settles the input,
 * the threads and the picture; then SolveFile opens a named file and passes it to Solve, while
 * standard input goes to Solve directly. Solve reads the table, finds the pairs, writes the
 * picture if one is asked for, and returns the answer as text, so a failure on the way leaves
 * standard output empty. Failures inside the solve travel as exceptions to the handlers in
 * RunSolveCommand, which give status 1; a refused command line returns 2 before any input is read.
 */
#include "cli/SolveCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <thread>

#include "cli/PictureOutput.h"
#include "cli/ProgressLine.h"
#include "cli/TableReader.h"
#include "platform/core/Failure.h"
#include "platform/core/system/FilePath.h"
#include "platform/core/system/FileReplacement.h"
#include "platform/core/text/ErrorText.h"
#include "solver/FindBestWay.h"
#include "solver/PairText.h"
#include "solver/arithmetic/Distance.h"

namespace {

constexpr const char* kUsage =
    "Usage: redblue-solve [--quiet] [--threads N] [--picture OUT [--background BMP]] [FILE]\n"
    "       redblue-solve --help | --version\n"
    "\n"
    "Pairs every red point with one blue point so that the sum of the segment lengths is least.\n"
    "Reads the point table from FILE, or from standard input when no FILE is given.\n"
    "\n"
    "Input: one pair per line, four integers separated by blanks or tabs:\n"
    "  red X  red Y  blue X  blue Y\n"
    "Integers are decimal (-40, +40) or hexadecimal ($28, 0x28, x28). Blank lines and lines\n"
    "that begin with # are skipped.\n"
    "\n"
    "Output: the pairs on the first line, red number - blue number, as 1-3;2-1;3-2;\n"
    "and the total length on the second.\n"
    "\n"
    "Up to 1,000,000 pairs (up to about 2 GB of memory; more says \"Out of memory\").\n"
    "A solve that takes more than a second shows its progress on standard error when that\n"
    "is a terminal; --quiet keeps it silent.\n"
    "\n"
    "--threads N shares the work of a large table out over N threads (1 to 256); by default\n"
    "one for each of the machine's processors. The answer is the same for any N.\n"
    "\n"
    "--picture OUT also draws what the window shows after the solve: ./1.bmp as the\n"
    "background, the plane, the red and blue dots and the green segments, written to OUT\n"
    "(BMP when OUT ends in .bmp, PNG otherwise). --background BMP draws on the bitmap file\n"
    "BMP instead of ./1.bmp.\n"
    "\n"
    "Exit status: 0 on success, 1 on bad input, 2 on a bad command line.\n";

// The usage text spells this limit out as 256, and ThreadCount admits three digits at most, so a
// change here has to be carried to both.
constexpr size_t kMaxThreads = 256;

size_t DefaultThreads() {
  // hardware_concurrency may return 0 when the number is unknown; the clamp makes that one thread.
  return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxThreads);
}

// A whole number from 1 to kMaxThreads, in decimal digits; none otherwise.
std::optional<size_t> ThreadCount(const std::string& text) {
  // Three digits keep the count at 999 or less, so the sum below cannot overflow. "007" gives 7,
  // but "0256" is refused for its length.
  if (text.empty() || text.size() > 3) return std::nullopt;
  size_t count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + static_cast<size_t>(c - '0');
  }
  if (count < 1 || count > kMaxThreads) return std::nullopt;
  return count;
}

std::string FormatTotal(double total) {
  char buffer[64];
  // Seventeen significant digits are enough to read the same double back; %g drops trailing zeros,
  // so 100.0 prints as 100.
  std::snprintf(buffer, sizeof buffer, "%.17g", total);
  return buffer;
}

// Where the picture goes and what it is drawn on.
struct PictureArguments {
  std::string path;
  std::string background = kDefaultBackground;
  // Set by the option itself, not by comparing names, so the hint about the installed background
  // appears only when --background was not used.
  bool backgroundGiven = false;
};

// A background that cannot be opened fails before the solve; the default one says where the
// installed one is.
void CheckBackground(const PictureArguments& picture, const std::string& installedBackground) {
  const std::filesystem::path path = PathFromUtf8(picture.background);
  std::error_code error;
  // The folder test comes first because a folder may open like a file. With the error code, a path
  // that cannot be examined counts as no folder, and the opening decides.
  if (!std::filesystem::is_directory(path, error) && std::ifstream(path, std::ios::binary)) return;
  std::string message = "Cannot open file " + picture.background;
  if (!picture.backgroundGiven && !installedBackground.empty()) {
    message += ".\nuse --background FILE; the installed background is " + installedBackground;
  }
  throw Failure(message);
}

// The answer: the pairs on one line, the total on the next.
std::string Solve(std::istream& input, const std::optional<PictureArguments>& picture,
                  const PictureOutput& pictures, ProgressLine* progress, size_t threads) {
  if (picture) CheckBackground(*picture, pictures.installedBackground);
  const PointTable table = ReadPointTable(input);
  SolveOptions options;
  options.threads = threads;
  // The callback holds a plain pointer: the ProgressLine belongs to RunSolveCommand and outlives
  // this call. With no progress line the callback stays empty.
  if (progress) options.progress = [progress](const GeometricProgress& p) { progress->Report(p); };
  const std::optional<TWayArr> found = FindBestWay(table.red, table.blue, options);
  if (!found) throw Failure(kOutOfMemoryMessage);
  const TWayArr& way = *found;
  // Progress ends before the picture is drawn. If drawing then throws, the handlers in
  // RunSolveCommand call Finish a second time.
  if (progress) progress->Finish();
  if (picture) pictures.write(table, way, picture->path, picture->background);
  const double total = WayLength(way, table.red, table.blue);
  return PairText(way) + '\n' + FormatTotal(total) + '\n';
}

std::string SolveFile(const std::string& fileName, const std::optional<PictureArguments>& picture,
                      const PictureOutput& pictures, ProgressLine* progress, size_t threads) {
  const std::filesystem::path path = PathFromUtf8(fileName);
  std::error_code error;
  // A folder opens as a file on some systems, and only its reading would fail.
  if (std::filesystem::is_directory(path, error)) throw Failure("Cannot open file " + fileName);
  // Compares the files themselves, not their names, so "a.txt" and "./a.txt" match and the picture
  // cannot replace the table being read. An output that does not exist yet gives false.
  if (picture && std::filesystem::equivalent(path, PathFromUtf8(picture->path), error))
    throw Failure("Cannot write file " + picture->path + ": it is the input");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure("Cannot open file " + fileName);
  return Solve(file, picture, pictures, progress, threads);
}

// Whether the answer went out whole; a full disk or a closed output says why on errno.
bool WriteAnswer(std::ostream& output, const std::string& answer) {
  // Cleared first, so that an error left by some earlier call is not reported as the reason for
  // this one.
  errno = 0;
  // Without the flush, a full disk could go unnoticed until after the status was returned.
  output << answer << std::flush;
  return !output.fail();
}

}  // namespace

int RunSolveCommand(const std::vector<std::string>& arguments, std::istream& standardInput,
                    std::ostream& standardOutput, std::ostream& standardError,
                    const ProgressTerminal& terminal, const PictureOutput& pictures) {
  std::string fileName;
  std::optional<std::string> picturePath, background;
  bool quiet = false;
  size_t threads = DefaultThreads();
  // Arguments are taken from left to right, and the first --help, --version or error ends the
  // scan; what follows it is not looked at.
  for (size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    if (argument == "--help" || argument == "-h") {
      standardOutput << kUsage;
      return 0;
    }
    if (argument == "--version") {
      standardOutput << "redblue-solve " << REDBLUE_VERSION << '\n';
      return 0;
    }
    if (argument == "--quiet" || argument == "-q") {
      quiet = true;
      continue;
    }
    if (argument == "--threads") {
      // ++k steps over the value, so the loop does not take it for a file name. A missing value
      // and a bad one get the same message; of several --threads the last counts.
      const std::optional<size_t> count =
          k + 1 < arguments.size() ? ThreadCount(arguments[++k]) : std::nullopt;
      if (!count) {
        standardError << "redblue-solve: --threads takes a whole number from 1 to " << kMaxThreads
                      << '\n'
                      << kUsage;
        return 2;
      }
      threads = *count;
      continue;
    }
    // With no value after it, or when given twice, the option falls through to the unexpected
    // argument check below. The value itself may begin with a dash.
    if (argument == "--picture" && k + 1 < arguments.size() && !picturePath) {
      picturePath = arguments[++k];
      continue;
    }
    if (argument == "--background" && k + 1 < arguments.size() && !background) {
      background = arguments[++k];
      continue;
    }
    // A lone "-" is no option here and passes as a file name; a second file name is refused.
    if ((argument.size() > 1 && argument.front() == '-') || !fileName.empty()) {
      standardError << "redblue-solve: unexpected argument '" << argument << "'\n" << kUsage;
      return 2;
    }
    fileName = argument;
  }
  // Tested after the loop because --background may stand before --picture.
  if (background && !picturePath) {
    standardError << "redblue-solve: --background is for --picture\n" << kUsage;
    return 2;
  }
  if (picturePath && !pictures.write) {
    standardError << "redblue-solve: " << kCannotDrawMessage << '\n';
    return 2;
  }
  std::optional<PictureArguments> picture;
  if (picturePath) {
    picture.emplace();
    picture->path = *picturePath;
    if (background) {
      picture->background = *background;
      picture->backgroundGiven = true;
    }
  }
  // Declared outside the try block so that the handlers can still finish the line. An empty
  // elapsedSeconds would throw when called, so it rules progress out too.
  std::optional<ProgressLine> progress;
  if (!quiet && terminal.standardErrorIsTerminal && terminal.elapsedSeconds) {
    progress.emplace(standardError, terminal.elapsedSeconds, terminal.columns);
  }
  ProgressLine* line = progress ? &*progress : nullptr;
  try {
    // Runs inside the try block, before any input is read, so that its Failure is reported like
    // those of the solve.
    if (picture && pictures.prepare) pictures.prepare();
    // SolveFile makes this check for a named file; this one covers standard input redirected from
    // the file that the picture would overwrite.
    if (fileName.empty() && picture && IsStandardInput(picture->path))
      throw Failure("Cannot write file " + picture->path + ": it is the input");
    const std::string answer = fileName.empty()
                                   ? Solve(standardInput, picture, pictures, line, threads)
                                   : SolveFile(fileName, picture, pictures, line, threads);
    if (WriteAnswer(standardOutput, answer)) return 0;
    // A stream can fail without setting errno; the message then gives no reason.
    const std::string reason = errno ? std::string(": ") + std::strerror(errno) : "";
    standardError << "redblue-solve: write error" << reason << '\n';
  } catch (const std::ios_base::failure& failure) {
    // The progress line writes to standard error as well, so it is finished before the message
    // goes there.
    if (line) line->Finish();
    const std::string input = fileName.empty() ? "standard input" : "file " + fileName;
    standardError << "redblue-solve: "
                  << ErrorText("Cannot read " + input + ": " + failure.code().message()) << '\n';
  } catch (const Failure& failure) {
    if (line) line->Finish();
    standardError << "redblue-solve: " << ErrorText(failure.Message()) << '\n';
  } catch (const std::bad_alloc&) {
    if (line) line->Finish();
    standardError << "redblue-solve: " << ErrorText(kOutOfMemoryMessage) << '\n';
  }
  // Reached after a failed write and after each handler above.
  return 1;
}

#include "cli/TableReader.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/Failure.h"
#include "platform/core/text/TextToInteger.h"

namespace {

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (start < line.size()) {
    const size_t begin = line.find_first_not_of(" \t", start);
    if (begin == std::string::npos) break;
    const size_t end = line.find_first_of(" \t", begin);
    fields.push_back(line.substr(begin, end == std::string::npos ? end : end - begin));
    start = end == std::string::npos ? line.size() : end;
  }
  return fields;
}

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A field as a message on a terminal shows it: control characters escaped (\0, \x1b), and a
// long one cut after kShownBytes, between characters, with its length in bytes.
constexpr size_t kShownBytes = 64;

std::string ShownField(const std::string& text) {
  size_t end = std::min(text.size(), kShownBytes);
  while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  std::string shown;
  for (size_t k = 0; k < end; ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (text.compare(k, 3, kByteOrderMark) == 0) {
      shown += "\\ufeff";  // a byte-order mark where none belongs, invisible on a terminal
      k += 2;
    } else if (c == 0) {
      shown += "\\0";
    } else if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    } else {
      shown += static_cast<char>(c);
    }
  }
  if (end < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

int32_t ReadField(const std::string& text, size_t lineNumber, size_t fieldNumber) {
  try {
    return TextToInteger(text);
  } catch (const Failure&) {
    throw Failure("line " + std::to_string(lineNumber) + ", field " + std::to_string(fieldNumber) +
                  ": " + NotAnIntegerMessage(ShownField(text)));
  }
}

std::string LinePrefix(size_t lineNumber) {
  return "line " + std::to_string(lineNumber) + ": ";
}

// The next line without its LF; false at the end of the input. Read from the buffer itself, so
// that a read error comes as the exception it is (a stream would take it for the end).
bool ReadLine(std::streambuf& input, std::string& line, size_t lineNumber) {
  line.clear();
  for (;;) {
    const int c = input.sbumpc();
    if (c == std::char_traits<char>::eof()) return !line.empty();
    if (c == '\n') return true;
    // A line of just the limit may end in CR LF as well as in LF.
    if (c == '\r' && line.size() == kMaxLineLength && input.sgetc() == '\n') {
      input.sbumpc();
      return true;
    }
    if (line.size() == kMaxLineLength) {
      throw Failure(LinePrefix(lineNumber) + "longer than " + std::to_string(kMaxLineLength) +
                    " characters");
    }
    line.push_back(static_cast<char>(c));
  }
}

// What an editor may put before the first line: a UTF-8 mark is skipped, UTF-16 is refused,
// with its mark or without (a text character and a NUL, in either order, as its first two
// bytes: no table begins so).
void TakeByteOrderMark(std::string& line) {
  if (line.rfind(kByteOrderMark, 0) == 0) line.erase(0, 3);
  const bool marked = line.rfind("\xFF\xFE", 0) == 0 || line.rfind("\xFE\xFF", 0) == 0;
  const bool unmarked = line.size() >= 2 && (line[0] == '\0') != (line[1] == '\0');
  if (marked || unmarked) throw Failure("the input is UTF-16 text; save it as UTF-8 or plain text");
}

}  // namespace

PointTable ReadPointTable(std::istream& input) {
  PointTable table;
  std::string line;
  std::streambuf& buffer = *input.rdbuf();
  for (size_t lineNumber = 1; ReadLine(buffer, line, lineNumber); ++lineNumber) {
    if (lineNumber == 1) TakeByteOrderMark(line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '#') continue;
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.empty()) continue;
    if (fields.size() != 4) {
      throw Failure(LinePrefix(lineNumber) + "expected 4 fields, found " +
                    std::to_string(fields.size()));
    }
    table.red.push_back({ReadField(fields[0], lineNumber, 1), ReadField(fields[1], lineNumber, 2)});
    table.blue.push_back(
        {ReadField(fields[2], lineNumber, 3), ReadField(fields[3], lineNumber, 4)});
  }
  if (table.red.empty()) throw Failure("no point pairs in the input");
  return table;
}

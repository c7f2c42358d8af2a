/*
 * Fits message text into boxes and cells by measuring widths through a callback, cuts long text
 * between UTF-8 characters, and flattens it for copying. WrapLines splits a message at its line
 * ends, WrapParagraph splits each paragraph at blanks, and one LineBreaker gathers the pieces into
 * lines. The breaker keeps the unfinished line between calls, so a line end in the message must
 * close it explicitly, and Lines comes last because it closes the final line and gives the list
 * away.
 */
#include "platform/core/text/MessageText.h"

#include <algorithm>
#include <string>

namespace {

// The length of the UTF-8 character that starts at `at`.
size_t CharacterLength(const std::string& text, size_t at) {
  size_t length = 1;
  while (at + length < text.size() &&
         (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

class LineBreaker {
 public:
  LineBreaker(int width, const TextWidth& textWidth) : width_(width), textWidth_(textWidth) {}

  // A word may also break after each ";" in it, where a pair list's pairs end.
  void AddWord(const std::string& word, bool first) {
    bool afterBlank = !first;
    for (size_t start = 0; start < word.size() || start == 0; afterBlank = false) {
      // For an empty word, size() - 1 wraps to the largest size_t and adding 1 wraps it back to 0,
      // so one empty piece is added, which keeps doubled blanks. "a;b" gives the pieces "a;" and
      // "b".
      const size_t end = std::min(word.find(';', start), word.size() - 1) + 1;
      AddPiece(word.substr(start, end - start), afterBlank);
      start = end;
      if (word.empty()) break;
    }
  }
  void AddPiece(const std::string& piece, bool afterBlank) {
    const std::string joined = afterBlank ? line_ + " " + piece : line_ + piece;
    if (textWidth_(joined) <= width_) {
      line_ = joined;
      return;
    }
    if (afterBlank || !line_.empty()) EndLine();
    if (textWidth_(piece) <= width_) {
      line_ = piece;
      return;
    }
    for (size_t at = 0; at < piece.size();) {
      const size_t length = CharacterLength(piece, at);
      const std::string longer = line_ + piece.substr(at, length);
      // A character wider than the whole line is still taken when the line is empty; otherwise the
      // retry after EndLine would never advance. With room for three equal characters, "abcdefg"
      // ends the lines "abc" and "def" and leaves "g" open for the next piece.
      if (!line_.empty() && textWidth_(longer) > width_) {
        EndLine();
        continue;
      }
      line_ = longer;
      at += length;
    }
  }
  void EndLine() {
    lines_.push_back(line_);
    line_.clear();
  }
  std::vector<std::string> Lines() && {
    EndLine();
    return std::move(lines_);
  }

 private:
  int width_;
  const TextWidth& textWidth_;
  std::string line_;
  std::vector<std::string> lines_;
};

void WrapParagraph(const std::string& paragraph, LineBreaker& breaker) {
  size_t start = 0;
  for (bool first = true;; first = false) {
    const size_t blank = paragraph.find(' ', start);
    // After the last blank, `blank` is npos and substr clamps the huge count to the end of the
    // text.
    breaker.AddWord(paragraph.substr(start, blank - start), first);
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
}

}  // namespace

std::vector<std::string> WrapLines(const std::string& message, int width,
                                   const TextWidth& textWidth) {
  LineBreaker breaker(width, textWidth);
  size_t start = 0;
  for (;;) {
    const size_t end = message.find('\n', start);
    std::string paragraph = message.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    WrapParagraph(paragraph, breaker);
    if (end == std::string::npos) break;
    breaker.EndLine();
    start = end + 1;
  }
  return std::move(breaker).Lines();
}

namespace {

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string WithThousands(size_t number) {
  std::string digits = std::to_string(number);
  // Working from the right keeps the later positions valid: 10485760 becomes "10485,760", then
  // "10,485,760".
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

std::string TextStart(const std::string& text, size_t characters) {
  size_t counted = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!StartsCharacter(text[at])) continue;
    // The cut waits for the next character to start, so the last one kept has all its bytes.
    if (counted == characters) return text.substr(0, at);
    ++counted;
  }
  return text;
}

std::string ShownText(const std::string& text, size_t characters) {
  std::string start = TextStart(text, characters);
  if (start.size() == text.size()) return start;
  const auto total = static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char byte) { return StartsCharacter(byte); }));
  return start + "... (" + WithThousands(total) + " characters)";
}

std::string CopiedBoxText(const std::string& caption, const std::string& message) {
  std::string oneLine;
  for (size_t at = 0; at < message.size(); ++at) {
    if (message[at] == '\r' && at + 1 < message.size() && message[at + 1] == '\n') continue;
    oneLine += message[at] == '\n' ? ' ' : message[at];
  }
  return caption + "\n" + oneLine + "\n";
}

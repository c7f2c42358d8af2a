/*
 * Derives a display name from a program path by trimming both ends and recasing the rest.
 */
#include "platform/core/controls/ApplicationTitle.h"

#include "platform/core/system/FilePath.h"
#include "platform/core/text/LetterCase.h"

std::string ApplicationTitle(const std::string& programPath) {
  const size_t folderEnd = LastSeparator(programPath);
  std::string name =
      folderEnd == std::string::npos ? programPath : programPath.substr(folderEnd + 1);
  // Without a "." find gives npos, and substr then keeps the whole name.
  name = name.substr(0, name.find('.'));
  return TitleCase(name);
}

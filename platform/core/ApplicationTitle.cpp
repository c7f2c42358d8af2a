/*
 * Takes the last part of the path before looking for a dot, so that a dot in a folder's name
 * cannot cut the title.
 */
#include "platform/core/ApplicationTitle.h"

#include "platform/core/LetterCase.h"

std::string ApplicationTitle(const std::string& programPath) {
#ifdef _WIN32
  const size_t folderEnd = programPath.find_last_of("/\\");
#else
  const size_t folderEnd = programPath.find_last_of('/');
#endif
  std::string name =
      folderEnd == std::string::npos ? programPath : programPath.substr(folderEnd + 1);
  name = name.substr(0, name.find('.'));
  return TitleCase(name);
}

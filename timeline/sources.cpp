/*
 * Fills a cache of files' lines as lineAt asks for them; noneFound reports from that cache, so it
 * names files only after lineAt has run.
 */
#include "sources.hpp"

#include <fstream>

namespace timeline {

std::string Sources::lineAt(const Place& place) const {
  if (!given_) {
    return "";
  }
  auto found = files_.find(place.file);
  if (found == files_.end()) {
    std::vector<std::string> lines;
    const bool absolute = !place.file.empty() && place.file[0] == '/';
    std::ifstream file(absolute || folder_.empty() ? place.file : folder_ + "/" + place.file,
                       std::ios::binary);
    found_ = found_ || file.is_open();
    for (std::string line; std::getline(file, line);) {
      lines.push_back(line);
    }
    // A file that did not open is kept too, with no lines, so it is not tried again and noneFound
    // can name it.
    found = files_.emplace(place.file, std::move(lines)).first;
  }
  // Lines count from 1: of 3 lines, 3 is index 2, while 0 and 4 give "".
  if (place.line == 0 || place.line > found->second.size()) {
    return "";
  }
  const std::string& line = found->second[place.line - 1];
  const std::size_t first = line.find_first_not_of(" \t\r");
  const std::size_t last = line.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

std::string Sources::noneFound() const {
  std::string names;
  if (given_ && !found_) {
    for (const auto& entry : files_) {
      names += (names.empty() ? "" : ", ") + entry.first;
    }
  }
  return names;
}

}  // namespace timeline

#ifndef COUNTED_STRING_TIMELINE_SOURCES_HPP
#define COUNTED_STRING_TIMELINE_SOURCES_HPP

// The program's sources, where a picture finds the text of a line of code
// that a trace names.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "trace.hpp"

namespace timeline {

// A folder of sources: a file that a trace names relative to `folder`, or
// where its absolute name says. Each file is read once, when a line of it is
// first asked for, and kept.
class Sources {
 public:
  Sources() = default;
  explicit Sources(std::string folder) : folder_(std::move(folder)), given_(true) {}

  // The text of `place`'s line, its spaces at either end taken off; "" where
  // no folder was given or the line cannot be read.
  [[nodiscard]] std::string lineAt(const Place& place) const;

  // The files asked for, where a folder was given but none of them could
  // be read (a wrong folder): "a.cpp, b.cpp", or "" where one could.
  [[nodiscard]] std::string noneFound() const;

 private:
  std::string folder_;
  bool given_ = false;
  mutable std::map<std::string, std::vector<std::string>> files_;
  mutable bool found_ = false;
};

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_SOURCES_HPP

#include "trace.hpp"

#include <map>
#include <utility>

namespace timeline {
namespace {

std::string name(std::uint64_t id) { return "#" + std::to_string(id); }

// Reads a trace's events into a run, one line at a time, keeping each
// string's row.
class Reader {
 public:
  void line(std::size_t number, std::string_view text);
  Run done();

 private:
  void place(std::size_t number, const Said& said);
  void alive(std::uint64_t id, std::size_t line) const;
  [[nodiscard]] std::size_t* readsOfCopy(const Said& said);

  Run run_;
  std::map<std::uint64_t, Row> rows_;
};

void Reader::line(std::size_t number, std::string_view text) {
  const Heard heard = hear(text);
  if (heard.tooLarge) {
    throw Unplaceable(number, "its number is larger than any string's");
  }
  const std::string output(heard.output);
  if (output.compare(0, 3, "-- ") == 0) {
    run_.events.push_back({number, Statement{output.substr(3)}, std::nullopt});
  } else if (!output.empty() || !heard.said) {
    run_.events.push_back({number, Output{output}, std::nullopt});
  }
  run_.lines.push_back({output, heard.said});
  if (heard.said) {
    place(number, *heard.said);
  }
}

// Where a read that directly follows a copy from its source counts, as one of
// the copy's characters; null for any other line.
std::size_t* Reader::readsOfCopy(const Said& said) {
  if (said.op != Op::kRead || run_.events.empty()) {
    return nullptr;
  }
  Event& previous = run_.events.back();
  if (auto* string = std::get_if<StringOp>(&previous.what)) {
    return !said.movable && copies(string->op) ? &string->reads : nullptr;
  }
  if (auto* copy = std::get_if<FromSource>(&previous.what)) {
    return said.movable && copies(copy->op) && copy->source == said.self &&
                   copy->self != copy->source
               ? &copy->reads
               : nullptr;
  }
  return nullptr;
}

void Reader::alive(std::uint64_t id, std::size_t line) const {
  const auto row = rows_.find(id);
  if (row == rows_.end()) {
    throw Unplaceable(line, name(id) + " was never built");
  }
  if (row->second.end) {
    throw Unplaceable(line, name(id) + " is used after its end");
  }
}

void Reader::place(std::size_t number, const Said& said) {
  if (std::size_t* reads = readsOfCopy(said)) {
    ++*reads;
    return;
  }
  const std::size_t slot = run_.events.size();
  if (!said.movable) {
    run_.hasString = true;
    run_.events.push_back({number, StringOp{said.op}, said.place});
    return;
  }
  if (builds(said.op)) {
    if (rows_.count(said.self) != 0) {
      throw Unplaceable(number, name(said.self) + " is built a second time");
    }
    if (fromSource(said.op)) {
      alive(said.other, number);
    }
    rows_[said.self] = {said.self, slot, std::nullopt, said.place};
  } else if (said.op == Op::kEnd && rows_.count(said.self) == 0) {
    throw Unplaceable(number, name(said.self) + " ends, but no line built it");
  } else {
    alive(said.self, number);
    if (fromSource(said.op) || said.op == Op::kSwap) {
      alive(said.other, number);
    }
    if (said.op == Op::kEnd) {
      rows_[said.self].end = slot;
    }
  }
  if (fromSource(said.op)) {
    run_.events.push_back({number, FromSource{said.op, said.self, said.other}, said.place});
  } else if (said.op == Op::kSwap) {
    run_.events.push_back({number, Swap{said.self, said.other}, said.place});
  } else {
    run_.events.push_back({number, OnString{said.op, said.self}, said.place});
  }
}

Run Reader::done() {
  for (const auto& entry : rows_) {
    run_.rows.push_back(entry.second);
  }
  return std::move(run_);
}

}  // namespace

Unplaceable::Unplaceable(std::size_t line, const std::string& why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line) {}

Run read(std::string_view trace) {
  Reader reader;
  std::size_t number = 0;
  for (std::size_t at = 0; at < trace.size();) {
    ++number;
    const std::size_t newline = trace.find('\n', at);
    if (newline == std::string_view::npos) {
      throw Unplaceable(number, "the last line is cut short: it has no line end");
    }
    // A line may end in CR LF, as a trace kept on Windows does.
    const std::size_t end = newline > at && trace[newline - 1] == '\r' ? newline - 1 : newline;
    reader.line(number, trace.substr(at, end - at));
    at = newline + 1;
  }
  return reader.done();
}

}  // namespace timeline

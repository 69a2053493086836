#include "trace.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace timeline {
namespace {

std::string name(std::uint64_t id) { return "#" + std::to_string(id); }

// Reads a trace's events into a run, one line at a time, keeping each
// string's row.
class Reader {
 public:
  explicit Reader(const Reading& reading) : reading_(reading) {}
  void line(std::size_t number, std::string_view text);
  Run done();

 private:
  void place(std::size_t number, const Said& said);
  // The row of a string that the line `number` uses, which must be alive; in
  // a part of a trace, one first seen here starts before the part.
  Row& alive(std::uint64_t id, std::size_t number);
  [[nodiscard]] std::size_t* readsOfCopy(const Said& said);

  const Reading& reading_;
  Run run_;
  std::map<std::uint64_t, Row> rows_;
};

// A refusal that a part of a trace would not make.
std::string orPartial(const std::string& why) {
  return why + " (for a part of a trace, give --partial)";
}

void Reader::line(std::size_t number, std::string_view text) {
  const Heard heard = hear(text);
  if (!heard.refused.empty()) {
    throw Unplaceable(number, std::string(heard.refused));
  }
  const std::string output(heard.output);
  if (output.compare(0, 3, "-- ") == 0) {
    run_.events.push_back({number, Statement{output.substr(3)}, std::nullopt});
  } else if (!output.empty() || !heard.said) {
    run_.events.push_back({number, Output{output}, std::nullopt});
  }
  if (heard.said) {
    run_.heardTrace = true;
    place(number, *heard.said);
  }
  if (reading_.lines) {
    // The line's own event, the last one: a read counted with its copy is
    // the copy's.
    run_.lines.push_back({output, heard.said, run_.events.size() - 1});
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

Row& Reader::alive(std::uint64_t id, std::size_t number) {
  const auto row = rows_.find(id);
  if (row == rows_.end()) {
    if (!reading_.partial) {
      throw Unplaceable(number, orPartial(name(id) + " was never built"));
    }
    return rows_[id] = {id, run_.events.size(), std::nullopt, std::nullopt, true};
  }
  if (row->second.end) {
    throw Unplaceable(number, name(id) + " is used after its end");
  }
  return row->second;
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
  } else if (said.op == Op::kEnd && rows_.count(said.self) == 0 && !reading_.partial) {
    throw Unplaceable(number, orPartial(name(said.self) + " ends, but no line built it"));
  } else {
    Row& row = alive(said.self, number);
    if (fromSource(said.op) || said.op == Op::kSwap) {
      alive(said.other, number);
    }
    if (said.op == Op::kEnd) {
      row.end = slot;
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
  for (auto& entry : rows_) {
    run_.rows.push_back(std::move(entry.second));
  }
  return std::move(run_);
}

// Refuses a trace that is no text this reader reads.
void readable(std::string_view trace) {
  using namespace std::string_view_literals;
  for (const auto& [mark, encoding] :
       {std::pair{"\xFF\xFE\0\0"sv, "UTF-32"}, std::pair{"\0\0\xFE\xFF"sv, "UTF-32"},
        std::pair{"\xFF\xFE"sv, "UTF-16"}, std::pair{"\xFE\xFF"sv, "UTF-16"}}) {
    if (trace.substr(0, mark.size()) == mark) {
      throw Unplaceable(1, std::string("the trace is ") + encoding + " (it starts with a " +
                               encoding + " byte order mark); read it as UTF-8, as `iconv -f " +
                               encoding + " -t UTF-8` gives it");
    }
  }
  const std::size_t nul = trace.find('\0');
  if (nul != std::string_view::npos) {
    const auto line = static_cast<std::size_t>(
        std::count(trace.begin(), trace.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
    throw Unplaceable(line + 1,
                      "it holds a NUL byte, which no text does (a UTF-16 or UTF-32 trace? "
                      "read it as UTF-8, as `iconv -f UTF-16 -t UTF-8`, or -f UTF-32, gives it)");
  }
}

// The character that ends `trace`'s lines: LF, but where none does, CR.
char lineEnd(std::string_view trace) {
  return trace.find('\n') == std::string_view::npos && trace.find('\r') != std::string_view::npos
             ? '\r'
             : '\n';
}

// `line` without the CRs at its end, as a trace kept on Windows has them
// before each LF.
std::string_view withoutCarriageReturns(std::string_view line) {
  while (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  return line;
}

// For a part that ends before its trace: a copy that it ends on may read on
// past the part's end.
void endsBeforeTheTrace(Run& run) {
  if (!run.events.empty()) {
    if (auto* copy = std::get_if<FromSource>(&run.events.back().what)) {
      copy->readsCut = copies(copy->op) && copy->self != copy->source;
    }
  }
}

}  // namespace

Unplaceable::Unplaceable(std::size_t line, const std::string& why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line) {}

Run read(std::string_view trace, const Reading& reading) {
  readable(trace);
  if (trace.substr(0, 3) == "\xEF\xBB\xBF") {  // UTF-8's byte order mark
    trace.remove_prefix(3);
  }
  const char end = lineEnd(trace);
  Reading part = reading;
  part.partial = reading.partial || reading.first > 1 || reading.last != 0;
  Reader reader(part);
  std::size_t number = 0;
  for (std::size_t at = 0; at < trace.size();) {
    ++number;
    std::size_t next = trace.find(end, at);
    const bool cut = next == std::string_view::npos;
    if (cut) {
      next = trace.size();
    }
    if (number >= reading.first && (reading.last == 0 || number <= reading.last)) {
      if (cut && !part.partial) {
        throw Unplaceable(number, orPartial("the last line is cut short: it has no line end"));
      }
      // A part's last line cut short says nothing for certain: a number cut
      // short names another string.
      if (!cut) {
        reader.line(number, withoutCarriageReturns(trace.substr(at, next - at)));
      }
    }
    at = next + 1;
  }
  Run run = reader.done();
  run.cut = part.partial && !trace.empty() && trace.back() != end &&
            (reading.last == 0 || number <= reading.last);
  run.part = part.partial;
  run.length = number;
  if (run.cut || (reading.last != 0 && reading.last < number)) {
    endsBeforeTheTrace(run);
  }
  return run;
}

std::map<std::uint64_t, std::size_t> rowIndex(const Run& run) {
  std::map<std::uint64_t, std::size_t> index;
  for (std::size_t i = 0; i < run.rows.size(); ++i) {
    index[run.rows[i].id] = i;
  }
  return index;
}

std::vector<std::map<Op, std::size_t>> stringCounts(const Run& run) {
  std::vector<std::map<Op, std::size_t>> counts(1);
  for (const Event& event : run.events) {
    if (std::holds_alternative<Statement>(event.what)) {
      counts.emplace_back();
    } else if (const auto* string = std::get_if<StringOp>(&event.what)) {
      ++counts.back()[string->op];
      if (string->reads != 0) {
        counts.back()[Op::kRead] += string->reads;
      }
    }
  }
  return counts;
}

bool namesFiles(const Run& run) {
  const std::string* first = nullptr;
  for (const Event& event : run.events) {
    if (event.place) {
      if (first != nullptr && event.place->file != *first) {
        return true;
      }
      first = &event.place->file;
    }
  }
  return false;
}

std::string readsOf(const FromSource& copy) {
  return std::to_string(copy.reads) + (copy.readsCut ? "+" : "");
}

}  // namespace timeline

/*
 * Tallies a trace's operations by place and by statement at the same time, then hands over one of
 * the two tallies and renders it as a text table, CSV or JSON. Lines of text enter through
 * Profiler::line and parsed events through profileOf; both end in Profiler::count, which picks the
 * column with columnOf. Profiler::done moves the rows out and sorts them, so nothing may be
 * counted after it. difference() joins two finished profiles by the key of their rows and gives a
 * third that the same renderers take. kHeadings, kProfileColumns and columnOf have to keep one
 * order, since a Tally is indexed by position.
 */
#include "profile.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "text.hpp"

namespace timeline {
namespace {

// The row of the lines that name no line of code, in a profile by place.
constexpr const char* kUnplaced = "(no line of code named)";

// The table's headings of its columns, as wide as their numbers need.
constexpr std::array<const char*, kProfileColumns.size()> kHeadings = {
    "builds", "copies", "reads", "moves", "copy=", "move=", "swaps", "ends"};

// The widest a line of the table gets by its code: 120 columns, but that
// the code keeps 24 of them.
constexpr std::size_t kTableWidth = 120;
constexpr std::size_t kTableLeastCode = 24;

// Tests each count against zero instead of summing them: in a difference, +1 build and -1 copy
// would cancel out although the row changed.
bool anyCounted(const Tally& counts) {
  return std::any_of(counts.begin(), counts.end(), [](std::int64_t n) { return n != 0; });
}

// Most characters read first (in a difference, the largest change either
// way); then the lines of code in their files' order, or the statements in
// the order they first ran; then what names no line.
void sortRows(std::vector<ProfileRow>& rows) {
  // The sort is stable because statement rows with equal reads compare as equal and must keep the
  // order they came in: first run first from done(), the map's key order from difference().
  std::stable_sort(rows.begin(), rows.end(), [](const ProfileRow& a, const ProfileRow& b) {
    // Compared by size without the sign, so a change of -50 reads comes before one of +20.
    const std::int64_t readA = a.counts[kReads] < 0 ? -a.counts[kReads] : a.counts[kReads];
    const std::int64_t readB = b.counts[kReads] < 0 ? -b.counts[kReads] : b.counts[kReads];
    if (readA != readB) {
      return readA > readB;
    }
    if (a.place.has_value() != b.place.has_value()) {
      return a.place.has_value();
    }
    // Here both rows have a place or neither has. Testing one is enough to dereference both, and
    // two rows without a place give false, as a strict ordering needs.
    return a.place &&
           std::tie(a.place->file, a.place->line) < std::tie(b.place->file, b.place->line);
  });
}

// The key of a row, the same in two profiles of the same kind.
std::string keyOf(const ProfileRow& row) {
  return row.place ? row.place->file + '\n' + std::to_string(row.place->line) : row.statement;
}

// Only a positive number needs help: 3 becomes "+3" when signed, while -3 brings its own sign and
// 0 gets none.
std::string number(std::int64_t n, bool signedCounts) {
  return (signedCounts && n > 0 ? "+" : "") + std::to_string(n);
}

// Measures in columns, not bytes, so that names outside ASCII still line up. Text already wider
// than `columns` comes back whole; the test before the subtraction keeps the unsigned difference
// from wrapping round.
std::string padded(const std::string& text, std::size_t columns, bool right) {
  const std::size_t has = columnsOf(text);
  const std::string room(has < columns ? columns - has : 0, ' ');
  return right ? room + text : text + room;
}

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside:
// a"b becomes "a""b", with the outer quotes.
std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    return text;
  }
  std::string out = "\"";
  for (const char c : text) {
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  }
  return out + '"';
}

// `raw`, a file's name or a statement (`what`), as a JSON string of the
// same characters: '"', '\\' and C0's control characters escaped, all else
// as it is. Throws std::runtime_error where it is no UTF-8, which no JSON
// string holds.
std::string jsonString(const std::string& raw, const char* what) {
  // Checked before the loop, which copies bytes of 0x80 and above unchanged and so relies on the
  // whole text being valid.
  if (!isUtf8(raw)) {
    throw std::runtime_error(std::string("the trace names ") + what + ", " +
                             fitted(cleaned(raw), 100) +
                             ", that is no UTF-8, which JSON cannot hold as it is: --csv writes "
                             "its bytes as they are");
  }
  std::string out = "\"";
  for (const char c : raw) {
    // Where char is signed, a byte of a longer UTF-8 sequence is negative and would pass the test
    // for less than 0x20 below; as unsigned char it does not.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(byte));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// The members that ran for `row`, as a table names them: ":12" in the
// statement's own file, "FILE:12" in another.
std::string membersOf(const ProfileRow& row, const char* between) {
  // The members are a set, so they come out sorted by file and then line. For a row at a.cpp with
  // members a.cpp:12 and b.hpp:7 and "," between, the result is ":12,b.hpp:7".
  std::string out;
  for (const auto& [file, line] : row.members) {
    out += (out.empty() ? "" : between) + (row.place && file == row.place->file ? "" : file) + ":" +
           std::to_string(line);
  }
  return out;
}

}  // namespace

// The numbers are indexes into a Tally; that of Op::kRead has to equal kReads, which sortRows
// compares. Op::kIndex leaves the switch for nullopt, which makes count() add nothing.
std::optional<std::size_t> columnOf(Op op) {
  switch (op) {
    case Op::kDefault:
    case Op::kText:
      return 0;
    case Op::kCopy:
      return 1;
    case Op::kRead:
      return 2;
    case Op::kMove:
      return 3;
    case Op::kAssign:
      return 4;
    case Op::kMoveAssign:
      return 5;
    case Op::kSwap:
      return 6;
    case Op::kEnd:
      return 7;
    case Op::kIndex:
      break;
  }
  return std::nullopt;
}

// A place String.hpp:40 whose statement is main.cpp:12 counts under main.cpp:12, with
// String.hpp:40 as the member. Both new places leave their own statement empty, so neither nests
// any further.
Counted statementOf(const Place& place) {
  if (!place.statement) {
    return {place, std::nullopt};
  }
  return {Place{place.statement->file, place.statement->line, std::nullopt},
          Place{place.file, place.line, std::nullopt}};
}

void Profiler::line(std::size_t number, std::string_view text) {
  const Heard heard = hear(text);
  // Thrown before anything of this line is counted, with the line's number for the message.
  if (!heard.refused.empty()) {
    throw Unplaceable(number, std::string(heard.refused));
  }
  // Done before the operation is counted, so an operation heard on the same line falls under the
  // new statement.
  if (heard.output.substr(0, 3) == "-- ") {
    statement(std::string(heard.output.substr(3)));
  }
  if (heard.said) {
    const Said& said = *heard.said;
    // The string's number goes along only where it is movable and the operation builds; otherwise
    // 0 is passed, which count() takes as no string to keep.
    count(said.place, said.op, 1, said.movable && builds(said.op) ? said.self : 0);
  }
}

// A statement that runs again goes back to its first row: after A, B, A the current row is 1, 2
// and 1 again, row 0 being that of the lines before the first statement.
void Profiler::statement(const std::string& text) {
  const std::string name = "-- " + text;
  // size() is the index the new row will have once pushed below. If the name is known, emplace
  // changes nothing and `at` gives the old index.
  const auto [at, added] = stated_.emplace(name, statementRows_.size());
  if (added) {
    statementRows_.push_back({std::nullopt, name, {}, {}, {}});
  }
  now_ = at->second;
}

// Finds or makes the row of a line of code, as statement() does for statements. It gives an index,
// not a reference, because placeRows_ moves its rows when it grows.
std::size_t Profiler::rowAt(const Counted& counted) {
  const auto [at, added] =
      placed_.emplace(std::pair{counted.statement.file, counted.statement.line}, placeRows_.size());
  if (added) {
    placeRows_.push_back({counted.statement, "", {}, {}, {}});
  }
  // Done for known rows too, since one line of code can reach several members; the set keeps each
  // once.
  if (counted.member) {
    placeRows_[at->second].members.emplace(counted.member->file, counted.member->line);
  }
  return at->second;
}

void Profiler::count(const std::optional<Place>& place, Op op, std::size_t times,
                     std::uint64_t built) {
  // Set before the column is looked up, so that a trace holding nothing but operations without a
  // column still passes as heard.
  heardTrace_ = true;
  const std::optional<std::size_t> column = columnOf(op);
  if (!column) {
    return;
  }
  // One call adds `times` to the column but at most one string to `built`, and that only if the
  // profiler keeps them.
  const auto add = [&](ProfileRow& row) {
    row.counts[*column] += static_cast<std::int64_t>(times);
    if (keepBuilt_ && built != 0) {
      row.built.push_back(built);
    }
  };
  add(statementRows_[now_]);
  if (place) {
    add(placeRows_[rowAt(statementOf(*place))]);
  } else {
    // The two differ in unit: a call for 5 reads without a place adds 1 to unplaced_ and 5 to the
    // reads of unplacedCounts_.
    ++unplaced_;
    unplacedCounts_[*column] += static_cast<std::int64_t>(times);
  }
}

// One placed operation is enough to make the profile go by place; the operations without one then
// share a single row. It moves the rows out while placed_ and stated_ keep their indexes, so the
// profiler is spent afterwards.
Profile Profiler::done() {
  Profile profile;
  profile.heardTrace = heardTrace_;
  profile.byPlace = !placeRows_.empty();
  if (profile.byPlace) {
    profile.rows = std::move(placeRows_);
    profile.unplaced = unplaced_;
    if (unplaced_ != 0) {
      profile.rows.push_back({std::nullopt, kUnplaced, {}, {}, unplacedCounts_});
    }
  } else {
    for (ProfileRow& row : statementRows_) {
      // Drops statements under which nothing was counted, such as the row before the first
      // statement when the trace opens with one.
      if (anyCounted(row.counts)) {
        profile.rows.push_back(std::move(row));
      }
    }
  }
  sortRows(profile.rows);
  return profile;
}

// Replays the events in their order, which matters because a Statement event sets the row that the
// following ones count in. An event that also carries reads is counted twice over: a copy with 5
// reads adds 1 to copies and 5 to reads.
Profile profileOf(const Run& run) {
  Profiler profiler(true);
  for (const Event& event : run.events) {
    const auto& place = event.place;
    std::visit(Visitor{[&](const Statement& said) { profiler.statement(said.text); },
                       [&](const StringOp& string) {
                         profiler.count(place, string.op);
                         // A count of 0 times is not harmless: without a place it would still add
                         // one to unplaced_.
                         if (string.reads != 0) {
                           profiler.count(place, Op::kRead, string.reads);
                         }
                       },
                       [&](const FromSource& copy) {
                         profiler.count(place, copy.op, 1, builds(copy.op) ? copy.self : 0);
                         if (copy.reads != 0) {
                           profiler.count(place, Op::kRead, copy.reads);
                         }
                       },
                       [&](const OnString& use) {
                         profiler.count(place, use.op, 1, builds(use.op) ? use.self : 0);
                       },
                       [&](const Swap& /*swap*/) { profiler.count(place, Op::kSwap); },
                       [](const Output& /*output*/) {}},
               event.what);
  }
  return profiler.done();
}

Profile difference(const Profile& before, const Profile& after) {
  // An empty profile may be compared with either kind: done() leaves byPlace false when it counted
  // nothing, which says nothing about the trace's places.
  if (before.byPlace != after.byPlace && !before.rows.empty() && !after.rows.empty()) {
    throw std::runtime_error(
        std::string("the ") + (before.byPlace ? "first" : "second") +
        " trace names its lines of code and the other does not, so they cannot be compared: "
        "run both with COUNTED_STRING_SOURCE_LINES=1");
  }
  // Its `unplaced` stays 0; a change in the lines without a place shows in their row like any
  // other.
  Profile changed;
  changed.byPlace = before.byPlace || after.byPlace;
  changed.heardTrace = before.heardTrace || after.heardTrace;
  std::map<std::string, ProfileRow> rows;
  for (const ProfileRow& row : after.rows) {
    rows.emplace(keyOf(row), row);
  }
  for (const ProfileRow& row : before.rows) {
    // emplace returns the row of `after` if there is one, or else a new row of zeros. 7 reads
    // after and 5 before thus give 2, and a row found only in `before` with 5 gives -5.
    ProfileRow& now =
        rows.emplace(keyOf(row), ProfileRow{row.place, row.statement, {}, {}, {}}).first->second;
    // Unites the members of both traces, so that a member that no longer runs is still named.
    now.members.insert(row.members.begin(), row.members.end());
    for (std::size_t k = 0; k < now.counts.size(); ++k) {
      now.counts[k] -= row.counts[k];
    }
  }
  for (auto& entry : rows) {
    if (anyCounted(entry.second.counts)) {
      changed.rows.push_back(std::move(entry.second));
    }
  }
  sortRows(changed.rows);
  return changed;
}

// For a line of code this gives, say, "a.cpp:12 via :3,b.hpp:7". The row of unplaced lines has no
// place either and shows its fixed text. The text is cleaned here because it goes straight to the
// table.
std::string rowName(const ProfileRow& row) {
  if (!row.place) {
    return cleaned(row.statement);
  }
  const std::string members = membersOf(row, ",");
  return cleaned(row.place->file) + ":" + std::to_string(row.place->line) +
         (members.empty() ? "" : " via " + cleaned(members));
}

namespace {

// A table's cells, a row of text a row, and the columns each takes.
struct Table {
  // Each row holds its numbers in column order and its name last; `code` runs parallel to `cells`,
  // and the last of `widths` is that of the name.
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> code;
  std::array<std::size_t, kProfileColumns.size() + 1> widths{};
  bool anyCode = false;
};

// Goes through all rows before a line is drawn, since each width is the largest of the heading and
// every cell below it.
Table tableOf(const Profile& profile, const Sources& sources, bool signedCounts) {
  Table table;
  for (std::size_t k = 0; k < kHeadings.size(); ++k) {
    table.widths[k] = columnsOf(kHeadings[k]);
  }
  table.widths.back() = columnsOf(profile.byPlace ? "place" : "statement");
  for (const ProfileRow& row : profile.rows) {
    std::vector<std::string>& line = table.cells.emplace_back();
    for (std::size_t k = 0; k < row.counts.size(); ++k) {
      line.push_back(number(row.counts[k], signedCounts));
      // Digits and signs are ASCII, so their size in bytes is their width; the name below needs
      // columnsOf.
      table.widths[k] = std::max(table.widths[k], line.back().size());
    }
    line.push_back(rowName(row));
    table.widths.back() = std::max(table.widths.back(), columnsOf(line.back()));
    // A row without a place still pushes an empty string, which keeps the indexes of `code` and
    // `cells` in step.
    table.code.push_back(row.place ? cleaned(sources.lineAt(*row.place)) : std::string());
    table.anyCode = table.anyCode || !table.code.back().empty();
  }
  return table;
}

// A line of `table`: its numbers right-aligned, a column apart, its name
// two after them, and `code` after it, cut to the table's width.
std::string tableLine(const Table& table, const std::vector<std::string>& line,
                      const std::string& code) {
  // A column between numbers, two before the place and its code.
  const std::size_t before =
      std::accumulate(table.widths.begin(), table.widths.end(), std::size_t{2 + 2},
                      [](std::size_t sum, std::size_t width) { return sum + width + 1; });
  // With the numbers no wider than their headings (41 in all) and a name of 20, `before` is 4 + 61
  // + 9 = 74 and the code gets 46 columns. Past a `before` of 96 it keeps 24 and the line runs
  // over the width. Adding in the test avoids an unsigned subtraction below zero.
  const std::size_t room =
      before + kTableLeastCode <= kTableWidth ? kTableWidth - before : kTableLeastCode;
  std::string out;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const bool last = k + 1 == line.size();
    out += (k == 0 ? "" : last ? "  " : " ") + padded(line[k], table.widths[k], !last);
  }
  if (!code.empty()) {
    out += "  " + fitted(code, room);
  }
  // The padding of the name is of use only when code follows it; otherwise it would trail at the
  // end of the line.
  while (!out.empty() && out.back() == ' ') {
    out.pop_back();
  }
  return out + '\n';
}

}  // namespace

// The heading goes through the same tableLine as the rows, so it lines up with them; "code" stands
// over the last column only if at least one row has code to show.
std::string profileText(const Profile& profile, const Sources& sources, bool signedCounts) {
  const Table table = tableOf(profile, sources, signedCounts);
  std::vector<std::string> heading(kHeadings.begin(), kHeadings.end());
  heading.emplace_back(profile.byPlace ? "place" : "statement");
  std::string out = tableLine(table, heading, table.anyCode ? "code" : "");
  for (std::size_t k = 0; k < table.cells.size(); ++k) {
    out += tableLine(table, table.cells[k], table.code[k]);
  }
  return out;
}

std::string profileCsv(const Profile& profile) {
  std::string out = profile.byPlace ? "file,line" : "statement";
  for (const char* column : kProfileColumns) {
    out += std::string(",") + column;
  }
  out += profile.byPlace ? ",members\n" : "\n";
  for (const ProfileRow& row : profile.rows) {
    // The lone comma stands for an empty file and an empty line number, so that the row without a
    // place has as many fields as the others.
    out += !profile.byPlace ? csvField(row.statement)
           : row.place      ? csvField(row.place->file) + "," + std::to_string(row.place->line)
                            : ",";
    for (const std::int64_t n : row.counts) {
      out += "," + std::to_string(n);
    }
    out += profile.byPlace ? "," + csvField(membersOf(row, " ")) + "\n" : "\n";
  }
  return out;
}

std::string profileJson(const Profile& profile) {
  std::string out = profile.byPlace ? "{\"lines\": [" : "{\"statements\": [";
  for (std::size_t r = 0; r < profile.rows.size(); ++r) {
    const ProfileRow& row = profile.rows[r];
    out += r == 0 ? "\n" : ",\n";
    if (!profile.byPlace) {
      out += "{\"statement\": " + jsonString(row.statement, "a statement");
    } else if (row.place) {
      out += "{\"file\": " + jsonString(row.place->file, "a file") +
             ", \"line\": " + std::to_string(row.place->line);
    } else {
      out += R"({"file": null, "line": null)";
    }
    for (std::size_t k = 0; k < row.counts.size(); ++k) {
      out += std::string(", \"") + kProfileColumns[k] + "\": " + std::to_string(row.counts[k]);
    }
    // The key "members" is left out, not written as an empty list, when a row has none.
    if (!row.members.empty()) {
      std::string members;
      for (const auto& [file, line] : row.members) {
        members += (members.empty() ? "" : ", ") + std::string("{\"file\": ") +
                   jsonString(file, "a file") + ", \"line\": " + std::to_string(line) + "}";
      }
      out += ", \"members\": [" + members + "]";
    }
    out += "}";
  }
  // With no rows the list closes on the line it opened, as in {"statements": []}.
  return out + (profile.rows.empty() ? "]}\n" : "\n]}\n");
}

}  // namespace timeline

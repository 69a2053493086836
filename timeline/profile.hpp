#ifndef COUNTED_STRING_TIMELINE_PROFILE_HPP
#define COUNTED_STRING_TIMELINE_PROFILE_HPP

// What ran at each line of a program's code, counted from its trace: the
// table of counted-string-profile, and the summary of a run too large to
// draw (summary.hpp). A trace that names no line of code is counted by
// statement, its lessons' `-- ` lines, instead.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ops.hpp"
#include "sources.hpp"
#include "trace.hpp"

namespace timeline {

// The columns of a profile, in their order, as its CSV and JSON name them.
inline constexpr std::array<const char*, 8> kProfileColumns = {
    "builds", "copies", "reads", "moves", "copy_assignments", "move_assignments", "swaps", "ends"};
inline constexpr std::size_t kReads = 2;  // the column it is sorted by

// The column that `op` counts in: builds (default and text constructors),
// copies (copy constructors), reads (read-only operator[]), moves (move
// constructors), copy and move assignments, swaps and ends; none for the
// modifiable operator[].
std::optional<std::size_t> columnOf(Op op);

// A row's counts, one a column; negative in a difference.
using Tally = std::array<std::int64_t, kProfileColumns.size()>;

// The statement a line placed at `place` counts under, and the line of the
// class's member that ran it, where it names one (" @ FILE:M from :N"):
// FILE:N, with the member FILE:M; any other place counts as itself.
struct Counted {
  Place statement;
  std::optional<Place> member;
};
Counted statementOf(const Place& place);

// One row of a profile: a line of code (`place`) or, in a trace that names
// none, a statement; what ran there, the lines of a class's members that
// ran for it, and the strings built there, where they were kept.
struct ProfileRow {
  std::optional<Place> place;
  std::string statement;
  std::set<std::pair<std::string, std::size_t>> members;
  std::vector<std::uint64_t> built;
  Tally counts{};
};

struct Profile {
  bool byPlace = false;          // its rows are lines of code, not statements
  std::vector<ProfileRow> rows;  // most characters read first, then in the order of the code
  std::size_t unplaced = 0;      // in a profile by place, the trace lines that name no place
  bool heardTrace = false;       // it holds a trace line at all
};

// The row of the lines before a trace's first statement.
inline constexpr const char* kBeforeStatements = "(before the first statement)";

// Counts a trace, line by line, by place and by statement at once: which
// one it gives is known only once the whole trace is read.
class Profiler {
 public:
  // Keeps the strings built at each row (ProfileRow::built).
  explicit Profiler(bool keepBuilt = false) : keepBuilt_(keepBuilt) {}

  // The line `number` of a trace, without its line end, heard by the trace
  // format. Throws Unplaceable where the trace format refuses it.
  void line(std::size_t number, std::string_view text);

  // A lesson's statement, without its `-- `, from which on lines count.
  void statement(const std::string& text);
  // `times` operations `op` at `place`, or in the statement, for a string
  // `built` by it (0: none).
  void count(const std::optional<Place>& place, Op op, std::size_t times = 1,
             std::uint64_t built = 0);

  // The profile, sorted.
  Profile done();

 private:
  std::size_t rowAt(const Counted& counted);

  bool keepBuilt_;
  bool heardTrace_ = false;
  std::map<std::pair<std::string, std::size_t>, std::size_t> placed_;
  std::vector<ProfileRow> placeRows_;
  std::map<std::string, std::size_t> stated_;
  std::vector<ProfileRow> statementRows_{ProfileRow{std::nullopt, kBeforeStatements, {}, {}, {}}};
  std::size_t now_ = 0;  // the statement lines count in, in statementRows_
  std::size_t unplaced_ = 0;
  Tally unplacedCounts_{};
};

// The profile of `run`, as read by the timeline, its strings built kept.
Profile profileOf(const Run& run);

// What changed from `before` to `after`: `after`'s counts less `before`'s,
// at the rows whose counts differ. Throws std::runtime_error where one
// profile is by place and the other by statement.
Profile difference(const Profile& before, const Profile& after);

// `profile` as a table of text, each row's line of code beside it where
// `sources` finds it, with signed numbers where `signedCounts`; as CSV; or
// as JSON, which throws std::runtime_error where a file's name or a
// statement is no UTF-8.
std::string profileText(const Profile& profile, const Sources& sources, bool signedCounts);
std::string profileCsv(const Profile& profile);
std::string profileJson(const Profile& profile);

// The name of a row in a table: "FILE:LINE", with the lines of the members
// that ran for it, or "-- statement".
std::string rowName(const ProfileRow& row);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_PROFILE_HPP

/*
 * Makes a smaller Run out of a larger one, either by a set of strings or by a number of leading
 * events, and leaves the run it is given unchanged. A Row's start and end are indexes into the
 * events of its own run, so only(), which drops events from the middle, works them out anew, while
 * firstEvents keeps a prefix and need only drop what lies beyond it. followed() collects the
 * strings tied to one by copies or moves, a set of the kind only() takes.
 */
#include "select.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace timeline {
namespace {

// `event` as a picture of only the strings of `strings` draws it, or
// nothing: an operation between a chosen string and another, the chosen one
// its target or its source, keeps its mark on the chosen one, not its arrow.
std::optional<Event> keptOf(const Event& event, const std::set<std::uint64_t>& strings) {
  const auto chosen = [&](std::uint64_t id) { return strings.count(id) != 0; };
  Event kept = event;
  // Stays true for the events the last visitor takes, such as statements and output, which are
  // kept whatever the strings are.
  bool keep = true;
  std::visit(
      Visitor{[&](const FromSource& copy) {
                keep = chosen(copy.self) || chosen(copy.source);
                if (keep && !(chosen(copy.self) && chosen(copy.source))) {
                  // With only string 5 chosen, an event that makes 3 from 5 becomes the same
                  // operation on 5 alone; the rest of the event stays as copied. With both chosen
                  // it is left whole.
                  kept.what = OnString{copy.op, chosen(copy.self) ? copy.self : copy.source};
                }
              },
              [&](const Swap& swap) {
                keep = chosen(swap.self) || chosen(swap.other);
                if (keep && !(chosen(swap.self) && chosen(swap.other))) {
                  kept.what = OnString{Op::kSwap, chosen(swap.self) ? swap.self : swap.other};
                }
              },
              [&](const OnString& use) { keep = chosen(use.self); }, [](const auto& /*other*/) {}},
      event.what);
  if (!keep) {
    return std::nullopt;
  }
  return kept;
}

}  // namespace

Run only(const Run& run, const std::set<std::uint64_t>& strings) {
  Run out;
  out.hasString = run.hasString;
  out.heardTrace = run.heardTrace;
  out.cut = run.cut;
  out.part = run.part;
  out.length = run.length;
  const auto chosen = [&](std::uint64_t id) { return strings.count(id) != 0; };
  for (const Event& event : run.events) {
    if (std::optional<Event> kept = keptOf(event, strings)) {
      out.events.push_back(std::move(*kept));
    }
  }
  // Start and end are blanked, since the old ones index run.events. If events 0, 3 and 7 are kept,
  // an end at 7 has to become 2.
  std::map<std::uint64_t, Row> rows;
  for (const Row& row : run.rows) {
    if (chosen(row.id)) {
      rows[row.id] = {row.id, 0, std::nullopt, row.built, row.before};
    }
  }
  // Each chosen string's row, from its first event to its end, in the
  // events kept.
  std::set<std::uint64_t> seen;
  for (std::size_t event = 0; event < out.events.size(); ++event) {
    const auto at = [&](std::uint64_t id) {
      // insert succeeds only the first time, so the start is that of the first kept event and
      // later ones leave it alone.
      if (seen.insert(id).second) {
        rows[id].start = event;
      }
    };
    std::visit(Visitor{[&](const FromSource& copy) { at(copy.self); },
                       [&](const Swap& swap) {
                         at(swap.self);
                         at(swap.other);
                       },
                       [&](const OnString& use) {
                         at(use.self);
                         if (use.op == Op::kEnd) {
                           rows[use.self].end = event;
                         }
                       },
                       [](const auto& /*other*/) {}},
               out.events[event].what);
  }
  // Leaves out the chosen strings that no kept event touched, whose start would be a meaningless
  // 0. The map puts the rows in order of their ids.
  for (auto& entry : rows) {
    if (seen.count(entry.first) != 0) {
      out.rows.push_back(entry.second);
    }
  }
  return out;
}

std::set<std::uint64_t> followed(const Run& run, std::uint64_t id) {
  // Each link is entered both ways, so the search goes from a string to its sources as well as to
  // what was made from it. Swaps make no link.
  std::map<std::uint64_t, std::vector<std::uint64_t>> arrows;
  for (const Event& event : run.events) {
    if (const auto* copy = std::get_if<FromSource>(&event.what)) {
      arrows[copy->self].push_back(copy->source);
      arrows[copy->source].push_back(copy->self);
    }
  }
  std::set<std::uint64_t> reached;
  const bool known =
      std::any_of(run.rows.begin(), run.rows.end(), [&](const Row& row) { return row.id == id; });
  // An id without a row gives the empty set, not a set of itself, so a caller can tell it is
  // unknown.
  if (!known) {
    return reached;
  }
  std::vector<std::uint64_t> next{id};
  reached.insert(id);
  // A string is marked as reached when it is pushed, so it is pushed once and circles end. If 2
  // came from 1 and 3 from 2, starting at 3 gives 1, 2 and 3.
  while (!next.empty()) {
    const std::uint64_t at = next.back();
    next.pop_back();
    for (const std::uint64_t other : arrows[at]) {
      if (reached.insert(other).second) {
        next.push_back(other);
      }
    }
  }
  return reached;
}

Run firstEvents(const Run& run, std::size_t events) {
  Run out;
  out.hasString = run.hasString;
  out.heardTrace = run.heardTrace;
  out.part = true;
  out.length = run.length;
  // The smaller of the two numbers keeps the iterator inside the events when more are asked for
  // than there are.
  out.events.assign(run.events.begin(), run.events.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                 events, run.events.size())));
  for (const Row& row : run.rows) {
    // For 10 events, a row from 4 to 12 stays but loses its end, as if the string still lived, and
    // a row starting at 10 goes.
    if (row.start < out.events.size()) {
      Row& kept = out.rows.emplace_back(row);
      if (kept.end && *kept.end >= out.events.size()) {
        kept.end.reset();
      }
    }
  }
  if (!out.events.empty()) {
    // Only the last event kept can be parted from what came after it, so it alone is marked, and
    // only if it copies from another string than itself.
    if (auto* copy = std::get_if<FromSource>(&out.events.back().what)) {
      copy->readsCut = copies(copy->op) && copy->self != copy->source;
    }
  }
  return out;
}

}  // namespace timeline

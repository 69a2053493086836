// Source lines (source_lines.hpp): the decision, and where places are asked
// for, the stream that places the lines, the walk of each line's stack and
// the cache of the stacks already walked.
#include "source_lines.hpp"

#include <counted/detail/init_streams.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <ostream>

#include "writer.hpp"

#if COUNTED_STRING_HAS_BACKTRACE
#include <backtrace.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>  // program_invocation_name
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "symbol.hpp"
#include "trace_line.hpp"
#endif

namespace counted::detail {

std::ostream* traceStream = &std::cout;

void afterFailedLine() noexcept {
  if (traceStream != &std::cout) {
    traceStream->clear();
  }
}

namespace {

constexpr const char* kVariable = "COUNTED_STRING_SOURCE_LINES";

// What the variable asks: nothing (unset, empty or 0), source lines (1),
// source lines with no cache of the stacks already seen (uncached, for
// measuring what the cache saves), or something it does not take.
enum class Asked { kNothing, kLines, kUncached, kUnknown };

Asked asked(const char* value) {
  if (value == nullptr || *value == '\0' || std::strcmp(value, "0") == 0) {
    return Asked::kNothing;
  }
  if (std::strcmp(value, "1") == 0) {
    return Asked::kLines;
  }
  return std::strcmp(value, "uncached") == 0 ? Asked::kUncached : Asked::kUnknown;
}

#if COUNTED_STRING_HAS_BACKTRACE

// Writes "counted-string: `text`" and a newline on standard error.
void say(const char* text) { std::fprintf(stderr, "counted-string: %s\n", text); }

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The program's own functions for a file's objects with static storage,
// which a compiler names itself: those that initialise them, g++'s and
// clang's, and g++'s that ends an array of them as the program exits
// (__tcf_N, at the array's line). clang's for an array has no line, and is
// left to the implementation.
bool staticStorage(std::string_view name) {
  return startsWith(name, "__static_initialization_and_destruction_") ||
         startsWith(name, "__cxx_global_var_init") || startsWith(name, "__tcf_");
}

// A name that the language reserves for the implementation at global scope,
// where this is asked (of a plain name, or of the outermost of a qualified
// one): any with a leading "_", as the C library's, the C runtime's (_start,
// _dl_fini) and the C++ runtime's own are named; but not a name of the
// program's own code that the compiler gives it (an anonymous namespace's,
// a file's objects').
bool reserved(std::string_view name) {
  return startsWith(name, "_") && !startsWith(name, "_GLOBAL__N_") && !staticStorage(name);
}

// A plain name of the implementation's: a reserved one, or one of those of
// the C library and the C++ runtime that call the program's code as it ends
// (exit) and as its threads start, which are frames of the program itself
// where it links them statically (clone and clone3 are __clone and
// __clone3 too, and libbacktrace names either).
bool implementationsName(std::string_view name) {
  static constexpr std::array<std::string_view, 5> kRuntime{
      "exit", "start_thread", "clone", "clone3", "execute_native_thread_routine"};
  return reserved(name) || std::find(kRuntime.begin(), kRuntime.end(), name) != kRuntime.end();
}

// Whose a frame is: the types' own (a member of String or MovableString, or
// the free swap), the library's other code, the implementation's (the
// standard library's and the runtime's), or the program's own.
enum class Kind : unsigned char { kTypes, kLibrary, kImplementation, kOwn };

// The kind of a function whose qualified name begins with `first`, then
// `second`.
Kind kindOfScope(std::string_view first, std::string_view second) {
  if (first == "counted") {
    return second == "String" || second == "MovableString" || second == "swap" ? Kind::kTypes
                                                                               : Kind::kLibrary;
  }
  return first == "std" || reserved(first) ? Kind::kImplementation : Kind::kOwn;
}

// A file of the system's, not of the program's own sources: the standard
// library's, the system's and the compilers' own headers, in the folders
// where a toolchain installed in the system keeps them (the compilers' below
// its folders of libraries: /usr/lib/gcc, /usr/lib/llvm-N). Not the rest
// of /usr/, where a program's own sources may lie (/usr/src, /usr/local/src).
bool systemFile(const char* file) {
  static constexpr std::array<std::string_view, 7> kFolders{
      "/usr/include/", "/usr/local/include/",                                          // headers
      "/usr/lib/",     "/usr/lib64/",         "/usr/local/lib/", "/lib/", "/lib64/"};  // libraries
  return file != nullptr &&
         std::any_of(kFolders.begin(), kFolders.end(),
                     [file](std::string_view folder) { return startsWith(file, folder); });
}

// The folder of the C library that the program loaded, with its last '/', or
// "": a folder of the system's libraries wherever it lies, as a cross
// toolchain's does, whose loader runs the program with the libraries of its
// folder (/usr/i686-linux-gnu/lib/). Set before any line is placed.
std::array<char, 1024> cLibraryFolder{};

void findCLibraryFolder() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
        const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
        const std::size_t file = name.rfind('/') + 1;  // 0 where there is no folder
        if (file == 0 || file >= cLibraryFolder.size() ||
            !startsWith(name.substr(file), "libc.so.")) {
          return 0;
        }
        std::memcpy(cLibraryFolder.data(), name.data(), file);
        return 1;
      },
      nullptr);
}

// Code of a library of the system's, by the file it was loaded from: in a
// folder of the system's, or in the C library's.
bool inSystemLibrary(std::uintptr_t pc) {
  Dl_info info{};
  // NOLINTNEXTLINE(performance-no-int-to-ptr): an address of code, as dladdr takes it
  if (dladdr(reinterpret_cast<void*>(pc), &info) == 0 || info.dli_fname == nullptr) {
    return false;
  }
  const std::string_view object = info.dli_fname;
  return startsWith(object, "/lib") || startsWith(object, "/usr/lib") ||
         (cLibraryFolder[0] != '\0' && startsWith(object, cLibraryFolder.data()));
}

// The stack of a trace line as the unwinder gives it: the address of each
// call, innermost first, as far as kDepth frames. 1 KiB, on the stack of the
// thread that writes the line.
constexpr std::size_t kDepth = 128;
struct Stack {
  std::array<std::uintptr_t, kDepth> pcs{};
  std::size_t size = 0;
};

// A file's name and a line, copied out of what libbacktrace lends: a name of
// kPath bytes or more is not kept, so that its line is named nowhere rather
// than cut.
constexpr std::size_t kPath = 1024;
struct Spot {
  std::array<char, kPath> file{};
  int line = 0;
};

// Keeps `name` and `number` in `spot`; false, keeping nothing, where there
// is no name, it does not fit, or the number is no line's.
bool keep(Spot& spot, const char* name, int number) {
  const std::size_t size = name != nullptr ? std::strlen(name) : 0;
  if (size == 0 || size >= kPath || number <= 0) {
    return false;
  }
  std::memcpy(spot.file.data(), name, size + 1);
  spot.line = number;
  return true;
}

// One frame of a stack, an inlined one among them, as the walk needs it.
struct Frame {
  Kind kind = Kind::kOwn;
  Member member = Member::kNone;  // a special member of a class, by its symbol
  bool mangled = false;           // named by a symbol, rather than a plain name or none
  bool named = false;             // named at all: by its debug information or by a symbol
  bool system = false;            // in a library of the system's, or in a file of its
  bool lined = false;             // `spot` holds its file and line
  Spot spot;
};

// Classifies `frame` by the name its debug information or its symbol gives
// it: a symbol as the Itanium C++ ABI mangles it (symbol.hpp), or a plain
// name: a C function's, or a name that g++ gives the constructors and the
// destructor of a lambda's closure, which it writes no symbol for
// ("<lambda>", "~<lambda>").
void classify(const char* function, Frame& frame) {
  const std::string_view name = function != nullptr ? function : "";
  frame.named = !name.empty();
  frame.mangled = startsWith(name, "_Z");
  frame.member = Member::kNone;
  if (frame.mangled) {
    Symbol symbol;
    const bool read = readSymbol(name, symbol);
    if (read) {
      frame.member = symbol.member;
    }
    // A special symbol other than a thunk, which is its function's (a
    // thread-local's wrapper, a guard variable's), is the compiler's glue.
    const bool special = !read && (startsWith(name, "_ZT") || startsWith(name, "_ZG"));
    frame.kind = special ? Kind::kImplementation : kindOfScope(symbol.first, symbol.second);
    return;
  }
  frame.kind = implementationsName(name) ? Kind::kImplementation : Kind::kOwn;
  if (name == "<lambda>") {
    frame.member = Member::kConstructor;
  } else if (name == "~<lambda>") {
    frame.member = Member::kDestructor;
  }
}

// The walk of one stack, frame by frame, innermost first. Its place is the
// first frame of the program's own outside the types' outermost one (that
// is: after the last of the types' frames, none of the library's or the
// implementation's, none of the system's); where that frame is a special
// member of a class, its statement is the first frame of the program's own
// further out that is none: the special members that called the place's
// (an enclosing class's, a derived class's, a deleting destructor and the
// thunks that enter it, whose lines are their classes', or none) are passed
// over. Any other frame of the program's own without a line stops the walk:
// no place, rather than the line of a frame further out; where that frame
// has no name either, it is code without symbols, a stripped program's. So
// is a frame without a name, outside the system's code, before the types'
// frames, where the walk never finds them: every trace line is the types'
// own, and a stripped program names none of their frames.
class Walk {
 public:
  void take(const Frame& frame) {
    if (frame.kind == Kind::kTypes) {
      seeking_ = Seeking::kPlace;
      placed_ = stated_ = unlined_ = nameless_ = false;
      return;
    }
    if (seeking_ == Seeking::kTypes && !frame.named && !frame.system) {
      nameless_ = true;
    }
    if (seeking_ == Seeking::kTypes || seeking_ == Seeking::kDone || frame.kind != Kind::kOwn ||
        frame.system || (seeking_ == Seeking::kStatement && frame.member != Member::kNone)) {
      return;
    }
    if (!frame.lined) {
      unlined_ = seeking_ == Seeking::kPlace;
      nameless_ = unlined_ && !frame.named;
      seeking_ = Seeking::kDone;
      return;
    }
    if (seeking_ == Seeking::kPlace) {
      place_ = frame.spot;
      placed_ = true;
      seeking_ = frame.member == Member::kNone ? Seeking::kDone : Seeking::kStatement;
      return;
    }
    statement_ = frame.spot;
    stated_ = true;
    seeking_ = Seeking::kDone;
  }

  // libbacktrace could not read what the walk needs: the line names no place.
  void fail(const char* message) {
    if (!failed_ && message != nullptr) {
      std::snprintf(why_.data(), why_.size(), "%s", message);
    }
    failed_ = true;
  }

  [[nodiscard]] const Spot* place() const { return placed_ && !failed_ ? &place_ : nullptr; }
  [[nodiscard]] const Spot* statement() const {
    return stated_ && !failed_ ? &statement_ : nullptr;
  }
  // The place's frame, the program's own, had no line: code without debug information.
  [[nodiscard]] bool unlined() const { return unlined_ && !nameless_ && !failed_; }
  // The place's frame had no name, or no frame was the types': code without symbols.
  [[nodiscard]] bool nameless() const { return nameless_ && !failed_; }
  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] const char* why() const { return why_.data(); }

 private:
  enum class Seeking : unsigned char { kTypes, kPlace, kStatement, kDone };
  Seeking seeking_ = Seeking::kTypes;
  Spot place_;
  Spot statement_;
  bool placed_ = false;
  bool stated_ = false;
  bool unlined_ = false;
  bool nameless_ = false;
  bool failed_ = false;
  std::array<char, 256> why_{};
};

// Set once, before main, where lines are placed; read only after.
backtrace_state* state = nullptr;  // libbacktrace's, never freed
bool cached = true;                // whether the stacks already walked are kept

// The frames of the code at one address, as libbacktrace reports them,
// innermost first: each is held back until the next shows that it was
// inlined into that one, so that the outermost, the function itself, can be
// named by its symbol where its debug information gives no symbol.
struct AtAddress {
  Walk& walk;
  bool system = false;
  bool held = false;
  Frame frame;
};

int onFrame(void* data, std::uintptr_t /*pc*/, const char* file, int line, const char* function) {
  AtAddress& at = *static_cast<AtAddress*>(data);
  if (at.held) {
    at.walk.take(at.frame);
  }
  classify(function, at.frame);
  at.frame.lined = keep(at.frame.spot, file, line);
  at.frame.system = at.system || systemFile(file);
  at.held = true;
  return 0;
}

void onSymbol(void* data, std::uintptr_t /*pc*/, const char* symbol, std::uintptr_t /*value*/,
              std::uintptr_t /*size*/) {
  if (symbol != nullptr) {
    classify(symbol, *static_cast<Frame*>(data));
  }
}

// An error of libbacktrace's. -1 says that there is no debug information
// for this address, which leaves its frame without a line; any other fails
// the walk.
void onLookupError(void* data, const char* message, int number) {
  if (number != -1) {
    static_cast<AtAddress*>(data)->walk.fail(message);
  }
}

void onSymbolError(void* data, const char* message, int number) {
  if (number != -1) {
    static_cast<AtAddress*>(data)->walk.fail(message);
  }
}

// Walks the frames of the code at `pc`, from `system` code or not.
// libbacktrace's lookups are made under cacheLock alone.
void walkAddress(std::uintptr_t pc, bool system, Walk& walk) {
  AtAddress at{walk, system, false, {}};
  backtrace_pcinfo(state, pc, onFrame, onLookupError, &at);
  if (!at.held) {
    at.frame = Frame{};
    at.frame.system = system;
    at.held = true;
  }
  if (!at.frame.mangled) {
    backtrace_syminfo(state, pc, onSymbol, onSymbolError, &at.frame);
  }
  walk.take(at.frame);
}

// The stack of the code that calls this, as far as kDepth frames: to its
// end, where the outermost frame's return address is 0 (which libbacktrace
// gives less one, as it gives every frame's), no call.
void unwind(Stack& stack) {
  backtrace_simple(
      state, 0,
      [](void* data, std::uintptr_t pc) {
        Stack& into = *static_cast<Stack*>(data);
        if (into.size == into.pcs.size() || pc == 0 || pc == ~std::uintptr_t{0}) {
          return 1;
        }
        into.pcs[into.size++] = pc;
        return 0;
      },
      [](void*, const char*, int) {}, &stack);
}

// `file` relative to the current folder where it lies below it; a file that
// the debug information names relative to the compiler's folder, as it was
// given to the compiler ("./" and all), is named without its leading "./".
std::string relative(std::string_view file) {
  while (startsWith(file, "./")) {
    file.remove_prefix(2);
  }
  std::array<char, 4096> folder{};
  if (getcwd(folder.data(), folder.size()) != nullptr) {
    const std::string prefix = std::string(folder.data()) + "/";
    if (startsWith(file, prefix)) {
      file.remove_prefix(prefix.size());
    }
  }
  return std::string(file);
}

// The end of a placed trace line, " @ FILE:LINE" (and " from ..."), from a
// walk; "" where it found no place.
std::string endOfWalk(const Walk& walk) {
  const Spot* const place = walk.place();
  if (place == nullptr) {
    return "";
  }
  trace::Place named{relative(place->file.data()), static_cast<std::size_t>(place->line), {}};
  if (const Spot* const statement = walk.statement()) {
    named.statement = trace::SourceLine{relative(statement->file.data()),
                                        static_cast<std::size_t>(statement->line)};
  }
  return std::string(trace::kAt) + trace::placeText(named);
}

// A stack already walked, and the end it gives its lines. Immutable once
// the cache holds it.
struct Entry {
  std::vector<std::uintptr_t> pcs;
  std::string end;
};

// The stacks already walked, by their addresses: a table of kSlots entries
// in static storage, open addressing, filled to three quarters at most (a
// stack beyond that is walked each time). Its entries are never freed, so
// that lines written as the program ends are placed too. Neither finding
// nor adding allocates, so that it may be used under cacheLock.
class Cache {
 public:
  constexpr Cache() = default;

  // The entry of `stack`, whose hash is `hash`, or nullptr.
  [[nodiscard]] const Entry* find(const Stack& stack, std::size_t hash) const {
    for (std::size_t k = 0; k < kSlots; ++k) {
      const Entry* const entry = slots_[(hash + k) % kSlots];
      if (entry == nullptr || same(*entry, stack)) {
        return entry;
      }
    }
    return nullptr;
  }

  // Takes `entry` for `stack`, unless one is held for it already, or the
  // table is full; returns the entry that it holds now, or nullptr.
  const Entry* add(std::unique_ptr<Entry>& entry, const Stack& stack, std::size_t hash) {
    if (const Entry* const held = find(stack, hash)) {
      return held;
    }
    if (filled_ >= kSlots / 4 * 3) {
      return nullptr;
    }
    for (std::size_t k = 0;; ++k) {
      const Entry*& slot = slots_[(hash + k) % kSlots];
      if (slot == nullptr) {
        slot = entry.release();
        ++filled_;
        return slot;
      }
    }
  }

  // FNV-1a over the addresses, a word at a time.
  static std::size_t hashOf(const Stack& stack) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::size_t k = 0; k < stack.size; ++k) {
      hash = (hash ^ stack.pcs[k]) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
  }

 private:
  static bool same(const Entry& entry, const Stack& stack) {
    return entry.pcs.size() == stack.size &&
           std::equal(entry.pcs.begin(), entry.pcs.end(), stack.pcs.begin());
  }

  static constexpr std::size_t kSlots = 4096;
  std::array<const Entry*, kSlots> slots_{};
  std::size_t filled_ = 0;
};

// cacheLock guards the cache, the counts, what has been said, and libbacktrace's
// lookups; nothing allocates, writes a line or calls the program's code
// while it is held, so that no thread waits on it for long, and none on
// itself.
std::mutex cacheLock;
Cache cache;
SourceLineCounts counts;
bool saidUnlined = false;
bool saidNameless = false;
bool saidFailed = false;

// Whether this thread is finding a line's place now: a line that it writes
// meanwhile (an allocation's, a destructor's) is written without one.
thread_local bool finding = false;

// The end of the trace line of `stack`, looked up in the debug information;
// says on standard error, once each, that code without line tables wrote a
// line, that code without symbols did, or that libbacktrace failed.
std::string lookUp(const Stack& stack) {
  std::array<bool, kDepth> system{};
  for (std::size_t k = 0; k < stack.size; ++k) {
    system[k] = inSystemLibrary(stack.pcs[k]);
  }
  Walk walk;
  bool sayUnlined = false;
  bool sayNameless = false;
  bool sayFailed = false;
  {
    const std::lock_guard<std::mutex> held(cacheLock);
    ++counts.lookups;
    for (std::size_t k = 0; k < stack.size; ++k) {
      walkAddress(stack.pcs[k], system[k], walk);
    }
    sayUnlined = walk.unlined() && !saidUnlined;
    saidUnlined = saidUnlined || sayUnlined;
    sayNameless = walk.nameless() && !saidNameless;
    saidNameless = saidNameless || sayNameless;
    sayFailed = walk.failed() && !saidFailed;
    saidFailed = saidFailed || sayFailed;
  }
  if (sayUnlined) {
    say("a trace line was written by code without line tables (no debug information): such lines "
        "name no place; compile with -g or -g1 to name them");
  }
  if (sayNameless) {
    say("a trace line was written by code without symbols (a stripped program): such lines name "
        "no place; build it with -g or -g1, and do not strip it, to name them");
  }
  if (sayFailed) {
    std::fprintf(stderr,
                 "counted-string: libbacktrace cannot read the debug information (%s): the lines "
                 "it cannot read name no place\n",
                 walk.why());
  }
  return endOfWalk(walk);
}

// The end of the trace line of `stack`: the cache's, where it holds the
// stack already or takes it now, or else `computed`, which it sets.
const std::string& endOf(const Stack& stack, std::string& computed) {
  const std::size_t hash = Cache::hashOf(stack);
  {
    const std::lock_guard<std::mutex> held(cacheLock);
    ++counts.walks;
    if (const Entry* const entry = cached ? cache.find(stack, hash) : nullptr) {
      return entry->end;
    }
  }
  computed = lookUp(stack);
  if (!cached) {
    return computed;
  }
  const std::uintptr_t* const begin = stack.pcs.data();
  // Made before the lock is taken, and, where the cache does not take it,
  // freed after it is released.
  auto made = std::make_unique<Entry>(Entry{{begin, begin + stack.size}, computed});
  const std::lock_guard<std::mutex> held(cacheLock);
  const Entry* const entry = cache.add(made, stack, hash);
  return entry != nullptr ? entry->end : computed;
}

// `line`, a trace line that ends in '\n', with its place: in `placed`, or
// `line` itself where it names none, or where anything fails.
std::string_view withPlace(std::string_view line, std::string& placed) noexcept {
  if (finding || line.empty() || line.back() != '\n') {
    return line;
  }
  finding = true;
  std::string_view result = line;
  try {
    Stack stack;
    unwind(stack);
    std::string computed;
    const std::string& end = endOf(stack, computed);
    if (!end.empty()) {
      placed.reserve(line.size() + end.size());
      placed.assign(line.data(), line.size() - 1);
      placed += end;
      placed += '\n';
      result = placed;
    }
  } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the line names no place
  }
  finding = false;
  return result;
}

// The stream's buffer while lines are placed: each trace line it is given
// (all that the types write, a line a write) goes on to std::cout with its
// place, through std::cout's own write, so that std::cout's buffer, its
// state, its exceptions and its flags (std::unitbuf) are what they are for
// an unplaced line. It holds nothing: a flush of std::cout flushes every
// line. What std::cout throws goes through it to the writer.
class PlacingBuffer final : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::string placed;
    const std::string_view line =
        withPlace(std::string_view(s, n > 0 ? static_cast<std::size_t>(n) : 0), placed);
    std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
    return n;
  }

  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      std::cout.put(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return std::cout.flush() ? 0 : -1; }
};

// The program's file, whose debug information names its lines: the one that
// /proc/self/exe names, which libbacktrace reads by default (nullptr), but
// where that is the dynamic loader, which started the program as its
// argument, the program's own name.
const char* programFile() {
  std::array<char, 4096> exe{};
  const ssize_t size = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
  const std::string_view path(exe.data(), size > 0 ? static_cast<std::size_t>(size) : 0);
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return startsWith(name, "ld-linux") || startsWith(name, "ld.so") ? program_invocation_name
                                                                   : nullptr;
}

// What libbacktrace said as it started, or in its first lookup.
struct Start {
  std::array<char, 256> why{};
  bool noDebugInformation = false;
  bool failed = false;
};

void onStartError(void* data, const char* message, int number) {
  Start& start = *static_cast<Start*>(data);
  if (number == -1) {
    start.noDebugInformation = true;
  } else if (!start.failed) {
    std::snprintf(start.why.data(), start.why.size(), "%s", message != nullptr ? message : "");
    start.failed = true;
  }
}

// Places the lines from here on, `withCache` or not, where libbacktrace
// starts and finds debug information; says why not where it does not.
// Before any thread uses them, the C library's folder is found, and the
// unwinder sets itself up and libbacktrace reads the debug information,
// which each does on its first use.
void startPlacing(bool withCache) {
  Start said;
  state = backtrace_create_state(programFile(), 1, onStartError, &said);
  if (state == nullptr) {
    std::fprintf(stderr,
                 "counted-string: cannot name source lines: libbacktrace did not start (%s)\n",
                 said.why.data());
    return;
  }
  findCLibraryFolder();
  Stack stack;
  unwind(stack);
  backtrace_pcinfo(
      state, reinterpret_cast<std::uintptr_t>(&startPlacing),
      [](void*, std::uintptr_t, const char*, int, const char*) { return 0; }, onStartError, &said);
  if (said.noDebugInformation) {
    say("the program has no debug information, so its lines name no place: compile it with -g or "
        "-g1 to name them");
    return;
  }
  if (said.failed) {
    std::fprintf(stderr,
                 "counted-string: cannot name source lines: libbacktrace cannot read the debug "
                 "information (%s)\n",
                 said.why.data());
    return;
  }
  try {
    // Built in storage of their own and never destroyed, so that lines
    // written as the program ends are placed too.
    alignas(PlacingBuffer) static unsigned char bufferStorage[sizeof(PlacingBuffer)];
    alignas(std::ostream) static unsigned char streamStorage[sizeof(std::ostream)];
    auto* const stream = new (streamStorage) std::ostream(new (bufferStorage) PlacingBuffer);
    // What std::cout throws, which is all that the buffer lets out, goes on to the writer.
    stream->exceptions(std::ios::badbit);
    cached = withCache;
    traceStream = stream;
  } catch (...) {  // NOLINT(bugprone-empty-catch): the lines are written without places
  }
}

#else

// Why this build names no lines (CMake says it as it configures).
constexpr const char* kWithoutLines =
#if COUNTED_STRING_WITHOUT_LINES == 1
    "it was built with the CMake option COUNTED_STRING_SOURCE_LINES off";
#elif COUNTED_STRING_WITHOUT_LINES == 2
    "it was built with the CMake option COUNTED_STRING_SOURCE_LINES on, but without libbacktrace, "
    "which its compiler lacks";
#else
    "source lines need libbacktrace, with GCC or clang, on Linux";
#endif

#endif

// Reads the variable and decides, once for the program.
bool decide() noexcept {
  const char* const value = std::getenv(kVariable);
  const Asked what = asked(value);
  if (what == Asked::kNothing) {
    return false;
  }
  if (what == Asked::kUnknown) {
    std::fprintf(stderr,
                 "counted-string: %s is '%s', which it does not take: 1 names the line of code of "
                 "each trace line, uncached does so without a cache, 0 or nothing names none; "
                 "naming none\n",
                 kVariable, value);
    return false;
  }
#if COUNTED_STRING_HAS_BACKTRACE
  startPlacing(what == Asked::kLines);
#else
  std::fprintf(stderr,
               "counted-string: %s is set, but this build of the library cannot name source "
               "lines: %s\n",
               kVariable, kWithoutLines);
#endif
  return true;
}

}  // namespace

DecideSourceLines::DecideSourceLines() noexcept {
  [[maybe_unused]] static const bool decided = decide();
}

SourceLineCounts sourceLineCounts() noexcept {
#if COUNTED_STRING_HAS_BACKTRACE
  const std::lock_guard<std::mutex> held(cacheLock);
  return counts;
#else
  return {};
#endif
}

}  // namespace counted::detail

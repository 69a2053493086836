counted-string-members FILE [-- COMPILER_ARGUMENTS...] prints the special
members of the classes that FILE defines. Its usage, on standard output
(standard error left out here):

  $ counted-string-members --help 2> /dev/null
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]
  Prints the six special members of each class, struct and union that FILE
  defines, in the order of the file (not those of the headers it includes; a
  class template as each specialization that FILE instantiates): default
  constructor, copy constructor, copy assignment, move constructor, move
  assignment and destructor. For each: its state (user-provided, defaulted,
  deleted, implicit, implicitly-deleted or not-declared); whether the class can
  be built, copied, moved, assigned or destroyed so from outside it (usable),
  and then without an exception (noexcept) and trivially (trivial); the line of
  its declaration; and why it is not declared or is implicitly deleted.
    --json  the same as JSON, an object for each class
    --help  this, on standard output
  The compiler's arguments are those after --, or else those of the
  compile_commands.json found in FILE's folder or a folder above it, if any.
  The library's include folder is added to them, and -std=c++17 unless they
  choose a standard.

--help wins wherever it stands before `--`, even after an option it does
not take:

  $ counted-string-members --frobnicate --help 2> /dev/null | head -n 1
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]

A command line it does not take, and a file it cannot read, end it with
status 2, having said why and printed its usage on standard error, and
nothing on standard output (a file after `--` is a compiler argument, not
its FILE). Here each command line, its status, the first
line it wrote on standard error, and what it wrote on standard output:

  $ printf 'struct A {};\n' > a.cpp
  $ for line in '' '-- a.cpp' '--frobnicate a.cpp' 'a.cpp a.cpp' 'missing.cpp' '.'; do
  >   counted-string-members $line > out 2> err
  >   echo "[$?] $(head -n 1 err)$(cat out)"
  >   sed -n 2p err
  > done
  [2] counted-string-members: its command line holds no FILE
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]
  [2] counted-string-members: its command line holds no FILE
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]
  [2] counted-string-members: its command line holds what it does not take: '--frobnicate'
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]
  [2] counted-string-members: its command line holds a second FILE, 'a.cpp': it reads one file
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]
  [2] counted-string-members: cannot read missing.cpp: No such file or directory
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]
  [2] counted-string-members: cannot read .: Is a directory
  usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]

A file that does not compile is refused with status 1 and the compiler's
first error, as the compiler writes it, whether it is in the file, in a
header that it includes, or a header that cannot be found; nothing more,
and nothing on standard output.

  $ printf 'struct Fine {};\nstruct Broken {\n  int x\n};\nint y = undeclared;\n' > broken.cpp
  $ counted-string-members broken.cpp > out
  broken.cpp:3:8: error: expected ';' at end of declaration list
  [1]
  $ wc -c < out
  0
  $ printf 'struct Inside {\n  Unknown member;\n};\n' > header.hpp
  $ printf '#include "header.hpp"\nstruct Outside {};\n' > includes.cpp
  $ counted-string-members includes.cpp
  header.hpp:2:3: error: unknown type name 'Unknown'
  [1]
  $ printf '#include <not_a_header.hpp>\nstruct Outside {};\n' > missing_header.cpp
  $ counted-string-members missing_header.cpp
  missing_header.cpp:1:10: fatal error: 'not_a_header.hpp' file not found
  [1]

So is a compiler argument that the compiler does not take, and a file that
defines no class of its own: its functions are not classes, nor is a
template that it never instantiates, and the classes of its headers are not
its own.

  $ counted-string-members a.cpp -- -fno-such-option
  counted-string-members: error: unknown argument: '-fno-such-option'
  [1]
  $ printf '#include <memory>\nint twice(int x) { return 2 * x; }\ntemplate <class T>\nstruct Box {\n  T held;\n};\n' > none.cpp
  $ counted-string-members none.cpp
  counted-string-members: none.cpp defines no class, struct or union of its own: it lists those that the file defines, with a name, a template as the specializations that the file instantiates, and not the classes of the headers it includes
  [1]

The compiler's arguments after `--` take effect: here a -D that gives a
class its copy constructor, which changes four of its members.

  $ cat > holder.cpp <<'EOF'
  > struct Holder {
  > #ifdef WITH_COPY
  >   Holder(const Holder&) = default;
  > #endif
  >   int value;
  > };
  > EOF
  $ counted-string-members holder.cpp --
  struct Holder (line 1)
    default constructor  implicit            usable    noexcept   trivial
    copy constructor     implicit            usable    noexcept   trivial
    copy assignment      implicit            usable    noexcept   trivial
    move constructor     implicit            usable    noexcept   trivial
    move assignment      implicit            usable    noexcept   trivial
    destructor           implicit            usable    noexcept   trivial
  $ counted-string-members holder.cpp -- -DWITH_COPY
  struct Holder (line 1)
    default constructor  not-declared        unusable
      not declared: the copy constructor declared at line 3 suppresses it
    copy constructor     defaulted           usable    noexcept   trivial      line 3
    copy assignment      implicit            usable    noexcept   trivial
    move constructor     not-declared        usable    noexcept   trivial
      not declared: the copy constructor declared at line 3 suppresses it; a move falls back to the copy constructor declared at line 3
    move assignment      not-declared        usable    noexcept   trivial
      not declared: the copy constructor declared at line 3 suppresses it; a move falls back to the copy assignment
    destructor           implicit            usable    noexcept   trivial

A member declared in its class and defaulted below it is named, and named
as a reason, by the line of its first declaration, in the class:

  $ cat > late.cpp <<'EOF'
  > struct Late {
  >   Late(const Late&);
  >   ~Late();
  > };
  > Late::Late(const Late&) = default;
  > Late::~Late() = default;
  > EOF
  $ counted-string-members late.cpp -- | grep -e 'line [0-9]' -e 'at line'
  struct Late (line 1)
      not declared: the copy constructor declared at line 2 suppresses it
    copy constructor     user-provided       usable    may throw  non-trivial  line 2
      not declared: the copy constructor declared at line 2 and the destructor declared at line 3 suppress it; a move falls back to the copy constructor declared at line 2
      not declared: the copy constructor declared at line 2 and the destructor declared at line 3 suppress it; a move falls back to the copy assignment
    destructor           user-provided       usable    noexcept   non-trivial  line 3

A header named `.h` is read as C++, as a project's header is meant:

  $ printf 'struct Header {\n  Header(const Header&) = delete;\n};\n' > header.h
  $ counted-string-members header.h -- | sed -n '1p;4p'
  struct Header (line 1)
    copy constructor     deleted             unusable                          line 2

The same as JSON: an object for each class, its members keyed by their
names, a member's line null where it has no declaration, and its reason ""
where there is none to give.

  $ counted-string-members --json holder.cpp -- -DWITH_COPY
  [
    {"class": "Holder", "line": 1, "members": {
      "default_constructor": {"state": "not-declared", "usable": false, "noexcept": false, "trivial": false, "line": null, "because": "not declared: the copy constructor declared at line 3 suppresses it"},
      "copy_constructor": {"state": "defaulted", "usable": true, "noexcept": true, "trivial": true, "line": 3, "because": ""},
      "copy_assignment": {"state": "implicit", "usable": true, "noexcept": true, "trivial": true, "line": null, "because": ""},
      "move_constructor": {"state": "not-declared", "usable": true, "noexcept": true, "trivial": true, "line": null, "because": "not declared: the copy constructor declared at line 3 suppresses it; a move falls back to the copy constructor declared at line 3"},
      "move_assignment": {"state": "not-declared", "usable": true, "noexcept": true, "trivial": true, "line": null, "because": "not declared: the copy constructor declared at line 3 suppresses it; a move falls back to the copy assignment"},
      "destructor": {"state": "implicit", "usable": true, "noexcept": true, "trivial": true, "line": null, "because": ""}
    }}
  ]

Without `--`, the arguments are those of the compile_commands.json in the
file's folder or a folder above it, as Clang's tools find it; `--` without
arguments reads none. The file's folder may be named relative to the
database's folder.

  $ mkdir -p project/src
  $ mv holder.cpp project/src
  $ printf '[{"directory": "%s", "file": "src/holder.cpp", "arguments": ["c++", "-DWITH_COPY", "-c", "src/holder.cpp"]}]\n' "$PWD/project" > project/compile_commands.json
  $ counted-string-members project/src/holder.cpp | grep '^  copy constructor'
    copy constructor     defaulted           usable    noexcept   trivial      line 3
  $ counted-string-members project/src/holder.cpp -- | grep '^  copy constructor'
    copy constructor     implicit            usable    noexcept   trivial

The tool compiles as C++17 unless the arguments choose a standard.

  $ printf '#if __cplusplus != 201703L\n#error "not C++17"\n#endif\nstruct Level {};\n' > level.cpp
  $ counted-string-members level.cpp | head -n 1
  struct Level (line 4)
  $ counted-string-members level.cpp -- -std=c++20
  level.cpp:2:2: error: "not C++17"
  [1]

A lesson needs no arguments: the library's include folder is added to them.
declared_move's classes, in the order of its file: Implicit declares none of
the five, and the compiler's can all be used; MoveDeclared declares its move
constructor alone, which deletes the copies and suppresses the move
assignment, so that nothing can assign it; CopyOnly deletes its move
constructor and keeps its copy constructor, so that an rvalue finds the
deleted move and is refused. Its template Tagged is the two specializations
that main instantiates, in that order, at the template's line and with its
members' lines: the defaulted move constructor of Tagged<CopyOnly> cannot
move its CopyOnly and is deleted, so that a move copies, as the lesson
shows, where that of Tagged<int> moves.

  $ cp "$SOURCE_DIR/lessons/declared_move.cpp" .
  $ counted-string-members declared_move.cpp
  struct Implicit (line 18)
    default constructor  implicit            usable    may throw  non-trivial
    copy constructor     implicit            usable    may throw  non-trivial
    copy assignment      implicit            usable    may throw  non-trivial
    move constructor     implicit            usable    noexcept   non-trivial
    move assignment      implicit            usable    noexcept   non-trivial
    destructor           implicit            usable    noexcept   non-trivial
  
  class MoveDeclared (line 23)
    default constructor  not-declared        unusable
      not declared: the move constructor declared at line 25 suppresses it
    copy constructor     implicitly-deleted  unusable
      implicitly deleted: the move constructor declared at line 25 deletes it
    copy assignment      implicitly-deleted  unusable
      implicitly deleted: the move constructor declared at line 25 deletes it
    move constructor     defaulted           usable    noexcept   non-trivial  line 25
    move assignment      not-declared        unusable
      not declared: the move constructor declared at line 25 suppresses it; a move would fall back to the copy assignment, which is deleted
    destructor           implicit            usable    noexcept   non-trivial
  
  struct CopyOnly (line 32)
    default constructor  defaulted           usable    noexcept   trivial      line 33
    copy constructor     defaulted           usable    noexcept   trivial      line 34
    copy assignment      implicitly-deleted  unusable
      implicitly deleted: the move constructor declared at line 35 deletes it
    move constructor     deleted             unusable                          line 35
    move assignment      not-declared        unusable
      not declared: the copy constructor declared at line 34 and the move constructor declared at line 35 suppress it; a move would fall back to the copy assignment, which is deleted
    destructor           implicit            usable    noexcept   trivial
  
  class Tagged<int> (line 41)
    default constructor  not-declared        unusable
      not declared: the constructor declared at line 43 suppresses it
    copy constructor     defaulted           usable    may throw  non-trivial  line 44
    copy assignment      implicitly-deleted  unusable
      implicitly deleted: the move constructor declared at line 45 deletes it
    move constructor     defaulted           usable    noexcept   non-trivial  line 45
    move assignment      not-declared        unusable
      not declared: the copy constructor declared at line 44 and the move constructor declared at line 45 suppress it; a move would fall back to the copy assignment, which is deleted
    destructor           implicit            usable    noexcept   non-trivial
  
  class Tagged<CopyOnly> (line 41)
    default constructor  not-declared        unusable
      not declared: the constructor declared at line 43 suppresses it
    copy constructor     defaulted           usable    may throw  non-trivial  line 44
    copy assignment      implicitly-deleted  unusable
      implicitly deleted: the move constructor declared at line 45 deletes it
    move constructor     implicitly-deleted  usable    may throw  non-trivial  line 45
      implicitly deleted: member `extra` (line 51), of type `CopyOnly`, cannot be moved; a move falls back to the copy constructor declared at line 44
    move assignment      not-declared        unusable
      not declared: the copy constructor declared at line 44 and the move constructor declared at line 45 suppress it; a move would fall back to the copy assignment, which is deleted
    destructor           implicit            usable    noexcept   non-trivial

member_copy's template Named is the two specializations that the lesson
instantiates, named with the library's namespace, in the order that it
instantiates them, String's first: Named declares none of the six, and the
compiler's all can be used; the move of Named<counted::String> copies its
String, which has no move, and may throw, where that of
Named<counted::MovableString> moves and does not.

  $ cp "$SOURCE_DIR/lessons/member_copy.cpp" .
  $ counted-string-members member_copy.cpp
  struct Named<counted::String> (line 17)
    default constructor  implicit            usable    may throw  non-trivial
    copy constructor     implicit            usable    may throw  non-trivial
    copy assignment      implicit            usable    may throw  non-trivial
    move constructor     implicit            usable    may throw  non-trivial
    move assignment      implicit            usable    may throw  non-trivial
    destructor           implicit            usable    noexcept   non-trivial
  
  struct Named<counted::MovableString> (line 17)
    default constructor  implicit            usable    may throw  non-trivial
    copy constructor     implicit            usable    may throw  non-trivial
    copy assignment      implicit            usable    may throw  non-trivial
    move constructor     implicit            usable    noexcept   non-trivial
    move assignment      implicit            usable    noexcept   non-trivial
    destructor           implicit            usable    noexcept   non-trivial

A template's specializations stand at the template's line, in the order the
compiler completes them: an explicit specialization where it is defined, an
explicit instantiation where it is made, an implicit one where the program
first needs it complete. Each is named as Clang prints its type, arguments
left to their defaults left out and aliases resolved, and has the line of
what it was made from: the template, or the partial specialization that
matched (Box<int *>), or, for an explicit specialization, its own. The
specialization of a header's template (std::hash<Key>) is not listed, nor
are the classes and templates inside a class template (Outer's Inner and
Member<int>).

  $ cat > templates.cpp <<'EOF'
  > #include <functional>
  > #include <string>
  > template <class T, class Tag = void>
  > struct Box {
  >   T held;
  > };
  > template <class T>
  > struct Box<T*> {
  >   T* held;
  > };
  > template <>
  > struct Box<long> {
  >   long held;
  > };
  > template struct Box<char>;
  > struct Key {};
  > template <>
  > struct std::hash<Key> {
  >   std::size_t operator()(Key /*key*/) const { return 0; }
  > };
  > template <class T>
  > struct Outer {
  >   struct Inner {};
  >   template <class U>
  >   struct Member {};
  >   Inner inner;
  >   Member<T> member;
  > };
  > inline void use() {
  >   Box<std::string> text;
  >   Box<int*> pointer{};
  >   Outer<int> outer;
  > }
  > EOF
  $ counted-string-members templates.cpp | grep '^[a-z]'
  struct Box<long> (line 12)
  struct Box<char> (line 4)
  struct Box<std::basic_string<char>> (line 4)
  struct Box<int *> (line 8)
  struct Key (line 16)
  struct Outer<int> (line 22)

counted-string-members reads classes.cpp, beside this file, whose classes
cover the rules of zero, three and five, each member declared alone,
`= default` and `= delete`, members that delete or suppress others, unions,
the library's own types as members, and the specializations of templates.
Here is the state of each of their six members, written by hand from the
rules of the language: a line for each class, in the order of the file, and
a cell for each member, in the order default constructor, copy constructor,
copy assignment, move constructor, move assignment, destructor. `@N` is the
line of the member's declaration, and `<N,M` the lines that the cause in its
reason names: every member that is not declared or implicitly deleted has a
reason, which names the line of the declaration that suppresses or deletes
it. (table.py lays out the JSON so; `--` gives no compiler arguments, so
that no compile_commands.json around the sources is read.)

  $ counted-string-members --json "$TESTDIR/classes.cpp" -- > classes.json
  $ "$PYTHON" "$TESTDIR/table.py" < classes.json
  Point implicit implicit implicit implicit implicit implicit
  Named implicit implicit implicit implicit implicit implicit
  Three not-declared<24 user-provided@24 user-provided@25 not-declared<24,25,29 not-declared<24,25,29 user-provided@29
  Five not-declared<38 user-provided@38 user-provided@40 user-provided@39 user-provided@44 user-provided@48
  DestructorOnly implicit implicit implicit not-declared<56 not-declared<56 user-provided@56
  CopyOnly not-declared<62 defaulted@62 implicit not-declared<62 not-declared<62 implicit
  MoveOnly not-declared<67 implicitly-deleted<67 implicitly-deleted<67 defaulted@67 not-declared<67 implicit
  Asked defaulted@72 deleted@73 deleted@75 defaulted@74 defaulted@76 defaulted@77
  ConstMember implicit implicit implicitly-deleted<82 implicit implicitly-deleted<82 implicit
  ReferenceMember implicitly-deleted<85 implicit implicitly-deleted<85 implicit implicitly-deleted<85 implicit
  UniqueMember implicit implicitly-deleted<88 implicitly-deleted<88 implicit implicit implicit
  Base implicit implicit implicit not-declared<93 not-declared<93 defaulted@93
  Derived implicit implicit implicit implicit implicit implicit
  Number implicit implicit implicit implicit implicit implicit
  Either user-provided@105 implicitly-deleted<108 implicitly-deleted<108 not-declared<106 not-declared<106 user-provided@106
  ThrowingMove defaulted@113 defaulted@114 defaulted@116 user-provided@115 not-declared<114,115,116 implicit
  HoldsThrowingMove implicit implicit implicit implicit implicit implicit
  Unmovable defaulted@125 defaulted@126 implicitly-deleted<127 deleted@127 not-declared<126,127 implicit
  DefaultedButDeleted defaulted@130 defaulted@131 implicitly-deleted<132 implicitly-deleted@132<133 not-declared<131,132 implicit
  HoldsString implicit implicit implicit implicit implicit implicit
  HoldsMovable implicit implicit implicit implicit implicit implicit
  PrivateCopy defaulted@149 defaulted@152 implicit not-declared<152 not-declared<152 implicit
  Shape implicit implicit implicit not-declared<155 not-declared<155 defaulted@155
  ByValue implicit implicit user-provided@159 not-declared<159 not-declared<159 implicit
  NonConstCopy defaulted@168 user-provided@169 user-provided@170 not-declared<169,170 not-declared<169,170 implicit
  shapes::Outer not-declared<181 implicit implicit implicit implicit implicit
  shapes::Outer::Inner implicit implicit implicit implicit implicit implicit
  Holder<std::unique_ptr<int>> defaulted@194 implicitly-deleted@195<196 implicitly-deleted<196 not-declared<195 not-declared<195 implicit
  Holder<int> defaulted@194 defaulted@195 implicit not-declared<195 not-declared<195 implicit
  Box<int> implicit implicit implicit implicit implicit implicit

The classes of the headers it includes (String and MovableString among them)
are not listed. A class template is listed as the specializations that the
file instantiates or defines, each at the template's place, in the order the
compiler completes them, with the template's lines: Holder's two, completed
after Box<int> and listed before it, the unique_ptr one first; Box's own
Box<int>. Box<long>, only named, is never completed, and Unused is never
instantiated: neither is listed.

Each reason in words: what suppresses a member, Clang's own reason for
deleting one, and, for a move, what a move runs instead. A class that
declares a move constructor and no assignment cannot be assigned at all
(MoveOnly); a move of a class that declares its destructor copies
(DestructorOnly, Base); a defaulted move that cannot move its member is
deleted, and a move copies (DefaultedButDeleted).

  $ "$PYTHON" -c '
  > import json, sys
  > for c in json.load(sys.stdin):
  >     for key, member in c["members"].items():
  >         if member["because"]:
  >             print(c["class"] + "." + key + ": " + member["because"])
  > ' < classes.json
  Three.default_constructor: not declared: the copy constructor declared at line 24 suppresses it
  Three.move_constructor: not declared: the copy constructor declared at line 24, the copy assignment declared at line 25 and the destructor declared at line 29 suppress it; a move falls back to the copy constructor declared at line 24
  Three.move_assignment: not declared: the copy constructor declared at line 24, the copy assignment declared at line 25 and the destructor declared at line 29 suppress it; a move falls back to the copy assignment declared at line 25
  Five.default_constructor: not declared: the copy constructor declared at line 38 suppresses it
  DestructorOnly.move_constructor: not declared: the destructor declared at line 56 suppresses it; a move falls back to the copy constructor
  DestructorOnly.move_assignment: not declared: the destructor declared at line 56 suppresses it; a move falls back to the copy assignment
  CopyOnly.default_constructor: not declared: the copy constructor declared at line 62 suppresses it
  CopyOnly.move_constructor: not declared: the copy constructor declared at line 62 suppresses it; a move falls back to the copy constructor declared at line 62
  CopyOnly.move_assignment: not declared: the copy constructor declared at line 62 suppresses it; a move falls back to the copy assignment
  MoveOnly.default_constructor: not declared: the move constructor declared at line 67 suppresses it
  MoveOnly.copy_constructor: implicitly deleted: the move constructor declared at line 67 deletes it
  MoveOnly.copy_assignment: implicitly deleted: the move constructor declared at line 67 deletes it
  MoveOnly.move_assignment: not declared: the move constructor declared at line 67 suppresses it; a move would fall back to the copy assignment, which is deleted
  ConstMember.copy_assignment: implicitly deleted: member `limit` (line 82), of const type `const int`, cannot be assigned
  ConstMember.move_assignment: implicitly deleted: member `limit` (line 82), of const type `const int`, cannot be assigned; a move would fall back to the copy assignment, which is deleted
  ReferenceMember.default_constructor: implicitly deleted: member `target` (line 85), of reference type `int &`, would not be initialized
  ReferenceMember.copy_assignment: implicitly deleted: member `target` (line 85), of reference type `int &`, cannot be assigned
  ReferenceMember.move_assignment: implicitly deleted: member `target` (line 85), of reference type `int &`, cannot be assigned; a move would fall back to the copy assignment, which is deleted
  UniqueMember.copy_constructor: implicitly deleted: member `owned` (line 88), of type `std::unique_ptr<int>`, cannot be copied
  UniqueMember.copy_assignment: implicitly deleted: member `owned` (line 88), of type `std::unique_ptr<int>`, cannot be copy-assigned
  Base.move_constructor: not declared: the destructor declared at line 93 suppresses it; a move falls back to the copy constructor
  Base.move_assignment: not declared: the destructor declared at line 93 suppresses it; a move falls back to the copy assignment
  Either.copy_constructor: implicitly deleted: variant member `text` (line 108), of type `counted::String`, has a non-trivial copy constructor
  Either.copy_assignment: implicitly deleted: variant member `text` (line 108), of type `counted::String`, has a non-trivial copy assignment
  Either.move_constructor: not declared: the destructor declared at line 106 suppresses it; a move would fall back to the copy constructor, which is deleted
  Either.move_assignment: not declared: the destructor declared at line 106 suppresses it; a move would fall back to the copy assignment, which is deleted
  ThrowingMove.move_assignment: not declared: the copy constructor declared at line 114, the move constructor declared at line 115 and the copy assignment declared at line 116 suppress it; a move falls back to the copy assignment declared at line 116
  Unmovable.copy_assignment: implicitly deleted: the move constructor declared at line 127 deletes it
  Unmovable.move_assignment: not declared: the copy constructor declared at line 126 and the move constructor declared at line 127 suppress it; a move would fall back to the copy assignment, which is deleted
  DefaultedButDeleted.copy_assignment: implicitly deleted: the move constructor declared at line 132 deletes it
  DefaultedButDeleted.move_constructor: implicitly deleted: member `member` (line 133), of type `Unmovable`, cannot be moved; a move falls back to the copy constructor declared at line 131
  DefaultedButDeleted.move_assignment: not declared: the copy constructor declared at line 131 and the move constructor declared at line 132 suppress it; a move would fall back to the copy assignment, which is deleted
  PrivateCopy.move_constructor: not declared: the copy constructor declared at line 152 suppresses it; a move would fall back to the copy constructor declared at line 152, which is private
  PrivateCopy.move_assignment: not declared: the copy constructor declared at line 152 suppresses it; a move falls back to the copy assignment
  Shape.move_constructor: not declared: the destructor declared at line 155 suppresses it
  Shape.move_assignment: not declared: the destructor declared at line 155 suppresses it; a move falls back to the copy assignment
  ByValue.move_constructor: not declared: the copy assignment declared at line 159 suppresses it; a move falls back to the copy constructor
  ByValue.move_assignment: not declared: the copy assignment declared at line 159 suppresses it; a move falls back to the copy assignment declared at line 159
  NonConstCopy.move_constructor: not declared: the copy constructor declared at line 169 and the copy assignment declared at line 170 suppress it
  NonConstCopy.move_assignment: not declared: the copy constructor declared at line 169 and the copy assignment declared at line 170 suppress it
  shapes::Outer.default_constructor: not declared: the constructor declared at line 181 suppresses it
  Holder<std::unique_ptr<int>>.copy_constructor: implicitly deleted: member `held` (line 196), of type `std::unique_ptr<int>`, cannot be copied
  Holder<std::unique_ptr<int>>.copy_assignment: implicitly deleted: member `held` (line 196), of type `std::unique_ptr<int>`, cannot be copy-assigned
  Holder<std::unique_ptr<int>>.move_constructor: not declared: the copy constructor declared at line 195 suppresses it; a move would fall back to the copy constructor declared at line 195, which is deleted
  Holder<std::unique_ptr<int>>.move_assignment: not declared: the copy constructor declared at line 195 suppresses it; a move would fall back to the copy assignment, which is deleted
  Holder<int>.move_constructor: not declared: the copy constructor declared at line 195 suppresses it; a move falls back to the copy constructor declared at line 195
  Holder<int>.move_assignment: not declared: the copy constructor declared at line 195 suppresses it; a move falls back to the copy assignment

// Reads a file's classes with Clang (members.hpp): the program's only
// translation unit that includes Clang's headers, which are slow to compile.
//
// The build compiles in three paths: Clang's resource folder, whose builtin
// headers a compile needs (COUNTED_STRING_MEMBERS_RESOURCES), the
// library's include folder in the sources (COUNTED_STRING_MEMBERS_SOURCES),
// and, where the program is installed, that of the install relative to the
// program's own folder (COUNTED_STRING_MEMBERS_INSTALLED, "" where there is
// no install).
#include <clang/AST/ASTConsumer.h>
#include <clang/AST/ASTContext.h>
#include <clang/AST/DeclCXX.h>
#include <clang/AST/DeclTemplate.h>
#include <clang/AST/RecursiveASTVisitor.h>
#include <clang/Basic/Diagnostic.h>
#include <clang/Basic/DiagnosticSema.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendAction.h>
#include <clang/Sema/Sema.h>
#include <clang/Sema/SemaConsumer.h>
#include <clang/Tooling/ArgumentsAdjusters.h>
#include <clang/Tooling/CompilationDatabase.h>
#include <clang/Tooling/Tooling.h>
#include <llvm/ADT/SmallString.h>
#include <llvm/Support/FileSystem.h>
#include <llvm/Support/Path.h>
#include <llvm/Support/raw_ostream.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "members.hpp"

namespace members {
namespace {

// `path` as the tool shows it: relative to the current folder where it is
// inside it, as the compiler names a header that the command line's file
// includes, and whole elsewhere.
std::string shown(llvm::StringRef path) {
  llvm::SmallString<256> here;
  if (!llvm::sys::fs::current_path(here)) {
    here += llvm::sys::path::get_separator();
    if (path.startswith(here)) {
      return path.drop_front(here.size()).str();
    }
  }
  return path.str();
}

// A note of Clang's, kept as it came: what it says, where, and its
// arguments, which name the declarations and types it is about.
struct Note {
  unsigned id = 0;
  clang::SourceLocation where;
  std::string text;
  std::vector<clang::DiagnosticsEngine::ArgumentKind> kinds;
  std::vector<std::uint64_t> values;  // a string argument's is 0
};

// Argument `k` of `note` as a number, a declaration or a type: 0, null or a
// null type where it is not one.
std::uint64_t numberOf(const Note& note, std::size_t k) {
  return k < note.kinds.size() && (note.kinds[k] == clang::DiagnosticsEngine::ak_sint ||
                                   note.kinds[k] == clang::DiagnosticsEngine::ak_uint)
             ? note.values[k]
             : 0;
}
const clang::NamedDecl* declOf(const Note& note, std::size_t k) {
  if (k >= note.kinds.size() || note.kinds[k] != clang::DiagnosticsEngine::ak_nameddecl) {
    return nullptr;
  }
  // Clang keeps a diagnostic's arguments as integers.
  return reinterpret_cast<const clang::NamedDecl*>(  // NOLINT(performance-no-int-to-ptr)
      static_cast<std::uintptr_t>(note.values[k]));
}
clang::QualType typeOf(const Note& note, std::size_t k) {
  if (k >= note.kinds.size() || note.kinds[k] != clang::DiagnosticsEngine::ak_qualtype) {
    return {};
  }
  return clang::QualType::getFromOpaquePtr(
      reinterpret_cast<void*>(  // NOLINT(performance-no-int-to-ptr)
          static_cast<std::uintptr_t>(note.values[k])));
}

// Takes the compiler's diagnostics in place of its printer: keeps the first
// error, in the compiler's form with the file named as the command line
// names it, and, while notes are asked for, the notes.
class Diagnostics final : public clang::DiagnosticConsumer {
 public:
  explicit Diagnostics(std::string file) : file_(std::move(file)) {}

  void HandleDiagnostic(clang::DiagnosticsEngine::Level level,
                        const clang::Diagnostic& info) override {
    // Counts nothing, so that the compiler has no count of warnings to
    // print as it ends: error() says whether it failed.
    if (collecting_) {
      if (level == clang::DiagnosticsEngine::Note) {
        notes_.push_back(noteOf(info));
      }
    } else if (level >= clang::DiagnosticsEngine::Error && error_.empty()) {
      error_ = errorOf(level, info);
    }
  }

  // From now on, keeps the notes and nothing else, until takeNotes().
  void collectNotes() {
    collecting_ = true;
    notes_.clear();
  }
  std::vector<Note> takeNotes() {
    collecting_ = false;
    return std::move(notes_);
  }

  // The first error, or "".
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  static Note noteOf(const clang::Diagnostic& info) {
    Note note;
    note.id = info.getID();
    note.where = info.getLocation();
    llvm::SmallString<128> text;
    info.FormatDiagnostic(text);
    note.text = std::string(text);
    for (unsigned k = 0; k < info.getNumArgs(); ++k) {
      note.kinds.push_back(info.getArgKind(k));
      note.values.push_back(
          info.getArgKind(k) == clang::DiagnosticsEngine::ak_std_string ? 0 : info.getRawArg(k));
    }
    return note;
  }

  [[nodiscard]] std::string errorOf(clang::DiagnosticsEngine::Level level,
                                    const clang::Diagnostic& info) const {
    llvm::SmallString<128> text;
    info.FormatDiagnostic(text);
    std::string where = "counted-string-members: ";
    if (info.getLocation().isValid() && info.hasSourceManager()) {
      const clang::SourceManager& sources = info.getSourceManager();
      const clang::SourceLocation place = sources.getFileLoc(info.getLocation());
      const clang::PresumedLoc presumed = sources.getPresumedLoc(place);
      if (presumed.isValid()) {
        where =
            (sources.getFileID(place) == sources.getMainFileID() ? file_
                                                                 : shown(presumed.getFilename())) +
            ':' + std::to_string(presumed.getLine()) + ':' + std::to_string(presumed.getColumn()) +
            ": ";
      }
    }
    return where + (level == clang::DiagnosticsEngine::Fatal ? "fatal error: " : "error: ") +
           std::string(text);
  }

  std::string file_;
  std::string error_;
  bool collecting_ = false;
  std::vector<Note> notes_;
};

// Finds the classes that the main file defines: named, complete, and no
// template, nor part of one, nor a lambda's. (The specializations of its
// class templates are the Consumer's.)
class Finder : public clang::RecursiveASTVisitor<Finder> {
 public:
  explicit Finder(const clang::SourceManager& sources) : sources_(sources) {}

  bool VisitCXXRecordDecl(clang::CXXRecordDecl* record) {
    if (record->isThisDeclarationADefinition() && !record->isImplicit() && !record->isLambda() &&
        !record->isDependentContext() && !record->isInvalidDecl() &&
        !llvm::isa<clang::ClassTemplateSpecializationDecl>(record) &&
        (record->getDeclName() || record->getTypedefNameForAnonDecl() != nullptr) &&
        sources_.isWrittenInMainFile(sources_.getExpansionLoc(record->getLocation()))) {
      records_.push_back(record);
    }
    return true;
  }

  // Those found, in the order found.
  std::vector<clang::CXXRecordDecl*>& records() { return records_; }

 private:
  std::vector<clang::CXXRecordDecl*> records_;
  const clang::SourceManager& sources_;
};

// The type traits that say whether the operation of a kind of member can be
// done, without an exception, and trivially.
struct Traits {
  clang::TypeTrait usable;
  clang::TypeTrait nothrow;
  clang::TypeTrait trivial;
};

Traits traitsOf(Kind kind) {
  switch (kind) {
    case Kind::kCopyAssignment:
    case Kind::kMoveAssignment:
      return {clang::BTT_IsAssignable, clang::BTT_IsNothrowAssignable,
              clang::BTT_IsTriviallyAssignable};
    case Kind::kDestructor:
      return {clang::UTT_IsDestructible, clang::UTT_IsNothrowDestructible,
              clang::UTT_IsTriviallyDestructible};
    default:
      return {clang::TT_IsConstructible, clang::TT_IsNothrowConstructible,
              clang::TT_IsTriviallyConstructible};
  }
}

clang::Sema::CXXSpecialMember specialMemberOf(Kind kind) {
  switch (kind) {
    case Kind::kDefaultConstructor:
      return clang::Sema::CXXDefaultConstructor;
    case Kind::kCopyConstructor:
      return clang::Sema::CXXCopyConstructor;
    case Kind::kCopyAssignment:
      return clang::Sema::CXXCopyAssignment;
    case Kind::kMoveConstructor:
      return clang::Sema::CXXMoveConstructor;
    case Kind::kMoveAssignment:
      return clang::Sema::CXXMoveAssignment;
    case Kind::kDestructor:
      return clang::Sema::CXXDestructor;
  }
  return clang::Sema::CXXInvalid;
}

// The member of `record` of that kind, the first declared where it has
// several (as X(X&) and X(const X&)), or null where it has none.
clang::CXXMethodDecl* declared(const clang::CXXRecordDecl* record, Kind kind) {
  if (kind == Kind::kDestructor) {
    clang::CXXDestructorDecl* const destructor = record->getDestructor();
    return destructor != nullptr ? destructor->getCanonicalDecl() : nullptr;
  }
  if (kind == Kind::kCopyAssignment || kind == Kind::kMoveAssignment) {
    const auto methods = record->methods();
    const auto found =
        std::find_if(methods.begin(), methods.end(), [kind](const clang::CXXMethodDecl* method) {
          return kind == Kind::kCopyAssignment ? method->isCopyAssignmentOperator()
                                               : method->isMoveAssignmentOperator();
        });
    return found != methods.end() ? *found : nullptr;
  }
  const auto constructors = record->ctors();
  const auto found = std::find_if(
      constructors.begin(), constructors.end(), [kind](const clang::CXXConstructorDecl* made) {
        return !made->isInheritingConstructor() &&
               (kind == Kind::kDefaultConstructor ? made->isDefaultConstructor()
                : kind == Kind::kCopyConstructor  ? made->isCopyConstructor()
                                                  : made->isMoveConstructor());
      });
  return found != constructors.end() ? *found : nullptr;
}

State stateOf(const clang::CXXMethodDecl* method) {
  if (method == nullptr) {
    return State::kNotDeclared;
  }
  if (method->isImplicit()) {
    return method->isDeleted() ? State::kImplicitlyDeleted : State::kImplicit;
  }
  if (method->isDeletedAsWritten()) {
    return State::kDeleted;
  }
  if (method->getCanonicalDecl()->isExplicitlyDefaulted()) {
    return method->isDeleted() ? State::kImplicitlyDeleted : State::kDefaulted;
  }
  return State::kUserProvided;
}

// How Clang's subobject note says what an operation is, by the number of
// the special member it names (Sema::CXXSpecialMember, and 6 for an
// inherited constructor).
const char* operationOf(std::uint64_t member) {
  constexpr std::array<const char*, 7> kOperations = {
      "default constructor", "copy constructor", "move constructor", "copy assignment",
      "move assignment",     "destructor",       "constructor"};
  return member < kOperations.size() ? kOperations.at(member) : "special member";
}
const char* cannotOf(std::uint64_t member) {
  constexpr std::array<const char*, 7> kCannots = {
      "cannot be default-constructed", "cannot be copied",        "cannot be moved",
      "cannot be copy-assigned",       "cannot be move-assigned", "cannot be destroyed",
      "cannot be constructed"};
  return member < kCannots.size() ? kCannots.at(member) : "cannot be used";
}

// The specializations of class templates that a compile completed, in the
// order it completed them.
using Specializations = std::vector<clang::ClassTemplateSpecializationDecl*>;

// Reads the classes of a compiled file, with its Sema, which declares the
// members and says whether and why they are deleted.
class Reader {
 public:
  Reader(clang::Sema& sema, Diagnostics& diagnostics, Specializations specializations)
      : sema_(sema),
        context_(sema.getASTContext()),
        sources_(sema.getSourceManager()),
        diagnostics_(diagnostics),
        specializations_(std::move(specializations)),
        policy_(context_.getPrintingPolicy()) {
    policy_.SuppressUnwrittenScope = true;
    policy_.AnonymousTagLocations = false;
  }

  // The classes, and the specializations of the class templates, that the
  // main file defines: each class at its own place, each specialization at
  // its template's, after those of the template completed before it.
  std::vector<ClassMembers> classes() {
    Finder finder(sources_);
    for (clang::Decl* decl : context_.getTranslationUnitDecl()->decls()) {
      if (sources_.isWrittenInMainFile(sources_.getExpansionLoc(decl->getLocation()))) {
        finder.TraverseDecl(decl);
      }
    }
    std::vector<std::pair<clang::SourceLocation, clang::CXXRecordDecl*>> placed;
    std::transform(
        finder.records().begin(), finder.records().end(), std::back_inserter(placed),
        [](clang::CXXRecordDecl* record) { return std::pair(record->getLocation(), record); });
    for (clang::ClassTemplateSpecializationDecl* specialization : specializations_) {
      if (ownSpecialization(specialization)) {
        placed.emplace_back(templatePlace(specialization), specialization);
      }
    }
    std::stable_sort(placed.begin(), placed.end(), [this](const auto& a, const auto& b) {
      return sources_.isBeforeInTranslationUnit(a.first, b.first);
    });
    std::vector<ClassMembers> classes;
    std::transform(placed.begin(), placed.end(), std::back_inserter(classes),
                   [this](const auto& found) { return describe(found.second); });
    return classes;
  }

 private:
  // Where a specialization is listed: at the definition of its template,
  // or at its first declaration where it has none.
  static clang::SourceLocation templatePlace(
      const clang::ClassTemplateSpecializationDecl* specialization) {
    const clang::ClassTemplateDecl* const pattern = specialization->getSpecializedTemplate();
    const clang::CXXRecordDecl* const definition = pattern->getTemplatedDecl()->getDefinition();
    return definition != nullptr ? definition->getLocation()
                                 : pattern->getCanonicalDecl()->getLocation();
  }

  // Whether a specialization is the main file's: of a template of its own,
  // part of no other template nor of a specialization of one, and, where it
  // is an explicit specialization, defined there too.
  bool ownSpecialization(const clang::ClassTemplateSpecializationDecl* specialization) const {
    const clang::ClassTemplateDecl* const pattern = specialization->getSpecializedTemplate();
    return !specialization->isInvalidDecl() && !specialization->isDependentContext() &&
           pattern->getInstantiatedFromMemberTemplate() == nullptr &&
           sources_.isWrittenInMainFile(sources_.getExpansionLoc(templatePlace(specialization))) &&
           sources_.isWrittenInMainFile(sources_.getExpansionLoc(specialization->getLocation()));
  }

  ClassMembers describe(clang::CXXRecordDecl* record) {
    sema_.ForceDeclarationOfImplicitMembers(record);
    ClassMembers described;
    described.keyword = record->getKindName().str();
    llvm::raw_string_ostream name(described.name);
    if (llvm::isa<clang::ClassTemplateSpecializationDecl>(record)) {
      record->getNameForDiagnostic(name, policy_, /*Qualified=*/true);
    } else if (record->getDeclName()) {
      record->printQualifiedName(name, policy_);
    } else {
      record->getTypedefNameForAnonDecl()->printQualifiedName(name, policy_);
    }
    name.flush();
    // A specialization that a template made has the line of its template,
    // as its members have, even where `template struct X<int>;` made it.
    const clang::CXXRecordDecl* const pattern = record->getTemplateInstantiationPattern();
    described.line = lineOf((pattern != nullptr ? pattern : record)->getLocation());
    for (const Kind kind : kKinds) {
      described.members.at(static_cast<std::size_t>(kind)) = memberOf(record, kind);
    }
    return described;
  }

  Member memberOf(clang::CXXRecordDecl* record, Kind kind) {
    clang::CXXMethodDecl* const method = declared(record, kind);
    Member member;
    member.state = stateOf(method);
    if (method != nullptr && !method->isImplicit()) {
      member.line = lineOf(method->getLocation());
    }
    const Traits traits = traitsOf(kind);
    member.usable = holds(traits.usable, record, kind);
    member.nothrow = holds(traits.nothrow, record, kind);
    member.trivial = holds(traits.trivial, record, kind);
    if (member.state == State::kNotDeclared) {
      member.because = "not declared" + suppressors(record, kind);
    } else if (member.state == State::kImplicitlyDeleted) {
      member.because = "implicitly deleted" + whyDeleted(method, kind);
    }
    if ((kind == Kind::kMoveConstructor || kind == Kind::kMoveAssignment) &&
        !member.because.empty()) {
      member.because += fallback(record, kind, member.usable);
    }
    return member;
  }

  // Whether the trait holds for the operation of that kind on the class,
  // as the standard's traits ask it: std::is_copy_assignable_v<T> is
  // __is_assignable(T&, const T&).
  bool holds(clang::TypeTrait trait, clang::CXXRecordDecl* record, Kind kind) {
    const clang::QualType type = context_.getRecordType(record);
    std::vector<clang::QualType> types;
    switch (kind) {
      case Kind::kDefaultConstructor:
      case Kind::kDestructor:
        types = {type};
        break;
      case Kind::kCopyConstructor:
        types = {type, context_.getLValueReferenceType(type.withConst())};
        break;
      case Kind::kMoveConstructor:
        types = {type, context_.getRValueReferenceType(type)};
        break;
      case Kind::kCopyAssignment:
        types = {context_.getLValueReferenceType(type),
                 context_.getLValueReferenceType(type.withConst())};
        break;
      case Kind::kMoveAssignment:
        types = {context_.getLValueReferenceType(type), context_.getRValueReferenceType(type)};
        break;
    }
    const clang::SourceLocation where = record->getLocation();
    std::vector<clang::TypeSourceInfo*> infos(types.size());
    std::transform(types.begin(), types.end(), infos.begin(), [&](const clang::QualType& argument) {
      return context_.getTrivialTypeSourceInfo(argument, where);
    });
    const clang::ExprResult result = sema_.BuildTypeTrait(trait, where, infos, where);
    const auto* const expression = llvm::dyn_cast_or_null<clang::TypeTraitExpr>(result.get());
    return !result.isInvalid() && expression != nullptr && !expression->isValueDependent() &&
           expression->getValue();
  }

  // ": the copy constructor declared at line 21 suppresses it", for a member
  // that is not declared: the members declared by the class's author that
  // keep the compiler from declaring it.
  std::string suppressors(const clang::CXXRecordDecl* record, Kind kind) const {
    if (kind == Kind::kDefaultConstructor) {
      return record->hasUserDeclaredConstructor() ? firstConstructor(record) : "";
    }
    std::vector<std::pair<unsigned, Kind>> causes;
    const auto suppresses = [&](bool userDeclared, Kind by) {
      if (userDeclared) {
        const clang::CXXMethodDecl* const method = declared(record, by);
        causes.emplace_back(method != nullptr ? lineOf(method->getLocation()) : 0, by);
      }
    };
    if (kind == Kind::kMoveConstructor || kind == Kind::kMoveAssignment) {
      suppresses(record->hasUserDeclaredCopyConstructor(), Kind::kCopyConstructor);
      suppresses(record->hasUserDeclaredCopyAssignment(), Kind::kCopyAssignment);
      if (kind == Kind::kMoveConstructor) {
        suppresses(record->hasUserDeclaredMoveAssignment(), Kind::kMoveAssignment);
      } else {
        suppresses(record->hasUserDeclaredMoveConstructor(), Kind::kMoveConstructor);
      }
      suppresses(record->hasUserDeclaredDestructor(), Kind::kDestructor);
    }
    if (causes.empty()) {
      return "";
    }
    std::stable_sort(causes.begin(), causes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string words = ": ";
    for (std::size_t k = 0; k < causes.size(); ++k) {
      words += k == 0 ? "" : k + 1 == causes.size() ? " and " : ", ";
      words += std::string("the ") + nameOf(causes[k].second) + " declared at line " +
               std::to_string(causes[k].first);
    }
    return words + (causes.size() == 1 ? " suppresses it" : " suppress it");
  }

  // ": the constructor declared at line 12 suppresses it", for a default
  // constructor not declared: the first constructor the author declared.
  std::string firstConstructor(const clang::CXXRecordDecl* record) const {
    for (const clang::Decl* decl : record->decls()) {
      const auto* const pattern = llvm::dyn_cast<clang::FunctionTemplateDecl>(decl);
      const auto* const constructor = llvm::dyn_cast<clang::CXXConstructorDecl>(
          pattern != nullptr ? pattern->getTemplatedDecl() : decl);
      if (constructor == nullptr || constructor->isImplicit()) {
        continue;
      }
      const char* const what = pattern != nullptr                 ? "constructor template"
                               : constructor->isCopyConstructor() ? "copy constructor"
                               : constructor->isMoveConstructor() ? "move constructor"
                                                                  : "constructor";
      return std::string(": the ") + what + " declared at " + placeOf(decl->getLocation()) +
             " suppresses it";
    }
    return "";
  }

  // ": member `p` (line 23), of type `std::unique_ptr<int>`, cannot be
  // copied": Clang's first note on why it deletes the member, in the
  // tool's words, or in Clang's own where the tool has none for it.
  std::string whyDeleted(clang::CXXMethodDecl* method, Kind kind) {
    diagnostics_.collectNotes();
    // A note follows the fate of the diagnostic before it, which may have
    // been a warning left out.
    sema_.getDiagnostics().setLastDiagnosticIgnored(false);
    sema_.ShouldDeleteSpecialMember(method, specialMemberOf(kind), nullptr, /*Diagnose=*/true);
    const std::vector<Note> notes = diagnostics_.takeNotes();
    if (notes.empty()) {
      return "";
    }
    return ": " + wordsOf(notes.front());
  }

  [[nodiscard]] std::string wordsOf(const Note& note) const {
    const std::string place = placeOf(note.where);
    switch (note.id) {
      case clang::diag::note_deleted_special_member_class_subobject:
        return subobjectWords(note, place);
      case clang::diag::note_deleted_default_ctor_uninit_field:
        return memberWords(declOf(note, 2), place,
                           numberOf(note, 4) == 0 ? "reference " : "const ") +
               " would not be initialized";
      case clang::diag::note_deleted_assign_field:
        return memberWords(declOf(note, 2), place,
                           numberOf(note, 4) == 0 ? "reference " : "const ") +
               " cannot be assigned";
      case clang::diag::note_deleted_copy_ctor_rvalue_reference:
        return memberWords(declOf(note, 1), place, "rvalue reference ") + " cannot be copied";
      case clang::diag::note_deleted_copy_user_declared_move:
        return std::string("the ") +
               (numberOf(note, 2) == 0 ? "move constructor" : "move assignment") + " declared at " +
               place + " deletes it";
      case clang::diag::note_deleted_default_ctor_all_const:
        return "all its variant members are const (" + place + ")";
      default:
        return note.text + " (" + place + ")";
    }
  }

  // "member `p` (line 23), of type `std::unique_ptr<int>`,", with `sort`
  // before "type" ("const ", "reference ").
  std::string memberWords(const clang::NamedDecl* member, const std::string& place,
                          const char* sort) const {
    const auto* const value = llvm::dyn_cast_or_null<clang::ValueDecl>(member);
    if (value == nullptr) {
      return "a member (" + place + ")";
    }
    const std::string named =
        value->getName().empty() ? "an unnamed member" : "member `" + value->getName().str() + "`";
    return named + " (" + place + "), of " + sort + "type `" +
           value->getType().getAsString(policy_) + "`,";
  }

  // Clang's note that a base or a member cannot do its part: its arguments
  // are the member deleted, the class, whether a field (or a base), the
  // field (or the base's type), why (none, deleted, ambiguous, inaccessible,
  // not trivial in a union), and whether a constructor is deleted for the
  // subobject's destructor.
  [[nodiscard]] std::string subobjectWords(const Note& note, const std::string& place) const {
    const std::uint64_t member = numberOf(note, 0);
    const std::uint64_t why = numberOf(note, 4);
    const bool destructor = numberOf(note, 5) != 0;
    const std::string subject =
        numberOf(note, 2) != 0
            ? (why == 4 ? "variant " : "") + memberWords(declOf(note, 3), place, "")
            : "base class `" + typeOf(note, 3).getAsString(policy_) + "` (" + place + ")";
    const std::string operation = destructor ? "destructor" : operationOf(member);
    switch (why) {
      case 2:
        return subject + " has an ambiguous " + operation;
      case 3:
        return subject + " has an inaccessible " + operation;
      case 4:
        return subject + " has a non-trivial " + operation;
      default:
        return subject + ' ' + (destructor ? "cannot be destroyed" : cannotOf(member));
    }
  }

  // "; a move falls back to the copy constructor", for a move constructor or
  // assignment not declared or deleted: what a move runs instead, the
  // operation overload resolution picks for an rvalue, and where it cannot
  // be used, why.
  std::string fallback(clang::CXXRecordDecl* record, Kind kind, bool usable) const {
    const bool constructor = kind == Kind::kMoveConstructor;
    clang::CXXMethodDecl* const mover = constructor
                                            ? sema_.LookupMovingConstructor(record, 0)
                                            : sema_.LookupMovingAssignment(record, 0, false, 0);
    if (mover == nullptr) {
      return "";
    }
    const bool copy = constructor
                          ? llvm::cast<clang::CXXConstructorDecl>(mover)->isCopyConstructor()
                          : mover->isCopyAssignmentOperator();
    std::string what = copy ? (constructor ? "the copy constructor" : "the copy assignment")
                            : (constructor ? "the constructor" : "the assignment operator");
    if (!mover->isImplicit()) {
      what += " declared at " + placeOf(mover->getCanonicalDecl()->getLocation());
    }
    const std::string runs = copy ? "falls back to " : "uses ";
    if (usable) {
      return "; a move " + runs + what;
    }
    const std::string would = copy ? "would fall back to " : "would use ";
    if (mover->isDeleted()) {
      return "; a move " + would + what + ", which is deleted";
    }
    if (mover->getAccess() == clang::AS_private || mover->getAccess() == clang::AS_protected) {
      return "; a move " + would + what + ", which is " +
             (mover->getAccess() == clang::AS_private ? "private" : "protected");
    }
    return "";
  }

  [[nodiscard]] unsigned lineOf(clang::SourceLocation where) const {
    return sources_.getExpansionLineNumber(where);
  }

  // "line 23" in the file read, "file:23" in another.
  [[nodiscard]] std::string placeOf(clang::SourceLocation where) const {
    const clang::SourceLocation place = sources_.getExpansionLoc(where);
    const std::string line = std::to_string(sources_.getExpansionLineNumber(place));
    if (sources_.isWrittenInMainFile(place)) {
      return "line " + line;
    }
    const clang::PresumedLoc presumed = sources_.getPresumedLoc(place);
    return (presumed.isValid() ? shown(presumed.getFilename()) : "?") + ':' + line;
  }

  clang::Sema& sema_;
  clang::ASTContext& context_;
  const clang::SourceManager& sources_;
  Diagnostics& diagnostics_;
  Specializations specializations_;
  clang::PrintingPolicy policy_;
};

// Reads the classes once the file is parsed, with no error, while its Sema
// is still there.
class Consumer final : public clang::SemaConsumer {
 public:
  Consumer(Diagnostics& diagnostics, std::vector<ClassMembers>& classes)
      : diagnostics_(diagnostics), classes_(classes) {}

  void InitializeSema(clang::Sema& sema) override { sema_ = &sema; }
  void ForgetSema() override { sema_ = nullptr; }

  // Each specialization of a class template as the compile completes it:
  // an explicit specialization where it is defined, an explicit
  // instantiation where it is made, an implicit one where the program first
  // needs it complete.
  void HandleTagDeclDefinition(clang::TagDecl* tag) override {
    if (auto* const specialization = llvm::dyn_cast<clang::ClassTemplateSpecializationDecl>(tag)) {
      completed_.push_back(specialization);
    }
  }

  void HandleTranslationUnit(clang::ASTContext& context) override {
    if (sema_ != nullptr && !context.getDiagnostics().hasErrorOccurred()) {
      // A copy of those completed so far: reading the classes may complete
      // more.
      classes_ = Reader(*sema_, diagnostics_, completed_).classes();
    }
  }

 private:
  Diagnostics& diagnostics_;
  std::vector<ClassMembers>& classes_;
  Specializations completed_;
  clang::Sema* sema_ = nullptr;
};

class Action final : public clang::ASTFrontendAction {
 public:
  Action(Diagnostics& diagnostics, std::vector<ClassMembers>& classes)
      : diagnostics_(diagnostics), classes_(classes) {}

 protected:
  std::unique_ptr<clang::ASTConsumer> CreateASTConsumer(clang::CompilerInstance& /*compiler*/,
                                                        llvm::StringRef /*file*/) override {
    return std::make_unique<Consumer>(diagnostics_, classes_);
  }

 private:
  Diagnostics& diagnostics_;
  std::vector<ClassMembers>& classes_;
};

class Factory final : public clang::tooling::FrontendActionFactory {
 public:
  Factory(Diagnostics& diagnostics, std::vector<ClassMembers>& classes)
      : diagnostics_(diagnostics), classes_(classes) {}

  std::unique_ptr<clang::FrontendAction> create() override {
    return std::make_unique<Action>(diagnostics_, classes_);
  }

 private:
  Diagnostics& diagnostics_;
  std::vector<ClassMembers>& classes_;
};

// The library's include folder: the install's, beside the program's own
// folder, where the program is installed; else that of the sources.
std::string includeFolder(const std::string& program) {
  static int anchor = 0;
  const std::string self = llvm::sys::fs::getMainExecutable(program.c_str(), &anchor);
  const llvm::StringRef installed = COUNTED_STRING_MEMBERS_INSTALLED;
  if (!self.empty() && !installed.empty()) {
    llvm::SmallString<256> folder(llvm::sys::path::parent_path(self));
    llvm::sys::path::append(folder, installed);
    llvm::SmallString<256> header(folder);
    llvm::sys::path::append(header, "counted", "string.hpp");
    if (llvm::sys::fs::exists(header)) {
      llvm::sys::path::remove_dots(folder, /*remove_dot_dot=*/true);
      return std::string(folder);
    }
  }
  return COUNTED_STRING_MEMBERS_SOURCES;
}

// Adds what every compile of the tool needs to its arguments, before any
// `--`: Clang's builtin headers, the library's, and C++17 unless they choose
// a standard; and, for a header named .h, which Clang would read as C, C++
// unless they choose a language.
clang::tooling::ArgumentsAdjuster additions(const std::string& includes) {
  return [includes](const clang::tooling::CommandLineArguments& arguments, llvm::StringRef file) {
    clang::tooling::CommandLineArguments adjusted = arguments;
    const bool language = std::any_of(
        arguments.begin(), arguments.end(),
        [](const std::string& argument) { return llvm::StringRef(argument).startswith("-x"); });
    if (file.endswith(".h") && !language && !adjusted.empty()) {
      adjusted.insert(adjusted.begin() + 1, "-xc++");
    }
    std::vector<std::string> added = {"-resource-dir=" COUNTED_STRING_MEMBERS_RESOURCES,
                                      "-I" + includes};
    const bool standard =
        std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
          const llvm::StringRef word = argument;
          return word.startswith("-std=") || word.startswith("--std=") ||
                 word.startswith("/std:") || word.startswith("-std:");
        });
    if (!standard) {
      added.emplace_back("-std=c++17");
    }
    adjusted.insert(std::find(adjusted.begin(), adjusted.end(), "--"), added.begin(), added.end());
    return adjusted;
  };
}

}  // namespace

Reading readClasses(const Request& request) {
  std::unique_ptr<clang::tooling::CompilationDatabase> database;
  if (!request.given) {
    llvm::SmallString<256> whole(request.file);
    llvm::sys::fs::make_absolute(whole);
    std::string why;
    database = clang::tooling::CompilationDatabase::autoDetectFromSource(whole, why);
    if (database != nullptr && database->getCompileCommands(whole).empty()) {
      database.reset();
    }
  }
  if (database == nullptr) {
    database = std::make_unique<clang::tooling::FixedCompilationDatabase>(
        ".", request.given ? request.arguments : std::vector<std::string>());
  }
  clang::tooling::ClangTool tool(*database, {request.file});
  tool.appendArgumentsAdjuster(additions(includeFolder(request.program)));
  Diagnostics diagnostics(request.file);
  tool.setDiagnosticConsumer(&diagnostics);
  tool.setPrintErrorMessage(false);
  Reading reading;
  Factory factory(diagnostics, reading.classes);
  const int failed = tool.run(&factory);
  reading.error = diagnostics.error();
  if (failed != 0 && reading.error.empty()) {
    reading.error = "counted-string-members: error: " + request.file + " could not be compiled";
  }
  if (!reading.error.empty()) {
    reading.classes.clear();
  }
  return reading;
}

}  // namespace members

// The reader of symbols that source lines tell frames apart with
// (string/src/symbol.hpp): the scope it reads of each, and whether it is a
// special member of a class, on symbols as g++ and clang write them.
#include <gtest/gtest.h>

#include <string_view>

#include "symbol.hpp"

namespace {

using counted::detail::Member;
using counted::detail::readSymbol;
using counted::detail::Symbol;

TEST(ReadSymbol, ReadsTheScopeAndTheSpecialMember) {
  struct Read {
    std::string_view mangled;
    std::string_view first;
    std::string_view second;
    Member member;
  };
  const Read cases[] = {
      // Each kind of special member, and a function that is none.
      {"_ZN7counted13MovableStringC1EPKc", "counted", "MovableString", Member::kConstructor},
      {"_ZN7counted13MovableStringC2ERKS0_", "counted", "MovableString", Member::kConstructor},
      {"_ZN5cases5NamedD0Ev", "cases", "Named", Member::kDestructor},
      {"_ZN5cases5NamedD1Ev", "cases", "Named", Member::kDestructor},
      {"_ZN5cases5NamedD2Ev", "cases", "Named", Member::kDestructor},
      {"_ZN5cases5NamedaSERKS0_", "cases", "Named", Member::kAssignment},
      {"_ZN5cases5NamedaSEOS0_", "cases", "Named", Member::kAssignment},
      {"_ZN7counted4swapERNS_13MovableStringES1_", "counted", "swap", Member::kNone},
      {"_Z6assignRN7counted13MovableStringERKS0_", "assign", "", Member::kNone},
      // The standard library's, by its abbreviations; an ABI tag.
      {"_ZNSt6vectorIN7counted13MovableStringESaIS1_EE9push_backERKS1_", "std", "vector",
       Member::kNone},
      {"_ZNKSt4hashIN5cases3KeyEEclERKS1_", "std", "hash", Member::kNone},
      {"_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEC2EPKcRKS3_", "std", "__cxx11",
       Member::kConstructor},
      // Local names: the scope is the enclosing function's, the member the entity's.
      {"_ZZ3usevEN5LocalC2Ev", "use", "", Member::kConstructor},
      {"_ZZN6HolderC4EvENKUlvE_clEv", "Holder", "", Member::kNone},
      {"_ZZN12_GLOBAL__N_15linesEvENUlvE_C2ERKS0_", "_GLOBAL__N_1", "lines", Member::kConstructor},
      // Inheriting constructors, whose class is a nested name, a name of
      // std::, a source name with template arguments or a substitution; as
      // called (CI1, CI2), as g++'s debug information names an inlined one
      // (CI4), and its comdat group's (CI5).
      {"_ZN5cases4TextCI1N7counted13MovableStringEEPKc", "cases", "Text", Member::kConstructor},
      {"_ZN5cases4TextCI2N7counted13MovableStringEEPKc", "cases", "Text", Member::kConstructor},
      {"_ZN5cases4TextCI4N7counted13MovableStringEEPKc", "cases", "Text", Member::kConstructor},
      {"_ZN5cases10RelabelledCI2NS_8LabelledEEPKc", "cases", "Relabelled", Member::kConstructor},
      {"_ZN5ErrorCI2St13runtime_errorEPKc", "Error", "", Member::kConstructor},
      {"_ZN12FromTemplateCI24BaseIiEEi", "FromTemplate", "", Member::kConstructor},
      {"_ZN1DI4BaseECI2S0_Ei", "D", "", Member::kConstructor},
      {"_ZN12FromTemplateCI54BaseIiEEi", "FromTemplate", "", Member::kConstructor},
      // Thunks, which are their functions: non-virtual, virtual and covariant.
      {"_ZThn8_N5cases4BothD0Ev", "cases", "Both", Member::kDestructor},
      {"_ZThn8_N5cases4BothD1Ev", "cases", "Both", Member::kDestructor},
      {"_ZTv0_n24_N1WD1Ev", "W", "", Member::kDestructor},
      {"_ZTchn8_h8_N2C25cloneEv", "C2", "clone", Member::kNone},
  };
  for (const Read& c : cases) {
    SCOPED_TRACE(c.mangled);
    Symbol symbol;
    ASSERT_TRUE(readSymbol(c.mangled, symbol));
    EXPECT_EQ(symbol.first, c.first);
    EXPECT_EQ(symbol.second, c.second);
    EXPECT_EQ(symbol.member, c.member);
  }
}

TEST(ReadSymbol, ReadsNothingItDoesNotKnow) {
  const std::string_view unread[] = {
      "main",                        // a plain name
      "_ZTVN5cases4BothE",           // a virtual table
      "_ZTW9perThread",              // a thread-local's wrapper
      "_ZGVZ4mainE1s",               // a guard variable
      "_ZN5cases4TextCI2N7counted",  // an inheriting constructor cut short
      "_ZN1DCI2EPKc",                // ... without its class
      // an expression in a template argument, of a lambda's function
      "_ZZ1gILi1EEv1AIXplT_Li1EEEENKUlvE_clEv",
  };
  for (const std::string_view mangled : unread) {
    SCOPED_TRACE(mangled);
    Symbol symbol;
    EXPECT_FALSE(readSymbol(mangled, symbol));
    EXPECT_EQ(symbol.member, Member::kNone);
  }
}

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "store/word_store.h"

namespace zizu::test {

// The columns of one word entry that the translation view reads, as ISO 8859-1
// texts; the initializers let a test name only the columns it needs.
struct Word {
  std::string headword{};
  std::string qualifier{};
  std::string headwordAddition{};
  std::string form1{};
  std::string form1Addition{};
  std::string form2{};
  std::string form2Addition{};
  std::string column9{};
  std::string dutch{};
  std::string form3{};
};

inline WordEntry MakeEntry(const Word& w) {
  WordEntry e;
  e.headword.Assign(w.headword);
  e.qualifier.Assign(w.qualifier);
  e.headwordAddition.Assign(w.headwordAddition);
  e.form1.Assign(w.form1);
  e.form1Addition.Assign(w.form1Addition);
  e.form2.Assign(w.form2);
  e.form2Addition.Assign(w.form2Addition);
  e.column9.Assign(w.column9);
  e.dutch.Assign(w.dutch);
  e.form3.Assign(w.form3);
  return e;
}

// A dialect noun that fills every column a translation line shows: "huus" with
// its article, its plural and diminutive with theirs, its qualifier and its
// Dutch word.
inline const Word kHuus{.headword = "huus",
                        .qualifier = "zn",
                        .headwordAddition = "'t",
                        .form1 = "hoezer",
                        .form1Addition = "de",
                        .form2 = "hoeske",
                        .form2Addition = "'t",
                        .dutch = "huis"};

// A store, filled by the test.
class PresentFixture {
 public:
  void AddWord(const Word& w) { store_.words[++store_.wordCount] = MakeEntry(w); }
  void AddPlace(const std::string& dutchName, const std::string& dialectName) {
    ++store_.placeCount;
    store_.places[store_.placeCount].dutchName.Assign(dutchName);
    store_.places[store_.placeCount].dialectName.Assign(dialectName);
  }

 protected:
  WordStore store_;
};

}  // namespace zizu::test

#include <gtest/gtest.h>

#include <map>

#include "verse/verse.h"

namespace zizu {
namespace {

// Counts of words given before the rules, compared as written.
class GivenCounts : public SyllableCounts {
 public:
  explicit GivenCounts(std::map<std::u16string, int> counts) : counts_(std::move(counts)) {}
  int OwnCount(std::u16string_view word) const override {
    const auto found = counts_.find(std::u16string(word));
    return found == counts_.end() ? kRulesCount : found->second;
  }

 private:
  std::map<std::u16string, int> counts_;
};

// A given count replaces the rules' count of its word in every count of a line, and keeps the
// word whole in the split when it differs from the rules'; the rhyme stays the rules' own.
TEST(SyllableCountsTest, GivenCountsComeBeforeTheRules) {
  const GivenCounts given({{u"hoi", 2}, {u"kieës", 1}, {u"hm", 1}, {u"venster", 2}, {u"11", 2}});
  const struct {
    std::u16string_view line;
    int syllables;
    std::u16string_view split;
  } cases[] = {
      {u"hoi-hoi-hoi", 6, u"hoi-hoi-hoi"},
      {u"de kieës", 2, u"de kieës"},
      {u"venster dicht", 3, u"ven·ster dicht"},  // the same count: split by the rules
      {u"Hoi", 1, u"Hoi"},                       // the lookup decides about case
      {u"zo hm", 2, u"zo hm"},
      // Clitics and numbers count by the rules unless given: "11" is given, "d'r" is not.
      {u"d'r 11-11", 5, u"d'r 11-11"},
      {u"'n 2027", 9, u"'n 2027"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    EXPECT_EQ(LineSyllables(c.line, Language::Dialect, &given), c.syllables);
    EXPECT_EQ(MeasureLine(c.line, Language::Dialect, &given).syllables, c.syllables);
    EXPECT_EQ(SyllableSplit(c.line, Language::Dialect, &given), c.split);
  }
  EXPECT_EQ(WordSyllables(u"hoi", Language::Dutch, &given), 2);
  EXPECT_EQ(WordSyllables(u"hoi", Language::Dutch), 1);
  // "hm" counts, but has no vowel to rhyme on: the rhyme stays on "zo".
  EXPECT_EQ(MeasureLine(u"zo hm", Language::Dutch, &given).rhymeKey,
            MeasureLine(u"zo hm", Language::Dutch).rhymeKey);
  const std::vector<VerseLine> scheme = RhymeScheme(u"zo hoi\nmoi", Language::Dutch, &given);
  EXPECT_EQ(scheme[0].syllables, 3);
  EXPECT_EQ(scheme[0].letter, u"A");
  EXPECT_EQ(WithSyllables({u"hoi", u"kieës", u"jaor"}, 1, Language::Dialect, &given),
            std::vector<std::u16string>({u"kieës", u"jaor"}));
}

}  // namespace
}  // namespace zizu

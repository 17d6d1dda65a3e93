#include "pad/spelling.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pad/own_words.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using Words = std::vector<std::u16string>;

// A small dictionary: dialect headwords with forms and articles, their Dutch words, one place;
// own words "Zjoep" and "hoi".
class SpellingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Add("jaor", "'t", "jaore", "j\u00E4\u00F6rke", "jaar");
    Add("kómme", "", "kump", "", "komen");
    Add("vastelaovend", "d'r", "", "", "carnaval");
    Add("weer", "", "", "", "weer");
    // The count is raised before it is used as index, so entries start at 1 and slot 0 stays
    // unused; Add does the same for words.
    PlaceEntry& place = store_.places[++store_.placeCount];
    place.dutchName.Assign("Heerlen");
    place.dialectName.Assign("Heale");
    // The words come from the bytes given here; the fixture writes no file at this path.
    own_.Parse("Zjoep\nhoi\n", dir_ / "eigen-woorden.txt");
  }

  // The headword and both forms are converted to Windows-1252, the article and the Dutch word are
  // not, so those two must be plain ASCII.
  void Add(const char* headword, const char* article, const char* form1, const char* form2,
           const char* dutch) {
    WordEntry& e = store_.words[++store_.wordCount];
    e.headword.Assign(Cp1252(headword));
    e.headwordAddition.Assign(article);
    e.form1.Assign(Cp1252(form1));
    e.form2.Assign(Cp1252(form2));
    e.dutch.Assign(dutch);
  }

  // The store keeps Windows-1252: the test's UTF-8 letters converted.
  static std::string Cp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const auto c = static_cast<unsigned char>(utf8[i]);
      // UTF-8 writes U+00C0 to U+00FF as 0xC3 and a byte from 0x80 to 0xBF; adding 0x40 to the
      // second gives the Windows-1252 byte. For ó that is C3 B3, and B3 + 40 = F3. Other bytes
      // pass unchanged, so a letter outside ASCII and this range would come out wrong.
      if (c == 0xC3) {
        out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
      } else {
        out += static_cast<char>(c);
      }
    }
    return out;
  }

  std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  test::TempDir dir_;
  WordStore store_;
  OwnWords own_;
};

TEST_F(SpellingTest, KnownWordsPerLanguage) {
  const SpellingChecker checker(store_, own_);
  // Stops here with a clear message, since rows such as "Huis" cannot pass on the store alone.
  ASSERT_TRUE(checker.HasDutchDictionary()) << "hunspell-nl is not installed";
  // Case is ignored, and a curly apostrophe equals a straight one. "'t" and "d'r" stand in the
  // store just as articles, yet count as dialect words. A Dutch translation does not count for the
  // dialect: "jaar" is known in Dutch alone.
  const struct {
    std::u16string_view word;
    Language language;
    bool known;
  } cases[] = {
      {u"jaor", Language::Dialect, true},   {u"Jaore", Language::Dialect, true},
      {u"jäörke", Language::Dialect, true}, {u"’t", Language::Dialect, true},
      {u"d'r", Language::Dialect, true},    {u"Heale", Language::Dialect, true},
      {u"kump", Language::Dialect, true},   {u"jaar", Language::Dialect, false},
      {u"huis", Language::Dialect, false},  {u"Zjoep", Language::Dialect, true},
      {u"jaar", Language::Dutch, true},     {u"Huis", Language::Dutch, true},
      {u"Heerlen", Language::Dutch, true},  {u"carnaval", Language::Dutch, true},
      {u"kump", Language::Dutch, false},    {u"huiss", Language::Dutch, false},
      {u"Zjoep", Language::Dutch, true},    {u"hoi", Language::Dutch, true},
  };
  for (const auto& c : cases) {
    // Cutting each UTF-16 unit to one byte garbles letters such as ’ in the label, which does not
    // touch the check itself.
    SCOPED_TRACE(std::string(c.word.begin(), c.word.end()) +
                 (c.language == Language::Dutch ? " nl" : " br"));
    EXPECT_EQ(checker.Known(c.word, c.language), c.known);
  }
  EXPECT_FALSE(checker.KnownDutch(u"Zjoep")) << "own words count for neither language";
}

TEST_F(SpellingTest, CorrectionsFromHunspellAndTheDictionary) {
  const SpellingChecker checker(store_, own_);
  const Words dutch = checker.Corrections(u"huiss", Language::Dutch);
  // Which words hunspell offers depends on the installed dictionary, so just the limit of five and
  // the presence of "huis" are fixed, not the order.
  EXPECT_LE(dutch.size(), 5u);
  EXPECT_NE(std::find(dutch.begin(), dutch.end(), u"huis"), dutch.end());
  // Both answers are one change away: drop the last r, or turn it into e. "vastelaovd" lacks two
  // letters and is still corrected, while "xyz" is near nothing and gives an empty list.
  EXPECT_EQ(checker.Corrections(u"jaorr", Language::Dialect), (Words{u"jaor", u"jaore"}));
  EXPECT_EQ(checker.Corrections(u"vastelaovd", Language::Dialect), Words{u"vastelaovend"});
  EXPECT_EQ(checker.Corrections(u"xyz", Language::Dialect), Words{});

  // Without the Dutch dictionary: the store's Dutch words, and a notice to give once.
  const SpellingChecker bare(store_, own_, dir_ / "geen");
  // The third argument names a folder that does not exist, so this holds whether or not
  // hunspell-nl is installed.
  EXPECT_FALSE(bare.HasDutchDictionary());
  EXPECT_NE(bare.DictionaryNotice().find("hunspell-nl"), std::string::npos);
  // "jaar" is the store's translation of "jaor"; "huis" stands nowhere in the store.
  EXPECT_TRUE(bare.Known(u"jaar", Language::Dutch));
  EXPECT_FALSE(bare.Known(u"huis", Language::Dutch));
  EXPECT_EQ(bare.Corrections(u"jaarr", Language::Dutch), Words{u"jaar"});
}

// Short words: the known words one slip away come first, the likelier slip and the headword
// first among them, before the longer words that merely begin alike.
TEST_F(SpellingTest, CorrectionsOfShortWordsAreTheWordsOneSlipAway) {
  Add("wae", "", "", "", "wie");
  Add("hae", "", "", "", "hij");
  Add("nae", "", "", "", "nee");
  Add("daag", "", "dao", "", "dag");
  Add("fees", "'t", "", "", "feest");
  Add("boar", "", "", "", "boer");
  const SpellingChecker checker(store_, own_);
  const SpellingChecker bare(store_, own_, dir_ / "geen");
  const struct {
    const char* name;
    const SpellingChecker& checker;
    std::u16string_view word;
    Language language;
    Words first;  // the corrections begin with these
  } cases[] = {
      {"a letter changed: headwords first, then a form",
       checker,
       u"dae",
       Language::Dialect,
       {u"hae", u"nae", u"wae", u"dao", u"daag"}},
      {"neighbours swapped before a letter changed",
       checker,
       u"joar",
       Language::Dialect,
       {u"jaor", u"boar"}},
      {"a doubled letter before another one",
       checker,
       u"jaorr",
       Language::Dialect,
       {u"jaor", u"jaore"}},
      {"a capital kept", checker, u"Hae", Language::Dialect, {u"Nae", u"Wae"}},
      {"a place name", checker, u"Heal", Language::Dialect, {u"Heale"}},
      {"the store's Dutch word before Hunspell's", checker, u"fest", Language::Dutch, {u"feest"}},
      {"without Hunspell", bare, u"jaarr", Language::Dutch, {u"jaar"}},
      {"nothing near", checker, u"xyz", Language::Dialect, {}},
      {"too short to guess", checker, u"da", Language::Dialect, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Words found = c.checker.Corrections(c.word, c.language);
    EXPECT_LE(found.size(), 5u);
    ASSERT_GE(found.size(), c.first.size());
    EXPECT_EQ(Words(found.begin(), found.begin() + static_cast<long>(c.first.size())), c.first);
    if (c.first.empty()) {
      EXPECT_EQ(found, Words{});
    }
  }
  // Hunspell's own list fills the menu after the store's word.
  EXPECT_EQ(checker.Corrections(u"fest", Language::Dutch).size(), 5u);
}

// Asked once per word and language: a repeated word gets the same list, the same word in the
// other language its own.
TEST_F(SpellingTest, CorrectionsOfEachUnknownWord) {
  const SpellingChecker checker(store_, own_, dir_ / "geen");
  const std::vector<UnknownWord> unknown = {{0, 0, u"jaarr", Language::Dutch},
                                            {1, 0, u"jaorr", Language::Dialect},
                                            {2, 0, u"jaarr", Language::Dialect},
                                            {3, 4, u"jaarr", Language::Dutch},
                                            {4, 0, u"xyz", Language::Dialect}};
  EXPECT_EQ(CorrectionsOf(unknown, checker),
            (std::vector<Words>{{u"jaar"}, {u"jaor", u"jaore"}, {}, {u"jaar"}, {}}));
}

TEST_F(SpellingTest, TheLanguageOfAStanza) {
  const SpellingChecker checker(store_, own_);
  const struct {
    const char* name;
    std::u16string_view stanza;
    Language language;
  } cases[] = {
      {"dialect stanza", u"Vastelaovend kump weer in 't jaor\nveer zinge", Language::Dialect},
      {"Dutch stanza", u"De zon schijnt op het water\nen wij zingen een lied", Language::Dutch},
      {"Dutch stanza with a name", u"Kwiebus loopt door de straat\nen zingt een lied",
       Language::Dutch},
      {"two unknown words of ten", u"Kwiebus en Kwabbel lopen door de straat en zingen",
       Language::Dialect},
      {"own words only", u"Zjoep hoi hoi", Language::Dialect},
      {"a label and chords have no vote",
       u"[Refrein Kwiebus]\nAm G7 Dsus4\nDe zon schijnt op het water\nen wij zingen een lied",
       Language::Dutch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Stanza> stanzas = StanzaLanguages(c.stanza, checker);
    ASSERT_EQ(stanzas.size(), 1u);
    EXPECT_EQ(stanzas[0].language, c.language);
  }
}

TEST_F(SpellingTest, UnknownWordsEachInItsStanzasLanguage) {
  const SpellingChecker checker(store_, own_);
  const std::u16string_view text =
      u"Vastelaovend kump weer in 't jaor\n\n\nDe zon schijnt op het watter\nen Zjoep zingt";
  const std::vector<Stanza> stanzas = StanzaLanguages(text, checker);
  ASSERT_EQ(stanzas.size(), 2u);
  EXPECT_EQ(stanzas[1].firstLine, 3u);
  EXPECT_EQ(stanzas[1].lineCount, 2u);
  std::vector<std::pair<std::size_t, std::u16string>> found;
  for (const UnknownWord& word : UnknownWords(text, checker, std::nullopt)) {
    found.emplace_back(word.line, word.word);
  }
  using Found = decltype(found);
  EXPECT_EQ(found, (Found{{0, u"in"}, {3, u"watter"}}));
  found.clear();
  for (const UnknownWord& word : UnknownWords(text, checker, Language::Dialect)) {
    found.emplace_back(word.line, word.word);
  }
  EXPECT_EQ(found.size(), 9u);  // "in", and every Dutch word but the own word
  // A song's labels and chord lines are not checked.
  EXPECT_TRUE(UnknownWords(u"[Kwabbel 2]\nAm G7\nDe zon", checker, Language::Dutch).empty());
}

TEST_F(SpellingTest, OwnWordsFileReadAddedAndBroken) {
  const std::filesystem::path path = dir_ / "data" / "eigen-woorden.txt";
  OwnWords own;
  own.Load(path);  // missing: empty, no problem
  EXPECT_TRUE(own.empty());
  EXPECT_EQ(own.problem(), "");
  EXPECT_EQ(own.Add(u"Zjoep"), "");
  EXPECT_EQ(own.Add(u"zjoep"), "") << "known already: not written twice";
  EXPECT_EQ(own.Add(u"d’r"), "");
  EXPECT_EQ(FileText(path), "Zjoep\nd\u2019r\n");
  own.Load(path);
  EXPECT_TRUE(own.Contains(u"ZJOEP"));
  EXPECT_TRUE(own.Contains(u"d'r"));

  {
    std::ofstream broken(path, std::ios::binary);
    broken << "Zjoep\r\nh\xF6i\n";
  }
  own.Load(path);
  EXPECT_TRUE(own.Contains(u"zjoep")) << "the other lines are used";
  EXPECT_NE(own.problem().find(path.string() + ", regel 2"), std::string::npos) << own.problem();
  EXPECT_EQ(own.Add(u"hoi"), "");
  EXPECT_EQ(FileText(path), "Zjoep\r\nh\xF6i\nhoi\r\n") << "the skipped line is kept as it stood";
}

}  // namespace
}  // namespace zizu

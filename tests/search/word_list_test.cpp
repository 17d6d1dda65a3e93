#include "search/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "search/search_fixture.h"
#include "search/wide_rhymes.h"
#include "search/word_frequencies.h"
#include "search/word_list_load.h"
#include "store/errors.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using test::U16;
using test::Utf8;

// A small list as wdutch writes it: lower-case words, names, phrases, abbreviations and the
// entries a rhyme has no use for, one repeated and one with CR LF.
constexpr std::string_view kList =
    "tijd\n"
    "kwijt\n"
    "strijd\n"
    "vlijt\n"
    "spijt\r\n"
    "kwijt\n"
    "wijd\n"
    "bos\n"
    "Bos\n"
    "Berg en Terblijt\n"
    "op tijd\n"
    "Aarle-Rixtel\n"
    "Aart van der Leeuwlaan\n"
    "ABN\n"
    "a.s.\n"
    "3D-film\n"
    "-tijd\n"
    "bij-\n"
    "\n"
    "zwart\n"
    "hart\n";

// A small lexicon as frogdata's: the count, the word, its tags.
constexpr std::string_view kLexicon =
    "8000 tijd N(soort,ev):8000\n"
    "587 Tijd N(soort,ev):587\n"
    "939 kwijt ADJ(vrij):939\n"
    "647 strijd N(soort,ev):647\n"
    "283 spijt N(soort,ev):283\n"
    "4 vlijt N(soort,ev):4\n"
    "not a count line\n";

std::vector<std::string> ListTexts(const WordList& list) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < list.size(); ++i) texts.push_back(Utf8(list.Text(i)));
  return texts;
}

TEST(WordListEntry, UseOfEachKind) {
  const struct {
    const char* entry;
    ListEntryUse use;
  } cases[] = {
      {"tijd", ListEntryUse::Word},
      {"op tijd", ListEntryUse::Word},
      {"zo'n", ListEntryUse::Word},
      {"Aarle-Rixtel", ListEntryUse::Name},
      {"Aart van der Leeuwlaan", ListEntryUse::Name},
      {"IJsland", ListEntryUse::Name},
      {"ABN", ListEntryUse::LeftOut},
      {"ABN-AMRO", ListEntryUse::LeftOut},
      {"a.s.", ListEntryUse::LeftOut},
      {"3D-film", ListEntryUse::LeftOut},
      {"-tijd", ListEntryUse::LeftOut},
      {"bij-", ListEntryUse::LeftOut},
      // Spelled out letter by letter: nothing to rhyme by as written.
      {"btw", ListEntryUse::LeftOut},
      {"sms'je", ListEntryUse::LeftOut},
      {"push-up-bh'tje", ListEntryUse::LeftOut},
      {"pc’s", ListEntryUse::LeftOut},
      {"auto's", ListEntryUse::Word},
      {"café", ListEntryUse::Word},
      {"", ListEntryUse::LeftOut},
  };
  for (const auto& c : cases) EXPECT_EQ(UseOfListEntry(U16(c.entry)), c.use) << c.entry;
}

TEST(WordList, EachEntryOnceByEndingNamesMarkedLeftOutsGone) {
  const WordList list = WordList::Parse(kList, "dutch");
  std::vector<std::string> texts = ListTexts(list);
  // Once each; "Bos" gives way to "bos"; the entries without use are gone.
  std::vector<std::string> sorted = texts;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{
                        "Aarle-Rixtel", "Aart van der Leeuwlaan", "Berg en Terblijt", "bos", "hart",
                        "kwijt", "op tijd", "spijt", "strijd", "tijd", "vlijt", "wijd", "zwart"}));
  // The order by ending, read from the end: "tijd" before "wijd", both before "kwijt".
  const auto at = [&](const char* text) {
    return std::find(texts.begin(), texts.end(), text) - texts.begin();
  };
  EXPECT_LT(at("tijd"), at("wijd"));
  EXPECT_LT(at("wijd"), at("kwijt"));
  for (std::size_t i = 0; i < list.size(); ++i)
    EXPECT_EQ(list.IsName(i), texts[i] == "Aarle-Rixtel" || texts[i] == "Aart van der Leeuwlaan" ||
                                  texts[i] == "Berg en Terblijt")
        << texts[i];
}

TEST(WordList, BrokenOrMissingFileNamesIt) {
  try {
    WordList::Parse("tijd\nb\xE9\n", "lijst.txt");
    FAIL() << "no error for a line that is not UTF-8";
  } catch (const ZizuError& e) {
    EXPECT_EQ(e.Line(), 2);
    EXPECT_NE(std::string(e.what()).find("lijst.txt"), std::string::npos) << e.what();
  }
  test::TempDir dir;
  try {
    WordList::Load(dir / "dutch");
    FAIL() << "no error for a missing list";
  } catch (const ZizuError& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "dutch").string()), std::string::npos) << e.what();
  }
}

TEST(WordFrequencies, CaseFormsAddedUp) {
  const std::string table = MakeFrequencyTable(kLexicon, "lex");
  EXPECT_NE(table.find("tijd\t8587\n"), std::string::npos) << table;
  EXPECT_EQ(table.find("Tijd"), std::string::npos) << table;
  const WordFrequencies frequencies = WordFrequencies::Parse(table, "tabel");
  EXPECT_EQ(frequencies.CountOf(u"Tijd"), 8587u);
  EXPECT_EQ(frequencies.CountOf(u"vlijt"), 4u);
  EXPECT_EQ(frequencies.CountOf(u"wijd"), 0u);
  EXPECT_THROW(WordFrequencies::Parse("tijd 12\n", "tabel"), ZizuError);
}

// The store's Dutch words and places beside the list, as the wide search meets them.
struct WideRhymeTest : ::testing::Test, test::SearchFixture {
  WideRhymeTest() {
    Word("tied", "", "", "tijd");
    Word("hart", "", "", "hart");
    Word("sjwart", "", "", "zwart");
    Word("wied", "", "", "wijd");
    Place("Berg en Terblijt", "Berg");
  }

  std::vector<WideRhyme> Find(std::string_view typed, RhymeKind kind,
                              Language language = Language::Dutch) {
    return FindWideRhymes(*store, {.list = &list, .ownWords = own}, U16(typed), language, kind);
  }
  static std::vector<std::string> Texts(const std::vector<WideRhyme>& rhymes) {
    std::vector<std::string> texts;
    for (const WideRhyme& rhyme : rhymes) texts.push_back(Utf8(rhyme.line.text));
    return texts;
  }
  static const WideRhyme* Named(const std::vector<WideRhyme>& rhymes, std::string_view text) {
    for (const WideRhyme& rhyme : rhymes) {
      if (Utf8(rhyme.line.text) == text) return &rhyme;
    }
    return nullptr;
  }

  WordList list = WordList::Parse(kList, "dutch");
  std::vector<std::u16string> own;
};

TEST_F(WideRhymeTest, ByEarEveryCandidateOnceTheDictionaryPreferred) {
  const std::vector<WideRhyme> rhymes = Find("tijd", RhymeKind::Full);
  std::vector<std::string> texts = Texts(rhymes);
  std::sort(texts.begin(), texts.end());
  // Not the typed word; the phrase and the name rhyme on their last word.
  EXPECT_EQ(texts, (std::vector<std::string>{"Berg en Terblijt", "kwijt", "op tijd", "spijt",
                                             "strijd", "vlijt", "wijd"}));
  // "wijd" and "Berg en Terblijt" are the dictionary's, with their entries.
  EXPECT_EQ(Named(rhymes, "wijd")->source, RhymeSource::Dictionary);
  EXPECT_EQ(Named(rhymes, "wijd")->line.entry, 4);
  EXPECT_EQ(Named(rhymes, "Berg en Terblijt")->source, RhymeSource::Dictionary);
  EXPECT_EQ(Named(rhymes, "Berg en Terblijt")->line.kind, LineKind::DutchPlaceName);
  EXPECT_EQ(Named(rhymes, "kwijt")->source, RhymeSource::ListWord);
  EXPECT_EQ(Named(rhymes, "kwijt")->line.entry, 0);
}

TEST_F(WideRhymeTest, NamesMarkedAndEndingsOverTheList) {
  const std::vector<WideRhyme> rhymes = Find("xtel", RhymeKind::Exact);
  ASSERT_EQ(Texts(rhymes), (std::vector<std::string>{"Aarle-Rixtel"}));
  EXPECT_EQ(rhymes[0].source, RhymeSource::ListName);
  // Exact on "art": the store's hart and zwart once each, in the order by ending.
  EXPECT_EQ(Texts(Find("art", RhymeKind::Exact)), (std::vector<std::string>{"hart", "zwart"}));
  EXPECT_EQ(Named(Find("art", RhymeKind::Exact), "zwart")->source, RhymeSource::Dictionary);
}

TEST_F(WideRhymeTest, OwnWordsInBothLanguages) {
  own = {u"ontijd", u"gesjtried"};
  const std::vector<WideRhyme> found = Find("tijd", RhymeKind::Full);
  const WideRhyme* dutch = Named(found, "ontijd");
  ASSERT_NE(dutch, nullptr);
  EXPECT_EQ(dutch->source, RhymeSource::OwnWord);
  // The dialect: the store's words and the own words, never the list.
  const std::vector<WideRhyme> dialect = Find("tied", RhymeKind::Full, Language::Dialect);
  EXPECT_EQ(Texts(dialect), (std::vector<std::string>{"gesjtried", "wied"}));
  EXPECT_EQ(dialect[0].source, RhymeSource::OwnWord);
  EXPECT_EQ(dialect[0].line.kind, LineKind::Headword);
  // An own word that the list holds too is the own word, once.
  own = {u"kwijt"};
  const std::vector<WideRhyme> rhymes = Find("tijd", RhymeKind::Full);
  const std::vector<std::string> texts = Texts(rhymes);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "kwijt"), 1);
  EXPECT_EQ(Named(rhymes, "kwijt")->source, RhymeSource::OwnWord);
}

TEST_F(WideRhymeTest, MostCommonFirstThenTheUnknownInTheirOrder) {
  const WordFrequencies frequencies =
      WordFrequencies::Parse(MakeFrequencyTable(kLexicon, "lex"), "tabel");
  std::vector<WideRhyme> rhymes = Find("tijd", RhymeKind::Full);
  std::vector<std::string> unknown;
  for (const std::string& text : Texts(rhymes)) {
    if (frequencies.CountOf(U16(text)) == 0) unknown.push_back(text);
  }
  OrderByFrequency(rhymes, frequencies);
  std::vector<std::string> expected{"kwijt", "strijd", "spijt", "vlijt"};
  expected.insert(expected.end(), unknown.begin(), unknown.end());
  EXPECT_EQ(Texts(rhymes), expected);
  // Without a table: the dictionary's words first.
  rhymes = Find("tijd", RhymeKind::Full);
  OrderByFrequency(rhymes, WordFrequencies());
  EXPECT_EQ(rhymes[0].source, RhymeSource::Dictionary);
  EXPECT_EQ(rhymes[1].source, RhymeSource::Dictionary);
  EXPECT_NE(rhymes[2].source, RhymeSource::Dictionary);
}

TEST(WordListLoad, ReadyOnItsOwnThreadThenCallsBack) {
  test::TempDir dir;
  {
    std::ofstream(dir / "dutch", std::ios::binary) << kList;
    std::ofstream(dir / "tabel", std::ios::binary) << MakeFrequencyTable(kLexicon, "lex");
  }
  std::promise<std::thread::id> calledOn;
  WordListLoad load(dir / "dutch", dir / "tabel",
                    [&calledOn] { calledOn.set_value(std::this_thread::get_id()); });
  const std::thread::id loader = calledOn.get_future().get();
  EXPECT_NE(loader, std::this_thread::get_id());
  ASSERT_TRUE(load.Ready());
  ASSERT_NE(load.Result(), nullptr);
  EXPECT_EQ(load.Result()->list->size(), 13u);
  EXPECT_EQ(load.Result()->frequencies.CountOf(u"kwijt"), 939u);
  EXPECT_TRUE(load.Result()->listProblem.empty());
}

// A program that ends while the list loads gives the load up instead of waiting for it.
TEST(WordListLoad, ALoadAskedToStopGivesUp) {
  test::TempDir dir;
  std::ofstream(dir / "dutch", std::ios::binary) << kList;
  const std::atomic<bool> stop{true};
  EXPECT_THROW(WordList::Load(dir / "dutch", &stop), WordList::Stopped);
  const std::atomic<bool> go{false};
  EXPECT_EQ(WordList::Load(dir / "dutch", &go).size(), 13u);
}

TEST(WordListLoad, AMissingListIsAProblemNamingIt) {
  test::TempDir dir;
  WordListLoad load(dir / "dutch", dir / "geen-tabel");
  const LoadedWordList& loaded = load.Wait();
  EXPECT_EQ(loaded.list, nullptr);
  EXPECT_NE(loaded.listProblem.find((dir / "dutch").string()), std::string::npos);
  // A build without the table has none, and that is no problem.
  EXPECT_TRUE(loaded.frequencies.empty());
  EXPECT_TRUE(loaded.frequencyProblem.empty());
}

}  // namespace
}  // namespace zizu

// The generator of full-capacity data: word, place and sound-group sources for the benchmarks
// and for timing the programs on large data. All randomness comes from one std::mt19937 and is
// drawn without the standard distributions, whose results differ between standard libraries, so
// that the same seed gives byte-identical files everywhere.

#include "generate_data.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zizu {
namespace {

constexpr int kWordCount = 15000;
constexpr int kPlaceCount = 25000;
constexpr int kGroupCount = 50;
constexpr int kGroupMembers = 250;
constexpr int kMaxDialectLength = 14;

// The Dutch word shared by the most entries, and how many share it.
const std::string kTopDutch = "praten";
constexpr int kTopDutchCount = 40;

// ISO 8859-1 letters, one byte each.
const std::string kEUml = "\xEB";    // e with diaeresis
const std::string kEGrave = "\xE8";  // e with grave accent
const std::string kOUml = "\xF6";    // o with diaeresis
const std::string kOAcute = "\xF3";  // o with acute accent

struct Weighted {
  std::string text;
  int weight;
};

class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // A number in [0, n); the slight modulo bias does not matter here.
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
  bool Chance(int percent) { return Below(100) < static_cast<std::uint32_t>(percent); }

  const std::string& Pick(const std::vector<std::string>& items) {
    return items[Below(static_cast<std::uint32_t>(items.size()))];
  }

  const std::string& Pick(const std::vector<Weighted>& items) {
    int total = 0;
    for (const auto& item : items) total += item.weight;
    int draw = static_cast<int>(Below(static_cast<std::uint32_t>(total)));
    for (const auto& item : items) {
      if (draw < item.weight) return item.text;
      draw -= item.weight;
    }
    return items.back().text;
  }

  // Fisher-Yates written out, so that the order does not depend on the standard library.
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
  }

 private:
  std::mt19937 engine_;
};

// ---------------------------------------------------------------------------------------------
// Dialect words

const std::vector<std::string> kOnsets = {"",   "b",  "d",   "g",   "k",   "l",  "m",  "n",
                                          "p",  "r",  "s",   "t",   "v",   "w",  "z",  "h",
                                          "j",  "sj", "kl",  "br",  "dr",  "gr", "kr", "tr",
                                          "vl", "zw", "sjt", "sjp", "sjl", "bl", "pl", "sjn"};

const std::vector<Weighted> kNuclei = {
    {"a", 8},  {"e", 6},  {"i", 6},   {"o", 5},     {"u", 3},   {"aa", 3},    {"ee", 3},
    {"oe", 4}, {"ie", 4}, {"ao", 3},  {"oa", 3},    {"ae", 3},  {"ei", 2},    {"eu", 2},
    {"ui", 1}, {"uu", 2}, {kEUml, 1}, {kEGrave, 2}, {kOUml, 2}, {kOAcute, 1}, {"ie" + kEUml, 1}};

const std::vector<std::string> kCodas = {"", "", "", "l", "n", "r", "k", "s", "t", "m", "ch", "nj"};

// Word endings: the common ones carry most of the weight, so that rhyme searches on them find
// thousands of words.
const std::vector<Weighted> kEndings = {
    {"e", 22}, {"er", 12}, {"en", 8},        {"oa", 6},  {"ie", 6},  {"ing", 4}, {"el", 4},
    {"ao", 3}, {"oe", 3},  {"d", 4},         {"t", 5},   {"k", 3},   {"s", 3},   {"ch", 2},
    {"ij", 2}, {"aor", 2}, {"oor", 2},       {"eur", 1}, {"erd", 1}, {"sj", 1},  {"ke", 2},
    {"je", 2}, {"ere", 2}, {kEUml + "s", 1}, {"ert", 1}, {"um", 1},  {kEUml, 1}, {"ei", 1}};

std::string Syllable(Random& random) {
  return random.Pick(kOnsets) + random.Pick(kNuclei) + random.Pick(kCodas);
}

// A stem of one to three syllables with a length in [minLength, maxLength].
std::string Stem(Random& random, std::size_t minLength, std::size_t maxLength) {
  for (;;) {
    std::string stem;
    const auto syllables = 1 + random.Below(3);
    for (std::uint32_t i = 0; i < syllables; ++i) stem += Syllable(random);
    if (stem.size() >= minLength && stem.size() <= maxLength) return stem;
  }
}

// A dialect word of 3 to maxLength characters: a stem and a common ending.
std::string DialectWord(Random& random, std::size_t maxLength) {
  for (;;) {
    std::string word = Stem(random, 1, maxLength - 1) + random.Pick(kEndings);
    if (word.size() >= 3 && word.size() <= maxLength) return word;
  }
}

// ---------------------------------------------------------------------------------------------
// Dutch words

const std::vector<std::string> kDutchSyllables = {
    "ba",  "be",  "bo",  "da",   "de",   "do",   "ga",   "ge",   "go",    "ka",   "ke",  "ko",
    "la",  "le",  "lo",  "ma",   "me",   "mo",   "na",   "ne",   "no",    "pa",   "pe",  "po",
    "ra",  "re",  "ro",  "sa",   "se",   "so",   "ta",   "te",   "to",    "va",   "ve",  "vo",
    "wa",  "we",  "wo",  "za",   "ze",   "zo",   "stra", "bloe", "schoe", "vrie", "klo", "bre",
    "gro", "spe", "sla", "drui", "huis", "boom", "kerk", "weg"};

const std::vector<Weighted> kDutchEndings = {
    {"en", 10}, {"er", 5}, {"e", 5},     {"ing", 3}, {"heid", 2}, {"ie", 2},  {"el", 3},
    {"t", 3},   {"k", 2},  {"s", 2},     {"ig", 2},  {"lijk", 2}, {"aar", 1}, {"eren", 2},
    {"d", 2},   {"n", 2},  {"schap", 1}, {"je", 1},  {"ou", 1},   {"uw", 1}};

std::string DutchWord(Random& random) {
  for (;;) {
    std::string word;
    const auto syllables = 1 + random.Below(3);
    for (std::uint32_t i = 0; i < syllables; ++i) word += random.Pick(kDutchSyllables);
    word += random.Pick(kDutchEndings);
    if (word.size() >= 3 && word.size() <= 14) return word;
  }
}

// The Dutch column of every entry, in entry order: one word shared by kTopDutchCount entries,
// a few by 5 to 30, many by 2 or 3, the rest used once.
std::vector<std::string> DutchColumn(Random& random) {
  std::vector<int> shares = {kTopDutchCount, 30, 25, 20, 15, 12, 10, 8, 6, 5};
  shares.insert(shares.end(), 300, 3);
  shares.insert(shares.end(), 1500, 2);
  int used = 0;
  for (int share : shares) used += share;
  shares.insert(shares.end(), kWordCount - used, 1);

  std::set<std::string> seen = {kTopDutch};
  std::vector<std::string> column;
  column.insert(column.end(), kTopDutchCount, kTopDutch);
  for (std::size_t i = 1; i < shares.size(); ++i) {
    std::string word = DutchWord(random);
    while (!seen.insert(word).second) word = DutchWord(random);
    column.insert(column.end(), shares[i], word);
  }
  random.Shuffle(column);
  return column;
}

// ---------------------------------------------------------------------------------------------
// Word entries

struct Entry {
  std::string headword, column2, qualifier, headwordAddition, form1, form1Addition, form2,
      form2Addition, column9, dutch, form3;
};

Entry Noun(Random& random) {
  static const std::vector<std::pair<std::string, std::string>> genders = {
      {"mannelijk", "d'r"}, {"vrouwelijk", "de"}, {"onz.", "'t"}};
  static const std::vector<std::string> plurals = {"e", "er", "s", "en", "ere", "je"};
  static const std::vector<std::string> diminutives = {"ke", "je", "sje", "ske", "tje"};
  const auto& gender = genders[random.Below(3)];
  Entry entry;
  entry.headword = DialectWord(random, 10);
  entry.column2 = "zn";
  entry.qualifier = gender.first;
  entry.headwordAddition = gender.second;
  entry.form1 = entry.headword + random.Pick(plurals);
  entry.form1Addition = random.Chance(80) ? "de" : "-e";
  if (random.Chance(70)) {
    entry.form2 = entry.headword + random.Pick(diminutives);
    entry.form2Addition = "'t";
  }
  return entry;
}

Entry Verb(Random& random) {
  Entry entry;
  const std::string stem = Stem(random, 3, 9);
  entry.headword = stem + (random.Chance(80) ? "e" : "en");
  entry.column2 = "ww";
  entry.qualifier = "ww";
  entry.form1 = stem;
  entry.form2 = stem + (random.Chance(70) ? "t" : "s");
  entry.form3 = "ge" + stem + (random.Chance(60) ? "d" : "e");
  if (random.Chance(5)) entry.headwordAddition = "ziech";
  return entry;
}

Entry OtherWord(Random& random) {
  static const std::vector<std::string> kinds = {"bn", "bw", "vnw", "vz", "tw", "telw"};
  Entry entry;
  entry.headword = DialectWord(random, kMaxDialectLength);
  entry.column2 = random.Pick(kinds);
  if (entry.column2 == "bn" && entry.headword.size() <= 10) {
    entry.qualifier = "bn";
    entry.form1 = entry.headword + "er";
    entry.form2 = entry.headword + "ste";
  }
  if (random.Chance(10)) entry.column9 = random.Chance(50) ? "verouderd" : "gebiedend";
  return entry;
}

std::vector<Entry> WordEntries(Random& random) {
  const std::vector<std::string> dutch = DutchColumn(random);
  std::vector<Entry> entries;
  entries.reserve(kWordCount);
  for (int i = 0; i < kWordCount; ++i) {
    const auto kind = random.Below(100);
    Entry entry = kind < 55 ? Noun(random) : kind < 85 ? Verb(random) : OtherWord(random);
    entry.dutch = dutch[i];
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string WordLine(const Entry& e) {
  return e.headword + ";" + e.column2 + ";" + e.qualifier + ";" + e.headwordAddition + ";" +
         e.form1 + ";" + e.form1Addition + ";" + e.form2 + ";" + e.form2Addition + ";" + e.column9 +
         ";" + e.dutch + ";" + e.form3;
}

// ---------------------------------------------------------------------------------------------
// Places

// Dutch place-name suffixes with the dialect form of each.
const std::vector<std::pair<std::string, std::string>> kPlaceSuffixes = {
    {"rade", "roa"},
    {"broek", "brook"},
    {"beek", "baek"},
    {"berg", "berg"},
    {"veld", "veld"},
    {"dorp", "d" + kOUml + "rp"},
    {"hoven", "hove"},
    {"heim", "hem"},
    {"um", "em"},
    {"en", "e"},
    {"ich", "ich"},
    {"sel", "zel"},
    {"hout", "holt"},
    {"bosch", "bos"},
    {"laar", "lier"},
    {"horst", "hors"},
    {"weert", "wie" + kEUml + "rt"},
    {"ven", "ve"},
    {"loo", "le"},
    {"heide", "heij"},
    {"straat", "straot"},
    {"hagen", "hage"},
    {"stein", "stein"}};

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// The dialect form of a Dutch stem: "sch" becomes "sj", "ee" becomes "ae".
std::string DialectStem(std::string stem) {
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"sch", "sj"}, {"ee", "ae"}}) {
    for (auto at = stem.find(from); at != std::string::npos; at = stem.find(from, at + to.size()))
      stem.replace(at, from.size(), to);
  }
  return stem;
}

// A place "Dutch name;dialect name" whose Dutch name is not in seen yet; adds it to seen.
std::string PlaceLine(Random& random, std::set<std::string>& seen) {
  static const std::vector<std::string> stems = {
      "am",   "bor",   "el",  "ge",  "hul",  "kel",   "lim",  "mee",  "nie",  "oir",
      "rei",  "schin", "sit", "ter", "ub",   "vaal",  "wes",  "zon",  "ech",  "geul",
      "hees", "mun",   "sus", "val", "bun",  "ells",  "gul",  "heer", "klim", "lut",
      "mar",  "noor",  "op",  "pos", "roer", "schae", "swal", "teg",  "vel",  "wit",
      "bree", "hel",   "kes", "lin", "mook", "ney",   "ot",   "pan",  "roos", "stram"};
  for (;;) {
    const auto& suffix =
        kPlaceSuffixes[random.Below(static_cast<std::uint32_t>(kPlaceSuffixes.size()))];
    std::string stem = random.Pick(stems);
    for (auto more = random.Below(3); more > 0; --more) stem += random.Pick(stems);
    std::string dutch = Capitalised(stem + suffix.first);
    std::string dialect = Capitalised(DialectStem(stem) + suffix.second);
    if (random.Chance(10)) dialect = dutch;
    if (random.Chance(4)) {
      dutch = "Sint " + dutch;
      dialect = "Sint-" + dialect;
    } else if (random.Chance(4)) {
      dutch += " aan de Maas";
      dialect += " aan de Maas";
    }
    if (seen.insert(dutch).second) return dutch + ";" + dialect;
  }
}

// ---------------------------------------------------------------------------------------------
// Sound groups

// The kGroupMembers endings of 1 to 4 characters that end the most dialect texts (headwords and
// the two inflected forms), most frequent first. "e" is left out on purpose: sound rhyme on "e"
// should make its three passes, the widest search there is.
std::vector<std::string> CommonEndings(const std::vector<Entry>& entries) {
  std::map<std::string, int> counts;
  for (const auto& entry : entries) {
    for (const std::string* text : {&entry.headword, &entry.form1, &entry.form2}) {
      for (std::size_t n = 1; n <= 4 && n <= text->size(); ++n)
        ++counts[text->substr(text->size() - n)];
    }
  }
  std::vector<std::pair<int, std::string>> ranked;
  for (const auto& [ending, count] : counts)
    if (ending != "e") ranked.emplace_back(-count, ending);
  std::sort(ranked.begin(), ranked.end());
  std::vector<std::string> endings;
  for (std::size_t i = 0; i < ranked.size() && endings.size() < kGroupMembers; ++i)
    endings.push_back(ranked[i].second);
  return endings;
}

// kGroupMembers distinct random endings of 1 to 4 letters, never "e" (see CommonEndings).
std::vector<std::string> RandomGroup(Random& random) {
  static const std::string letters = "aeioubdgklmnprstvwzj";
  std::set<std::string> seen = {"e"};
  std::vector<std::string> members;
  while (members.size() < kGroupMembers) {
    std::string member;
    const auto length = 1 + random.Below(4);
    for (std::uint32_t i = 0; i < length; ++i)
      member += letters[random.Below(static_cast<std::uint32_t>(letters.size()))];
    if (seen.insert(member).second) members.push_back(member);
  }
  return members;
}

// ---------------------------------------------------------------------------------------------
// Output

std::vector<std::string> WordFile(const std::vector<Entry>& entries) {
  std::vector<std::string> lines = {
      "woord;soort;kwalificatie;toevoeging;vorm1;toev1;vorm2;toev2;kol9;nederlands;vorm3"};
  for (const auto& entry : entries) lines.push_back(WordLine(entry));
  return lines;
}

// The random groups come first and the group of real endings last, so that a typed ending
// that is in it always selects it (the highest-numbered group wins).
std::vector<std::string> SoundGroupFile(Random& random, const std::vector<Entry>& entries) {
  std::vector<std::string> lines;
  for (int group = 1; group < kGroupCount; ++group) {
    lines.push_back("** groep " + std::to_string(group));
    for (auto& member : RandomGroup(random)) lines.push_back(std::move(member));
  }
  lines.push_back("** groep " + std::to_string(kGroupCount) + ": veelvoorkomende uitgangen");
  for (auto& member : CommonEndings(entries)) lines.push_back(std::move(member));
  return lines;
}

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& line : lines) out << line << '\n';
  out.close();
  if (!out) throw std::runtime_error("Kan " + path.string() + " niet schrijven.");
}

}  // namespace

GeneratedData GenerateData(const std::filesystem::path& dir, std::uint32_t seed,
                           const std::string& sharedDutch) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error)
    throw std::runtime_error("Kan map " + dir.string() + " niet maken: " + error.message());
  Random random(seed);
  std::vector<Entry> entries = WordEntries(random);
  if (!sharedDutch.empty()) {
    for (Entry& entry : entries) entry.dutch = sharedDutch;
  }
  std::vector<std::string> places;
  std::set<std::string> placeNames;
  for (int i = 0; i < kPlaceCount; ++i) places.push_back(PlaceLine(random, placeNames));
  const auto groups = SoundGroupFile(random, entries);
  WriteLines(dir / "woordenboek.csv", WordFile(entries));
  WriteLines(dir / "plaatsnamen.csv", places);
  WriteLines(dir / "rijmwoorden.txt", groups);

  GeneratedData data;
  data.topDutch = sharedDutch.empty() ? kTopDutch : sharedDutch;
  data.topDutchCount = sharedDutch.empty() ? kTopDutchCount : kWordCount;
  data.commonEnding = groups[groups.size() - kGroupMembers];
  data.summary = dir.string() + ": " + std::to_string(kWordCount) + " woorden, " +
                 std::to_string(kPlaceCount) + " plaatsnamen, " + std::to_string(kGroupCount) +
                 " klankgroepen van " + std::to_string(kGroupMembers) + " (seed " +
                 std::to_string(seed) + "; meest gedeelde Nederlandse woord \"" + data.topDutch +
                 "\" x" + std::to_string(data.topDutchCount) + "; groep " +
                 std::to_string(kGroupCount) + " bevat echte uitgangen, de eerste \"" +
                 data.commonEnding + "\")";
  return data;
}

}  // namespace zizu

#include "verse/verse.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace zizu {

namespace {

// --- The vowel groups -----------------------------------------------------------------------
//
// Syllables are counted as vowel nuclei. A run of vowel letters is split into nuclei from the
// left: at each place the longest group of the language's table that the run holds there is one
// nucleus, and a vowel letter that begins no group is a nucleus of its own. So "aai" in "kraaien"
// is one nucleus, and "theater" has three, since "ea" is no group.
//
// The groups are written in lower case and their accents count: "èè" is not "ee". A letter with a
// diaeresis belongs to a group only where the group holds that very letter (the dialect's "äö");
// at the start of a nucleus it also stands for its plain letter, so "ëe" in "geëerd" is "ee".
// A "j" right after an "i" always joins that i's nucleus, whatever group the i ends ("Eijsden").
//
// To teach the program a vowel group that spelling shows, add it to its language's list below,
// in lower case (longer groups always win over shorter ones, whatever their place in the list).
// The dialect uses the Dutch groups and its own.
constexpr std::u16string_view kDutchGroups[] = {
    u"aai", u"ooi", u"oei", u"eeu", u"ieu",                                                   //
    u"aa",  u"ee",  u"oo",  u"uu",  u"ie",  u"oe", u"eu", u"ui", u"ei", u"ij", u"ou", u"au",  //
};
constexpr std::u16string_view kDialectGroups[] = {
    u"oa", u"ae", u"ao", u"äö", u"èè", u"óó", u"öö",
};

// --- Letters ------------------------------------------------------------------------------------

constexpr char16_t kRightQuote = u'\u2019';

// One UTF-16 unit lower-cased: A–Z, Latin-1 and Latin Extended-A capitals; the rest as it is.
constexpr char16_t ComputeLower(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c < 0x100 || c > 0x17E) return c;
  if (c == 0x130) return u'i';
  if (c == 0x178) return 0xFF;
  const bool evenCapitals = c < 0x138 || (c >= 0x14A && c < 0x178);
  const bool oddCapitals = (c >= 0x139 && c < 0x149) || c >= 0x179;
  if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return c + 1;
  return c;
}

// Letters of Latin, Greek, Cyrillic and the other scripts; not digits, punctuation, symbols,
// spacing marks, surrogates (emoji) or private characters.
constexpr bool ComputeIsLetter(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  if (c < 0x100) return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  if (c >= 0x2B0 && c < 0x300) return false;    // spacing modifiers such as ˆ and ˜
  if (c >= 0x2000 && c < 0x2C00) return false;  // punctuation, symbols, arrows, dingbats
  if (c >= 0x3000 && c < 0x3040) return false;  // CJK punctuation
  if (c >= 0xD800 && c < 0xF900) return false;  // surrogates and private use
  return c < 0xFE00 || (c >= 0xFF21 && c < 0xFFF0);
}

// The vowel letters, in lower case.
constexpr std::u16string_view kVowelLetters = u"aeiouyàáâãäåæèéêëìíîïòóôõöùúûüýÿœ";

// What the rules need to know of a UTF-16 unit.
struct CharClass {
  char16_t lower = 0;
  bool letter = false;
  bool vowel = false;  // a lower-case vowel letter
};

// Below it, characters are looked up in a table made at compile time: every line of a wide rhyme
// search passes through here. Above it no character is a vowel or changes case.
constexpr char16_t kTableEnd = 0x300;

constexpr std::array<CharClass, kTableEnd> MakeCharTable() {
  std::array<CharClass, kTableEnd> table{};
  for (char16_t c = 0; c < kTableEnd; ++c)
    table[c] = {ComputeLower(c), ComputeIsLetter(c), kVowelLetters.find(c) != kVowelLetters.npos};
  return table;
}

constexpr std::array<CharClass, kTableEnd> kChars = MakeCharTable();

CharClass ClassOf(char16_t c) {
  return c < kTableEnd ? kChars[c] : CharClass{c, ComputeIsLetter(c), false};
}

char16_t Lower(char16_t c) { return ClassOf(c).lower; }
bool IsLetter(char16_t c) { return ClassOf(c).letter; }
// True for a lower-case vowel letter.
bool IsVowel(char16_t c) { return ClassOf(c).vowel; }

constexpr bool IsIForm(char16_t c) {
  return c == u'i' || c == u'í' || c == u'ì' || c == u'î' || c == u'ï';
}

constexpr bool IsApostrophe(char16_t c) { return c == u'\'' || c == kRightQuote; }

// --- Tables -------------------------------------------------------------------------------------

// A language's vowel groups by their first letter, longest first.
class GroupTable {
 public:
  template <typename... Lists>
  explicit GroupTable(const Lists&... lists) {
    (Add(lists), ...);
    for (auto& bucket : byFirst_) {
      std::stable_sort(bucket.begin(), bucket.end(),
                       [](auto a, auto b) { return a.size() > b.size(); });
    }
  }

  // The length of the nucleus that starts at text[i], lower-cased `c`: the longest group found
  // there, or 1.
  std::size_t Match(std::u16string_view text, std::size_t i, char16_t c) const {
    std::size_t best = Longest(Bucket(c), text, i);
    if (const char16_t plain = DiaeresisPlain(c))
      best = std::max(best, Longest(Bucket(plain), text, i));
    return std::max<std::size_t>(best, 1);
  }

 private:
  using Groups = std::vector<std::u16string_view>;

  template <std::size_t N>
  void Add(const std::u16string_view (&groups)[N]) {
    for (std::u16string_view group : groups) {
      (group[0] < 0x100 ? byFirst_[group[0]] : others_).push_back(group);
    }
  }

  const Groups& Bucket(char16_t c) const { return c < 0x100 ? byFirst_[c] : others_; }

  // The longest group of `bucket` that the text holds from i on (after its first letter, which
  // the bucket stands for), 0 when none.
  static std::size_t Longest(const Groups& bucket, std::u16string_view text, std::size_t i) {
    for (std::u16string_view group : bucket) {
      if (i + group.size() > text.size()) continue;
      std::size_t k = 1;
      while (k < group.size() && Lower(text[i + k]) == group[k]) ++k;
      if (k == group.size()) return k;
    }
    return 0;
  }

  std::array<Groups, 0x100> byFirst_;
  Groups others_;  // groups whose first letter lies beyond Latin-1 (œ)
};

const GroupTable& TableOf(Language language) {
  static const GroupTable dutch(kDutchGroups);
  static const GroupTable dialect(kDutchGroups, kDialectGroups);
  switch (language) {
    case Language::Dutch:
      return dutch;
    case Language::Dialect:
      return dialect;
  }
  return dutch;
}

// --- Nuclei -------------------------------------------------------------------------------------

// One nucleus: text[start, end), with a joined j; `afterVowel` when a nucleus ends right before it.
struct Nucleus {
  std::size_t start = 0;
  std::size_t end = 0;
  bool afterVowel = false;
};

// Whether the vowel letter `c` at text[i] begins a nucleus: y is a consonant at the start of a
// word and between two vowel letters.
bool BeginsNucleus(std::u16string_view text, std::size_t i, char16_t c, bool afterVowel) {
  if (!IsVowel(c)) return false;
  if (c != u'y') return true;
  if (i == 0 || !IsLetter(text[i - 1])) return false;
  return !(afterVowel && i + 1 < text.size() && IsVowel(Lower(text[i + 1])));
}

// Calls onNucleus(Nucleus) for every nucleus of the text, from left to right.
template <typename OnNucleus>
void ForEachNucleus(std::u16string_view text, const GroupTable& table, OnNucleus&& onNucleus) {
  std::size_t lastEnd = std::u16string_view::npos;
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = Lower(text[i]);
    const bool afterVowel = lastEnd == i;
    if (!BeginsNucleus(text, i, c, afterVowel)) {
      ++i;
      continue;
    }
    std::size_t end = i + table.Match(text, i, c);
    if (end < text.size() && Lower(text[end]) == u'j' && IsIForm(Lower(text[end - 1]))) ++end;
    onNucleus(Nucleus{i, end, afterVowel});
    lastEnd = i = end;
  }
}

// The word that starts at or after `pos`: [start, end), start == end == size when none is left.
std::pair<std::size_t, std::size_t> NextWord(std::u16string_view line, std::size_t pos) {
  auto letterAt = [line](std::size_t i) { return i < line.size() && IsLetter(line[i]); };
  auto wordGoesOn = [&](std::size_t i) {
    return letterAt(i) || (i < line.size() && IsApostrophe(line[i]) && letterAt(i + 1));
  };
  while (pos < line.size() && !wordGoesOn(pos)) ++pos;
  const std::size_t start = pos;
  while (wordGoesOn(pos)) ++pos;
  return {start, pos};
}

// Calls onWord(word) for every word of the line, from left to right.
template <typename OnWord>
void ForEachWord(std::u16string_view line, OnWord&& onWord) {
  for (auto [start, end] = NextWord(line, 0); start < end;
       std::tie(start, end) = NextWord(line, end))
    onWord(line.substr(start, end - start));
}

// The name of the n-th rhyme group of a stanza (0-based): A … Z, then AA, AB … as columns are
// named.
std::u16string LetterName(std::size_t n) {
  std::u16string name;
  for (++n; n > 0; n = (n - 1) / 26) name += static_cast<char16_t>(u'A' + (n - 1) % 26);
  std::reverse(name.begin(), name.end());
  return name;
}

// Gives the lines [first, last) of one stanza their letters; `parts` are their rhyme parts.
void LetterStanza(const std::vector<std::u16string>& parts, std::size_t first, std::size_t last,
                  std::vector<VerseLine>& lines) {
  std::unordered_map<std::u16string_view, int> counts;
  for (std::size_t i = first; i < last; ++i) {
    if (!parts[i].empty()) ++counts[parts[i]];
  }
  std::unordered_map<std::u16string_view, std::u16string> letters;
  for (std::size_t i = first; i < last; ++i) {
    if (parts[i].empty() || counts[parts[i]] < 2) {
      lines[i].letter.assign(1, u'-');
      continue;
    }
    auto [place, added] = letters.try_emplace(parts[i]);
    if (added) place->second = LetterName(letters.size() - 1);
    lines[i].letter = place->second;
  }
}

}  // namespace

int WordSyllables(std::u16string_view word, Language language) {
  int count = 0;
  ForEachNucleus(word, TableOf(language), [&count](const Nucleus&) { ++count; });
  return count;
}

int LineSyllables(std::u16string_view line, Language language) {
  int count = 0;
  ForEachWord(line, [&](std::u16string_view word) { count += WordSyllables(word, language); });
  return count;
}

std::u16string_view LastWord(std::u16string_view line) {
  std::u16string_view last;
  ForEachWord(line, [&last](std::u16string_view word) { last = word; });
  return last;
}

std::u16string RhymePart(std::u16string_view word, Language language) {
  Nucleus previous, last;
  int count = 0;
  ForEachNucleus(word, TableOf(language), [&](const Nucleus& nucleus) {
    previous = last;
    last = nucleus;
    ++count;
  });
  if (count == 0) return {};
  const char16_t lastLetter = Lower(word[last.start]);
  const bool unstressedE = last.end - last.start == 1 && (lastLetter == u'e' || lastLetter == u'ë');
  const Nucleus& first = count > 1 && unstressedE ? previous : last;
  std::u16string part = LowerCased(word.substr(first.start));
  // A diaeresis that only separates its nucleus from the vowel before it is no vowel of its own.
  for (const Nucleus* nucleus : {&first, static_cast<const Nucleus*>(&last)}) {
    char16_t& letter = part[nucleus->start - first.start];
    if (nucleus->afterVowel && DiaeresisPlain(letter)) letter = DiaeresisPlain(letter);
  }
  return part;
}

std::vector<VerseLine> RhymeScheme(std::u16string_view text, Language language) {
  const std::vector<std::u16string_view> texts = VerseTextLines(text);
  std::vector<VerseLine> lines(texts.size());
  std::vector<std::u16string> parts(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::u16string_view last;
    ForEachWord(texts[i], [&](std::u16string_view word) {
      lines[i].syllables += WordSyllables(word, language);
      last = word;
    });
    lines[i].hasWords = !last.empty();
    parts[i] = RhymePart(last, language);
  }
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t last = first;
    while (last < lines.size() && lines[last].hasWords) ++last;
    LetterStanza(parts, first, last, lines);
    first = last + 1;
  }
  return lines;
}

std::vector<std::u16string_view> VerseTextLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(u'\n', start);
    std::u16string_view line = text.substr(start, end - start);
    if (end != std::u16string_view::npos && line.ends_with(u'\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::u16string_view::npos) return lines;
    start = end + 1;
  }
}

std::u16string LowerCased(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = Lower(c);
  return lower;
}

std::vector<std::u16string> WithSyllables(const std::vector<std::u16string>& texts, int syllables,
                                          Language language) {
  std::vector<std::u16string> kept;
  for (const std::u16string& text : texts) {
    if (LineSyllables(text, language) == syllables) kept.push_back(text);
  }
  return kept;
}

char16_t DiaeresisPlain(char16_t c) {
  constexpr std::u16string_view kWithDiaeresis = u"\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF";
  constexpr std::u16string_view kPlain = u"aeiouy";
  const std::size_t at = kWithDiaeresis.find(c);
  return at == std::u16string_view::npos ? 0 : kPlain[at];
}

}  // namespace zizu

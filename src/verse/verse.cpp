#include "verse/verse.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "verse/number_syllables.h"
#include "verse/verse_tables.h"

namespace zizu {

namespace {

namespace vt = verse_tables;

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
constexpr std::u16string_view kVowelLetters = u"aeiouyàáâãäåæèéêëìíîïòóôõöùúûüýÿœ\u0133";  // ĳ

// What the rules need to know of a UTF-16 unit.
struct CharClass {
  char16_t lower = 0;
  bool letter = false;
  bool vowel = false;           // a lower-case vowel letter
  bool anyCaseVowel = false;    // a vowel letter in either case
  char16_t accentPlain = 0;     // see AccentPlain
  char16_t diaeresisPlain = 0;  // see DiaeresisPlain
};

// The plain vowel of a lower-case vowel letter with an acute, grave, circumflex or tilde; 0 for
// any other character.
constexpr char16_t ComputeAccentPlain(char16_t c) {
  constexpr std::u16string_view kAccented = u"àáâãèéêìíîòóôõùúûý";
  constexpr std::u16string_view kPlain = u"aaaaeeeiiioooouuuy";
  const std::size_t at = kAccented.find(c);
  return at == std::u16string_view::npos ? 0 : kPlain[at];
}

constexpr char16_t ComputeDiaeresisPlain(char16_t c) {
  constexpr std::u16string_view kWithDiaeresis = u"\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF";
  constexpr std::u16string_view kPlain = u"aeiouy";
  const std::size_t at = kWithDiaeresis.find(c);
  return at == std::u16string_view::npos ? 0 : kPlain[at];
}

// Below it, characters are looked up in a table made at compile time: every line of a wide rhyme
// search passes through here. Above it no character is a vowel or changes case.
constexpr char16_t kTableEnd = 0x300;

constexpr std::array<CharClass, kTableEnd> MakeCharTable() {
  std::array<CharClass, kTableEnd> table{};
  for (char16_t c = 0; c < kTableEnd; ++c)
    table[c] = {ComputeLower(c),
                ComputeIsLetter(c),
                kVowelLetters.find(c) != kVowelLetters.npos,
                kVowelLetters.find(ComputeLower(c)) != kVowelLetters.npos,
                ComputeAccentPlain(c),
                ComputeDiaeresisPlain(c)};
  return table;
}

constexpr std::array<CharClass, kTableEnd> kChars = MakeCharTable();

// Each property is read on its own, so that the look-up stays one load.
char16_t Lower(char16_t c) { return c < kTableEnd ? kChars[c].lower : c; }
// Kept out of line, so that the look-up in the table stays small enough to be inlined.
[[gnu::noinline]] bool IsLetterBeyondTable(char16_t c) { return ComputeIsLetter(c); }
bool IsLetter(char16_t c) { return c < kTableEnd ? kChars[c].letter : IsLetterBeyondTable(c); }
// True for a lower-case vowel letter.
bool IsVowel(char16_t c) { return c < kTableEnd && kChars[c].vowel; }
// True for a vowel letter in either case.
bool IsAnyCaseVowel(char16_t c) { return c < kTableEnd && kChars[c].anyCaseVowel; }
char16_t AccentPlain(char16_t c) { return c < kTableEnd ? kChars[c].accentPlain : 0; }

constexpr bool IsIForm(char16_t c) {
  return c == u'i' || c == u'í' || c == u'ì' || c == u'î' || c == u'ï';
}

constexpr bool IsApostrophe(char16_t c) { return c == u'\'' || c == kRightQuote; }

// The plain vowel of a lower-case vowel with a circumflex (â ê î ô û); 0 for any other character.
constexpr char16_t CircumflexPlain(char16_t c) {
  constexpr std::u16string_view kWithCircumflex = u"\u00E2\u00EA\u00EE\u00F4\u00FB";
  constexpr std::u16string_view kPlain = u"aeiou";
  const std::size_t at = kWithCircumflex.find(c);
  return at == std::u16string_view::npos ? 0 : kPlain[at];
}

// Whether the lower-cased `letter` stands for the letter `inGroup` of a vowel group: that very
// letter, or its plain letter under a circumflex, which marks a contraction ("hoên", "ploêg").
constexpr bool IsGroupLetter(char16_t letter, char16_t inGroup) {
  return letter == inGroup || (letter > 0x7F && CircumflexPlain(letter) == inGroup);
}

// The lower-cased letter at text[i], 0 beyond the text.
char16_t LowerAt(std::u16string_view text, std::size_t i) {
  return i < text.size() ? Lower(text[i]) : char16_t{0};
}
bool IsVowelAt(std::u16string_view text, std::size_t i) { return IsVowel(LowerAt(text, i)); }
bool IsConsonant(char16_t c) { return IsLetter(c) && !IsVowel(Lower(c)); }
bool IsWordLetter(char16_t c) { return IsLetter(c) || IsApostrophe(c); }

template <std::size_t N>
bool Holds(const std::u16string_view (&list)[N], std::u16string_view text) {
  return std::find(std::begin(list), std::end(list), text) != std::end(list);
}

// The length of the longest text of the list.
template <std::size_t N>
constexpr std::size_t LongestOf(const std::u16string_view (&list)[N]) {
  std::size_t longest = 0;
  for (std::u16string_view text : list) longest = std::max(longest, text.size());
  return longest;
}

// --- Vowel groups -------------------------------------------------------------------------------

// What a language reads as one nucleus (see verse_tables.h).
class GroupTable {
 public:
  template <typename... Lists>
  explicit GroupTable(bool dialect, const Lists&... lists) : dialect_(dialect) {
    (Add(lists), ...);
    for (auto& bucket : byFirst_) {
      std::stable_sort(bucket.begin(), bucket.end(),
                       [](auto a, auto b) { return a.size() > b.size(); });
    }
  }

  // The length of the nucleus that starts at text[i], lower-cased `c`, the `index`-th of its
  // word: a run of equal vowels with an accent, else the longest group that holds there, or 1.
  // `plainRunEnd` is kept by the caller from one nucleus of a text to the next, 0 at first: where
  // a run of equal vowels without an accent was found to end, so that such a run ("aaaa…") is
  // scanned once, not again for each of its nuclei.
  std::size_t Match(std::u16string_view text, std::size_t i, char16_t c, std::size_t index,
                    std::size_t& plainRunEnd) const {
    // Most vowels stand before a consonant, where no run or group can go on.
    if (!MayGoOn(LowerAt(text, i + 1))) return 1;
    return MatchLonger(text, i, c, index, plainRunEnd);
  }

 private:
  // Match where a vowel or a group's second letter follows.
  [[gnu::noinline]] std::size_t MatchLonger(std::u16string_view text, std::size_t i, char16_t c,
                                            std::size_t index, std::size_t& plainRunEnd) const {
    if (const std::size_t run = AccentedRun(text, i, c, plainRunEnd)) return run;
    std::size_t best = Longest(Bucket(c), text, i, index);
    if (const char16_t plain = DiaeresisPlain(c))
      best = std::max(best, Longest(Bucket(plain), text, i, index));
    if (const char16_t plain = CircumflexPlain(c))
      best = std::max(best, Longest(Bucket(plain), text, i, index));
    return std::max<std::size_t>(best, 1);
  }

  // Where a group holds: everywhere, or only where HoldsAt says so.
  enum class Where : unsigned char { Always, EndsInY, Oi, Eau, Eu, Centring, AeName };
  struct Group {
    std::u16string_view text;
    Where where = Where::Always;
    std::size_t size() const { return text.size(); }
    char16_t operator[](std::size_t k) const { return text[k]; }
  };
  using Groups = std::vector<Group>;

  template <std::size_t N>
  void Add(const std::u16string_view (&groups)[N]) {
    for (std::u16string_view text : groups) {
      if (text.size() < 2) continue;  // a single vowel letter is a nucleus anyway
      Where where = Where::Always;
      if (text.back() == u'y') where = Where::EndsInY;
      if (text == u"oi") where = Where::Oi;
      if (text == u"eau") where = Where::Eau;
      if (text == u"eu") where = Where::Eu;
      if (text == u"ieë" || text == u"oeë") where = Where::Centring;
      if (text == u"ae" && !dialect_) where = Where::AeName;
      (text[0] < 0x100 ? byFirst_[text[0]] : others_).push_back(Group{text, where});
      (text[1] < kTableEnd ? seconds_[text[1]] : secondBeyondTable_) = true;
    }
  }

  // Whether a nucleus may be longer than the vowel letter before the lower-cased `next`: a
  // vowel (an accented run) or the second letter of a group.
  bool MayGoOn(char16_t next) const {
    return next < kTableEnd ? kChars[next].vowel || seconds_[next] : secondBeyondTable_;
  }

  const Groups& Bucket(char16_t c) const { return c < 0x100 ? byFirst_[c] : others_; }

  // Two or more equal vowel letters with an acute, grave or circumflex on one of them ("één",
  // "oô", "nééé") are one nucleus, read as the plain letters: so "éé" before an i or u of a
  // group ("óói") takes it as "ooi" would. 0 where no such run starts; so also inside a run
  // before `plainRunEnd` (see Match), whose letters all equal c, which it sets after a run
  // without an accent.
  std::size_t AccentedRun(std::u16string_view text, std::size_t i, char16_t c,
                          std::size_t& plainRunEnd) const {
    if (i < plainRunEnd) return 0;
    auto plainOf = [](char16_t letter) {
      const char16_t plain = AccentPlain(letter);
      return plain != 0 ? plain : letter;
    };
    const char16_t base = plainOf(c);
    if (base != c && base == u'y') return 0;
    if (base != u'a' && base != u'e' && base != u'i' && base != u'o' && base != u'u') return 0;
    bool accented = base != c;
    std::size_t end = i + 1;
    for (; end < text.size() && plainOf(Lower(text[end])) == base; ++end)
      accented = accented || Lower(text[end]) != base;
    if (!accented) plainRunEnd = end;
    if (end - i < 2 || !accented) return 0;
    if (end - i == 2) {
      for (const Group& group : Bucket(base)) {
        if (group.size() == 3 && group[1] == base && group[2] == LowerAt(text, end)) return 3;
      }
    }
    return end - i;
  }

  // The longest group of `bucket` that the text holds from i on (after its first letter, which
  // the bucket stands for) and that may stand there, 0 when none.
  std::size_t Longest(const Groups& bucket, std::u16string_view text, std::size_t i,
                      std::size_t index) const {
    const char16_t second = LowerAt(text, i + 1);
    for (const Group& group : bucket) {
      if (!IsGroupLetter(second, group[1]) || i + group.size() > text.size()) continue;
      std::size_t k = 2;
      while (k < group.size() && IsGroupLetter(Lower(text[i + k]), group[k])) ++k;
      if (k == group.size() && (group.where == Where::Always || HoldsAt(group, text, i, index)))
        return k;
    }
    return 0;
  }

  // The groups that hold only in some places.
  bool HoldsAt(const Group& group, std::u16string_view text, std::size_t i,
               std::size_t index) const {
    const std::size_t end = i + group.size();
    const char16_t next = LowerAt(text, end);
    if (group.where == Where::EndsInY) return !IsVowel(next);  // "ro·yaal", but "hoc·key"
    if (group.where == Where::Oi) return next != u'e';         // "zo·iets"
    if (group.where == Where::Eau) {  // "ge·au·to·ma·ti·seerd", "co·au·teur"
      return !(next == u't' &&
               (LowerAt(text, end + 1) == u'o' ||
                (LowerAt(text, end + 1) == u'e' && LowerAt(text, end + 2) == u'u')));
    }
    if (group.where == Where::Eu) {
      // Dutch -eum at the end or before a consonant is e-um ("mu·se·um"), not the dialect's
      // "beum"; ge- before ui is a syllable of its own ("ge·uit").
      if (!dialect_ && next == u'm' && !IsVowelAt(text, end + 1)) return false;
      const bool geAtStart =
          i >= 1 && Lower(text[i - 1]) == u'g' && (i == 1 || !IsWordLetter(text[i - 2]));
      return !(geAtStart && next == u'i');
    }
    if (group.where == Where::AeName) {
      constexpr std::size_t kReach = LongestOf(vt::kAeNames) + 1;
      bool whole = false;
      const std::u16string_view word = WordAround(text, i, end, kReach, whole);
      return whole && IsAeName(LowerCased(word));
    }
    return CentringHolds(text, i, end, index);
  }

  // Whether the word is a name of kAeNames or, as a rhyme part is, the end of one from its "ae" on.
  static bool IsAeName(std::u16string_view word) {
    for (std::u16string_view name : vt::kAeNames) {
      if (name.ends_with(word) && (name.size() == word.size() || word.starts_with(u"ae")))
        return true;
    }
    return false;
  }

  // The word that holds text[i, end), read at most `reach` letters before and after it, so that
  // a long run of such groups is read once; `whole` tells whether that is the whole word.
  static std::u16string_view WordAround(std::u16string_view text, std::size_t i, std::size_t end,
                                        std::size_t reach, bool& whole) {
    std::size_t wordStart = i;
    while (wordStart > 0 && i - wordStart < reach && IsWordLetter(text[wordStart - 1])) --wordStart;
    std::size_t wordEnd = end;
    while (wordEnd < text.size() && wordEnd - end < reach && IsWordLetter(text[wordEnd])) ++wordEnd;
    whole = (wordStart == 0 || !IsWordLetter(text[wordStart - 1])) &&
            (wordEnd == text.size() || !IsWordLetter(text[wordEnd]));
    return text.substr(wordStart, wordEnd - wordStart);
  }

  // Whether a centring diphthong at text[i, end) is one beat (see kCentringOneBeat). Only as many
  // letters around it are read as the longest listed word has, so that a long run of such
  // diphthongs is read once.
  static bool CentringHolds(std::u16string_view text, std::size_t i, std::size_t end,
                            std::size_t index) {
    constexpr std::size_t kReach =
        std::max(LongestOf(vt::kCentringOneBeat), LongestOf(vt::kCentringApart)) + 1;
    bool whole = false;
    const std::u16string_view around = WordAround(text, i, end, kReach, whole);
    const std::size_t wordStart = static_cast<std::size_t>(around.data() - text.data());
    const std::u16string word = LowerCased(around);
    if (whole && Holds(vt::kCentringOneBeat, word)) return true;
    if (whole && Holds(vt::kCentringApart, word)) return false;
    // Cut short at its end, the rest holds kReach letters: neither empty nor "n".
    const std::u16string_view rest = std::u16string_view(word).substr(end - wordStart);
    return !(index > 0 && (rest.empty() || rest == u"n"));
  }

  bool dialect_;
  std::array<bool, kTableEnd> seconds_{};  // the second letters of the groups
  bool secondBeyondTable_ = false;
  std::array<Groups, 0x100> byFirst_;
  Groups others_;  // groups whose first letter lies beyond Latin-1 (œ)
};

// The Dutch "ae" of the names of kAeNames.
constexpr std::u16string_view kAeGroup[] = {u"ae"};

const GroupTable& DutchTable() {
  static const GroupTable dutch(false, vt::kDutchGroups, kAeGroup);
  return dutch;
}

const GroupTable& DialectTable() {
  static const GroupTable dialect(true, vt::kDutchGroups, vt::kDialectGroups);
  return dialect;
}

const GroupTable& TableOf(Language language) {
  return language == Language::Dialect ? DialectTable() : DutchTable();
}

// --- Nuclei -------------------------------------------------------------------------------------

// One nucleus: text[start, end), with a joined j; `afterVowel` when a nucleus ends right before it;
// `glide` when the i before it belongs to its syllable's onset ("na·tio·naal", see kGlides).
struct Nucleus {
  std::size_t start = 0;
  std::size_t end = 0;
  bool afterVowel = false;
  bool glide = false;
};

// Whether the i at text[i] glides into the vowel after it (see kGlides).
bool IsGlide(std::u16string_view text, std::size_t i) {
  if (i < 2 || !IsLetter(text[i - 2]) || !IsVowelAt(text, i + 1)) return false;
  const char16_t before = Lower(text[i - 1]);
  if (before != u't' && before != u's') return false;
  for (std::u16string_view glide : vt::kGlides) {
    if (i - 1 + glide.size() > text.size()) continue;
    std::size_t k = 2;
    while (k < glide.size() && Lower(text[i - 1 + k]) == glide[k]) ++k;
    if (k == glide.size() && glide[0] == before) return true;
  }
  return false;
}

// Whether the vowel letter `c` at text[i] begins a nucleus: u is no vowel after q ("a·qua·ri·um");
// y at the start of a word is a consonant before a vowel ("yo·ghurt", but "yp·si·lon"), and
// between two vowel letters ("ro·yaal").
bool BeginsNucleus(std::u16string_view text, std::size_t i, char16_t c, bool afterVowel) {
  if (!IsVowel(c)) return false;
  if (c == u'u') return i == 0 || Lower(text[i - 1]) != u'q';
  if (c != u'y') return true;
  const bool vowelNext = IsVowelAt(text, i + 1);
  if (i == 0 || !IsLetter(text[i - 1])) return !vowelNext;
  return !(afterVowel && vowelNext);
}

// Calls onNucleus(Nucleus) for every nucleus of the text, from left to right.
template <typename OnNucleus>
void ForEachNucleus(std::u16string_view text, const GroupTable& table, OnNucleus&& onNucleus) {
  std::size_t lastEnd = std::u16string_view::npos;
  std::size_t index = 0;
  bool glide = false;
  std::size_t plainRunEnd = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsAnyCaseVowel(text[i])) {
      ++i;
      continue;
    }
    const char16_t c = Lower(text[i]);
    const bool afterVowel = lastEnd == i;
    if (!BeginsNucleus(text, i, c, afterVowel)) {
      ++i;
      continue;
    }
    if (c == u'i' && IsGlide(text, i)) {
      glide = true;
      ++i;
      continue;
    }
    std::size_t end = i + table.Match(text, i, c, index, plainRunEnd);
    // A j right after an i joins its nucleus ("Eijsden"), whatever group the i ends, unless a
    // vowel follows: then it begins the next syllable ("Bei·jing").
    if (end < text.size() && Lower(text[end]) == u'j' && IsIForm(Lower(text[end - 1])) &&
        !IsVowelAt(text, end + 1))
      ++end;
    onNucleus(Nucleus{i, end, afterVowel, glide});
    glide = false;
    lastEnd = i = end;
    ++index;
  }
}

std::vector<Nucleus> NucleiOf(std::u16string_view text, Language language) {
  std::vector<Nucleus> nuclei;
  ForEachNucleus(text, TableOf(language),
                 [&nuclei](const Nucleus& nucleus) { nuclei.push_back(nucleus); });
  return nuclei;
}

// --- Syllable boundaries ----------------------------------------------------------------------

// Whether the letters can begin a Dutch word; a single letter between two nuclei always can (a y
// there is a consonant).
bool IsOnset(std::u16string_view letters) {
  if (letters.size() == 1) return IsLetter(letters[0]);
  return Holds(vt::kOnsets, letters);
}

// Where the syllable after nucleus k of the lower-cased word begins: the consonants between the
// two nuclei go to the second as far as they can begin a word, but an s right after the vowel
// stays with it before another consonant ("kas·ten", "meis·je"), except in sch ("lo·gi·sche")
// and after be-, ge- or te- ("be·staan").
std::size_t Boundary(std::u16string_view lower, const std::vector<Nucleus>& nuclei, std::size_t k) {
  const std::size_t from = nuclei[k].end;
  const std::size_t to = nuclei[k + 1].start - (nuclei[k + 1].glide ? 1 : 0);
  if (from >= to) return from;
  const bool afterOpenPrefix =
      k == 0 && from == 2 && nuclei[0].start == 1 &&
      (lower.starts_with(u"be") || lower.starts_with(u"ge") || lower.starts_with(u"te"));
  std::size_t start = from;
  if (!afterOpenPrefix && lower[from] == u's' && to - from >= 2 && lower.substr(from, 3) != u"sch")
    ++start;
  for (std::size_t s = start; s < to; ++s) {
    if (IsOnset(lower.substr(s, to - s))) return s;
  }
  return to;
}

// --- Stress -------------------------------------------------------------------------------------

std::u16string_view NucleusText(std::u16string_view lower, const Nucleus& nucleus) {
  return lower.substr(nucleus.start, nucleus.end - nucleus.start);
}

// Whether the word ends in `text`, or in `text` and a plural s or 's.
bool EndsInWord(std::u16string_view lower, std::u16string_view text) {
  if (lower.ends_with(text)) return true;
  for (std::u16string_view ending : {u"s", u"'s", u"\u2019s"}) {
    if (lower.ends_with(ending) && lower.substr(0, lower.size() - ending.size()).ends_with(text))
      return true;
  }
  return false;
}

// What decided the stress of a word; StressReasonText says it in words.
enum class StressRule : unsigned char {
  None,
  OneSyllable,
  Table,
  IeTable,
  IeLength,
  IeAfterPrefix,
  IeCountry,
  Eum,
  Ium,
  LoanFinal,
  LoanFinalSchwa,
  SchwaEnding,
  PrefixStem,
  Suffix,
  CompoundSuffix,
  Diminutive,
  Name,
  Last,
};

struct StressWhy {
  StressRule rule = StressRule::None;
  std::u16string_view text;  // the table row, or the ending, prefix or vowel of the word (a view
                             // into the word StressedNucleus was given) that the rule names
  int fromEnd = 0;           // for a table row: the stressed syllable from the end
};

// Sets *why, when the caller asked for it.
void Decide(StressWhy* why, StressRule rule, std::u16string_view text = {}, int fromEnd = 0) {
  if (why != nullptr) *why = StressWhy{rule, text, fromEnd};
}

// The row of the stress table that fits the word; nullptr when none does.
const vt::Stress* TableStress(std::u16string_view lower) {
  // The word, and the word without a plural s or 's, each compared by its last letter first.
  std::array<std::u16string_view, 4> bases = {lower};
  std::size_t baseCount = 1;
  for (std::u16string_view ending : {u"s", u"'s", u"\u2019s"}) {
    if (lower.ends_with(ending)) bases[baseCount++] = lower.substr(0, lower.size() - ending.size());
  }
  for (const vt::Stress& entry : vt::kStress) {
    for (std::size_t b = 0; b < baseCount; ++b) {
      const std::u16string_view base = bases[b];
      if (!base.empty() && base.back() == entry.text.back() && base.ends_with(entry.text))
        return &entry;
    }
  }
  return nullptr;
}

// For a word whose base ends in the nucleus "ie" (a final -ie, also before an ending ë, ën or
// s): the stressed nucleus (see kIeEndings).
std::optional<std::size_t> IeStress(std::u16string_view lower, const std::vector<Nucleus>& nuclei,
                                    bool prefixFirst, StressWhy* why) {
  std::size_t ie = nuclei.size() - 1;
  if (nuclei.size() >= 2 && NucleusText(lower, nuclei.back()) == u"ë" &&
      nuclei[ie - 1].end == nuclei.back().start &&
      (lower.ends_with(u"ë") || lower.ends_with(u"ën") || lower.ends_with(u"ës"))) {
    --ie;
  }
  const std::size_t baseEnd = nuclei[ie].end;
  const std::u16string_view rest = lower.substr(baseEnd);
  if (NucleusText(lower, nuclei[ie]) != u"ie") return std::nullopt;
  if (ie == nuclei.size() - 1 && !rest.empty() && rest != u"s") return std::nullopt;
  if (ie == 0) {
    Decide(why, StressRule::OneSyllable);
    return 0;
  }
  const std::u16string_view base = lower.substr(0, baseEnd);
  std::optional<bool> stressed;
  for (const vt::IeStress& word : vt::kIeWords) {
    if (base.ends_with(word.text)) {
      stressed = word.stressed;
      Decide(why, StressRule::IeTable, word.text, word.stressed ? 1 : 2);
    }
  }
  if (!stressed.has_value()) {
    std::size_t longest = 0;
    for (const vt::IeStress& ending : vt::kIeEndings) {
      if (ending.text.size() > longest && base.ends_with(ending.text)) {
        longest = ending.text.size();
        stressed = ending.stressed;
        Decide(why, StressRule::IeTable, ending.text, ending.stressed ? 1 : 2);
      }
    }
  }
  if (!stressed.has_value()) {
    stressed = ie + 1 >= 3 || prefixFirst;
    Decide(why, ie + 1 < 3 && prefixFirst ? StressRule::IeAfterPrefix : StressRule::IeLength, {},
           *stressed ? 1 : 2);
  }
  return *stressed ? ie : ie - 1;
}

// A word that ends in an i and a separate ë (also before n, r, rs or s): stressed on the
// syllable before the i ("Bel·gi·ë", "Ita·li·ë", "Bel·gi·ër", "bac·te·ri·ën").
std::optional<std::size_t> CountryIeStress(std::u16string_view lower,
                                           const std::vector<Nucleus>& nuclei, StressWhy* why) {
  const std::size_t count = nuclei.size();
  if (count < 3 || NucleusText(lower, nuclei[count - 1]) != u"ë" ||
      NucleusText(lower, nuclei[count - 2]) != u"i" || !nuclei[count - 1].afterVowel)
    return std::nullopt;
  constexpr std::u16string_view kAfter[] = {u"", u"n", u"r", u"rs", u"s"};
  if (!Holds(kAfter, lower.substr(nuclei[count - 1].end))) return std::nullopt;
  Decide(why, StressRule::IeCountry);
  return count - 3;
}

// Whether nucleus k is a single e that ends its syllable, with a syllable before it
// ("ca·me·ra", "o·pe·ra").
bool IsOpenSchwa(std::u16string_view lower, const std::vector<Nucleus>& nuclei, std::size_t k) {
  return k >= 1 && k + 1 < nuclei.size() && NucleusText(lower, nuclei[k]) == u"e" &&
         Boundary(lower, nuclei, k) == nuclei[k].end;
}

// A Dutch word that ends in a single a, o, i or y (also before 's) after another syllable, as
// loanwords do: the stress goes to the syllable before it, or one further back over an open
// schwa ("ki·lo", "ca·me·ra"). A final u keeps it ("par·ve·nu").
std::optional<std::size_t> LoanFinalStress(std::u16string_view lower,
                                           const std::vector<Nucleus>& nuclei, StressWhy* why) {
  const std::size_t last = nuclei.size() - 1;
  const std::u16string_view vowel = NucleusText(lower, nuclei[last]);
  if (vowel.size() != 1 || std::u16string_view(u"aoiy").find(vowel[0]) == std::u16string_view::npos)
    return std::nullopt;
  const std::u16string_view rest = lower.substr(nuclei[last].end);
  if (!rest.empty() && rest != u"'s" && rest != u"\u2019s") return std::nullopt;
  std::size_t k = last - 1;
  if (IsOpenSchwa(lower, nuclei, k)) {
    Decide(why, StressRule::LoanFinalSchwa, vowel);
    return k - 1;
  }
  Decide(why, StressRule::LoanFinal, vowel);
  return k;
}

bool IsSingleE(std::u16string_view lower, const Nucleus& nucleus) {
  return NucleusText(lower, nucleus) == u"e";
}

// A final syllable with a single e before nothing or before n, nd, r, rd, rt, l, ls, lt, m, s,
// ns, rs: a schwa ("wetten", "beter", "duizend", "engels", "wandelt", "luistert"); a closed e
// before d, t, k, p … is a full vowel ("bed"), as it is in the loans the stress table names
// ("hotels", "concert").
bool IsSchwaEnding(std::u16string_view lower, const Nucleus& nucleus) {
  const std::u16string_view vowel = NucleusText(lower, nucleus);
  if (vowel != u"e" && vowel != u"ë") return false;
  constexpr std::u16string_view kAfter[] = {u"",   u"n",  u"nd", u"r", u"rd", u"rt", u"l",
                                            u"ls", u"lt", u"m",  u"s", u"ns", u"rs"};
  return Holds(kAfter, lower.substr(nucleus.end));
}

// The unstressed -ig, -lijk, -isch, -ing or -nis whose vowel is nucleus i and that ends the word,
// or that only the skipped syllables follow ("zalige", "koningen"); the empty text when it is
// none. `to` is where the skipped syllables after it begin.
std::u16string_view UnstressedSuffix(std::u16string_view lower, const std::vector<Nucleus>& nuclei,
                                     std::size_t i, bool schwaSkipped, std::size_t to) {
  if (i + 1 < nuclei.size() && !schwaSkipped) return {};
  const Nucleus& v = nuclei[i];
  const std::u16string_view after = lower.substr(v.end, to - v.end);
  const char16_t before = v.start > 0 ? lower[v.start - 1] : char16_t{0};
  const std::u16string_view vowel = NucleusText(lower, v);
  if (vowel == u"i") {
    if (after == u"g") return u"ig";
    if (after == u"ng") return u"ing";
    if (after == u"sch") return u"isch";
    if (before == u'n' && (after == u"s" || after == u"ss")) return u"nis";
    return {};
  }
  if (vowel == u"ij" && before == u'l' && (after == u"k" || after == u"ks")) return u"lijk";
  return {};
}

// The ending of kUnstressedSuffixes that the word ends in from the syllable of nucleus i on, the
// empty text when none; -man only after a syllable that is no single open vowel ("ro·man").
std::u16string_view CompoundSuffix(std::u16string_view lower, const std::vector<Nucleus>& nuclei,
                                   std::size_t i) {
  if (i == 0) return {};
  const std::u16string_view from = lower.substr(Boundary(lower, nuclei, i - 1));
  for (std::u16string_view suffix : vt::kUnstressedSuffixes) {
    if (from != suffix) continue;
    if (suffix.starts_with(u"man") && nuclei[i - 1].end - nuclei[i - 1].start == 1 &&
        Boundary(lower, nuclei, i - 1) == nuclei[i - 1].end)
      return {};
    return suffix;
  }
  return {};
}

// The diminutive ending of kDiminutives the word ends in, the empty text when none.
std::u16string_view DiminutiveEnding(std::u16string_view lower) {
  for (std::u16string_view ending : vt::kDiminutives) {
    if (lower.size() > ending.size() && lower.ends_with(ending)) return ending;
  }
  return {};
}

// Whether nucleus i is the schwa of a stem's -el, -er, -em or -en before a diminutive
// ("täö·fel·ke", "ta·fel·tje").
bool IsStemSchwa(std::u16string_view lower, const std::vector<Nucleus>& nuclei, std::size_t i) {
  if (i == 0 || !IsSingleE(lower, nuclei[i])) return false;
  const char16_t next = LowerAt(lower, nuclei[i].end);
  return next == u'l' || next == u'r' || next == u'm' || next == u'n';
}

// The stress of a word that a table, a name or one of the rules for particular endings decides
// (the -ie rules, -eum and -ium, a loan's final vowel); none for the other words.
std::optional<std::size_t> DecidedStress(std::u16string_view lower,
                                         const std::vector<Nucleus>& nuclei, Language language,
                                         bool prefixFirst, StressWhy* why) {
  const std::size_t count = nuclei.size();
  if (const vt::Stress* entry = TableStress(lower)) {
    Decide(why, StressRule::Table, entry->text, entry->fromEnd);
    return count >= static_cast<std::size_t>(entry->fromEnd) ? count - entry->fromEnd : 0;
  }
  if (const auto* name =
          std::find(std::begin(vt::kFirstPartNames), std::end(vt::kFirstPartNames), lower);
      name != std::end(vt::kFirstPartNames)) {
    Decide(why, StressRule::Name, *name);
    return 0;
  }
  if (const std::optional<std::size_t> ie = IeStress(lower, nuclei, prefixFirst, why)) return *ie;
  if (const std::optional<std::size_t> ie = CountryIeStress(lower, nuclei, why)) return *ie;
  // Dutch -eum on its e ("mu·se·um"), -ium on the vowel before it ("a·qua·ri·um").
  if (NucleusText(lower, nuclei[count - 1]) == u"u" && nuclei[count - 1].afterVowel) {
    if (NucleusText(lower, nuclei[count - 2]) == u"e" && EndsInWord(lower, u"eum")) {
      Decide(why, StressRule::Eum);
      return count - 2;
    }
    if (NucleusText(lower, nuclei[count - 2]) == u"i" && EndsInWord(lower, u"ium") && count >= 3) {
      Decide(why, StressRule::Ium);
      return count - 3;
    }
  }
  if (language == Language::Dutch) {
    if (const std::optional<std::size_t> loan = LoanFinalStress(lower, nuclei, why)) return *loan;
  }
  return std::nullopt;
}

// The stress of a diminutive whose stem the tables or the stem's schwa decide, with `i` the
// nucleus before its schwa ending (moved back over the e of -etje); none for other words.
std::optional<std::size_t> DiminutiveStress(std::u16string_view lower,
                                            const std::vector<Nucleus>& nuclei, std::size_t& i,
                                            StressWhy* why) {
  const std::u16string_view ending = DiminutiveEnding(lower);
  if (ending.empty()) return std::nullopt;
  std::u16string_view stem = lower.substr(0, lower.size() - ending.size());
  // The e of -etje joins a stem with its last consonant doubled or not ("bal·le·tje",
  // "rin·ge·tje").
  if (ending.starts_with(u"tje") && i > 0 && IsSingleE(lower, nuclei[i]) &&
      nuclei[i].end == stem.size()) {
    --i;
    stem = lower.substr(0, nuclei[i + 1].start);
    if (stem.size() >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2]) stem.remove_suffix(1);
    Decide(why, StressRule::Diminutive, ending);
  }
  if (const vt::Stress* entry = TableStress(stem)) {
    Decide(why, StressRule::Table, entry->text, entry->fromEnd);
    return i + 1 >= static_cast<std::size_t>(entry->fromEnd) ? i + 1 - entry->fromEnd : 0;
  }
  if (IsStemSchwa(lower, nuclei, i)) {
    Decide(why, StressRule::Diminutive, ending);
    return i - 1;
  }
  return std::nullopt;
}

// The nucleus of the lower-cased word that takes the stress: the word table, the -ie rules, a
// loan's final vowel (DecidedStress), then back from the last syllable over a schwa ending (and a
// stem's schwa before a diminutive), an unstressed suffix and a single e before it, never onto a
// prefix. `why`, when given, is what decided.
std::size_t StressedNucleus(std::u16string_view lower, const std::vector<Nucleus>& nuclei,
                            Language language, StressWhy* why = nullptr) {
  const std::size_t count = nuclei.size();
  if (count <= 1) {
    Decide(why, StressRule::OneSyllable);
    return 0;
  }
  auto syllable = [&](std::size_t k) {
    const std::size_t start = k == 0 ? 0 : Boundary(lower, nuclei, k - 1);
    return lower.substr(start, Boundary(lower, nuclei, k) - start);
  };
  const std::u16string_view first = syllable(0);
  const bool prefixFirst = Holds(vt::kPrefixes, first);
  if (const std::optional<std::size_t> decided =
          DecidedStress(lower, nuclei, language, prefixFirst, why))
    return *decided;
  Decide(why, StressRule::Last);
  std::size_t i = count - 1;
  bool schwaSkipped = false;
  std::size_t suffixStart = std::u16string_view::npos;  // where a skipped compound suffix begins
  if (IsSchwaEnding(lower, nuclei[i])) {
    // A stem after a prefix keeps its stress: "be·kend".
    const std::u16string_view rest = lower.substr(nuclei[i].end);
    if (i == 1 && prefixFirst &&
        (rest == u"nd" || rest == u"rd" || rest == u"rt" || rest == u"lt" || rest == u"ls")) {
      Decide(why, StressRule::PrefixStem, first);
      return i;
    }
    Decide(why, StressRule::SchwaEnding);
    --i;
    schwaSkipped = true;
    if (const std::optional<std::size_t> stem = DiminutiveStress(lower, nuclei, i, why))
      return *stem;
  }
  if (const std::u16string_view suffix = CompoundSuffix(lower, nuclei, i);
      !suffix.empty() && !(i == 1 && prefixFirst)) {
    Decide(why, StressRule::CompoundSuffix, suffix);
    --i;
    schwaSkipped = true;
    suffixStart = Boundary(lower, nuclei, i);
    if (i > 0 && IsSingleE(lower, nuclei[i]) && !(i == 1 && prefixFirst)) {
      --i;
      suffixStart = std::u16string_view::npos;
    }
  }
  const std::size_t to = suffixStart != std::u16string_view::npos ? suffixStart
                         : i + 1 < count                          ? nuclei[i + 1].start
                                                                  : lower.size();
  if (const std::u16string_view suffix =
          i > 0 ? UnstressedSuffix(lower, nuclei, i, schwaSkipped, to) : std::u16string_view();
      !suffix.empty()) {
    // Onto a prefix the stress stays: "ge·lijk", "ont·ving", "te·ge·lijk", "ver·ge·lijk".
    if (i == 1 && prefixFirst) {
      Decide(why, StressRule::PrefixStem, first);
      return i;
    }
    if (i == 2 && NucleusText(lower, nuclei[i]) == u"ij" && (first == u"te" || first == u"ver") &&
        syllable(1) == u"ge") {
      Decide(why, StressRule::PrefixStem, first);
      return i;
    }
    Decide(why, StressRule::Suffix, suffix);
    --i;
    if (i > 0 && IsSingleE(lower, nuclei[i]) && !(i == 1 && prefixFirst)) --i;
  }
  return i;
}

// Whether syllable k of the word (nuclei, lower-cased) is unstressed by the rules whatever the
// metre: a prefix before the stress, a schwa ending, an unstressed suffix, the single e that ends
// a syllable between two others.
bool SyllableUnstressed(std::u16string_view lower, const std::vector<Nucleus>& nuclei,
                        std::size_t k, std::size_t stressed) {
  const std::size_t last = nuclei.size() - 1;
  if (k == stressed) return false;
  if (k == 0) return Holds(vt::kPrefixes, lower.substr(0, Boundary(lower, nuclei, 0)));
  if (k == last) {
    return IsSchwaEnding(lower, nuclei[k]) ||
           !UnstressedSuffix(lower, nuclei, k, false, lower.size()).empty();
  }
  if (k + 1 == last && IsSchwaEnding(lower, nuclei[last]) &&
      !UnstressedSuffix(lower, nuclei, k, true, nuclei[last].start).empty())
    return true;
  // Only an open syllable's e is a schwa there: "ge·zel·lig·heid", "u·ni·ver·si·teit".
  return IsSingleE(lower, nuclei[k]) && Boundary(lower, nuclei, k) == nuclei[k].end;
}

// --- Words and lines ----------------------------------------------------------------------------

// The word that starts at or after `pos`: [start, end), start == end == size when none is left.
std::pair<std::size_t, std::size_t> NextWord(std::u16string_view line, std::size_t pos) {
  const std::size_t size = line.size();
  // A letter, or an apostrophe before a letter.
  auto wordGoesOn = [line, size](std::size_t i) {
    return IsLetter(line[i]) || (IsApostrophe(line[i]) && i + 1 < size && IsLetter(line[i + 1]));
  };
  while (pos < size && !wordGoesOn(pos)) ++pos;
  const std::size_t start = pos;
  while (pos < size && wordGoesOn(pos)) ++pos;
  return {start, pos};
}

// Calls onWord(word) for every word of the line, from left to right.
template <typename OnWord>
void ForEachWord(std::u16string_view line, OnWord&& onWord) {
  for (auto [start, end] = NextWord(line, 0); start < end;
       std::tie(start, end) = NextWord(line, end))
    onWord(line.substr(start, end - start));
}

// The name of the n-th rhyme group (0-based): A … Z, then AA, AB … as columns are named.
std::u16string LetterName(std::size_t n) {
  std::u16string name;
  for (++n; n > 0; n = (n - 1) / 26) name += static_cast<char16_t>(u'A' + (n - 1) % 26);
  std::reverse(name.begin(), name.end());
  return name;
}

// --- Sound --------------------------------------------------------------------------------------

// A vowel nucleus of a rhyme part as it sounds; `after` is where the text goes on, moved past a
// w that belongs to the vowel ("blauw", "vrouw").
std::u16string VowelSound(std::u16string_view t, std::u16string_view vowel, std::size_t& after,
                          Language language) {
  if (vowel == u"ij" || vowel == u"ei" || vowel == u"eij" || vowel == u"ey") return u"ei";
  if (vowel == u"eau") return u"o:";
  if (vowel == u"ae" && language == Language::Dutch) return u"a:";  // the names of kAeNames
  // -ieu- sounds as -eu- unless a w follows ("cu·rieus", but "nieuw").
  if (vowel == u"ieu" && LowerAt(t, after) != u'w') return u"eu";
  if (vowel == u"au" || vowel == u"ou") {
    if (LowerAt(t, after) == u'w') ++after;
    return u"ou";
  }
  if (language == Language::Dialect) {
    for (const vt::SameSound& same : vt::kDialectSameSounds) {
      if (vowel == same.spelling) return std::u16string(same.as);
    }
  }
  if (vowel.size() >= 2 && vowel.find_first_not_of(vowel[0]) == std::u16string_view::npos)
    return {vowel[0], u':'};
  if (vowel.size() == 1 && vowel[0] != u'i' && vowel[0] != u'y') {
    // A single vowel letter is long at the end (but a final e is a schwa) and before one
    // consonant and a vowel; short before two consonants or one at the end.
    const bool open = after == t.size()
                          ? vowel[0] != u'e'
                          : after + 1 < t.size() && IsConsonant(t[after]) && IsVowel(t[after + 1]);
    if (open) return {vowel[0], u':'};
  }
  return std::u16string(vowel);
}

int CountNuclei(std::u16string_view word, const GroupTable& table) {
  int count = 0;
  ForEachNucleus(word, table, [&count](const Nucleus&) { ++count; });
  return count;
}

// The syllables of a word by the rules: its nuclei, one for a spoken clitic without a vowel.
int SpokenCount(std::u16string_view word, int nuclei) {
  return nuclei == 0 && IsSpokenClitic(word) ? 1 : nuclei;
}

// --- Numbers ------------------------------------------------------------------------------------

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The syllables of the numbers written in digits in a line, each run of digits with the count of
// `own` first.
int LineNumberSyllables(std::u16string_view line, const SyllableCounts* own) {
  int count = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (!IsDigit(line[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && IsDigit(line[end])) ++end;
    const std::u16string_view digits = line.substr(i, end - i);
    const int given = own == nullptr ? SyllableCounts::kRulesCount : own->OwnCount(digits);
    count += given == SyllableCounts::kRulesCount ? NumberSyllables(digits) : given;
    i = end;
  }
  return count;
}

// --- Loans said otherwise than spelled ----------------------------------------------------------

// A row of kSpokenAs that a word ends in: the row, where its spelling starts in the word and
// what follows it ("", "s" or "'s").
struct SpokenMatch {
  const vt::SpokenAs* row = nullptr;
  std::size_t start = 0;
  std::u16string_view ending;
};

// Whether the text (in any case) ends at `end` in the lower-case `spelling`, compared from the end.
bool EndsInAt(std::u16string_view text, std::size_t end, std::u16string_view spelling) {
  if (end < spelling.size()) return false;
  for (std::size_t k = 1; k <= spelling.size(); ++k) {
    if (Lower(text[end - k]) != spelling[spelling.size() - k]) return false;
  }
  return true;
}

// The rows of kSpokenAs by the last letter of their spelling.
const std::array<std::vector<const vt::SpokenAs*>, 128>& SpokenAsByLastLetter() {
  static const auto buckets = [] {
    std::array<std::vector<const vt::SpokenAs*>, 128> byLast;
    for (const vt::SpokenAs& row : vt::kSpokenAs)
      byLast[row.spelling.back() & 0x7F].push_back(&row);
    return byLast;
  }();
  return buckets;
}

// The row of kSpokenAs that a Dutch word ends in, also before s or 's; no row when none does.
SpokenMatch SpokenAsMatch(std::u16string_view word, Language language) {
  if (language != Language::Dutch || word.empty()) return {};
  const auto& buckets = SpokenAsByLastLetter();
  auto matchAt = [&](std::size_t end, std::u16string_view ending) -> SpokenMatch {
    if (end == 0) return {};
    const char16_t last = Lower(word[end - 1]);
    if (last >= 128) return {};
    for (const vt::SpokenAs* row : buckets[last]) {
      if (!EndsInAt(word, end, row->spelling)) continue;
      // Not after its own first letter: "réus·si·te" is no compound of "site".
      const std::size_t start = end - row->spelling.size();
      if (start > 0 && Lower(word[start - 1]) == row->spelling[0]) continue;
      return {row, start, ending};
    }
    return {};
  };
  if (const SpokenMatch whole = matchAt(word.size(), {}); whole.row != nullptr) return whole;
  if (Lower(word.back()) != u's') return {};
  const std::size_t base = word.size() - 1;
  if (base >= 1 && IsApostrophe(word[base - 1])) return matchAt(base - 1, u"'s");
  return matchAt(base, u"s");
}

// The syllables of a word by the rules: its nuclei, with a loan of kSpokenAs as it is said.
int WordCount(std::u16string_view word, Language language) {
  const GroupTable& table = TableOf(language);
  const int nuclei = CountNuclei(word, table);
  if (nuclei == 0) return 0;
  const SpokenMatch spoken = SpokenAsMatch(word, language);
  if (spoken.row == nullptr) return nuclei;
  const int count =
      nuclei - CountNuclei(spoken.row->spelling, table) + CountNuclei(spoken.row->as, table);
  return std::max(count, 1);
}

// The count of `own` for the word, else `byRules`.
int CountOf(std::u16string_view word, int byRules, const SyllableCounts* own) {
  if (own == nullptr) return byRules;
  const int count = own->OwnCount(word);
  return count == SyllableCounts::kRulesCount ? byRules : count;
}

}  // namespace

bool IsSpokenClitic(std::u16string_view word) {
  if (word.size() > 4) return false;
  std::u16string plain;
  for (char16_t c : word) plain += c == kRightQuote ? u'\'' : Lower(c);
  return Holds(vt::kSpokenClitics, plain);
}

int WordSyllables(std::u16string_view word, Language language, const SyllableCounts* own) {
  if (own != nullptr) {
    if (const int count = own->OwnCount(word); count != SyllableCounts::kRulesCount) return count;
  }
  return WordCount(word, language);
}

int LineSyllables(std::u16string_view line, Language language, const SyllableCounts* own) {
  int count = 0;
  ForEachWord(line, [&](std::u16string_view word) {
    count += CountOf(word, SpokenCount(word, WordCount(word, language)), own);
  });
  return count + LineNumberSyllables(line, own);
}

std::u16string SyllableSplit(std::u16string_view text, Language language,
                             const SyllableCounts* own) {
  std::u16string split;
  std::size_t copied = 0;
  ForEachWord(text, [&](std::u16string_view word) {
    const std::size_t wordStart = static_cast<std::size_t>(word.data() - text.data());
    const std::vector<Nucleus> nuclei = NucleiOf(word, language);
    const int byRules = WordCount(word, language);
    if (CountOf(word, byRules, own) != byRules) return;
    const std::u16string lower = LowerCased(word);
    // A loan said with fewer syllables than it spells stands whole after the word's other ones.
    std::size_t splitNuclei = nuclei.size();
    std::size_t loanStart = std::u16string_view::npos;
    if (byRules != static_cast<int>(nuclei.size())) {
      loanStart = SpokenAsMatch(word, language).start;
      splitNuclei = static_cast<std::size_t>(std::count_if(
          nuclei.begin(), nuclei.end(), [&](const Nucleus& n) { return n.start < loanStart; }));
    }
    for (std::size_t k = 0; k < splitNuclei && k + 1 < nuclei.size(); ++k) {
      const std::size_t at =
          wordStart + (k + 1 == splitNuclei ? loanStart : Boundary(lower, nuclei, k));
      split.append(text.substr(copied, at - copied));
      split += u'\u00B7';
      copied = at;
    }
  });
  split.append(text.substr(copied));
  return split;
}

std::vector<std::u16string_view> LineWords(std::u16string_view line) {
  std::vector<std::u16string_view> words;
  ForEachWord(line, [&words](std::u16string_view word) { words.push_back(word); });
  return words;
}

std::u16string_view LastWord(std::u16string_view line) {
  std::u16string_view last;
  ForEachWord(line, [&last](std::u16string_view word) { last = word; });
  return last;
}

std::u16string RhymePart(std::u16string_view word, Language language) {
  const std::vector<Nucleus> nuclei = NucleiOf(word, language);
  if (nuclei.empty()) return {};
  std::u16string part = LowerCased(word);
  const SpokenMatch spoken = SpokenAsMatch(word, language);
  const std::size_t first =
      spoken.row != nullptr ? spoken.start : nuclei[StressedNucleus(part, nuclei, language)].start;
  part.erase(0, first);
  // A diaeresis that only separates its nucleus from the vowel before it is no vowel of its own.
  for (const Nucleus& nucleus : nuclei) {
    if (nucleus.start < first || !(nucleus.afterVowel || nucleus.glide)) continue;
    char16_t& letter = part[nucleus.start - first];
    if (const char16_t plain = DiaeresisPlain(letter)) letter = plain;
  }
  return part;
}

WordStress WordStressOf(std::u16string_view word, Language language) {
  WordStress result;
  const std::vector<Nucleus> nuclei = NucleiOf(word, language);
  if (nuclei.empty()) return result;
  const std::u16string lower = LowerCased(word);
  result.stressed = StressedNucleus(lower, nuclei, language);
  std::size_t start = 0;
  for (std::size_t k = 0; k < nuclei.size(); ++k) {
    const std::size_t end = k + 1 < nuclei.size() ? Boundary(lower, nuclei, k) : lower.size();
    result.syllables.push_back(lower.substr(start, end - start));
    result.unstressed.push_back(SyllableUnstressed(lower, nuclei, k, result.stressed));
    start = end;
  }
  return result;
}

namespace {

// The rhyme word of a line (its last word with a vowel) and the rest of the line from its end to
// the end of the last word (the words without a vowel after it: "daar 't").
struct RhymeWord {
  std::u16string_view word;
  std::u16string_view tail;
  bool lineHasWords = false;
};

// True for a reduced, unstressed word of kWeakEndWords (compared in lower case, ’ as ').
constexpr std::size_t LongestWeakEndWord() {
  std::size_t longest = 0;
  for (const std::u16string_view word : vt::kWeakEndWords) longest = std::max(longest, word.size());
  return longest;
}

bool IsWeakEndWord(std::u16string_view word) {
  if (word.size() > LongestWeakEndWord()) return false;
  std::u16string lower = LowerCased(word);
  std::replace(lower.begin(), lower.end(), kRightQuote, u'\'');
  return Holds(vt::kWeakEndWords, lower);
}

// The rhyme word is the last with a vowel by the rules, whatever `own` counts: only such a word
// has a rhyme part. A reduced word at the end leans on the word with a vowel before it ("zag
// het"), so that the rhyme runs from that word's stress across the word end.
RhymeWord RhymeWordOf(std::u16string_view line, Language language, int* syllables,
                      const SyllableCounts* own = nullptr) {
  RhymeWord found;
  const char16_t* lastEnd = nullptr;
  std::u16string_view strong;  // the last word with a vowel that is no reduced word
  ForEachWord(line, [&](std::u16string_view word) {
    const int count = WordCount(word, language);
    if (syllables != nullptr) *syllables += CountOf(word, SpokenCount(word, count), own);
    if (count > 0) {
      found.word = word;
      if (!IsWeakEndWord(word)) strong = word;
    }
    lastEnd = word.data() + word.size();
    found.lineHasWords = true;
  });
  if (!strong.empty()) found.word = strong;
  if (syllables != nullptr) *syllables += LineNumberSyllables(line, own);
  if (!found.word.empty()) {
    const char16_t* wordEnd = found.word.data() + found.word.size();
    found.tail = std::u16string_view(wordEnd, static_cast<std::size_t>(lastEnd - wordEnd));
  }
  return found;
}

}  // namespace

namespace {

// Where the stress lies, counted from the end, in words.
std::u16string FromEndText(int fromEnd) {
  if (fromEnd <= 1) return u"de laatste lettergreep";
  if (fromEnd == 2) return u"de voorlaatste lettergreep";
  if (fromEnd == 3) return u"de derde lettergreep van achteren";
  return u"lettergreep " + std::u16string(1, static_cast<char16_t>(u'0' + fromEnd % 10)) +
         u" van achteren";
}

std::u16string StressReasonText(const StressWhy& why) {
  const std::u16string text(why.text);
  switch (why.rule) {
    case StressRule::None:
      return {};
    case StressRule::OneSyllable:
      return u"één lettergreep";
    case StressRule::Table:
      return u"klemtoontabel: " + text + u", klemtoon op " + FromEndText(why.fromEnd);
    case StressRule::IeTable:
      return u"tabel van -ie: " + text +
             (why.fromEnd == 1 ? u", klemtoon op de -ie" : u", klemtoon op de lettergreep ervoor");
    case StressRule::IeLength:
      return why.fromEnd == 1
                 ? u"-ie in een woord van drie of meer lettergrepen: klemtoon op de -ie"
                 : u"-ie in een woord van twee lettergrepen: klemtoon op de lettergreep ervoor";
    case StressRule::IeAfterPrefix:
      return u"-ie na een voorvoegsel: klemtoon op de -ie";
    case StressRule::IeCountry:
      return u"-ië: klemtoon op de lettergreep voor de i";
    case StressRule::Eum:
      return u"-eum: klemtoon op de e";
    case StressRule::Ium:
      return u"-ium: klemtoon op de lettergreep ervoor";
    case StressRule::LoanFinal:
      return u"leenwoord op -" + text + u": klemtoon op de lettergreep ervoor";
    case StressRule::LoanFinalSchwa:
      return u"leenwoord op -" + text + u": klemtoon twee lettergrepen ervoor, over de toonloze e";
    case StressRule::SchwaEnding:
      return u"toonloze e in de laatste lettergreep: klemtoon ervoor";
    case StressRule::PrefixStem:
      return u"voorvoegsel " + text + u"-: klemtoon op de stam";
    case StressRule::Suffix:
    case StressRule::CompoundSuffix:
      return u"achtervoegsel -" + text + u": klemtoon ervoor";
    case StressRule::Diminutive:
      return u"verkleinwoord op -" + text + u": klemtoon op de stam";
    case StressRule::Name:
      return u"plaatsnaam " + text + u": klemtoon op het eerste deel";
    case StressRule::Last:
      return u"volle klinker in de laatste lettergreep: klemtoon daarop";
  }
  return {};
}

}  // namespace

std::u16string LineStressReason(std::u16string_view line, Language language) {
  const RhymeWord rhyme = RhymeWordOf(line, language, nullptr);
  if (rhyme.word.empty()) return {};
  if (const SpokenMatch spoken = SpokenAsMatch(rhyme.word, language); spoken.row != nullptr)
    return u"leenwoord " + std::u16string(spoken.row->spelling) + u", gezegd als " +
           std::u16string(spoken.row->as) + u": klemtoon en rijm daarvan";
  const std::vector<Nucleus> nuclei = NucleiOf(rhyme.word, language);
  // The reason may name a part of the lower-cased word, which must outlive it.
  const std::u16string lower = LowerCased(rhyme.word);
  StressWhy why;
  StressedNucleus(lower, nuclei, language, &why);
  return StressReasonText(why);
}

std::u16string LineRhymePart(std::u16string_view line, Language language) {
  const RhymeWord rhyme = RhymeWordOf(line, language, nullptr);
  if (rhyme.word.empty()) return {};
  return RhymePart(rhyme.word, language) + LowerCased(rhyme.tail);
}

LineRhyme LineRhymeOf(std::u16string_view line, Language language) {
  const RhymeWord rhyme = RhymeWordOf(line, language, nullptr);
  if (rhyme.word.empty()) return {};
  LineRhyme found{rhyme.word, RhymePart(rhyme.word, language), {}};
  found.linePart = found.wordPart + LowerCased(rhyme.tail);
  return found;
}

std::u16string_view RhymeWordOfLine(std::u16string_view line, Language language) {
  return RhymeWordOf(line, language, nullptr).word;
}

std::u16string RhymeKey(std::u16string_view rhymePart, Language language) {
  // A loan of kSpokenAs (its rhyme part is the whole loan) sounds as it is said.
  if (const SpokenMatch spoken = SpokenAsMatch(rhymePart, language);
      spoken.row != nullptr && spoken.start == 0)
    return RhymeKey(RhymePart(spoken.row->as, language) + std::u16string(spoken.ending), language);
  const bool dialect = language == Language::Dialect;
  const std::u16string lower = LowerCased(rhymePart);
  const std::u16string_view text = lower;
  std::size_t lastLetter = 0;  // the end of the last letter
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLetter(text[i])) lastLetter = i + 1;
  }
  // The consonants of text[at, to), each doubled letter once; what is no letter is left out.
  std::u16string key;
  std::size_t at = 0;
  auto consonantsUpTo = [&](std::size_t to) {
    char16_t previous = 0;
    for (; at < to; ++at) {
      if (!IsLetter(text[at])) continue;
      if (text[at] != previous) key += text[at];
      previous = text[at];
    }
  };
  ForEachNucleus(text, TableOf(language), [&](const Nucleus& nucleus) {
    if (nucleus.start < at) return;
    consonantsUpTo(nucleus.start);
    // The vowel's letters as the ear takes them: ĳ as ij, a final é (also before s) as ee; in
    // Dutch every accent plain, in the dialect only a separating ë or ï.
    std::u16string vowel;
    const std::u16string_view rest = text.substr(nucleus.end, lastLetter - nucleus.end);
    if (nucleus.end - nucleus.start == 1 && text[nucleus.start] == u'\u00E9' &&
        (rest.empty() || rest == u"s")) {
      vowel = u"ee";
    } else {
      for (char16_t c : text.substr(nucleus.start, nucleus.end - nucleus.start)) {
        if (c == u'\u0133') {
          vowel += u"ij";
          continue;
        }
        if (!dialect) {
          if (const char16_t plain = AccentPlain(c)) c = plain;
        }
        if (!dialect || c == u'\u00EB' || c == u'\u00EF') {
          if (const char16_t plain = DiaeresisPlain(c)) c = plain;
        }
        vowel += c;
      }
    }
    std::size_t after = nucleus.end;
    key += VowelSound(text, vowel, after, language);
    at = after;
  });
  consonantsUpTo(text.size());
  // Final d and dt as t, b as p, g (not in ng) as ch, also before a final t ("zorgt", "gezegd").
  if (key.ends_with(u"dt")) {
    key.erase(key.size() - 2, 1);
  } else if (key.ends_with(u'd')) {
    key.back() = u't';
  }
  if (key.ends_with(u"gt") && !key.ends_with(u"ngt")) {
    key.replace(key.size() - 2, 2, u"cht");
  } else if (key.ends_with(u'b')) {
    key.back() = u'p';
  } else if (key.ends_with(u'g') && !key.ends_with(u"ng")) {
    key.back() = u'c';
    key += u'h';
  }
  return key;
}

VerseLine MeasureLine(std::u16string_view line, Language language, const SyllableCounts* own) {
  VerseLine measured;
  const RhymeWord rhyme = RhymeWordOf(line, language, &measured.syllables, own);
  measured.hasWords = rhyme.lineHasWords;
  if (!rhyme.word.empty())
    measured.rhymeKey =
        RhymeKey(RhymePart(rhyme.word, language) + LowerCased(rhyme.tail), language);
  return measured;
}

std::vector<int> RhymeLetterNumbers(const std::vector<int>& groups, std::size_t groupCount) {
  std::vector<int> counts(groupCount, 0);
  for (int group : groups) {
    if (group >= 0 && static_cast<std::size_t>(group) < groupCount) ++counts[group];
  }
  std::vector<int> letterOf(groupCount, kNoPartner);
  int nextLetter = 1;
  std::vector<int> numbers(groups.size(), kNoLetter);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int group = groups[i];
    if (group == kNoWords) continue;
    if (group < 0 || static_cast<std::size_t>(group) >= groupCount || counts[group] < 2) {
      numbers[i] = kNoPartner;
      continue;
    }
    if (letterOf[group] == kNoPartner) letterOf[group] = nextLetter++;
    numbers[i] = letterOf[group];
  }
  return numbers;
}

std::u16string RhymeLetterName(int number) {
  if (number == kNoLetter) return {};
  if (number == kNoPartner) return u"-";
  return LetterName(static_cast<std::size_t>(number - 1));
}

std::vector<std::u16string> RhymeLetters(const std::vector<int>& groups, std::size_t groupCount) {
  const std::vector<int> numbers = RhymeLetterNumbers(groups, groupCount);
  std::vector<std::u16string> letters(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) letters[i] = RhymeLetterName(numbers[i]);
  return letters;
}

void LetterMeasuredLines(std::vector<VerseLine>& lines) {
  std::unordered_map<std::u16string_view, int> groupOf;
  std::vector<int> groups(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].hasWords) {
      groups[i] = kNoWords;
    } else if (lines[i].rhymeKey.empty()) {
      groups[i] = kNoRhyme;
    } else {
      groups[i] =
          groupOf.try_emplace(lines[i].rhymeKey, static_cast<int>(groupOf.size())).first->second;
    }
  }
  std::vector<std::u16string> letters = RhymeLetters(groups, groupOf.size());
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i].letter = std::move(letters[i]);
}

std::vector<VerseLine> RhymeScheme(std::u16string_view text, Language language,
                                   const SyllableCounts* own) {
  const std::vector<std::u16string_view> texts = VerseTextLines(text);
  std::vector<VerseLine> lines(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) lines[i] = MeasureLine(texts[i], language, own);
  LetterMeasuredLines(lines);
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
                                          Language language, const SyllableCounts* own) {
  std::vector<std::u16string> kept;
  for (const std::u16string& text : texts) {
    if (LineSyllables(text, language, own) == syllables) kept.push_back(text);
  }
  return kept;
}

char16_t DiaeresisPlain(char16_t c) { return c < kTableEnd ? kChars[c].diaeresisPlain : 0; }

}  // namespace zizu

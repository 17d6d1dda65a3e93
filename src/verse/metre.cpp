#include "verse/metre.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "verse/verse_tables.h"

namespace zizu {

namespace {

namespace vt = verse_tables;

// The word as the tables write it: lower case, ’ as '.
std::u16string TableKey(std::u16string_view word) {
  std::u16string key = LowerCased(word);
  std::replace(key.begin(), key.end(), u'\u2019', u'\'');
  return key;
}

template <std::size_t N>
bool Holds(const std::u16string_view (&list)[N], std::u16string_view text) {
  return std::find(std::begin(list), std::end(list), text) != std::end(list);
}

bool IsInflexion(std::u16string_view rest) {
  constexpr std::u16string_view kEndings[] = {u"", u"s", u"e", u"en", u"er", u"ers", u"je", u"jes"};
  return Holds(kEndings, rest);
}

bool IsVowelLetter(char16_t c) {
  return std::u16string_view(u"aeiouyàáâèéêëìíîïòóôöùúûü").find(c) != std::u16string_view::npos;
}

// Where a compound's last member (or an ending of the tables) begins in the word's syllables, and
// whether it keeps a secondary stress; `at` 0 when the word ends in none.
struct Member {
  std::size_t at = 0;
  bool secondary = true;
};

// The most letters a member and its inflexion can take at the end of a word.
constexpr std::size_t LongestMemberEnd() {
  std::size_t longest = 0;
  for (std::u16string_view member : vt::kSecondaryMembers)
    longest = std::max(longest, member.size());
  for (std::u16string_view ending : vt::kUnstressedEndings)
    longest = std::max(longest, ending.size());
  return longest + 3;  // "ers", "jes"
}

Member LastMember(const WordStress& word) {
  Member found;
  std::size_t longest = 0;
  std::u16string rest;
  for (std::size_t k = word.syllables.size(); k-- > 1;) {
    rest.insert(0, word.syllables[k]);
    if (rest.size() > LongestMemberEnd() + word.syllables[k].size()) break;
    auto consider = [&](std::u16string_view member, bool secondary) {
      if (member.size() > longest && rest.starts_with(member) &&
          IsInflexion(std::u16string_view(rest).substr(member.size()))) {
        longest = member.size();
        found = {k, secondary};
      }
    };
    for (std::u16string_view member : vt::kSecondaryMembers) consider(member, true);
    for (std::u16string_view ending : vt::kUnstressedEndings) consider(ending, false);
  }
  // Not after a single open syllable with one vowel letter: "ro·man" is no compound.
  if (found.at == 1) {
    const std::u16string& first = word.syllables[0];
    if (first.size() <= 2 && IsVowelLetter(first.back()) &&
        (first.size() == 1 || !IsVowelLetter(first[0])))
      return {};
  }
  return found;
}

// Whether a syllable is consonants, a single e and then nothing or one of `closers`: a schwa
// where no stress falls on it ("kin·de·ren", "ap·pel·tje", "wim·pels").
bool IsWeakE(std::u16string_view syllable, std::initializer_list<std::u16string_view> closers) {
  const std::size_t e = syllable.find(u'e');
  if (e == std::u16string_view::npos || e == 0) return false;
  for (std::size_t i = 0; i < e; ++i) {
    if (IsVowelLetter(syllable[i])) return false;
  }
  const std::u16string_view after = syllable.substr(e + 1);
  return std::find(closers.begin(), closers.end(), after) != closers.end();
}

bool EndsInConsonant(std::u16string_view syllable) {
  return !syllable.empty() && !IsVowelLetter(syllable.back()) && syllable.back() != u'\'';
}

// Whether a syllable holds two vowel letters in a row ("stoom", "huis").
bool HoldsLongVowel(std::u16string_view syllable) {
  for (std::size_t i = 0; i + 1 < syllable.size(); ++i) {
    if (IsVowelLetter(syllable[i]) && IsVowelLetter(syllable[i + 1])) return true;
  }
  return false;
}

// Where the rules put the stress on a schwa that only spelling hides, the main stress goes back
// over it: a final -els, -elt, -eld ("wim·pels", "we·reld"); and over the e's before unstressed
// endings onto a closed syllable, one without such an e first ("kin·de·ren", "ap·pel·tje",
// "krin·ke·len·de", "ho·tel·le·tje"), never onto an open one, since the e of a verb in -eren is
// long ("stu·de·ren").
std::size_t BackOverSchwas(const WordStress& word, std::size_t main) {
  const std::size_t last = word.syllables.size() - 1;
  if (main == last && main > 0 && !word.unstressed[main - 1] &&
      IsWeakE(word.syllables[main], {u"ls", u"lt", u"ld", u"lst"}))
    return main - 1;
  for (std::size_t i = main + 1; i <= last; ++i) {
    if (!word.unstressed[i]) return main;
  }
  auto weak = [&word](std::size_t k) {
    return IsWeakE(word.syllables[k], {u"", u"l", u"r", u"n"});
  };
  if (main == 0 || main == last || !weak(main)) return main;
  std::size_t closedWeak = main;
  for (std::size_t k = main; k-- > 0;) {
    if (k == 0 && word.unstressed[0]) break;  // a prefix
    if (!weak(k)) return EndsInConsonant(word.syllables[k]) ? k : closedWeak;
    if (closedWeak == main && EndsInConsonant(word.syllables[k])) closedWeak = k;
  }
  return closedWeak;
}

// Whether the verse rules' table of stresses names the word (or its end, with a plural s): then
// its stress stands as the table gives it ("ho·tels").
bool InStressTable(const WordStress& word) {
  std::u16string whole;
  for (const std::u16string& syllable : word.syllables) whole += syllable;
  std::u16string_view base = whole;
  for (const vt::Stress& entry : vt::kStress) {
    if (base.ends_with(entry.text)) return true;
    if (base.ends_with(u's') && base.substr(0, base.size() - 1).ends_with(entry.text)) return true;
  }
  return false;
}

// Whether the syllables before `at` spell one of the language's function words: "van·daag" is
// no compound.
bool FunctionWordBefore(const WordStress& word, std::size_t at, Language language) {
  std::u16string before;
  for (std::size_t k = 0; k < at; ++k) before += word.syllables[k];
  return IsFunctionWord(before, language);
}

std::u16string RulesPattern(const WordStress& word, Language language) {
  const std::size_t count = word.syllables.size();
  std::u16string pattern(count, kUnstressed);
  std::size_t main = word.stressed;
  const bool byTable = InStressTable(word);
  Member member = LastMember(word);
  if (member.at > 0 && FunctionWordBefore(word, member.at, language)) member = {};
  // A word the table stresses keeps that stress; a compound member after it keeps a secondary one
  // ("o·li·fant").
  if (byTable) {
    if (member.at > main && member.secondary) pattern[member.at] = kSecondaryStress;
    member = {};
  }
  if (member.at > 0) {
    std::size_t first = 0;
    while (first < member.at && word.unstressed[first]) ++first;
    if (first < member.at) {
      main = first;
      if (member.secondary) pattern[member.at] = kSecondaryStress;
    }
  }
  // A word of two syllables with a long vowel in a closed first one is most often a compound
  // ("stoom·boot", "huis·deur").
  if (!byTable && count == 2 && main == 1 && !word.unstressed[0] &&
      HoldsLongVowel(word.syllables[0]) && EndsInConsonant(word.syllables[0]) &&
      !word.unstressed[1]) {
    main = 0;
    pattern[1] = kSecondaryStress;
  }
  if (!byTable) main = BackOverSchwas(word, main);
  pattern[main] = kMainStress;
  // A secondary stress every second syllable before the main one, or the one before that where
  // the rules leave it unstressed ("te·le·fo·ne·ren").
  for (std::size_t k = main; k >= 2;) {
    k -= 2;
    if (word.unstressed[k] && k > 0 && !word.unstressed[k - 1]) --k;
    if (!word.unstressed[k]) pattern[k] = kSecondaryStress;
  }
  return pattern;
}

}  // namespace

bool IsStressPattern(std::u16string_view pattern) {
  return !pattern.empty() && pattern.size() <= 99 &&
         pattern.find_first_not_of(u"/\\x.") == std::u16string_view::npos;
}

bool IsFunctionWord(std::u16string_view word, Language language) {
  // Every word of a line asks: the tables are looked up by hash.
  using Set = std::unordered_set<std::u16string_view>;
  static const Set dutch(std::begin(vt::kDutchFunctionWords), std::end(vt::kDutchFunctionWords));
  static const Set dialect(std::begin(vt::kDialectFunctionWords),
                           std::end(vt::kDialectFunctionWords));
  const std::u16string key = TableKey(word);
  return (language == Language::Dialect ? dialect : dutch).contains(key);
}

std::u16string WordPattern(std::u16string_view word, Language language,
                           const SyllableCounts* counts, const StressPatterns* stresses) {
  if (stresses != nullptr) {
    if (const std::u16string_view own = stresses->OwnPattern(word); !own.empty())
      return std::u16string(own);
  }
  const WordStress stress = WordStressOf(word, language);
  const int byRules = static_cast<int>(stress.syllables.size());
  const int count = WordSyllables(word, language, counts);
  const bool function = IsFunctionWord(word, language);
  // A spoken clitic ("d'r", "'n") is a weak syllable of the line, as the line's count has it.
  if (count == 0 && IsSpokenClitic(word)) return std::u16string(1, kWeakWord);
  if (count != byRules) {
    if (count <= 0) return {};
    std::u16string pattern(static_cast<std::size_t>(count), kUnstressed);
    pattern[0] = function ? kWeakWord : kMainStress;
    return pattern;
  }
  if (count == 0) return {};
  if (function) {
    std::u16string pattern(stress.syllables.size(), kUnstressed);
    pattern[stress.stressed] = kWeakWord;
    return pattern;
  }
  if (count == 1) return std::u16string(1, kMainStress);
  return RulesPattern(stress, language);
}

std::u16string LinePattern(std::u16string_view line, Language language,
                           const SyllableCounts* counts, const StressPatterns* stresses,
                           bool spaced) {
  std::u16string pattern;
  for (std::u16string_view word : LineWords(line)) {
    const std::u16string part = WordPattern(word, language, counts, stresses);
    if (part.empty()) continue;
    if (spaced && !pattern.empty()) pattern += u' ';
    pattern += part;
  }
  return pattern;
}

std::vector<PlacedSyllable> LineSyllableWeights(std::u16string_view line, Language language,
                                                const SyllableCounts* counts,
                                                const StressPatterns* stresses) {
  std::vector<PlacedSyllable> placed;
  for (std::u16string_view word : LineWords(line)) {
    const std::u16string pattern = WordPattern(word, language, counts, stresses);
    if (pattern.empty()) continue;
    const std::size_t wordStart = static_cast<std::size_t>(word.data() - line.data());
    const WordStress stress = WordStressOf(word, language);
    const bool split = stress.syllables.size() == pattern.size();
    const std::u16string whole = split ? std::u16string() : LowerCased(word);
    std::size_t start = wordStart;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      PlacedSyllable syllable{wordStart, wordStart + word.size(), wordStart, pattern[k]};
      const std::u16string_view text =
          split ? std::u16string_view(stress.syllables[k]) : std::u16string_view(whole);
      if (split) syllable = {start, start + text.size(), start, pattern[k]};
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsVowelLetter(text[i])) {
          syllable.vowel = syllable.start + i;
          break;
        }
      }
      placed.push_back(syllable);
      start = syllable.end;
    }
  }
  return placed;
}

// --- Metre ---------------------------------------------------------------------------------------

std::u16string_view MetreName(Metre metre) {
  switch (metre) {
    case Metre::Iambic:
      return u"jambisch";
    case Metre::Trochaic:
      return u"trocheïsch";
    case Metre::Dactylic:
      return u"dactylisch";
    case Metre::Anapestic:
      return u"anapestisch";
    case Metre::Amphibrachic:
      return u"amfibrachisch";
    case Metre::Free:
      break;
  }
  return u"vrij";
}

std::u16string_view MetreShortName(Metre metre) {
  switch (metre) {
    case Metre::Iambic:
      return u"jamb.";
    case Metre::Trochaic:
      return u"troch.";
    case Metre::Dactylic:
      return u"dact.";
    case Metre::Anapestic:
      return u"anap.";
    case Metre::Amphibrachic:
      return u"amfibr.";
    case Metre::Free:
      break;
  }
  return u"vrij";
}

std::u16string_view BreakReason(BreakKind kind) {
  return kind == BreakKind::StressOnWeak ? u"klemtoon op een zwakke plaats"
                                         : u"een zwakke plaats te veel";
}

namespace {

// The places of a metre's foot, S strong and w weak, from the foot's start.
std::u16string_view FootOf(Metre metre) {
  switch (metre) {
    case Metre::Iambic:
      return u"wS";
    case Metre::Trochaic:
      return u"Sw";
    case Metre::Dactylic:
      return u"Sww";
    case Metre::Anapestic:
      return u"wwS";
    case Metre::Amphibrachic:
      return u"wSw";
    case Metre::Free:
      break;
  }
  return {};
}

// A syllable as the scan sees it: its weight, and whether it is a word of its own.
struct Syllable {
  char16_t weight = kUnstressed;
  bool alone = false;
};

std::vector<Syllable> SyllablesOf(std::u16string_view pattern) {
  std::vector<Syllable> syllables;
  std::size_t wordStart = 0;
  for (std::size_t i = 0; i <= pattern.size(); ++i) {
    if (i < pattern.size() && pattern[i] != u' ') {
      syllables.push_back({pattern[i], false});
      continue;
    }
    if (i == wordStart + 1) syllables.back().alone = true;
    wordStart = i + 1;
  }
  return syllables;
}

// What it costs to put a syllable on a place. A strong word of one syllable goes on a weak place
// more easily than a longer word's main stress: a reader lets it give way.
double PlaceCost(const Syllable& syllable, bool strong) {
  const char16_t weight = syllable.weight;
  if (strong) return weight == kUnstressed ? 1.0 : weight == kWeakWord ? 0.25 : 0.0;
  if (weight == kMainStress) return syllable.alone ? 0.5 : 1.5;
  return weight == kSecondaryStress ? 0.5 : 0.0;
}

constexpr double kLaterStart = 1.0;    // the line begins a place or two into the foot
constexpr double kExtraWeak = 1.25;    // a weak place more than the foot has
constexpr double kMissingWeak = 0.75;  // a three-beat foot with one weak place
constexpr double kFreeAbove = 0.2;     // the cost per syllable above which a stanza is free

// How a syllable was placed, for the way back.
enum class Step : unsigned char { None, Place, Extra, Skip };

struct Cell {
  double cost = std::numeric_limits<double>::infinity();
  Step step = Step::None;
  unsigned char from = 0;  // the phase before the step
};

LineScan FreeScan(const std::vector<Syllable>& syllables) {
  LineScan scan;
  for (const Syllable& syllable : syllables) {
    const bool strong = syllable.weight == kMainStress || syllable.weight == kSecondaryStress;
    scan.strong.push_back(strong);
    scan.beats += strong ? 1 : 0;
  }
  return scan;
}

// The way back through the table: which syllables stood on strong places, and the breaks (a
// main stress of a longer word on a weak place, a weak place too many).
LineScan Trace(const std::vector<Syllable>& syllables, std::u16string_view foot,
               const std::vector<std::array<Cell, 3>>& table, std::size_t phase) {
  const std::size_t n = syllables.size();
  const std::size_t p = foot.size();
  LineScan scan;
  scan.cost = table[n][phase].cost;
  scan.strong.assign(n, false);
  for (std::size_t i = n; i > 0; --i) {
    const Cell& cell = table[i][phase];
    const std::size_t from = cell.from;
    const std::size_t place = cell.step == Step::Skip ? (from + 1) % p : from;
    const bool strong = cell.step != Step::Extra && foot[place] == u'S';
    scan.strong[i - 1] = strong;
    scan.beats += strong ? 1 : 0;
    if (cell.step == Step::Extra) scan.breaks.push_back({i - 1, BreakKind::ExtraWeak});
    if (!strong && syllables[i - 1].weight == kMainStress && !syllables[i - 1].alone)
      scan.breaks.push_back({i - 1, BreakKind::StressOnWeak});
    phase = from;
  }
  std::reverse(scan.breaks.begin(), scan.breaks.end());
  return scan;
}

}  // namespace

LineScan ScanLine(std::u16string_view pattern, Metre metre) {
  const std::vector<Syllable> syllables = SyllablesOf(pattern);
  const std::u16string_view foot = FootOf(metre);
  if (foot.empty()) return FreeScan(syllables);
  const std::size_t n = syllables.size();
  const std::size_t p = foot.size();
  std::vector<std::array<Cell, 3>> table(n + 1);
  for (std::size_t q = 0; q < p; ++q) table[0][q].cost = q == 0 ? 0 : kLaterStart;
  auto relax = [&](std::size_t i, std::size_t to, double cost, Step step, std::size_t from) {
    Cell& cell = table[i][to];
    if (cost < cell.cost) cell = {cost, step, static_cast<unsigned char>(from)};
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Syllable& syllable = syllables[i];
    for (std::size_t q = 0; q < p; ++q) {
      const double at = table[i][q].cost;
      if (at == std::numeric_limits<double>::infinity()) continue;
      const bool strong = foot[q] == u'S';
      const std::size_t next = (q + 1) % p;
      relax(i + 1, next, at + PlaceCost(syllable, strong), Step::Place, q);
      if (i > 0 && strong && foot[(q + p - 1) % p] == u'w')
        relax(i + 1, q, at + kExtraWeak + PlaceCost(syllable, false), Step::Extra, q);
      // A three-beat foot with one of its two weak places.
      const bool weakPair = foot[next] == u'w' || foot[(q + p - 1) % p] == u'w';
      if (p == 3 && !strong && weakPair) {
        relax(i + 1, (q + 2) % p, at + kMissingWeak + PlaceCost(syllable, foot[next] == u'S'),
              Step::Skip, q);
      }
    }
  }
  std::size_t best = 0;
  for (std::size_t q = 1; q < p; ++q) {
    if (table[n][q].cost < table[n][best].cost) best = q;
  }
  return Trace(syllables, foot, table, best);
}

StanzaMetre StanzaMetreOf(const std::vector<std::u16string>& patterns) {
  std::size_t syllables = 0;
  for (const std::u16string& pattern : patterns)
    syllables +=
        pattern.size() - static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), u' '));
  StanzaMetre best;
  double bestCost = std::numeric_limits<double>::infinity();
  if (syllables > 0) {
    for (Metre metre : kMetres) {
      StanzaMetre fit{metre, {}};
      double cost = 0;
      for (const std::u16string& pattern : patterns) {
        fit.lines.push_back(ScanLine(pattern, metre));
        cost += fit.lines.back().cost;
        if (cost >= bestCost) break;
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = std::move(fit);
      }
    }
  }
  if (syllables == 0 || bestCost / static_cast<double>(syllables) > kFreeAbove) {
    best = {Metre::Free, {}};
    for (const std::u16string& pattern : patterns)
      best.lines.push_back(FreeScan(SyllablesOf(pattern)));
  }
  return best;
}

// --- The stanza's form -------------------------------------------------------------------------

std::u16string SameLineKey(std::u16string_view line) {
  std::u16string key;
  for (std::u16string_view word : LineWords(line)) {
    if (!key.empty()) key += u' ';
    key += TableKey(word);
  }
  return key;
}

std::u16string StanzaForm(const std::vector<FormLine>& lines, const std::vector<LineScan>& scan) {
  // Per rhyme key the different lines that end in it: a line and its repeat are one.
  std::unordered_map<std::u16string, std::vector<std::u16string>> texts;
  for (const FormLine& line : lines) {
    if (!line.verse || line.rhymeKey.empty()) continue;
    std::vector<std::u16string>& same = texts[line.rhymeKey];
    if (std::find(same.begin(), same.end(), line.sameText) == same.end())
      same.push_back(line.sameText);
  }
  std::unordered_map<std::u16string, std::size_t> letterOf;
  std::u16string form;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const FormLine& line = lines[i];
    if (!line.verse) continue;
    if (!form.empty()) form += u' ';
    const int beats = i < scan.size() ? scan[i].beats : 0;
    for (char c : std::to_string(beats)) form += static_cast<char16_t>(c);
    const auto group = texts.find(line.rhymeKey);
    if (line.rhymeKey.empty() || group == texts.end() || group->second.size() < 2) {
      form += u'x';
      continue;
    }
    const std::size_t number =
        letterOf.try_emplace(line.rhymeKey, letterOf.size() + 1).first->second;
    std::u16string letter = RhymeLetterName(static_cast<int>(number));
    const char16_t last = line.pattern.empty() ? kUnstressed : line.pattern.back();
    const bool lastStrong = i < scan.size() && !scan[i].strong.empty() && scan[i].strong.back();
    const bool masculine =
        last == kMainStress || last == kSecondaryStress || (last == kWeakWord && lastStrong);
    if (!masculine) letter = LowerCased(letter);
    form += letter;
  }
  return form;
}

// --- A line against the model stanza ------------------------------------------------------------

ModelDifference CompareWithModel(std::u16string_view spacedPattern,
                                 std::u16string_view spacedModel) {
  std::u16string pattern(spacedPattern);
  std::u16string model(spacedModel);
  std::erase(pattern, u' ');
  std::erase(model, u' ');
  ModelDifference difference;
  difference.syllables = static_cast<int>(pattern.size()) - static_cast<int>(model.size());
  for (std::size_t i = 0; i < std::min(pattern.size(), model.size()); ++i) {
    if ((pattern[i] == kMainStress && model[i] == kUnstressed) ||
        (pattern[i] == kUnstressed && model[i] == kMainStress))
      difference.otherStress.push_back(i);
  }
  return difference;
}

std::string ModelDifferenceText(const ModelDifference& difference) {
  std::string text = difference.syllables > 0 ? "+" + std::to_string(difference.syllables)
                                              : std::to_string(difference.syllables);
  if (!difference.otherStress.empty()) text += '*';
  return text;
}

}  // namespace zizu

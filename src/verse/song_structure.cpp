#include "verse/song_structure.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "verse/metre.h"

namespace zizu {

namespace {

// The words that name a part of a song, lower case.
constexpr std::u16string_view kLabelWords[] = {
    u"refrein", u"refrain", u"chorus", u"couplet",   u"vers",          u"verse",      u"bridge",
    u"brug",    u"intro",   u"outro",  u"coda",      u"slot",          u"tussenspel", u"solo",
    u"herhaal", u"bis",     u"pre",    u"prechorus", u"instrumentaal", u"herhaling",
};
constexpr std::u16string_view kChorusWords[] = {u"refrein", u"refrain", u"chorus"};

template <std::size_t N>
bool Holds(const std::u16string_view (&list)[N], std::u16string_view text) {
  return std::find(std::begin(list), std::end(list), text) != std::end(list);
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The line split at spaces.
std::vector<std::u16string_view> Tokens(std::u16string_view line) {
  std::vector<std::u16string_view> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

// Whether the words of `text` are label words and numbers only ("Couplet 2", "Refrein"), with at
// least one label word; a "2x" or "x2" counts as a number.
bool OnlyLabelWords(std::u16string_view text) {
  bool labelWord = false;
  for (std::u16string_view token : Tokens(text)) {
    const std::u16string lower = LowerCased(token);
    std::u16string_view word = lower;
    while (!word.empty() && (word.back() == u':' || word.back() == u'.' || word.back() == u','))
      word.remove_suffix(1);
    const bool number = !word.empty() && std::all_of(word.begin(), word.end(), [](char16_t c) {
      return IsDigit(c) || c == u'x' || c == u'×';
    }) && std::any_of(word.begin(), word.end(), IsDigit);
    if (Holds(kLabelWords, word)) {
      labelWord = true;
    } else if (!number) {
      return false;
    }
  }
  return labelWord;
}

bool IsLabel(std::u16string_view line) {
  const std::u16string_view text = Trimmed(line);
  if (text.size() < 2) return false;
  if (text.front() == u'[' && text.back() == u']' && text.find(u']') == text.size() - 1)
    return true;
  if (text.front() == u'(' && text.back() == u')' && text.find(u')') == text.size() - 1) {
    const std::u16string_view inside = text.substr(1, text.size() - 2);
    return std::any_of(inside.begin(), inside.end(), IsDigit) || OnlyLabelWords(inside);
  }
  if (OnlyLabelWords(text)) return true;
  // One word and perhaps a number, before a colon: "Couplet:", "Brug 2:".
  if (text.back() != u':') return false;
  const std::vector<std::u16string_view> words = LineWords(text);
  const std::vector<std::u16string_view> tokens = Tokens(text.substr(0, text.size() - 1));
  return words.size() == 1 && !tokens.empty() && tokens.size() <= 2 && tokens[0] == words[0];
}

bool IsChordLine(std::u16string_view line) {
  bool chord = false;
  for (std::u16string_view token : Tokens(line)) {
    if (IsChordName(token)) {
      chord = true;
    } else if (token.find_first_not_of(u"|-/%:.") != std::u16string_view::npos) {
      return false;
    }
  }
  return chord;
}

bool NamesChorus(std::u16string_view label) {
  const std::u16string lower = LowerCased(label);
  return std::any_of(std::begin(kChorusWords), std::end(kChorusWords),
                     [&lower](std::u16string_view word) { return lower.find(word) != lower.npos; });
}

// Marks the choruses of `song` by their labels; false when no label names one.
bool MarkLabelledChoruses(SongStructure& song, const std::vector<std::u16string_view>& lines) {
  bool found = false;
  bool labelBefore = false;  // the stanza before holds only labels, one naming the chorus
  for (SongStanza& stanza : song.stanzas) {
    bool named = false;
    bool verse = false;
    for (std::size_t i = stanza.firstLine; i < stanza.firstLine + stanza.lineCount; ++i) {
      if (song.kinds[i] == SongLineKind::Label && NamesChorus(lines[i])) named = true;
      if (song.kinds[i] == SongLineKind::Verse) verse = true;
    }
    stanza.chorus = verse && (named || labelBefore);
    found = found || stanza.chorus;
    labelBefore = !verse && named;
  }
  return found;
}

void MarkRepeatedChoruses(SongStructure& song) {
  std::vector<std::string> keys;
  std::unordered_map<std::string, int> seen;
  for (const SongStanza& stanza : song.stanzas) {
    std::string key;
    for (std::size_t i = stanza.firstLine; i < stanza.firstLine + stanza.lineCount; ++i) {
      if (song.kinds[i] != SongLineKind::Verse) continue;
      key += std::to_string(song.firstSame[i]);
      key += ' ';
    }
    keys.push_back(key);
    if (!key.empty()) ++seen[key];
  }
  for (std::size_t s = 0; s < song.stanzas.size(); ++s)
    song.stanzas[s].chorus = !keys[s].empty() && seen[keys[s]] > 1;
}

}  // namespace

bool IsChordName(std::u16string_view word) {
  std::size_t i = 0;
  auto root = [&]() {
    if (i >= word.size() || word[i] < u'A' || word[i] > u'G') return false;
    ++i;
    if (i < word.size() &&
        (word[i] == u'#' || word[i] == u'b' || word[i] == u'\u266F' || word[i] == u'\u266D'))
      ++i;
    return true;
  };
  if (!root()) return false;
  constexpr std::u16string_view kParts[] = {u"maj", u"min", u"dim", u"aug",    u"sus",   u"add",
                                            u"m",   u"M",   u"+",   u"°",      u"ø",     u"b",
                                            u"#",   u"(",   u")",   u"\u266D", u"\u266F"};
  while (i < word.size() && word[i] != u'/') {
    if (IsDigit(word[i])) {
      ++i;
      continue;
    }
    const auto part =
        std::find_if(std::begin(kParts), std::end(kParts),
                     [&](std::u16string_view p) { return word.substr(i).starts_with(p); });
    if (part == std::end(kParts)) return false;
    i += part->size();
  }
  if (i == word.size()) return true;
  ++i;  // the bass after the slash
  return root() && i == word.size();
}

SongLineKind KindOfLine(std::u16string_view line) {
  if (LineWords(line).empty()) return SongLineKind::Blank;
  if (IsLabel(line)) return SongLineKind::Label;
  if (IsChordLine(line)) return SongLineKind::Chords;
  return SongLineKind::Verse;
}

SongStructure SongStructureOf(std::u16string_view text) {
  const std::vector<std::u16string_view> lines = VerseTextLines(text);
  SongStructure song;
  song.kinds.reserve(lines.size());
  song.stanzaOf.assign(lines.size(), kNoStanza);
  song.firstSame.resize(lines.size());
  std::unordered_map<std::u16string, std::size_t> firstOf;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SongLineKind kind = KindOfLine(lines[i]);
    song.kinds.push_back(kind);
    song.firstSame[i] = i;
    if (kind == SongLineKind::Verse)
      song.firstSame[i] = firstOf.try_emplace(SameLineKey(lines[i]), i).first->second;
    if (kind == SongLineKind::Blank) continue;
    if (i == 0 || song.kinds[i - 1] == SongLineKind::Blank) song.stanzas.push_back({i, 0, false});
    ++song.stanzas.back().lineCount;
    song.stanzaOf[i] = song.stanzas.size() - 1;
  }
  if (!MarkLabelledChoruses(song, lines)) MarkRepeatedChoruses(song);
  return song;
}

void LetterSongLines(std::vector<VerseLine>& lines, const std::vector<std::size_t>& firstSame) {
  std::unordered_map<std::u16string_view, int> groupOf;
  std::vector<std::unordered_set<std::size_t>> different;
  std::vector<int> groups(lines.size(), kNoWords);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].hasWords) continue;
    if (lines[i].rhymeKey.empty()) {
      groups[i] = kNoRhyme;
      continue;
    }
    const auto [at, added] =
        groupOf.try_emplace(lines[i].rhymeKey, static_cast<int>(groupOf.size()));
    if (added) different.emplace_back();
    groups[i] = at->second;
    different[at->second].insert(i < firstSame.size() ? firstSame[i] : i);
  }
  // A group of one line and its repeats has no partner.
  for (int& group : groups) {
    if (group >= 0 && different[group].size() < 2) group = kNoRhyme;
  }
  std::vector<std::u16string> letters = RhymeLetters(groups, groupOf.size());
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i].letter = std::move(letters[i]);
}

std::vector<VerseLine> SongRhymeScheme(std::u16string_view text, const SongStructure& song,
                                       const std::vector<Language>& languages,
                                       const SyllableCounts* own) {
  const std::vector<std::u16string_view> texts = VerseTextLines(text);
  std::vector<VerseLine> lines(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i < song.kinds.size() && song.kinds[i] != SongLineKind::Verse) continue;
    lines[i] = MeasureLine(texts[i], i < languages.size() ? languages[i] : Language::Dialect, own);
  }
  LetterSongLines(lines, song.firstSame);
  return lines;
}

}  // namespace zizu

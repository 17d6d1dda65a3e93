#include "verse/rhyme_family.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "verse/verse.h"
#include "verse/verse_tables.h"

namespace zizu {

namespace {

namespace vt = verse_tables;

// The letters a rhyme key writes its vowels with (RhymeKey leaves them lower-cased).
constexpr std::u16string_view kKeyVowels =
    u"aeiouy\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE"
    u"\u00EF\u00F2\u00F3\u00F4\u00F5\u00F6\u00F9\u00FA\u00FB\u00FC\u00FD\u00FF\u0153";

// Where in `word` the syllable that holds position `at` begins, by SyllableSplit's dots.
std::size_t SyllableStart(std::u16string_view word, std::size_t at, Language language) {
  const std::u16string split = SyllableSplit(word, language);
  std::size_t start = 0;
  std::size_t position = 0;
  for (const char16_t c : split) {
    if (c == u'\u00B7') {
      if (position > at) break;
      start = position;
      continue;
    }
    ++position;
  }
  return start;
}

// The stressed vowel of a key: [start, end) of its first run of vowels and length marks.
std::pair<std::size_t, std::size_t> StressedVowelAt(std::u16string_view key) {
  std::size_t start = 0;
  while (start < key.size() && !IsKeyVowel(key[start])) ++start;
  std::size_t end = start;
  while (end < key.size() && IsKeyVowel(key[end])) ++end;
  return {start, end};
}

// The consonant letters of `word` from the start of the syllable that holds `vowel` up to it,
// lower-cased, without apostrophes.
std::u16string OnsetOfWord(std::u16string_view word, std::size_t vowel, Language language) {
  const std::u16string lower = LowerCased(word.substr(0, vowel));
  std::size_t start = SyllableStart(word, vowel, language);
  // A first sound of kOnsetFirstSounds before a cluster belongs to the onset too, where the
  // split leaves it with the syllable before ("besj·traol"): "sjtraol" is heard in it.
  for (const std::u16string_view sound : vt::kOnsetFirstSounds) {
    if (start < lower.size() && start >= sound.size() &&
        std::u16string_view(lower).substr(start - sound.size(), sound.size()) == sound)
      start -= sound.size();
  }
  std::u16string onset;
  for (std::size_t i = start; i < lower.size(); ++i) {
    if (lower[i] != u'\'' && lower[i] != u'\u2019') onset += lower[i];
  }
  return onset;
}

void Offer(std::vector<NearKey>& keys, std::u16string key, std::u16string_view from, int rank) {
  if (key.empty() || key == from) return;
  keys.push_back({std::move(key), rank});
}

// The keys of one step, one way: `from` becomes `to` where the step's place allows.
void StepOneWay(std::u16string_view key, std::u16string_view from, std::u16string_view to,
                vt::NearPlace place, int rank, std::vector<NearKey>& keys) {
  switch (place) {
    case vt::NearPlace::StressedVowel: {
      const auto [start, end] = StressedVowelAt(key);
      if (start < end && key.substr(start, end - start) == from) {
        std::u16string near(key);
        near.replace(start, end - start, to);
        Offer(keys, std::move(near), key, rank);
      }
      return;
    }
    case vt::NearPlace::End:
      if (key.ends_with(from)) {
        std::u16string near(key.substr(0, key.size() - from.size()));
        near += to;
        Offer(keys, std::move(near), key, rank);
      }
      return;
    case vt::NearPlace::Consonant:
      if (from.empty()) return;
      for (std::size_t at = key.find(from); at != std::u16string_view::npos;
           at = key.find(from, at + 1)) {
        std::u16string near(key);
        near.replace(at, from.size(), to);
        Offer(keys, std::move(near), key, rank);
      }
      return;
  }
}

}  // namespace

bool IsKeyVowel(char16_t c) { return c == u':' || kKeyVowels.find(c) != std::u16string_view::npos; }

std::u16string StressedOnset(std::u16string_view line, Language language) {
  const std::u16string_view word = RhymeWordOfLine(line, language);
  if (word.empty()) return {};
  return OnsetOfWord(word, word.size() - RhymePart(word, language).size(), language);
}

std::u16string OnsetSound(std::u16string_view onset, char16_t vowelAfter) {
  std::u16string sound;
  for (std::size_t i = 0; i < onset.size();) {
    const vt::OnsetSound* best = nullptr;
    for (const vt::OnsetSound& row : vt::kOnsetSounds) {
      if (onset.substr(i).starts_with(row.spelling) &&
          (best == nullptr || row.spelling.size() > best->spelling.size()))
        best = &row;
    }
    if (best == nullptr) {
      sound += onset[i++];
      continue;
    }
    const bool soft = best->spelling == u"c" && i + 1 == onset.size() &&
                      (vowelAfter == u'e' || vowelAfter == u'i' || vowelAfter == u'y');
    sound += soft ? std::u16string_view(u"s") : best->as;
    i += best->spelling.size();
  }
  return sound;
}

std::u16string LineOnsetSound(std::u16string_view line, Language language) {
  const std::u16string_view word = RhymeWordOfLine(line, language);
  if (word.empty()) return {};
  return LineOnsetSound(word, RhymePart(word, language), language);
}

std::u16string LineOnsetSound(std::u16string_view rhymeWord, std::u16string_view wordPart,
                              Language language) {
  if (rhymeWord.empty()) return {};
  return OnsetSound(OnsetOfWord(rhymeWord, rhymeWord.size() - wordPart.size(), language),
                    wordPart.empty() ? u'\0' : wordPart.front());
}

std::u16string FirstOnsetSound(std::u16string_view onsetSound) {
  if (onsetSound.empty()) return {};
  for (const std::u16string_view sound : vt::kOnsetFirstSounds) {
    if (onsetSound.starts_with(sound)) return std::u16string(sound);
  }
  return std::u16string(onsetSound.substr(0, 1));
}

std::u16string ConsonantFrame(std::u16string_view rhymeKey) {
  std::u16string frame;
  for (const char16_t c : rhymeKey) {
    if (!IsKeyVowel(c)) {
      frame += c;
    } else if (frame.empty() || frame.back() != u'.') {
      frame += u'.';
    }
  }
  return frame;
}

std::u16string StressedVowelQuality(std::u16string_view rhymeKey) {
  const auto [start, end] = StressedVowelAt(rhymeKey);
  std::u16string vowel(rhymeKey.substr(start, end - start));
  std::erase(vowel, u':');
  return vowel;
}

std::vector<NearKey> NearRhymeKeys(std::u16string_view rhymeKey) {
  std::vector<NearKey> keys;
  if (rhymeKey.empty()) return keys;
  for (const vt::NearStep& step : vt::kNearSteps) {
    StepOneWay(rhymeKey, step.from, step.to, step.place, step.rank, keys);
    StepOneWay(rhymeKey, step.to, step.from, step.place, step.rank, keys);
  }
  std::sort(keys.begin(), keys.end(), [](const NearKey& a, const NearKey& b) {
    return a.key != b.key ? a.key < b.key : a.rank < b.rank;
  });
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const NearKey& a, const NearKey& b) { return a.key == b.key; }),
             keys.end());
  std::stable_sort(keys.begin(), keys.end(),
                   [](const NearKey& a, const NearKey& b) { return a.rank < b.rank; });
  return keys;
}

}  // namespace zizu

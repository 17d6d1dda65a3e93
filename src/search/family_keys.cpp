#include "search/rhyme_kinds.h"
#include "verse/rhyme_family.h"
#include "verse/verse.h"

namespace zizu {

const std::u16string& EarSound::Onset() const {
  if (!onset)
    onset = rhyme != nullptr ? LineOnsetSound(rhyme->word, rhyme->wordPart, language)
                             : LineOnsetSound(text, language);
  return *onset;
}

std::u16string ConsonanceKey(const EarSound& sound) {
  return sound.Onset() + u'|' + ConsonantFrame(sound.rhymeKey);
}

std::u16string AlliterationKey(const EarSound& sound) {
  const std::u16string first = FirstOnsetSound(sound.Onset());
  return first.empty() ? std::u16string(u"-") : first;
}

std::u16string RichRhymeKey(const EarSound& sound) {
  return sound.Onset() + u'|' + std::u16string(sound.rhymeKey);
}

std::u16string StressedVowelKey(const EarSound& sound) {
  return StressedVowelQuality(sound.rhymeKey);
}

std::vector<NearKey> NearFullRhymeKeys(const EarSound& sound) {
  return NearRhymeKeys(sound.rhymeKey);
}

}  // namespace zizu

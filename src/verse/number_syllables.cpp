#include "verse/number_syllables.h"

#include <cstdint>

namespace zizu {

namespace {

// The syllables of the Dutch number words: nul … negen, tien … negentien, twintig … negentig.
constexpr int kUnitSyllables[10] = {1, 1, 1, 1, 1, 1, 1, 2, 1, 2};
constexpr int kTeenSyllables[10] = {1, 1, 1, 2, 2, 2, 2, 3, 2, 3};
constexpr int kTenSyllables[10] = {0, 0, 2, 2, 2, 2, 2, 3, 2, 3};

int BelowHundred(std::uint64_t n) {
  if (n < 10) return kUnitSyllables[n];
  if (n < 20) return kTeenSyllables[n - 10];
  return kTenSyllables[n / 10] + (n % 10 == 0 ? 0 : kUnitSyllables[n % 10] + 1);  // "en"
}

int BelowThousand(std::uint64_t n) {
  if (n < 100) return BelowHundred(n);
  const std::uint64_t hundreds = n / 100;
  return (hundreds > 1 ? kUnitSyllables[hundreds] : 0) + 2 +
         (n % 100 == 0 ? 0 : BelowHundred(n % 100));
}

// A cardinal number below a million millions as it is said: "tweeduizend zevenentwintig".
int CardinalSyllables(std::uint64_t n) {
  if (n < 1000) return BelowThousand(n);
  // duizend, miljoen and miljard have two syllables each; "duizend" goes without "een".
  constexpr std::uint64_t kThousand = 1000, kMillion = 1000000, kMilliard = 1000000000;
  const std::uint64_t unit = n < kMillion ? kThousand : n < kMilliard ? kMillion : kMilliard;
  const std::uint64_t times = n / unit;
  const int before = unit == kThousand && times == 1 ? 0 : BelowThousand(times);
  return before + 2 + (n % unit == 0 ? 0 : CardinalSyllables(n % unit));
}

}  // namespace

int NumberSyllables(std::u16string_view digits) {
  if ((digits.size() > 1 && digits[0] == u'0') || digits.size() > 12) {
    int count = 0;
    for (char16_t d : digits) count += kUnitSyllables[d - u'0'];
    return count;
  }
  std::uint64_t n = 0;
  for (char16_t d : digits) n = n * 10 + static_cast<std::uint64_t>(d - u'0');
  if (digits.size() == 4 && n >= 1100 && n <= 1999) {
    const std::uint64_t rest = n % 100;
    return kTeenSyllables[n / 100 - 10] + (rest == 0   ? 2
                                           : rest < 10 ? 2 + kUnitSyllables[rest]
                                                       : BelowHundred(rest));
  }
  return CardinalSyllables(n);
}

}  // namespace zizu

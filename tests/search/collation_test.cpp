#include "search/collation.h"

#include <gtest/gtest.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "search/result_order.h"
#include "search/search_fixture.h"
#include "store/code_page.h"

namespace zizu {
namespace {

// UTF-8 of each text, for readable failures.
std::vector<std::string> Utf8(const std::vector<std::u16string>& texts) {
  std::vector<std::string> out;
  for (const auto& t : texts) out.push_back(U16ToUtf8(t));
  return out;
}

// UTF-8 literal to UTF-16, for texts with characters above U+00FF.
std::u16string Text(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    i += length;
    if (c > 0xFFFF) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::vector<std::u16string> Texts(const std::vector<std::string>& utf8) {
  std::vector<std::u16string> out;
  for (const auto& t : utf8) out.push_back(Text(t));
  return out;
}

struct OrderCase {
  const char* name;
  std::vector<std::string> ascending;  // UTF-8, in the expected order
  bool backwards = false;              // ordered by the texts read backwards, as by ending
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class OrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderTest, ComparesAndSortsInTheGivenOrder) {
  const OrderCase& c = GetParam();
  const DutchCollation& order = DutchCollation::Instance();
  const std::vector<std::u16string> ascending = Texts(c.ascending);
  auto compare = [&](const std::u16string& a, const std::u16string& b) {
    return c.backwards ? order.CompareBackwards(a, b) : order.Compare(a, b);
  };
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      const int expected = (i > j) - (i < j);
      EXPECT_EQ(compare(ascending[i], ascending[j]), expected)
          << c.ascending[i] << " / " << c.ascending[j];
    }
  }
  std::vector<std::u16string> shuffled(ascending.rbegin(), ascending.rend());
  std::rotate(shuffled.begin(), shuffled.begin() + shuffled.size() / 2, shuffled.end());
  std::vector<std::string> sorted;
  for (int i : order.SortOrder(shuffled, c.backwards)) sorted.push_back(U16ToUtf8(shuffled[i]));
  EXPECT_EQ(sorted, Utf8(ascending));
}

INSTANTIATE_TEST_SUITE_P(
    Orderings, OrderTest,
    ::testing::Values(
        OrderCase{"CommonBeginningStaysTogether", {"b", "beb", "bèa", "bèc", "bèk"}},
        OrderCase{"EndingsByAccentThenLetter", {"cek", "fek", "bèk", "dèk"}, true},
        OrderCase{"CaseDecidesOnlyBetweenEqualTexts",
                  {"doa", "Doa", "dob", "maas", "Maas", "Maastricht", "maat"}},
        OrderCase{"AccentedUpperCaseAfterItsLowerCase", {"é", "É", "éa", "Éa", "f"}},
        OrderCase{"VowelA", {"a", "á", "à", "â", "ä", "b"}},
        OrderCase{"VowelE", {"e", "é", "è", "ê", "ë", "f"}},
        OrderCase{"VowelI", {"i", "í", "ì", "î", "ï", "j"}},
        OrderCase{"VowelO", {"o", "ó", "ò", "ô", "ö", "p"}},
        OrderCase{"VowelU", {"u", "ú", "ù", "û", "ü", "v"}},
        // A whole-text collation would put "ŝa" before "sz"; character by
        // character it follows.
        OrderCase{"FirstDifferingCharacterDecides", {"sz", "ŝa", "ša", "t"}},
        OrderCase{"Windows1252Characters", {"-a", "–a", "—a", "'t", "’t", "€", "a", "œ", "ž"}},
        OrderCase{"EmptyAndBeginnings", {"", "d", "do", "doa", "doas"}},
        OrderCase{"IgnoredCharactersFirstByCode", {"\x01", "\x1F", "\x7F", "\xC2\xAD", " ", "a"}},
        OrderCase{"ControlInsideAText", {"a", "a\x01", "a\x02", "a ", "ab"}},
        OrderCase{"CharactersBeyondTheBasicPlane", {"x", "x😀", "x😁", "y"}}),
    [](const auto& info) { return info.param.name; });

// The rule written out directly: every pair of characters placed by ICU afresh,
// as two texts of one character each. A character that ICU holds equal to the
// empty text is placed by its code before all others. Characters are read unit
// by unit, surrogate pairs joined.
class ReferenceOrder {
 public:
  ReferenceOrder() {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(ucol_open("nl", &status));
    EXPECT_TRUE(U_SUCCESS(status));
  }

  bool Before(const std::u16string& a, const std::u16string& b) {
    for (UCollationStrength strength : {UCOL_SECONDARY, UCOL_TERTIARY}) {
      ucol_setStrength(collator_.get(), strength);
      const std::vector<std::u16string> x = Characters(a), y = Characters(b);
      for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        const int order = ComparePlaces(x[i], y[i]);
        if (order != 0) return order < 0;
      }
      if (x.size() != y.size()) return x.size() < y.size();
    }
    return a < b;
  }

 private:
  static std::vector<std::u16string> Characters(const std::u16string& text) {
    std::vector<std::u16string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      out.push_back(text.substr(i, pair ? 2 : 1));
      if (pair) ++i;
    }
    return out;
  }
  int Coll(const std::u16string& x, const std::u16string& y) {
    return ucol_strcoll(collator_.get(), x.data(), static_cast<int32_t>(x.size()), y.data(),
                        static_cast<int32_t>(y.size()));
  }
  int ComparePlaces(const std::u16string& x, const std::u16string& y) {
    const bool ignoredX = Coll(x, u"") == UCOL_EQUAL;
    const bool ignoredY = Coll(y, u"") == UCOL_EQUAL;
    if (ignoredX && ignoredY) return x == y ? 0 : (CodeOf(x) < CodeOf(y) ? -1 : 1);
    if (ignoredX != ignoredY) return ignoredX ? -1 : 1;
    return Coll(x, y);
  }
  static char32_t CodeOf(const std::u16string& c) {
    return c.size() == 1 ? c[0] : 0x10000 + ((char32_t{c[0]} - 0xD800) << 10) + (c[1] - 0xDC00);
  }

  struct Closer {
    void operator()(UCollator* c) const { ucol_close(c); }
  };
  std::unique_ptr<UCollator, Closer> collator_;
};

// Random texts of up to five characters from letters that differ by accent or
// case only, store punctuation and controls, so that many share beginnings and
// many differ only in case; with `outside`, also a character outside the
// store's code page and one beyond the basic plane.
std::vector<std::u16string> RandomTexts(std::mt19937& random, int count, bool outside) {
  std::vector<std::u16string> alphabet =
      Texts({"a", "A", "á", "Á", "ä", "b", "e", "E", "è",    "È",       "é",
             "ë", "s", "S", "ß", "’", "'", "€", " ", "\x01", "\xC2\xAD"});
  if (outside) {
    alphabet.push_back(Text("ŝ"));
    alphabet.push_back(Text("😀"));
  }
  std::vector<std::u16string> texts;
  for (int i = 0; i < count; ++i) {
    std::u16string text;
    for (auto n = random() % 6; n > 0; --n) text += alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  return texts;
}

TEST(OrderPropertyTest, ForwardAndEndingOrdersAgreeWithTheRuleWrittenOut) {
  std::mt19937 random(20261216);
  ReferenceOrder reference;
  for (int round = 0; round < 20; ++round) {
    const std::vector<std::u16string> texts = RandomTexts(random, 60, round % 2 == 1);
    std::vector<std::u16string> expected = texts;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const auto& a, const auto& b) { return reference.Before(a, b); });

    // The lists' order of distinct texts as a search shows them.
    std::vector<ResultLine> forward;
    for (const auto& t : texts) forward.push_back({t, LineKind::Headword, 1});
    SortLines(forward, /*backwards=*/false);
    DropRepeats(forward);
    std::vector<std::u16string> distinct = expected;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(Utf8(Texts(forward)), Utf8(distinct)) << "forward, round " << round;

    std::vector<std::u16string> reversed;
    for (const auto& t : texts) reversed.emplace_back(t.rbegin(), t.rend());
    std::stable_sort(reversed.begin(), reversed.end(),
                     [&](const auto& a, const auto& b) { return reference.Before(a, b); });
    std::vector<std::u16string> byEnding;
    for (const auto& t : reversed) byEnding.emplace_back(t.rbegin(), t.rend());
    // The rhyme search's order by ending, on distinct texts as a search lists
    // them.
    std::vector<ResultLine> lines;
    for (const auto& t : texts) lines.push_back({t, LineKind::Headword, 1});
    SortLines(lines, /*backwards=*/true);
    DropRepeats(lines);
    byEnding.erase(std::unique(byEnding.begin(), byEnding.end()), byEnding.end());
    EXPECT_EQ(Utf8(Texts(lines)), Utf8(byEnding)) << "by ending, round " << round;
  }
}

}  // namespace
}  // namespace zizu

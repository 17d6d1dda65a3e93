/*
 * Checks the hexadecimal line coding in both directions: each text is encoded and the result
 * decoded back, then decoding alone is tried on lower case, odd lengths and bad digits. A bad pair
 * must end in a ConversionError whose whole message is compared.
 */
#include "store/line_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "store/errors.h"

namespace zizu {
namespace {

TEST(HexEncodeLine, TwoDigitsPerByte) {
  const struct {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"A\xEB;", "41EB3B"},  // Aë;
      {"", ""},
      {"ab;c", "61623B63"},
      {"**", "2A2A"},
      {"\t", "09"},
      {std::string(1, '\0'), "00"},
      {"\xFF\x80\x92", "FF8092"},  // ÿ€’
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HexEncodeLine(c.text), c.encoded) << c.encoded;
    EXPECT_EQ(HexDecodeLine(c.encoded), c.text) << c.encoded;
  }
}

TEST(HexDecodeLine, AcceptsBothCasesAndIgnoresAnOddLastDigit) {
  EXPECT_EQ(HexDecodeLine("41eb3b"), "A\xEB;");
  EXPECT_EQ(HexDecodeLine("41EB3B"), "A\xEB;");
  EXPECT_EQ(HexDecodeLine("414"), "A");
  EXPECT_EQ(HexDecodeLine("4"), "");
  EXPECT_EQ(HexDecodeLine(""), "");
}

TEST(HexDecodeLine, ReusesTheBufferItIsGiven) {
  std::string out = "old content that is longer";
  HexDecodeLine("4142", out);
  EXPECT_EQ(out, "AB");
}

TEST(HexDecodeLine, BadPairNamesThePairAndItsPosition) {
  // Positions count characters from 1 and point at the start of the pair: in "414G" the pair "41"
  // is taken first, so "4G" is at 3.
  const struct {
    std::string encoded;
    std::string message;
  } cases[] = {
      {"4G", "\"4G\" (teken 1) is geen hexadecimaal getal."},
      {"414G", "\"4G\" (teken 3) is geen hexadecimaal getal."},
      {"41 4", "\" 4\" (teken 3) is geen hexadecimaal getal."},
      {"-1", "\"-1\" (teken 1) is geen hexadecimaal getal."},
      {std::string("4\0", 2), "\"4\\x00\" (teken 1) is geen hexadecimaal getal."},
      {"4\xE9", "\"4\xC3\xA9\" (teken 1) is geen hexadecimaal getal."},  // é shown as UTF-8
  };
  for (const auto& c : cases) {
    try {
      HexDecodeLine(c.encoded);
      // Does not leave the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(HexDecodeLine, MessageStaysShortForAHugeLine) {
  std::string encoded(1 << 20, 'A');
  // An even index is the first digit of a pair, so the bad pair is "ZA", and index 700000 is told
  // as character 700001.
  encoded[700000] = 'Z';
  try {
    HexDecodeLine(encoded);
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "\"ZA\" (teken 700001) is geen hexadecimaal getal.");
  }
}

}  // namespace
}  // namespace zizu

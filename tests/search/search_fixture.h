/*
 * Converts test texts between UTF-8, UTF-16 and the one-byte form assigned to store fields, and
 * gives tests a store to fill through short helpers. U16 decodes a literal, Latin1 builds on it
 * for the fields, and Utf8 turns results back for comparing and printing. Words, places, groups
 * and group slots are numbered from 1, because the helpers raise the count before they use it.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/word_store.h"

namespace zizu::test {

// Texts in the tests are UTF-8 literals of characters up to U+00FF.
inline std::u16string U16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xC0 && i + 1 < utf8.size()) {
      // ö is C3 B6: 03 shifted left by six is C0, and with 36 from the second byte it becomes F6.
      c = static_cast<unsigned char>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F));
    }
    out.push_back(c);
  }
  return out;
}

inline std::string Latin1(std::string_view utf8) {
  std::string out;
  for (char16_t c : U16(utf8)) out.push_back(static_cast<char>(c));
  return out;
}

inline std::string Utf8(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Two bytes are enough below U+0800; F6 becomes C3 and B6 again.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

inline std::vector<std::string> Utf8(const std::vector<std::u16string>& texts) {
  std::vector<std::string> out;
  for (const auto& t : texts) out.push_back(Utf8(t));
  return out;
}

// A store, filled by the test.
struct SearchFixture {
  void Word(std::string_view headword, std::string_view form1 = "", std::string_view form2 = "",
            std::string_view dutch = "") {
    WordEntry& e = store->words[++store->wordCount];
    e.headword.Assign(Latin1(headword));
    e.form1.Assign(Latin1(form1));
    e.form2.Assign(Latin1(form2));
    e.dutch.Assign(Latin1(dutch));
  }
  void Dutch(std::string_view dutch) { Word("", "", "", dutch); }
  void Place(std::string_view dutchName, std::string_view dialectName) {
    PlaceEntry& p = store->places[++store->placeCount];
    p.dutchName.Assign(Latin1(dutchName));
    p.dialectName.Assign(Latin1(dialectName));
  }
  // Adds the next sound group; members fill slots 1, 2, ...
  void Group(std::initializer_list<std::string_view> members) {
    int group = ++store->groupCount;
    int slot = 0;
    for (auto m : members) store->soundGroups.At(group, ++slot).Assign(Latin1(m));
  }
  // The store belongs to the fixture object, so each test fills its own.
  std::unique_ptr<WordStore> store = std::make_unique<WordStore>();
};

}  // namespace zizu::test

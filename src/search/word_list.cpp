#include "search/word_list.h"

#include <unicode/uchar.h>

#include <fstream>
#include <sstream>

#include "search/collation.h"
#include "search/sound_rhymes.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "verse/verse.h"

namespace zizu {

namespace {

bool IsDigitOrDot(char16_t c) { return c == u'.' || (c >= u'0' && c <= u'9'); }

std::string_view WithoutSpaces(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// The entries of the list that are kept, in the list's own order.
std::vector<std::u16string> KeptEntries(std::string_view bytes, const std::filesystem::path& path) {
  std::vector<std::u16string> entries;
  entries.reserve(bytes.size() / 8);
  long lineNumber = 0;
  std::u16string text;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = WithoutSpaces(bytes.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty()) continue;
    if (!Utf8ToU16(line, text))
      throw ZizuError("De woordenlijst \"" + path.string() + "\" is geen UTF-8 (regel " +
                          std::to_string(lineNumber) + ").",
                      path, lineNumber);
    if (UseOfListEntry(text) != ListEntryUse::LeftOut) entries.push_back(text);
  }
  return entries;
}

bool SameButCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && LowerCased(a) == LowerCased(b);
}

// The order by ending of the entries, each text once without case: a name gives way to a word
// written in lower case ("Bos" to "bos"), and of texts that differ only in case the first stays.
std::vector<int> KeptOrder(const std::vector<std::u16string>& entries) {
  const std::vector<int> sorted = DutchCollation::Instance().SortOrder(entries, /*backwards=*/true);
  std::vector<int> kept;
  kept.reserve(sorted.size());
  // Texts that differ only in case stand together in this order, lower case first.
  for (std::size_t n = 0; n < sorted.size(); ++n) {
    const std::u16string& text = entries[sorted[n]];
    if (!kept.empty() && SameButCase(entries[kept.back()], text)) continue;
    kept.push_back(sorted[n]);
  }
  return kept;
}

}  // namespace

ListEntryUse UseOfListEntry(std::u16string_view entry) {
  if (entry.empty() || entry.front() == u'-' || entry.back() == u'-') return ListEntryUse::LeftOut;
  bool upper = false;
  bool lower = false;
  for (const char16_t c : entry) {
    if (IsDigitOrDot(c)) return ListEntryUse::LeftOut;
    if (u_isupper(c)) upper = true;
    if (u_islower(c)) lower = true;
  }
  if (upper && !lower) return ListEntryUse::LeftOut;
  return upper ? ListEntryUse::Name : ListEntryUse::Word;
}

WordList WordList::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw ZizuError("De woordenlijst \"" + path.string() +
                        "\" ontbreekt of kan niet worden gelezen (pakket wdutch).",
                    path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad())
    throw ZizuError("De woordenlijst \"" + path.string() + "\" kan niet worden gelezen.", path);
  return Parse(bytes.view(), path);
}

WordList WordList::Parse(std::string_view bytes, const std::filesystem::path& path) {
  const std::vector<std::u16string> entries = KeptEntries(bytes, path);
  const std::vector<int> order = KeptOrder(entries);
  WordList list;
  std::size_t total = 0;
  for (const int i : order) total += entries[i].size();
  list.texts_.reserve(total);
  list.starts_.reserve(order.size() + 1);
  list.names_.reserve(order.size());
  list.starts_.push_back(0);
  for (const int i : order) {
    list.texts_ += entries[i];
    list.starts_.push_back(static_cast<std::uint32_t>(list.texts_.size()));
    list.names_.push_back(UseOfListEntry(entries[i]) == ListEntryUse::Name);
  }
  list.BuildKeys();
  return list;
}

void WordList::BuildKeys() {
  for (const RhymeKindRow& row : kRhymeKinds) {
    if (row.earKey != nullptr) keys_[static_cast<std::size_t>(row.kind)].reserve(size() / 8);
  }
  for (std::uint32_t i = 0; i < size(); ++i) {
    const std::u16string key = RhymeKey(LineRhymePart(Text(i), Language::Dutch), Language::Dutch);
    if (key.empty()) continue;
    const EarSound sound{Text(i), key, Language::Dutch};
    for (const RhymeKindRow& row : kRhymeKinds) {
      if (row.earKey == nullptr) continue;
      std::u16string earKey = row.earKey(sound);
      if (!earKey.empty())
        keys_[static_cast<std::size_t>(row.kind)][std::move(earKey)].push_back(i);
    }
  }
}

std::span<const std::uint32_t> WordList::WithKey(std::u16string_view key, RhymeKind kind) const {
  const KeyIndex& index = keys_[static_cast<std::size_t>(kind)];
  const auto found = index.find(std::u16string(key));
  if (found == index.end()) return {};
  return found->second;
}

std::size_t WordList::MemoryBytes() const {
  std::size_t bytes = texts_.capacity() * sizeof(char16_t) +
                      starts_.capacity() * sizeof(std::uint32_t) + names_.capacity() / 8;
  for (const KeyIndex& index : keys_) {
    bytes += index.bucket_count() * sizeof(void*);
    for (const auto& [key, lines] : index)
      bytes += 64 + key.capacity() * sizeof(char16_t) + lines.capacity() * sizeof(std::uint32_t);
  }
  return bytes;
}

}  // namespace zizu

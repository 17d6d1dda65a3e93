#include "search/word_list.h"

#include <unicode/uchar.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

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

// The entries of the list that are kept, in the list's own order, one after the other.
struct KeptEntries {
  std::u16string texts;
  std::vector<std::u16string_view> entries;  // into `texts`
};

KeptEntries KeptEntriesOf(std::string_view bytes, const std::filesystem::path& path) {
  KeptEntries kept;
  kept.texts.reserve(bytes.size());
  std::vector<std::uint32_t> starts{0};
  starts.reserve(bytes.size() / 8);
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
    if (UseOfListEntry(text) == ListEntryUse::LeftOut) continue;
    kept.texts += text;
    starts.push_back(static_cast<std::uint32_t>(kept.texts.size()));
  }
  // Only now, with `texts` grown to its size, do the views stay good.
  kept.entries.reserve(starts.size() - 1);
  for (std::size_t i = 0; i + 1 < starts.size(); ++i)
    kept.entries.push_back(
        std::u16string_view(kept.texts).substr(starts[i], starts[i + 1] - starts[i]));
  return kept;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw ZizuError("De woordenlijst \"" + path.string() +
                        "\" ontbreekt of kan niet worden gelezen (pakket wdutch).",
                    path);
  std::string bytes;
  std::error_code sizeUnknown;
  if (const auto size = std::filesystem::file_size(path, sizeUnknown); !sizeUnknown)
    bytes.reserve(size);
  std::array<char, 1 << 16> chunk{};
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad())
    throw ZizuError("De woordenlijst \"" + path.string() + "\" kan niet worden gelezen.", path);
  return bytes;
}

bool SameButCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && LowerCased(a) == LowerCased(b);
}

// The order by ending of the entries, each text once without case: a name gives way to a word
// written in lower case ("Bos" to "bos"), and of texts that differ only in case the first stays.
std::vector<int> KeptOrder(const std::vector<std::u16string_view>& entries) {
  std::vector<int> kept = DutchCollation::Instance().SortOrder(entries, /*backwards=*/true);
  // Texts that differ only in case stand together in this order, lower case first.
  std::size_t size = 0;
  for (std::size_t n = 0; n < kept.size(); ++n) {
    if (size > 0 && SameButCase(entries[kept[size - 1]], entries[kept[n]])) continue;
    kept[size++] = kept[n];
  }
  kept.resize(size);
  return kept;
}

}  // namespace

namespace {

bool IsVowelLetter(char16_t c) {
  constexpr std::u16string_view kVowels =
      u"aeiouyAEIOUYàáâäèéêëìíîï"
      u"òóôöùúûü";
  return kVowels.find(c) != std::u16string_view::npos;
}

// Whether the last word of an entry is spelled out letter by letter: no vowel in it ("sms",
// "btw"), or none before its apostrophe ("cd'tje", "pc's"), so that it has no syllables to
// rhyme by as written.
bool SpelledOut(std::u16string_view entry) {
  const std::size_t start = entry.find_last_of(u" -");
  std::u16string_view last = start == std::u16string_view::npos ? entry : entry.substr(start + 1);
  if (const std::size_t apostrophe = last.find_first_of(u"'’");
      apostrophe != std::u16string_view::npos)
    last = last.substr(0, apostrophe);
  return std::none_of(last.begin(), last.end(), IsVowelLetter);
}

}  // namespace

ListEntryUse UseOfListEntry(std::u16string_view entry) {
  if (entry.empty() || entry.front() == u'-' || entry.back() == u'-') return ListEntryUse::LeftOut;
  if (SpelledOut(entry)) return ListEntryUse::LeftOut;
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

namespace {

void StopWhenAsked(const std::atomic<bool>* stop) {
  if (stop != nullptr && stop->load(std::memory_order_relaxed)) throw WordList::Stopped{};
}

}  // namespace

WordList WordList::Load(const std::filesystem::path& path, const std::atomic<bool>* stop) {
  WordList list = [&path, stop] {
    std::string bytes = ReadAll(path);
    StopWhenAsked(stop);
    const KeptEntries kept = KeptEntriesOf(bytes, path);
    // The bytes go before the entries are sorted, and the entries before the keys are made:
    // each step needs room of its own.
    std::string().swap(bytes);
    StopWhenAsked(stop);
    return FromEntries(kept.entries);
  }();
  list.BuildKeys(stop);
#if defined(__GLIBC__)
  // The load's temporaries took about as much again as the list keeps; the pages they leave free
  // go back to the system, so that a long session does not hold them.
  malloc_trim(0);
#endif
  return list;
}

WordList WordList::Parse(std::string_view bytes, const std::filesystem::path& path) {
  WordList list = FromEntries(KeptEntriesOf(bytes, path).entries);
  list.BuildKeys();
  return list;
}

WordList WordList::FromEntries(const std::vector<std::u16string_view>& entries) {
  WordList list;
  const std::vector<int> order = KeptOrder(entries);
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
  return list;
}

void WordList::BuildKeys(const std::atomic<bool>* stop) {
  std::array<KeyTableBuilder, kRhymeKinds.size()> builders;
  for (const RhymeKindRow& row : kRhymeKinds) {
    if (row.earKey != nullptr)
      builders[static_cast<std::size_t>(row.kind)] = KeyTableBuilder(size());
  }
  for (std::uint32_t i = 0; i < size(); ++i) {
    if (i % 4096 == 0) StopWhenAsked(stop);
    const LineRhyme rhyme = LineRhymeOf(Text(i), Language::Dutch);
    const std::u16string key = RhymeKey(rhyme.linePart, Language::Dutch);
    if (key.empty()) continue;
    const EarSound sound{
        .text = Text(i), .rhymeKey = key, .language = Language::Dutch, .rhyme = &rhyme};
    for (const RhymeKindRow& row : kRhymeKinds) {
      if (row.earKey != nullptr)
        builders[static_cast<std::size_t>(row.kind)].Add(i, row.earKey(sound));
    }
  }
  for (std::size_t k = 0; k < builders.size(); ++k) keys_[k] = builders[k].Finish();
}

std::span<const std::uint32_t> WordList::WithKey(std::u16string_view key, RhymeKind kind) const {
  return keys_[static_cast<std::size_t>(kind)].Find(key);
}

std::size_t WordList::MemoryBytes() const {
  std::size_t bytes = texts_.capacity() * sizeof(char16_t) +
                      starts_.capacity() * sizeof(std::uint32_t) + names_.capacity() / 8;
  for (const KeyTable& table : keys_) bytes += table.MemoryBytes();
  return bytes;
}

}  // namespace zizu

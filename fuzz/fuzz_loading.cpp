// The three table loaders on fuzzed encoded files. The input is split at its first two "|" into
// the place file, the sound-group file and the word file. Whatever they hold: no crash, every
// failure is a ZizuError naming the file and a line, at most one message per file naming it, and
// every counter within its table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "store/errors.h"
#include "store/line_reader.h"
#include "store/store_loader.h"
#include "store/text_file.h"
#include "store/word_store.h"

namespace {

class CountingHost : public zizu::LoadHost {
 public:
  void ShowMessage(const std::string& text) override {
    FUZZ_CHECK(text.find(file_) != std::string::npos);
    ++messages_;
  }
  void RequestClose() override { FUZZ_CHECK(false); }

  void Start(const std::string& file) {
    file_ = file;
    messages_ = 0;
  }
  int Messages() const { return messages_; }

 private:
  std::string file_;
  int messages_ = 0;
};

std::string_view TakePart(std::string_view& rest) {
  const std::size_t bar = rest.find('|');
  const std::string_view part = rest.substr(0, bar);
  rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  return part;
}

long CountLines(std::string_view bytes) {
  zizu::LineReader reader(bytes);
  std::string line;
  do {
    reader.ReadLine(line);
  } while (!reader.AtEnd());
  return reader.LineNumber();
}

// A loader, with no source behind the encoded file.
using Loader = void (*)(std::string_view, const std::filesystem::path&, zizu::WordStore&,
                        zizu::LoadHost&, const std::filesystem::path&);

// Runs one loader; true when it loaded the whole file.
bool Load(Loader loader, std::string_view bytes, const std::string& name, zizu::WordStore& store,
          CountingHost& host) {
  host.Start(name);
  bool loaded = true;
  try {
    loader(bytes, name, store, host, {});
  } catch (const zizu::ZizuError& error) {
    FUZZ_CHECK(std::string_view(error.what()).find(name) != std::string_view::npos);
    FUZZ_CHECK(error.File() == name);
    FUZZ_CHECK(error.Line() >= 1 && error.Line() <= CountLines(bytes));
    loaded = false;
  }
  FUZZ_CHECK(host.Messages() <= 1);
  return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One store for every run: it is allocated at full capacity, and each loader resets its table.
  static zizu::WordStore store;
  CountingHost host;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string_view places = TakePart(rest);
  const std::string_view sounds = TakePart(rest);
  const std::string_view words = rest;

  const bool placesLoaded = Load(zizu::LoadPlaces, places, zizu::kPlaceFileName, store, host);
  FUZZ_CHECK(store.placeCount >= 0 && store.placeCount <= zizu::kPlaceCapacity);
  if (placesLoaded) {
    // Every line is a place, the empty line included, as far as the table reaches.
    FUZZ_CHECK(store.placeCount == std::min<long>(CountLines(places), zizu::kPlaceCapacity));
  }

  Load(zizu::LoadSoundGroups, sounds, zizu::kSoundFileName, store, host);
  FUZZ_CHECK(store.groupCount >= 0 && store.groupCount <= zizu::kGroupCapacity);
  for (int group = store.groupCount + 1; group <= zizu::kGroupCapacity; ++group) {
    FUZZ_CHECK(store.soundGroups.At(group, 1).Empty());
  }

  Load(zizu::LoadWords, words, zizu::kWordFileName, store, host);
  FUZZ_CHECK(store.wordCount >= 0 && store.wordCount <= zizu::kWordCapacity);
  FUZZ_CHECK(store.wordCount < CountLines(words));
  return 0;
}

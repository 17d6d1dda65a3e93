#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "store/language.h"

namespace zizu {

// zizu spelling [BESTAND|-] [--taal nederlands|brimmels|automatisch]
struct SpellingRequest {
  std::filesystem::path dataDir = ".";
  std::filesystem::path file;        // empty for standard input
  std::optional<Language> language;  // none: each stanza in its own language (automatisch)
  std::filesystem::path ownWords;    // the writer's own words (OwnWordsPath())
  std::filesystem::path dictionary;  // Hunspell's Dutch dictionary (kDutchDictionary)
};

// Reads the arguments of `zizu spelling`: `positional` starts with the command's name, `taal` is
// --taal's value when given; `common` holds --data and the options that do not belong here.
// Returns the Dutch error text for wrong usage, empty when `request` is filled in.
std::string ReadSpellingArguments(const std::vector<std::string_view>& positional,
                                  std::optional<std::string_view> taal, const Request& common,
                                  bool syllablesGiven, SpellingRequest& request);

// Loads the data folder as the other commands do, reads the text (ReadTextInput) and prints
// each word the check does not know (UnknownWords), in order: "regel N: woord", followed by
// " → a, b" when there are corrections. The loading's messages, an own-words file that cannot
// be used and a missing Dutch dictionary are said on `err`. Returns kExitOk when every word is
// known, kExitFailed when one is not, or when loading, reading or writing failed.
int RunSpelling(const SpellingRequest& request, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace zizu

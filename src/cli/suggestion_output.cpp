/*
 * Asks for word suggestions after `zoek` and for ending suggestions after `rijm`; any other
 * command leaves the list empty, and an empty list prints nothing.
 */
#include "cli/suggestion_output.h"

#include <string>
#include <vector>

#include "search/suggestions.h"
#include "store/code_page.h"

namespace zizu {

void PrintSuggestions(const WordStore& store, const Request& request, std::ostream& err) {
  std::vector<std::u16string> suggestions;
  if (request.command == Command::Zoek) {
    suggestions = SuggestWords(store, request.text, request.language);
  } else if (request.command == Command::Rijm) {
    suggestions = SuggestEndings(store, request.text, request.language, request.rhymeKind);
  }
  if (!suggestions.empty()) err << U16ToUtf8(SuggestionLine(suggestions)) << '\n';
}

}  // namespace zizu

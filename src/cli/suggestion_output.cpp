#include "cli/suggestion_output.h"

#include <string>
#include <vector>

#include "search/suggestions.h"
#include "store/code_page.h"

namespace zizu {

void PrintSuggestions(const WordStore& store, const Request& request, std::ostream& err) {
  const Language language = request.dialectSource ? Language::Dialect : Language::Dutch;
  std::vector<std::u16string> suggestions;
  if (request.command == Command::Zoek) {
    suggestions = SuggestWords(store, request.text, language);
  } else if (request.command == Command::Rijm) {
    const RhymeKind kind = request.soundRhyme ? RhymeKind::Sound : RhymeKind::Exact;
    suggestions = SuggestEndings(store, request.text, language, kind);
  }
  if (!suggestions.empty()) err << U16ToUtf8(SuggestionLine(suggestions)) << '\n';
}

}  // namespace zizu

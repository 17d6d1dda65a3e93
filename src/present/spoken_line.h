#pragma once

#include <string>
#include <string_view>

namespace zizu {

// What a screen reader says of a right-list line: its words, and what the qualifier and the tag
// add.
struct SpokenLine {
  std::u16string words;
  std::u16string description;

  bool operator==(const SpokenLine&) const = default;
};

// The spoken form of a right-list line: the text before the tab without its qualifier, spaces run
// together and trimmed, a form label joined to its colon ("meervoud: hoezer, de"); the
// description names the qualifier and the tag without their parentheses ("zn, Brimmels"). A
// separator line (empty or only blanks) is "scheiding" with no description.
SpokenLine SpeakRightLine(std::u16string_view line);

}  // namespace zizu

#pragma once

#include <QSet>

#include "pad/spelling.h"

namespace zizu::ui {

class PadEdit;

// The languages of the stanzas of the pad's text when each stanza has its own (PadEdit's
// SetEachStanza). A stanza is a run of lines with words (SpellingWords) between lines without;
// its language is StanzaLanguage of its words, given to its lines by VerseLines::SetStanzaLanguage.

// Decides again the stanzas that hold one of `lines` (block numbers) or stand right before or
// after one of them (a line typed empty splits a stanza, a line emptied joins two). Each stanza
// is read once, however many of its lines were touched. Returns the lines whose language changed.
QSet<int> DecideStanzas(PadEdit& edit, const QSet<int>& lines, const SpellingChecker& checker);
// Decides every stanza of the text; returns the lines whose language changed.
QSet<int> DecideAllStanzas(PadEdit& edit, const SpellingChecker& checker);

}  // namespace zizu::ui

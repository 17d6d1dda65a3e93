#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QToolBar;

namespace zizu {
struct WordStore;
}

namespace zizu::ui {

class PadEdit;
class SpellingHighlighter;

// The pad's language and spelling check on its tool bar: " Taal: " with "Brimmels Dialect",
// "Nederlands" or "Automatisch" (each stanza in its own language, as the spelling check decides
// it), for the margin, the rhyme panel and the check itself; and "Spelling", which underlines the
// words the dictionary does not know (SpellingHighlighter). Both are remembered.
class LanguageChoice : public QObject {
  Q_OBJECT

 public:
  // Adds its controls to `bar`; `text` must outlive it.
  LanguageChoice(PadEdit* text, QToolBar* bar, QObject* parent);

  // The remembered language and spelling check.
  void Restore();
  void Remember() const;
  // Makes the spelling check, once the kept text is shown, so that it meets the text whole once
  // its words are loaded.
  SpellingHighlighter* StartSpelling(const WordStore& store);

  QComboBox* box = nullptr;          // "Brimmels Dialect", "Nederlands", "Automatisch"
  QCheckBox* spellingBox = nullptr;  // "Spelling"

 signals:
  // The language changed, or the spelling check found the stanzas' languages anew.
  void languagesChanged();
  // What the spelling check has to say in the status line.
  void notice(const QString& text);

 private:
  void Change();

  PadEdit* text_;
  SpellingHighlighter* spelling_ = nullptr;
};

}  // namespace zizu::ui

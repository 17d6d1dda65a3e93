#include "ui/pad/find_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>
#include <iterator>

namespace zizu::ui {

namespace {

QPushButton* Button(const QString& text, const QString& description, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(text);
  button->setAccessibleDescription(description);
  button->setAutoDefault(false);
  return button;
}

QLineEdit* Edit(const QString& label, const QString& name, QHBoxLayout* row, QWidget* parent) {
  auto* shown = new QLabel(label, parent);
  auto* edit = new QLineEdit(parent);
  edit->setAccessibleName(name);
  edit->setClearButtonEnabled(true);
  edit->setMinimumWidth(160);
  shown->setBuddy(edit);
  row->addWidget(shown);
  row->addWidget(edit, 1);
  return edit;
}

}  // namespace

FindBar::FindBar(QPlainTextEdit* text, QWidget* parent) : QWidget(parent), text_(text) {
  setAccessibleName(QStringLiteral("Zoeken en vervangen"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(6, 4, 6, 4);
  rows->setSpacing(4);
  auto* findRow = new QHBoxLayout;
  findEdit = Edit(QStringLiteral("&Zoeken:"), QStringLiteral("Zoeken naar"), findRow, this);
  findEdit->setAccessibleDescription(
      QStringLiteral("De tekst die gezocht wordt; hoofdletters tellen niet mee"));
  previousButton =
      Button(QStringLiteral("Vorige"), QStringLiteral("Zoekt naar boven (Shift+F3)"), this);
  nextButton = Button(QStringLiteral("Volgende"), QStringLiteral("Zoekt naar beneden (F3)"), this);
  wholeWords = new QCheckBox(QStringLiteral("Hele woorden"), this);
  wholeWords->setAccessibleName(QStringLiteral("Hele woorden"));
  wholeWords->setAccessibleDescription(
      QStringLiteral("Vindt de tekst alleen als heel woord, niet als deel van een woord"));
  result = new QLabel(this);
  result->setAccessibleName(QStringLiteral("Zoekresultaat"));
  closeButton = Button(QString(), QStringLiteral("Sluit de zoekbalk (Escape)"), this);
  closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  closeButton->setAccessibleName(QStringLiteral("Zoekbalk sluiten"));
  closeButton->setFlat(true);
  for (QWidget* w : std::initializer_list<QWidget*>{previousButton, nextButton, wholeWords, result})
    findRow->addWidget(w);
  findRow->addStretch();
  findRow->addWidget(closeButton);
  rows->addLayout(findRow);

  replaceRow_ = new QWidget(this);
  auto* replaceRow = new QHBoxLayout(replaceRow_);
  replaceRow->setContentsMargins(0, 0, 0, 0);
  replaceEdit = Edit(QStringLiteral("&Vervangen door:"), QStringLiteral("Vervangen door"),
                     replaceRow, replaceRow_);
  replaceEdit->setAccessibleDescription(QStringLiteral("De tekst die in de plaats komt"));
  replaceButton = Button(QStringLiteral("Vervangen"),
                         QStringLiteral("Vervangt de gevonden tekst en zoekt verder"), replaceRow_);
  replaceAllButton =
      Button(QStringLiteral("Alles vervangen"),
             QStringLiteral("Vervangt de tekst overal; één keer ongedaan maken zet alles terug"),
             replaceRow_);
  replaceRow->addWidget(replaceButton);
  replaceRow->addWidget(replaceAllButton);
  replaceRow->addStretch();
  rows->addWidget(replaceRow_);

  // Tab goes from the texts to their buttons, row by row, and the close button last.
  QWidget* order[] = {findEdit,    previousButton, nextButton,       wholeWords,
                      replaceEdit, replaceButton,  replaceAllButton, closeButton};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(previousButton, &QPushButton::clicked, this, &FindBar::FindPrevious);
  connect(nextButton, &QPushButton::clicked, this, &FindBar::FindNext);
  connect(replaceButton, &QPushButton::clicked, this, &FindBar::ReplaceOne);
  connect(replaceAllButton, &QPushButton::clicked, this, &FindBar::ReplaceAll);
  connect(closeButton, &QPushButton::clicked, this, &FindBar::Close);
  connect(findEdit, &QLineEdit::returnPressed, this, &FindBar::FindNext);
  connect(findEdit, &QLineEdit::textEdited, this, &FindBar::FindAsTyped);
  connect(replaceEdit, &QLineEdit::returnPressed, this, &FindBar::ReplaceOne);
  connect(wholeWords, &QCheckBox::toggled, this, [this] { Say({}); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr,
                        Qt::WidgetWithChildrenShortcut),
          &QShortcut::activated, this, &FindBar::Close);
  hide();
}

void FindBar::OpenFind() { Open(false); }
void FindBar::OpenReplace() { Open(true); }

void FindBar::Open(bool replacing) {
  const QString selected = text_->textCursor().selectedText();
  if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)) {
    findEdit->setText(selected);
  }
  replaceRow_->setVisible(replacing);
  show();
  Say({});
  QWidget* focus = replacing && !findEdit->text().isEmpty() ? replaceEdit : findEdit;
  focus->setFocus(Qt::ShortcutFocusReason);
  static_cast<QLineEdit*>(focus)->selectAll();
}

void FindBar::Close() {
  hide();
  text_->setFocus(Qt::OtherFocusReason);
}

QTextDocument::FindFlags FindBar::Flags() const {
  return wholeWords->isChecked() ? QTextDocument::FindWholeWords : QTextDocument::FindFlags();
}

void FindBar::Say(const QString& shown) {
  result->setText(shown);
  result->setAccessibleName(shown.isEmpty() ? QStringLiteral("Zoekresultaat") : shown);
}

QTextCursor FindBar::Find(const QTextCursor& from, QTextDocument::FindFlags flags) {
  QTextDocument* document = text_->document();
  QTextCursor found = document->find(findEdit->text(), from, flags);
  if (!found.isNull()) return found;
  QTextCursor other(document);
  if (flags & QTextDocument::FindBackward) other.movePosition(QTextCursor::End);
  found = document->find(findEdit->text(), other, flags);
  if (!found.isNull()) {
    Say(flags & QTextDocument::FindBackward ? QStringLiteral("Vanaf het einde verder gezocht")
                                            : QStringLiteral("Vanaf het begin verder gezocht"));
  }
  return found;
}

bool FindBar::Select(const QTextCursor& found) {
  if (found.isNull()) {
    Say(findEdit->text().isEmpty() ? QString() : QStringLiteral("Niet gevonden"));
    return false;
  }
  text_->setTextCursor(found);
  text_->ensureCursorVisible();
  return true;
}

bool FindBar::FindNext() {
  Say({});
  if (findEdit->text().isEmpty()) return Select({});
  return Select(Find(text_->textCursor(), Flags()));
}

bool FindBar::FindPrevious() {
  Say({});
  if (findEdit->text().isEmpty()) return Select({});
  return Select(Find(text_->textCursor(), Flags() | QTextDocument::FindBackward));
}

void FindBar::FindAsTyped() {
  Say({});
  QTextCursor from = text_->textCursor();
  from.setPosition(from.selectionStart());
  if (findEdit->text().isEmpty()) {
    text_->setTextCursor(from);
    return;
  }
  Select(Find(from, Flags()));
}

bool FindBar::ReplaceOne() {
  Say({});
  if (findEdit->text().isEmpty()) return Select({});
  QTextCursor selection = text_->textCursor();
  QTextCursor start = selection;
  start.setPosition(selection.selectionStart());
  const QTextCursor match = text_->document()->find(findEdit->text(), start, Flags());
  if (!selection.hasSelection() || match.isNull() ||
      match.selectionStart() != selection.selectionStart() ||
      match.selectionEnd() != selection.selectionEnd()) {
    // No match selected yet: the first press finds, the next replaces.
    FindNext();
    return false;
  }
  selection.insertText(replaceEdit->text());
  text_->setTextCursor(selection);
  FindNext();
  return true;
}

int FindBar::ReplaceAll() {
  Say({});
  if (findEdit->text().isEmpty()) return 0;
  QTextDocument* document = text_->document();
  QTextCursor edit(document);
  int count = 0;
  edit.beginEditBlock();
  // Each search starts after the text just put in, so a replacement holding the find text is
  // not replaced again.
  for (QTextCursor found = document->find(findEdit->text(), edit, Flags()); !found.isNull();
       found = document->find(findEdit->text(), edit, Flags())) {
    edit.setPosition(found.selectionStart());
    edit.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
    edit.insertText(replaceEdit->text());
    ++count;
  }
  edit.endEditBlock();
  Say(count == 0   ? QStringLiteral("Niet gevonden")
      : count == 1 ? QStringLiteral("1 keer vervangen")
                   : QStringLiteral("%1 keer vervangen").arg(count));
  if (count > 0) text_->setTextCursor(edit);
  return count;
}

}  // namespace zizu::ui

#include "ui/pad/text_input.h"

#include <QMimeData>
#include <vector>

#include "pad/pad_text.h"

namespace zizu::ui {

bool TextInput::CanInsert(const QMimeData* source) const {
  return source != nullptr && !text_->isReadOnly() && source->hasText();
}

void TextInput::Insert(const QMimeData* source) {
  if (source == nullptr || text_->isReadOnly()) return;
  std::u16string pasted = source->text().toStdU16String();
  Keep(pasted);
  if (pasted.empty()) return;
  Edit([&] { text_->textCursor().insertText(QString::fromStdU16String(pasted)); });
  text_->ensureCursorVisible();
}

void TextInput::Keep(std::u16string& text) const {
  const std::size_t dropped = zizu::DropUnwritable(text);
  if (dropped != 0) dropped_(DroppedText(static_cast<int>(dropped)));
}

QString TextInput::DroppedText(int count) {
  return count == 1 ? QStringLiteral(
                          "Weggelaten: 1 teken dat een tekstbestand niet kan bevatten "
                          "(zoals NUL).")
                    : QStringLiteral(
                          "Weggelaten: %1 tekens die een tekstbestand niet kan bevatten "
                          "(zoals NUL).")
                          .arg(count);
}

int TextInput::DropUnwritable() {
  QTextDocument* document = text_->document();
  const std::u16string raw = document->toRawText().toStdU16String();
  std::vector<int> positions;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (zizu::Unwritable(raw, i)) positions.push_back(static_cast<int>(i));
  }
  if (positions.empty()) return 0;
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
    cursor.setPosition(*at);
    cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
  return static_cast<int>(positions.size());
}

}  // namespace zizu::ui

#include "ui/pad_edit.h"

#include <QTextBlock>
#include <string>

#include "ui/verse_margin.h"

namespace zizu::ui {

namespace {

// What the margin shows for one block.
class VerseData : public QTextBlockUserData {
 public:
  explicit VerseData(VerseLine line) : line(std::move(line)) {}
  VerseLine line;
};

// An empty line: a stanza ends before it, whatever the rules count as one.
bool IsEmpty(const QTextBlock& block) { return block.length() <= 1; }

}  // namespace

PadEdit::PadEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  margin_ = new VerseMargin(this);
  setViewportMargins(margin_->Width(), 0, 0, 0);
  connect(document(), &QTextDocument::contentsChange, this, &PadEdit::OnContentsChange);
  connect(this, &QPlainTextEdit::updateRequest, this, &PadEdit::FollowScroll);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &PadEdit::DescribeCursorLine);
  Recompute(document()->firstBlock(), document()->lastBlock());
}

void PadEdit::SetLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  Recompute(document()->firstBlock(), document()->lastBlock());
}

VerseLine PadEdit::LineInfo(int block) const {
  return LineOf(document()->findBlockByNumber(block));
}

VerseLine PadEdit::LineOf(const QTextBlock& block) {
  const auto* data = block.isValid() ? static_cast<const VerseData*>(block.userData()) : nullptr;
  return data != nullptr ? data->line : VerseLine{};
}

QString PadEdit::Describe(int block, const VerseLine& line) {
  const QString number = QStringLiteral("Regel %1: ").arg(block + 1);
  if (!line.hasWords) return number + QStringLiteral("geen woorden");
  const QString letter = QString::fromStdU16String(line.letter);
  return number +
         (line.syllables == 1 ? QStringLiteral("1 lettergreep")
                              : QStringLiteral("%1 lettergrepen").arg(line.syllables)) +
         (letter == QStringLiteral("-") ? QStringLiteral(", geen rijm")
                                        : QStringLiteral(", rijm ") + letter);
}

QRectF PadEdit::ShownRect(const QTextBlock& block) const {
  // contentOffset() turns document coordinates into those of the viewport, which takes the
  // scrolling into account.
  return blockBoundingGeometry(block).translated(contentOffset());
}

void PadEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  margin_->setGeometry(area.left(), area.top(), margin_->Width(), area.height());
}

void PadEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    setViewportMargins(margin_->Width(), 0, 0, 0);
    margin_->update();
  }
}

void PadEdit::OnContentsChange(int position, int /*removed*/, int added) {
  QTextBlock first = document()->findBlock(position);
  QTextBlock last = document()->findBlock(position + added);
  if (!first.isValid()) first = document()->lastBlock();
  if (!last.isValid()) last = document()->lastBlock();
  Recompute(first, last);
}

void PadEdit::Recompute(QTextBlock first, QTextBlock last) {
  while (first.previous().isValid() && !IsEmpty(first.previous())) first = first.previous();
  while (last.next().isValid() && !IsEmpty(last.next())) last = last.next();
  std::u16string text;
  for (QTextBlock block = first;; block = block.next()) {
    text += block.text().toStdU16String();
    if (block == last) break;
    text += u'\n';
  }
  std::vector<VerseLine> lines = RhymeScheme(text, language_);
  std::size_t i = 0;
  for (QTextBlock block = first; block.isValid(); block = block.next(), ++i) {
    block.setUserData(new VerseData(i < lines.size() ? std::move(lines[i]) : VerseLine{}));
    if (block == last) break;
  }
  margin_->update();
  margin_->Describe();
  DescribeCursorLine();
}

void PadEdit::DescribeCursorLine() {
  const int block = textCursor().blockNumber();
  setAccessibleDescription(Describe(block, LineInfo(block)));
}

void PadEdit::FollowScroll(const QRect& rect, int dy) {
  // A scroll moves the pixels already painted along with the text; any other request repaints only
  // the rows it names, over the margin's full width.
  if (dy != 0) {
    margin_->scroll(0, dy);
  } else {
    margin_->update(0, rect.y(), margin_->width(), rect.height());
  }
}

}  // namespace zizu::ui

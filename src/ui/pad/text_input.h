#pragma once

#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <string>
#include <utility>

class QMimeData;

namespace zizu::ui {

// What comes into the pad's text from the writer, kept writable: a paste or drop brings only its
// plain text, and neither it nor a text committed by an input method brings a character no text
// file can hold as it stands (Unwritable); what was left out is told (DroppedText). After
// SeparateNextEdit the writer's next change becomes an undo step of its own.
class TextInput {
 public:
  // `text` must outlive it; `dropped` is told what was left out.
  template <class Dropped>
  TextInput(QPlainTextEdit* text, Dropped dropped) : text_(text), dropped_(std::move(dropped)) {}

  // The writer's next change of the text (a key, a composed character) becomes an undo step of
  // its own, so that it never merges into the edit just made (a chosen rhyme).
  void SeparateNextEdit() { separateNextEdit_ = true; }
  // Runs the editor's own handling of a key or composed character, in an edit block of its own
  // after SeparateNextEdit.
  template <class Handle>
  void Edit(Handle handle);

  // Whether `source` holds plain text the text can take.
  bool CanInsert(const QMimeData* source) const;
  // Inserts the plain text of `source`, read once, without what a text file cannot hold.
  void Insert(const QMimeData* source);
  // Hands `event` to `handle` (the editor's own handling) with its committed text kept writable.
  template <class Handle>
  void Compose(QInputMethodEvent* event, Handle handle);

  // Removes from the text every character no text file can hold as it stands (Unwritable), in
  // one undo step; returns how many went.
  int DropUnwritable();
  // What the status line says when `count` such characters were left out.
  static QString DroppedText(int count);

 private:
  // Takes the unwritable characters out of `text`, telling how many went.
  void Keep(std::u16string& text) const;

  QPlainTextEdit* text_;
  std::function<void(const QString&)> dropped_;
  bool separateNextEdit_ = false;
};

template <class Handle>
void TextInput::Edit(Handle handle) {
  if (!separateNextEdit_) return handle();
  // Qt merges typing into an insertion just before it, also one made in an edit block; typing
  // in a block of its own is never merged into it (the typing after it merges into this block).
  QTextDocument* document = text_->document();
  const int revision = document->revision();
  QTextCursor block = text_->textCursor();
  block.beginEditBlock();
  handle();
  block.endEditBlock();
  if (document->revision() != revision) separateNextEdit_ = false;
}

template <class Handle>
void TextInput::Compose(QInputMethodEvent* event, Handle handle) {
  Edit([&] {
    std::u16string committed = event->commitString().toStdU16String();
    const std::size_t size = committed.size();
    Keep(committed);
    if (committed.size() == size) return handle(event);
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(QString::fromStdU16String(committed), event->replacementStart(),
                             event->replacementLength());
    handle(&replaced);
    event->setAccepted(replaced.isAccepted());
  });
}

}  // namespace zizu::ui

#include "ui/pad/own_words_watch.h"

#include <QEvent>
#include <utility>

#include "ui/common/guarded.h"

namespace zizu::ui {

OwnWordsWatch::OwnWordsWatch(const std::filesystem::path& path, QObject* edit,
                             std::function<void(Change)> changed,
                             std::function<void(const QString&)> notice)
    : edit_(edit), changed_(std::move(changed)), notice_(std::move(notice)) {
  own_.Load(path);
  edit->installEventFilter(this);
}

void OwnWordsWatch::Start() {
  started_ = true;
  ShowProblem();
}

bool OwnWordsWatch::Refresh() {
  if (!started_ || !own_.Refresh()) return false;
  ShowProblem();
  // Words became known or unknown: stanzas may change language, any line its underlines.
  changed_(Change::OwnWords);
  return true;
}

void OwnWordsWatch::ShowProblem() {
  if (own_.problem() == shownProblem_) return;
  shownProblem_ = own_.problem();
  if (!shownProblem_.empty()) notice_(QString::fromStdString(shownProblem_));
}

void OwnWordsWatch::Add(const std::u16string& word) {
  const std::string failed = own_.Add(word);
  if (failed.empty()) {
    ShowProblem();
  } else {
    notice_(QString::fromStdString(failed));
    shownProblem_ = own_.problem();
  }
  // An own word counts for neither language: its stanza may change.
  changed_(Change::OwnWords);
}

void OwnWordsWatch::Ignore(const std::u16string& word) {
  ignored_.insert(SpellingKey(word));
  changed_(Change::Ignored);
}

bool OwnWordsWatch::Ignored(std::u16string_view word) const {
  return ignored_.contains(SpellingKey(word));
}

bool OwnWordsWatch::eventFilter(QObject* watched, QEvent* event) {
  // Back in the text, perhaps from an editor that changed the own words.
  if (event->type() == QEvent::FocusIn && watched == edit_) Guarded([this] { Refresh(); });
  return QObject::eventFilter(watched, event);
}

}  // namespace zizu::ui

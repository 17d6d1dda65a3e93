#include "ui/pad/own_counts_menu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTextBlock>

#include "pad/spelling.h"
#include "ui/common/desktop_services.h"
#include "ui/common/guarded.h"
#include "ui/pad/editor.h"
#include "ui/pad/rhyme_panel.h"

namespace zizu::ui {

namespace {

// The word as the menu names it: in typographic quotes, as written.
QString Quoted(const QString& word) {
  return QStringLiteral("\u2018") + word + QStringLiteral("\u2019");
}

QString Syllables(int count) {
  return count == 1 ? QStringLiteral("1 lettergreep")
                    : QStringLiteral("%1 lettergrepen").arg(count);
}

}  // namespace

OwnCountsMenu::OwnCountsMenu(PadEdit* text, RhymePanel* rhymes, const std::filesystem::path& path,
                             QObject* parent)
    : QObject(parent), text_(text), rhymes_(rhymes) {
  counts_.Load(path);
  shownProblem_ = counts_.problem();
  text_->SetOwnCounts(&counts_);
  rhymes_->SetOwnCounts(&counts_);
  text_->installEventFilter(this);
}

bool OwnCountsMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::FocusIn) Refresh();
  return QObject::eventFilter(watched, event);
}

void OwnCountsMenu::Refresh() {
  if (!counts_.Refresh()) return;
  Recount();
  if (counts_.problem() == shownProblem_) return;
  shownProblem_ = counts_.problem();
  if (!shownProblem_.empty()) emit notice(QString::fromStdString(shownProblem_));
}

void OwnCountsMenu::AddEntries(QMenu* menu, QAction* before, const QPoint& at) {
  Refresh();
  const QTextCursor cursor = text_->cursorForPosition(at);
  const QTextBlock block = cursor.block();
  const std::size_t offset = static_cast<std::size_t>(cursor.position() - block.position());
  const std::u16string line = block.text().toStdU16String();
  for (const SpellingWord& found : SpellingWords(line)) {
    if (offset < found.start || offset > found.start + found.text.size()) continue;
    const QString word = QString::fromStdU16String(std::u16string(found.text));
    auto* ask = new QAction(QStringLiteral("Lettergrepen van %1…").arg(Quoted(word)), menu);
    connect(ask, &QAction::triggered, this, GuardedSlot([this, word] { Ask(word); }));
    menu->insertAction(before, ask);
    if (counts_.OwnCount(found.text) != SyllableCounts::kRulesCount) {
      auto* remove =
          new QAction(QStringLiteral("Eigen telling van %1 verwijderen").arg(Quoted(word)), menu);
      connect(remove, &QAction::triggered, this, GuardedSlot([this, word] { Remove(word); }));
      menu->insertAction(before, remove);
    }
    menu->insertSeparator(before);
    return;
  }
}

void OwnCountsMenu::Ask(const QString& word) {
  Refresh();
  const std::u16string text = word.toStdU16String();
  const std::optional<int> count = Desktop().AskNumber(
      text_->window(), QStringLiteral("Lettergrepen"),
      QStringLiteral("Aantal lettergrepen van %1:").arg(Quoted(word)),
      WordSyllables(text, text_->lines().language(), &counts_), kLeastOwnCount, kMostOwnCount);
  if (!count) return;
  const std::string failed = counts_.Set(text, *count);
  if (!failed.empty()) {
    Failed(failed);
    return;
  }
  Recount();
  emit notice(QStringLiteral("%1 telt voortaan %2.").arg(Quoted(word), Syllables(*count)));
}

void OwnCountsMenu::Remove(const QString& word) {
  const std::string failed = counts_.Remove(word.toStdU16String());
  if (!failed.empty()) {
    Failed(failed);
    return;
  }
  Recount();
  emit notice(QStringLiteral("De eigen telling van %1 is verwijderd.").arg(Quoted(word)));
}

void OwnCountsMenu::Failed(const std::string& reason) {
  Recount();  // the counts are the file's as it stands now
  shownProblem_ = counts_.problem();
  emit notice(QString::fromStdString(reason));
}

void OwnCountsMenu::Recount() {
  text_->SetOwnCounts(&counts_);
  rhymes_->SetOwnCounts(&counts_);
}

}  // namespace zizu::ui

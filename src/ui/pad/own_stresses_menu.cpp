#include "ui/pad/own_stresses_menu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTextBlock>

#include "pad/spelling.h"
#include "ui/common/desktop_services.h"
#include "ui/common/guarded.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_metre.h"

namespace zizu::ui {

namespace {

QString Quoted(const QString& word) {
  return QStringLiteral("\u2018") + word + QStringLiteral("\u2019");
}

}  // namespace

OwnStressesMenu::OwnStressesMenu(PadEdit* text, PadMetre* metre, const std::filesystem::path& path,
                                 QObject* parent)
    : QObject(parent), text_(text), metre_(metre) {
  stresses_.Load(path);
  shownProblem_ = stresses_.problem();
  metre_->SetOwnStresses(&stresses_);
  text_->installEventFilter(this);
}

bool OwnStressesMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::FocusIn) Refresh();
  return QObject::eventFilter(watched, event);
}

void OwnStressesMenu::Refresh() {
  if (!stresses_.Refresh()) return;
  metre_->SetOwnStresses(&stresses_);
  if (stresses_.problem() == shownProblem_) return;
  shownProblem_ = stresses_.problem();
  if (!shownProblem_.empty()) emit notice(QString::fromStdString(shownProblem_));
}

void OwnStressesMenu::AddEntries(QMenu* menu, QAction* before, const QPoint& at) {
  Refresh();
  const QTextCursor cursor = text_->cursorForPosition(at);
  const QTextBlock block = cursor.block();
  const std::size_t offset = static_cast<std::size_t>(cursor.position() - block.position());
  const std::u16string line = block.text().toStdU16String();
  for (const SpellingWord& found : SpellingWords(line)) {
    if (offset < found.start || offset > found.start + found.text.size()) continue;
    const QString word = QString::fromStdU16String(std::u16string(found.text));
    auto* ask = new QAction(QStringLiteral("Klemtoon van %1…").arg(Quoted(word)), menu);
    connect(ask, &QAction::triggered, this, GuardedSlot([this, word] { Ask(word); }));
    menu->insertAction(before, ask);
    if (!stresses_.OwnPattern(found.text).empty()) {
      auto* remove =
          new QAction(QStringLiteral("Eigen klemtoon van %1 verwijderen").arg(Quoted(word)), menu);
      connect(remove, &QAction::triggered, this, GuardedSlot([this, word] { Remove(word); }));
      menu->insertAction(before, remove);
    }
    menu->insertSeparator(before);
    return;
  }
}

void OwnStressesMenu::Ask(const QString& word) {
  Refresh();
  const std::u16string text = word.toStdU16String();
  const std::u16string now =
      WordPattern(text, text_->lines().language(), text_->lines().ownCounts(), &stresses_);
  const std::optional<QString> answer = Desktop().AskText(
      text_->window(), QStringLiteral("Klemtoon"),
      QStringLiteral("Klemtoon van %1 (/ klemtoon, \\ bijklemtoon, x onbeklemtoond, per "
                     "lettergreep):")
          .arg(Quoted(word)),
      QString::fromStdU16String(now));
  if (!answer) return;
  const std::u16string pattern = answer->trimmed().toStdU16String();
  if (!IsStressPattern(pattern)) {
    emit notice(QStringLiteral("%1 is geen klemtoonpatroon: gebruik / \\ x en . , een teken per "
                               "lettergreep.")
                    .arg(Quoted(answer->trimmed())));
    return;
  }
  const std::string failed = stresses_.Set(text, pattern);
  if (!failed.empty()) {
    Failed(failed);
    return;
  }
  metre_->SetOwnStresses(&stresses_);
  emit notice(QStringLiteral("%1 krijgt voortaan de klemtoon %2.")
                  .arg(Quoted(word), QString::fromStdU16String(pattern)));
}

void OwnStressesMenu::Remove(const QString& word) {
  const std::string failed = stresses_.Remove(word.toStdU16String());
  if (!failed.empty()) {
    Failed(failed);
    return;
  }
  metre_->SetOwnStresses(&stresses_);
  emit notice(QStringLiteral("De eigen klemtoon van %1 is verwijderd.").arg(Quoted(word)));
}

void OwnStressesMenu::Failed(const std::string& reason) {
  metre_->SetOwnStresses(&stresses_);  // the patterns are the file's as it stands now
  shownProblem_ = stresses_.problem();
  emit notice(QString::fromStdString(reason));
}

}  // namespace zizu::ui

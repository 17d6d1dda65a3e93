#include "ui/pad/editor_tools.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <system_error>
#include <vector>

#include "ui/common/file_path.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"
#include "ui/common/window_action.h"
#include "ui/pad/document.h"
#include "ui/pad/editor.h"
#include "ui/pad/find_bar.h"
#include "ui/pad/help_page.h"
#include "ui/pad/recent_files.h"

namespace zizu::ui {

namespace {

// F1 in the pad is the pad's own: the main window's F1 reaches every window of the program, so
// the pad takes the key before the shortcuts see it and runs its own help action.
class PadHelpKey : public QObject {
 public:
  PadHelpKey(QAction* help, QObject* parent) : QObject(parent), help_(help) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!key || static_cast<QKeyEvent*>(event)->keyCombination() != QKeyCombination(Qt::Key_F1)) {
      return QObject::eventFilter(watched, event);
    }
    event->accept();
    if (event->type() == QEvent::KeyPress) help_->trigger();
    return true;
  }

 private:
  QAction* help_;
};

}  // namespace

PadTools::PadTools(QMainWindow* window, PadEdit* text, PadDocument& document, QAction* openAction)
    : QObject(window), window_(window), document_(document) {
  // The find bar below the text and the rhyme panel.
  findBar = new FindBar(text, window);
  QWidget* pane = window->takeCentralWidget();
  auto* central = new QWidget(window);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(pane, 1);
  column->addWidget(findBar);
  window->setCentralWidget(central);
  findAction = WindowAction(window, QStringLiteral("Zoeken…"), QKeySequence(Qt::CTRL | Qt::Key_F),
                            QStringLiteral("Zoekt in de tekst"));
  replaceAction =
      WindowAction(window, QStringLiteral("Vervangen…"), QKeySequence(Qt::CTRL | Qt::Key_H),
                   QStringLiteral("Vervangt tekst"));
  findNextAction = WindowAction(window, QStringLiteral("Volgende zoeken"), QKeySequence(Qt::Key_F3),
                                QStringLiteral("Zoekt de volgende"));
  findPreviousAction =
      WindowAction(window, QStringLiteral("Vorige zoeken"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                   QStringLiteral("Zoekt de vorige"));
  connect(findAction, &QAction::triggered, findBar, GuardedSlot(findBar, &FindBar::OpenFind));
  connect(replaceAction, &QAction::triggered, findBar, GuardedSlot(findBar, &FindBar::OpenReplace));
  connect(findNextAction, &QAction::triggered, this, GuardedSlot([this] {
            if (findBar->findEdit->text().isEmpty()) return findBar->OpenFind();
            findBar->FindNext();
          }));
  connect(findPreviousAction, &QAction::triggered, this, GuardedSlot([this] {
            if (findBar->findEdit->text().isEmpty()) return findBar->OpenFind();
            findBar->FindPrevious();
          }));

  // "Openen…" becomes a button with the recent files as its menu.
  recentMenu = new QMenu(QStringLiteral("Recente bestanden"), window);
  recentMenu->setToolTipsVisible(true);
  connect(recentMenu, &QMenu::aboutToShow, this, GuardedSlot(this, &PadTools::FillRecentMenu));
  auto* bar = window->findChild<QToolBar*>(QStringLiteral("werkbalk"));
  if (auto* open = qobject_cast<QToolButton*>(bar->widgetForAction(openAction))) {
    open->setMenu(recentMenu);
    open->setPopupMode(QToolButton::MenuButtonPopup);
  }
  FillRecentMenu();

  helpAction = WindowAction(window, QStringLiteral("Toelichting"), QKeySequence(Qt::Key_F1),
                            QStringLiteral("Uitleg bij het werkblad"));
  connect(helpAction, &QAction::triggered, this, GuardedSlot(this, &PadTools::ShowHelp));
  window->installEventFilter(new PadHelpKey(helpAction, this));
}

void PadTools::FillRecentMenu() {
  recentMenu->clear();
  recentMenu->addSection(QStringLiteral("Recente bestanden"));
  const std::vector<std::filesystem::path> files = RecentFiles::Files();
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    const std::filesystem::path& path = files[static_cast<std::size_t>(i)];
    QAction* item =
        recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(RecentFiles::Label(path)),
                              this, GuardedSlot([this, path] { OpenRecent(path); }));
    item->setToolTip(ShownPath(path));
  }
  if (files.empty()) {
    recentMenu->addAction(QStringLiteral("(nog geen)"))->setEnabled(false);
    return;
  }
  recentMenu->addSeparator();
  recentMenu->addAction(QStringLiteral("Lijst leegmaken"), this, GuardedSlot([this] {
                          RecentFiles::Clear();
                          FillRecentMenu();
                        }));
}

bool PadTools::OpenRecent(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    RecentFiles::Remove(path);
    FillRecentMenu();
    ShowMessage(
        QStringLiteral("Het bestand %1 bestaat niet meer; het is uit de recente bestanden gehaald.")
            .arg(ShownPath(path)));
    return false;
  }
  return document_.MayDiscard() && document_.OpenFile(path);
}

void PadTools::NoteFileUsed(const std::filesystem::path& path) {
  RecentFiles::Add(path);
  if (recentMenu != nullptr) FillRecentMenu();
}

void PadTools::ShowHelp() {
  if (help == nullptr) help = new PadHelp(window_);
  help->show();
  help->raise();
  help->activateWindow();
}

}  // namespace zizu::ui

// The writing pad's editor tools: the "Beeld" menu, find and replace, the recent files and the
// folder the file dialogs start in, the unsaved mark in the title, and the pad's help page.

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/message_box.h"
#include "ui/common/window_action.h"
#include "ui/pad/editor.h"
#include "ui/pad/find_bar.h"
#include "ui/pad/help_page.h"
#include "ui/pad/recent_files.h"
#include "ui/pad/window.h"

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

void Werkblad::BuildEditorTools() {
  BuildPrintActions();

  // The find bar below the text and the rhyme panel.
  findBar = new FindBar(text, this);
  QWidget* pane = takeCentralWidget();
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(pane, 1);
  column->addWidget(findBar);
  setCentralWidget(central);
  findAction = WindowAction(this, QStringLiteral("Zoeken…"), QKeySequence(Qt::CTRL | Qt::Key_F),
                            QStringLiteral("Zoekt in de tekst"));
  replaceAction =
      WindowAction(this, QStringLiteral("Vervangen…"), QKeySequence(Qt::CTRL | Qt::Key_H),
                   QStringLiteral("Vervangt tekst"));
  findNextAction = WindowAction(this, QStringLiteral("Volgende zoeken"), QKeySequence(Qt::Key_F3),
                                QStringLiteral("Zoekt de volgende"));
  findPreviousAction =
      WindowAction(this, QStringLiteral("Vorige zoeken"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                   QStringLiteral("Zoekt de vorige"));
  connect(findAction, &QAction::triggered, findBar, &FindBar::OpenFind);
  connect(replaceAction, &QAction::triggered, findBar, &FindBar::OpenReplace);
  connect(findNextAction, &QAction::triggered, this, [this] {
    if (findBar->findEdit->text().isEmpty()) return findBar->OpenFind();
    findBar->FindNext();
  });
  connect(findPreviousAction, &QAction::triggered, this, [this] {
    if (findBar->findEdit->text().isEmpty()) return findBar->OpenFind();
    findBar->FindPrevious();
  });

  // "Openen…" becomes a button with the recent files as its menu.
  recentMenu = new QMenu(QStringLiteral("Recente bestanden"), this);
  recentMenu->setToolTipsVisible(true);
  connect(recentMenu, &QMenu::aboutToShow, this, &Werkblad::FillRecentMenu);
  auto* bar = findChild<QToolBar*>(QStringLiteral("werkbalk"));
  if (auto* open = qobject_cast<QToolButton*>(bar->widgetForAction(openAction))) {
    open->setMenu(recentMenu);
    open->setPopupMode(QToolButton::MenuButtonPopup);
  }
  FillRecentMenu();

  helpAction = WindowAction(this, QStringLiteral("Toelichting"), QKeySequence(Qt::Key_F1),
                            QStringLiteral("Uitleg bij het werkblad"));
  connect(helpAction, &QAction::triggered, this, &Werkblad::ShowHelp);
  installEventFilter(new PadHelpKey(helpAction, this));

  // The unsaved mark: the title's "[*]" shows while the text differs from its saved state.
  connect(text->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
  setWindowModified(text->document()->isModified());
}

void Werkblad::FillRecentMenu() {
  recentMenu->clear();
  recentMenu->addSection(QStringLiteral("Recente bestanden"));
  const QStringList files = RecentFiles::Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString& path = files.at(i);
    QAction* item =
        recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(RecentFiles::Label(path)),
                              this, [this, path] { OpenRecent(path); });
    item->setToolTip(path);
  }
  if (files.isEmpty()) {
    recentMenu->addAction(QStringLiteral("(nog geen)"))->setEnabled(false);
    return;
  }
  recentMenu->addSeparator();
  recentMenu->addAction(QStringLiteral("Lijst leegmaken"), this, [this] {
    RecentFiles::Clear();
    FillRecentMenu();
  });
}

bool Werkblad::OpenRecent(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    RecentFiles::Remove(path);
    FillRecentMenu();
    ShowMessage(
        QStringLiteral("Het bestand %1 bestaat niet meer; het is uit de recente bestanden gehaald.")
            .arg(path));
    return false;
  }
  return MayDiscard() && OpenFile(path);
}

void Werkblad::NoteFileUsed(const QString& path) {
  RecentFiles::Add(path);
  if (recentMenu != nullptr) FillRecentMenu();
}

void Werkblad::ShowHelp() {
  if (help == nullptr) help = new PadHelp(this);
  help->show();
  help->raise();
  help->activateWindow();
}

}  // namespace zizu::ui

#include "ui/common/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <vector>

#include "ui/common/settings.h"

namespace zizu::ui {
namespace {

// What a window manager's title bar takes beside the caption: a window icon and up to three
// buttons, with some padding.
constexpr int kTitleBarRoom = 140;

// The frame a window manager put around the program's visible windows: its largest extents, none
// where no window is shown yet (or no window manager runs).
QMargins WindowFrame() {
  QMargins frame;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    frame.setLeft(std::max(frame.left(), inner.left() - outer.left()));
    frame.setTop(std::max(frame.top(), inner.top() - outer.top()));
    frame.setRight(std::max(frame.right(), outer.right() - inner.right()));
    frame.setBottom(std::max(frame.bottom(), outer.bottom() - inner.bottom()));
  }
  return frame;
}

// Qt places a dialog without a parent by the screen's centre minus a guessed frame, and sizes a
// message box to its text with little room for the caption; this one corrects both.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    if (!event->spontaneous()) {
      KeepCaptionWhole();
      ScrollWhenLong();
    }
    QMessageBox::showEvent(event);  // sizes the box
    if (!event->spontaneous()) Centre();
  }

 private:
  // The box sizes itself from its layout whenever that changes, so the room for the caption goes
  // into the layout: an empty row as wide as a title bar needs for the caption.
  void KeepCaptionWhole() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr || widened_) return;
    widened_ = true;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(windowTitle()) * 6 / 5 + kTitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
  }

  // A text taller or wider than a good part of the screen goes into a scrolling, read-only field
  // of a sensible size instead of a label as large as the text.
  void ScrollWhenLong() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (grid == nullptr || label == nullptr || shown == nullptr || scrolled_) return;
    const QSize room = shown->availableGeometry().size() * 2 / 3;
    const QSize needed = label->sizeHint();
    if (needed.height() <= room.height() && needed.width() <= room.width()) return;
    scrolled_ = true;
    const int at = grid->indexOf(label);
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    auto* field = new QPlainTextEdit(this);
    field->setObjectName(QStringLiteral("berichttekst"));
    field->setReadOnly(true);
    field->setPlainText(text());
    field->setAccessibleName(QStringLiteral("Melding"));
    field->setMinimumSize(std::min(needed.width() + 40, room.width()), room.height() / 2);
    field->setMaximumSize(room);
    label->hide();
    grid->addWidget(field, row, column, rows, columns);
  }

  void Centre() {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr) return;
    // A window's position is that of its frame.
    const QSize outer = size().grownBy(WindowFrame());
    const QRect area = shown->availableGeometry();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
  }

  bool widened_ = false;
  bool scrolled_ = false;
};

QString ApplicationTitle() { return QString::fromUtf8(settings::kApplicationTitle); }

}  // namespace

void ShowMessage(const QString& text) {
  Desktop().ShowMessage(MessageKind::Message, ApplicationTitle(), text);
}

void ShowErrorReport(const QString& text) {
  Desktop().ShowMessage(MessageKind::ErrorReport, ApplicationTitle(), text);
}

SaveAnswer AskToSave(const QString& name) {
  return Desktop().AskSaveQuestion(QStringLiteral("Wijzigingen in %1 opslaan?").arg(name));
}

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
  // The window that was active gets the keyboard back once the box is closed, also where no
  // window manager would give it back.
  const QPointer<QWidget> previous = QApplication::activeWindow();
  CentredMessageBox box(icon, caption, text, QMessageBox::Ok);
  // Shown as it is written: a text that looks like markup is a message too, never markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (previous && previous->isVisible()) previous->activateWindow();
}

namespace {

struct BoxButton {
  QString text;
  QMessageBox::ButtonRole role;
};

// Asks `question` in a box of the program's title with `buttons` in this order, the one at
// `preferred` the default and the last one (Annuleren) also Escape's; the keyboard goes back to
// the window that was active. The index of the button pressed.
std::size_t AskInBox(QMessageBox::Icon icon, const QString& question,
                     const std::vector<BoxButton>& buttons, std::size_t preferred) {
  const QPointer<QWidget> previous = QApplication::activeWindow();
  CentredMessageBox box(icon, ApplicationTitle(), question, QMessageBox::NoButton);
  box.setTextFormat(Qt::PlainText);
  std::vector<QPushButton*> made;
  made.reserve(buttons.size());
  for (const BoxButton& button : buttons) made.push_back(box.addButton(button.text, button.role));
  box.setDefaultButton(made[preferred]);
  box.setEscapeButton(made.back());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (previous && previous->isVisible()) previous->activateWindow();
  const auto pressed = std::find(made.begin(), made.end(), box.clickedButton());
  return pressed == made.end() ? made.size() - 1 : static_cast<std::size_t>(pressed - made.begin());
}

}  // namespace

SaveAnswer ShowSaveQuestionBox(const QString& question) {
  const std::size_t pressed =
      AskInBox(QMessageBox::Question, question,
               {{QStringLiteral("Opslaan"), QMessageBox::AcceptRole},
                {QStringLiteral("Niet opslaan"), QMessageBox::DestructiveRole},
                {QStringLiteral("Annuleren"), QMessageBox::RejectRole}},
               0);
  constexpr SaveAnswer kAnswers[] = {SaveAnswer::Save, SaveAnswer::DontSave, SaveAnswer::Cancel};
  return kAnswers[pressed];
}

ChangedFileAnswer ShowChangedFileQuestionBox(const QString& question, const QString& write) {
  const std::size_t pressed = AskInBox(QMessageBox::Warning, question,
                                       {{write, QMessageBox::DestructiveRole},
                                        {QStringLiteral("Opslaan als…"), QMessageBox::AcceptRole},
                                        {QStringLiteral("Annuleren"), QMessageBox::RejectRole}},
                                       2);
  constexpr ChangedFileAnswer kAnswers[] = {ChangedFileAnswer::Write, ChangedFileAnswer::SaveAs,
                                            ChangedFileAnswer::Cancel};
  return kAnswers[pressed];
}

bool ShowGoOnQuestionBox(const QString& question, const QString& goOn) {
  return AskInBox(QMessageBox::Question, question,
                  {{goOn, QMessageBox::AcceptRole},
                   {QStringLiteral("Annuleren"), QMessageBox::RejectRole}},
                  1) == 0;
}

}  // namespace zizu::ui

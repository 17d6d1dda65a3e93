// The pad's look: the "Beeld" menu, the zoom of text, margin and panel, high contrast, its place
// on the screen, and its return at the next start when the program ended with it open.

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/common/contrast.h"
#include "ui/common/zoom.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/placement.h"
#include "ui/pad/rhyme_panel.h"
#include "ui/pad/window.h"

namespace zizu::ui {
namespace {

constexpr char kOpenSetting[] = "geopend";
constexpr char kZoomSetting[] = "zoom";
constexpr char kPlaceSetting[] = "venster";  // the window's remembered place and size

QFont Zoomed(QFont font, int percent) {
  const double factor = percent / 100.0;
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
  } else {
    font.setPointSizeF(font.pointSizeF() * factor);
  }
  return font;
}

// Ctrl+wheel over the pad zooms it, a notch a step.
class WheelZoom : public QObject {
 public:
  explicit WheelZoom(Werkblad* pad) : QObject(pad), pad_(pad) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    // A high-resolution wheel sends parts of a notch: they add up to one step.
    rest_ += wheel->angleDelta().y();
    while (std::abs(rest_) >= QWheelEvent::DefaultDeltasPerStep) {
      const int direction = rest_ > 0 ? 1 : -1;
      rest_ -= direction * QWheelEvent::DefaultDeltasPerStep;
      pad_->SetZoom(NextPadZoom(pad_->Zoom(), direction));
    }
    return true;
  }

 private:
  Werkblad* pad_;
  int rest_ = 0;
};

}  // namespace

void Werkblad::BuildLook() {
  textFont_ = text->font();
  panelFont_ = rhymes->font();
  auto* wheel = new WheelZoom(this);
  for (QWidget* part : findChildren<QWidget*>()) part->installEventFilter(wheel);
  ViewMenu();
  const int remembered = PadSettings().value(QString::fromLatin1(kZoomSetting), 100).toInt();
  if (remembered != zoom_) SetZoom(remembered);
  if (HighContrast()) ApplyContrast(*this);
}

QMenu* Werkblad::ViewMenu() {
  if (viewMenu_ != nullptr) return viewMenu_;
  viewMenu_ = new QMenu(QStringLiteral("Beeld"), this);
  viewMenu_->addAction(NewContrastAction(viewMenu_));
  viewMenu_->addSeparator();
  const struct {
    const char* text;
    QList<QKeySequence> keys;
    int direction;
  } zooms[] = {
      {"Groter",
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
       1},
      {"Kleiner", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1},
      {"Ware grootte", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0},
  };
  for (const auto& zoom : zooms) {
    QAction* action = viewMenu_->addAction(
        QString::fromUtf8(zoom.text), this,
        [this, direction = zoom.direction] { SetZoom(NextPadZoom(zoom_, direction)); });
    action->setShortcuts(zoom.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);  // the shortcut works while the menu is closed
  }
  auto* bar = findChild<QToolBar*>(QStringLiteral("werkbalk"));
  auto* button = new QToolButton(bar);
  button->setText(QStringLiteral("Beeld"));
  button->setMenu(viewMenu_);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setAccessibleName(QStringLiteral("Beeld"));
  button->setAccessibleDescription(
      QStringLiteral("Hoog contrast, de grootte van de tekst en wat er mee afgedrukt wordt"));
  bar->addSeparator();
  bar->addWidget(button);
  return viewMenu_;
}

void Werkblad::SetZoom(int percent) {
  zoom_ = std::clamp(percent, kPadZooms[0], std::end(kPadZooms)[-1]);
  text->setFont(Zoomed(textFont_, zoom_));
  rhymes->setFont(Zoomed(panelFont_, zoom_));
  PadSettings().setValue(QString::fromLatin1(kZoomSetting), zoom_);
}

bool Werkblad::WasOpen() { return PadSettings().value(QString::fromLatin1(kOpenSetting)).toBool(); }

void Werkblad::RememberOpen(bool open) {
  PadSettings().setValue(QString::fromLatin1(kOpenSetting), open);
}

void Werkblad::Reopen() {
  // Shown without being activated: the main window keeps its start focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  show();
  setAttribute(Qt::WA_ShowWithoutActivating, false);
  text->setFocus(Qt::OtherFocusReason);  // where the keys go once the writer activates the pad
  if (PadText().isEmpty() && fileName_.isEmpty()) return;
  const QString said = StatusText();
  SetStatus(QStringLiteral("Het werkblad toont de bewaarde tekst van de vorige keer.") +
            (said.isEmpty() ? QString() : QLatin1Char(' ') + said));
}

void Werkblad::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const Qt::Orientation wanted = width() < kSideBySideWidth ? Qt::Vertical : Qt::Horizontal;
  if (splitter->orientation() == wanted) return;
  splitter->setOrientation(wanted);
  const int room = wanted == Qt::Vertical ? splitter->height() : splitter->width();
  splitter->setSizes({room * 3 / 5, room - room * 3 / 5});
}

void Werkblad::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    const QScreen* on = beside_ ? beside_->screen() : screen();
    if (on != nullptr) {
      const QRect available = on->availableGeometry();
      // The frame is that of the main window, which is on the screen already; the pad's own is
      // known only once it is.
      const QSize decorations =
          beside_ ? beside_->frameGeometry().size() - beside_->geometry().size() : QSize();
      const QRect frame =
          PadSettings().contains(QString::fromLatin1(kPlaceSetting)) || !beside_
              ? OnScreen(QRect(frameGeometry().topLeft(), size() + decorations), available)
              : PadPlaceBeside(beside_->frameGeometry(), size() + decorations, available);
      resize(frame.size() - decorations);
      move(frame.topLeft());
    }
  }
  QMainWindow::showEvent(event);
  RememberOpen(true);
}

}  // namespace zizu::ui

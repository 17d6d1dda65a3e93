// The pad's look: the "Beeld" menu, the zoom of text, margin and panel, high contrast, its place
// on the screen, and its return at the next start when the program ended with it open.

#include "ui/pad/look.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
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
#include "ui/common/guarded.h"
#include "ui/common/zoom.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_settings.h"
#include "ui/pad/placement.h"
#include "ui/pad/rhyme_panel.h"

namespace zizu::ui {
namespace {

constexpr char kOpenSetting[] = "geopend";
constexpr char kZoomSetting[] = "zoom";
constexpr char kPlaceSetting[] = "venster";  // the window's remembered place and size
constexpr char kSplitterSetting[] = "splitser";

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
  explicit WheelZoom(PadLook* look) : QObject(look), pad_(look) {}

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
  PadLook* pad_;
  int rest_ = 0;
};

}  // namespace

PadLook::PadLook(QMainWindow* window, PadEdit* text, RhymePanel* rhymes, QSplitter* splitter)
    : QObject(window), window_(window), text_(text), rhymes_(rhymes), splitter_(splitter) {}

void PadLook::Start() {
  textFont_ = text_->font();
  panelFont_ = rhymes_->font();
  auto* wheel = new WheelZoom(this);
  for (QWidget* part : window_->findChildren<QWidget*>()) part->installEventFilter(wheel);
  ViewMenu();
  const int remembered = PadSettings().value(QString::fromLatin1(kZoomSetting), 100).toInt();
  if (remembered != zoom_) SetZoom(remembered);
  if (HighContrast()) ApplyContrast(*window_);
}

QMenu* PadLook::ViewMenu() {
  if (viewMenu_ != nullptr) return viewMenu_;
  viewMenu_ = new QMenu(QStringLiteral("Beeld"), window_);
  QAction* contrast = NewContrastAction(viewMenu_);
  connect(contrast, &QAction::toggled, this, &PadLook::contrastChanged);
  viewMenu_->addAction(contrast);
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
    QAction* action = viewMenu_->addAction(QString::fromUtf8(zoom.text), this,
                                           GuardedSlot([this, direction = zoom.direction] {
                                             SetZoom(NextPadZoom(zoom_, direction));
                                           }));
    action->setShortcuts(zoom.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);  // the shortcut works while the menu is closed
  }
  auto* bar = window_->findChild<QToolBar*>(QStringLiteral("werkbalk"));
  auto* button = new QToolButton(bar);
  button->setText(QStringLiteral("Beeld"));
  button->setMenu(viewMenu_);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setAccessibleName(QStringLiteral("Beeld"));
  button->setAccessibleDescription(
      QStringLiteral("Hoog contrast, de grootte van de tekst, wat er mee afgedrukt wordt, de "
                     "klemtoon en het metrum, binnenrijm en stafrijm"));
  bar->addSeparator();
  bar->addWidget(button);
  return viewMenu_;
}

void PadLook::SetZoom(int percent) {
  zoom_ = std::clamp(percent, kPadZooms[0], std::end(kPadZooms)[-1]);
  text_->setFont(Zoomed(textFont_, zoom_));
  rhymes_->setFont(Zoomed(panelFont_, zoom_));
  PadSettings().setValue(QString::fromLatin1(kZoomSetting), zoom_);
}

bool PadLook::WasOpen() { return PadSettings().value(QString::fromLatin1(kOpenSetting)).toBool(); }

void PadLook::RememberOpen(bool open) {
  PadSettings().setValue(QString::fromLatin1(kOpenSetting), open);
}

void PadLook::ShowQuietly() {
  // Shown without being activated: the main window keeps its start focus.
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->show();
  window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void PadLook::Arrange() {
  const Qt::Orientation wanted =
      window_->width() < kSideBySideWidth ? Qt::Vertical : Qt::Horizontal;
  if (splitter_->orientation() == wanted) return;
  splitter_->setOrientation(wanted);
  const int room = wanted == Qt::Vertical ? splitter_->height() : splitter_->width();
  splitter_->setSizes({room * 3 / 5, room - room * 3 / 5});
}

void PadLook::Place() {
  if (placed_) return;
  placed_ = true;
  const QScreen* on = beside_ ? beside_->screen() : window_->screen();
  if (on == nullptr) return;
  const QRect available = on->availableGeometry();
  // The frame is that of the main window, which is on the screen already; the pad's own is known
  // only once it is.
  const QSize decorations =
      beside_ ? beside_->frameGeometry().size() - beside_->geometry().size() : QSize();
  const QSize size = window_->size() + decorations;
  const QRect frame = PadSettings().contains(QString::fromLatin1(kPlaceSetting)) || !beside_
                          ? OnScreen(QRect(window_->frameGeometry().topLeft(), size), available)
                          : PadPlaceBeside(beside_->frameGeometry(), size, available);
  window_->resize(frame.size() - decorations);
  window_->move(frame.topLeft());
}

void PadLook::Restore() {
  QSettings settings = PadSettings();
  window_->restoreGeometry(settings.value(QString::fromLatin1(kPlaceSetting)).toByteArray());
  splitter_->restoreState(settings.value(QString::fromLatin1(kSplitterSetting)).toByteArray());
}

void PadLook::Remember() const {
  QSettings settings = PadSettings();
  settings.setValue(QString::fromLatin1(kPlaceSetting), window_->saveGeometry());
  settings.setValue(QString::fromLatin1(kSplitterSetting), splitter_->saveState());
}

}  // namespace zizu::ui

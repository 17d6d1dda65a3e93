#include "ui/common/zoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace zizu::ui {
namespace {

// What a widget was at 100 %, kept in its properties when it is first scaled.
constexpr char kBaseGeometry[] = "zizuZoomPlaats";
constexpr char kBaseFont[] = "zizuZoomLetter";
constexpr char kBaseFixedSize[] = "zizuZoomVast";
// Set on the windows that follow the main window's zoom.
constexpr char kFollows[] = "zizuVolgtZoom";
constexpr char kSetting[] = "zoom";

QSettings LookSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zizuzazaduravid"),
                   QStringLiteral("weergave"));
}

int windowZoom = kWindowZoomMin;
QPointer<QWidget> zoomedMain;
std::function<void()> afterMainZoom;

int Scaled(int value, int percent) {
  return static_cast<int>(std::lround(static_cast<double>(value) * percent / 100.0));
}

QRect Scaled(const QRect& r, int percent) {
  // Edges rather than sizes are scaled, so that controls side by side stay side by side.
  const int left = Scaled(r.left(), percent);
  const int top = Scaled(r.top(), percent);
  return QRect(left, top, Scaled(r.left() + r.width(), percent) - left,
               Scaled(r.top() + r.height(), percent) - top);
}

QFont Scaled(QFont font, int percent) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), percent)));
  } else {
    font.setPointSizeF(font.pointSizeF() * percent / 100.0);
  }
  return font;
}

// A control that lays out its own parts (a list, an edit, a selector, a button): its parts follow
// its size and font, so they are not scaled one by one.
bool LaysOutItsParts(const QWidget& widget) {
  return qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractButton*>(&widget) != nullptr;
}

void ScaleFont(QWidget& widget, int percent) {
  if (!widget.testAttribute(Qt::WA_SetFont) && !widget.property(kBaseFont).isValid()) return;
  if (!widget.property(kBaseFont).isValid()) widget.setProperty(kBaseFont, widget.font());
  const QFont base = widget.property(kBaseFont).value<QFont>();
  widget.setFont(percent == 100 ? base : Scaled(base, percent));
}

void ScaleChildren(QWidget& parent, int percent) {
  const QLayout* layout = parent.layout();
  for (QObject* object : parent.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow()) continue;
    ScaleFont(*child, percent);
    if (layout == nullptr || layout->indexOf(child) < 0) {
      if (!child->property(kBaseGeometry).isValid()) {
        child->setProperty(kBaseGeometry, child->geometry());
        if (child->minimumSize() == child->maximumSize()) {
          child->setProperty(kBaseFixedSize, child->minimumSize());
        }
      }
      const QRect place = Scaled(child->property(kBaseGeometry).toRect(), percent);
      if (child->property(kBaseFixedSize).isValid()) child->setFixedSize(place.size());
      child->setGeometry(place);
    }
    if (!LaysOutItsParts(*child)) ScaleChildren(*child, percent);
  }
}

// Moves `window` back onto its screen's available area where its frame stands out of it.
void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  QPoint to = frame.topLeft();
  to.setX(std::max(room.left(), std::min(to.x(), room.right() + 1 - frame.width())));
  to.setY(std::max(room.top(), std::min(to.y(), room.bottom() + 1 - frame.height())));
  if (to != frame.topLeft()) window.move(to);
}

// The room for the window's client area: the screen's available area less its frame.
QSize ClientRoom(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return {};
  const QSize decorations = window.frameGeometry().size() - window.geometry().size();
  return screen->availableGeometry().size() - decorations;
}

QSize BaseSize(QWidget& window) {
  if (!window.property(kBaseGeometry).isValid()) return window.size();
  return window.property(kBaseGeometry).toRect().size();
}

void ApplyToWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == zoomedMain || window->property(kFollows).toBool()) {
      ScaleWindow(*window, windowZoom);
    }
  }
  if (zoomedMain && afterMainZoom) afterMainZoom();
}

}  // namespace

int NextWindowZoom(int current, int direction) {
  if (direction == 0) return kWindowZoomMin;
  return std::clamp(current + direction * kWindowZoomStep, kWindowZoomMin, kWindowZoomMax);
}

int FittingWindowZoom(int wanted, QSize base, QSize available) {
  int zoom = std::clamp(wanted, kWindowZoomMin, kWindowZoomMax);
  while (zoom > kWindowZoomMin && (Scaled(base.width(), zoom) > available.width() ||
                                   Scaled(base.height(), zoom) > available.height())) {
    zoom -= kWindowZoomStep;
  }
  return std::max(zoom, kWindowZoomMin);
}

void ScaleWindow(QWidget& window, int percent) {
  if (!window.property(kBaseGeometry).isValid()) {
    if (percent == 100) return;  // never scaled: it is as built
    window.setProperty(kBaseGeometry, QRect(QPoint(), window.size()));
    if (window.minimumSize() == window.maximumSize()) {
      window.setProperty(kBaseFixedSize, window.minimumSize());
    }
  }
  ScaleFont(window, percent);
  ScaleChildren(window, percent);
  const QSize size = Scaled(window.property(kBaseGeometry).toRect(), percent).size();
  if (window.property(kBaseFixedSize).isValid()) {
    window.setFixedSize(size);
  } else {
    window.resize(size);
  }
  KeepOnScreen(window);
}

void InstallWindowZoom(QWidget& main, std::function<void()> afterZoom) {
  zoomedMain = &main;
  afterMainZoom = std::move(afterZoom);
  const struct {
    QList<QKeySequence> keys;
    int direction;
  } commands[] = {
      {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1},
      {{QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1},
      {{QKeySequence(Qt::CTRL | Qt::Key_0)}, 0},
  };
  for (const auto& command : commands) {
    for (const QKeySequence& keys : command.keys) {
      auto* shortcut = new QShortcut(keys, &main);
      shortcut->setContext(Qt::WindowShortcut);
      QObject::connect(shortcut, &QShortcut::activated, &main, [direction = command.direction] {
        SetWindowZoom(NextWindowZoom(windowZoom, direction));
      });
    }
  }
  const int remembered = LookSettings().value(QString::fromLatin1(kSetting), 100).toInt();
  if (remembered == kWindowZoomMin) return;
  windowZoom = FittingWindowZoom(remembered, BaseSize(main), ClientRoom(main));
  ApplyToWindows();
  if (const QScreen* screen = main.screen()) {
    main.move(screen->availableGeometry().center() - main.rect().center());
  }
}

int WindowZoom() { return windowZoom; }

int SetWindowZoom(int percent) {
  const int zoom = zoomedMain
                       ? FittingWindowZoom(percent, BaseSize(*zoomedMain), ClientRoom(*zoomedMain))
                       : std::clamp(percent, kWindowZoomMin, kWindowZoomMax);
  if (zoom == windowZoom) return zoom;
  windowZoom = zoom;
  ApplyToWindows();
  LookSettings().setValue(QString::fromLatin1(kSetting), zoom);
  return zoom;
}

void FollowWindowZoom(QWidget& window) {
  window.setProperty(kFollows, true);
  if (windowZoom != kWindowZoomMin) ScaleWindow(window, windowZoom);
}

int NextPadZoom(int current, int direction) {
  if (direction == 0) return 100;
  const auto* first = std::begin(kPadZooms);
  const auto* last = std::end(kPadZooms);
  if (direction > 0) {
    const auto* next = std::upper_bound(first, last, current);
    return next == last ? *(last - 1) : *next;
  }
  const auto* next = std::lower_bound(first, last, current);
  return next == first ? *first : *(next - 1);
}

}  // namespace zizu::ui

#include "ui/common/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zizu::ui {

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font;
  // The family is settled here, once per name, rather than left to the font matching: for each
  // family it is given, Qt works out a list of fallback fonts through fontconfig, which costs a
  // few milliseconds at start-up for every missing family named.
  static QHash<QString, QString> installed;
  auto known = installed.find(family);
  if (known == installed.end()) {
    known = installed.insert(family,
                             QFontDatabase::families().contains(family, Qt::CaseInsensitive)
                                 ? family
                                 : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  }
  font.setFamily(*known);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

namespace {

constexpr int kNarrowest = 75;

int Widest(QFont& font, int stretch, const QStringList& lines) {
  font.setStretch(stretch);
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

QFont FittingFont(QFont font, const QStringList& lines, int width) {
  // The widest stretch that fits, found from the width at 100 % rather than by trying every
  // stretch from there down: each stretch tried loads a font, which is slow at start-up. The
  // width grows with the stretch, so the steps from the estimate find what the trial of every
  // stretch would find.
  const int full = Widest(font, 100, lines);
  if (full <= width) return font;
  int stretch = std::clamp(100 * width / std::max(full, 1), kNarrowest, 99);
  if (Widest(font, stretch, lines) <= width) {
    while (stretch < 99 && Widest(font, stretch + 1, lines) <= width) ++stretch;
  } else {
    while (stretch > kNarrowest && Widest(font, stretch - 1, lines) > width) --stretch;
    if (stretch > kNarrowest) --stretch;
  }
  font.setStretch(stretch);
  return font;
}

QColor GreyText() {
  const QColor c = QApplication::palette().color(QPalette::PlaceholderText);
  const double a = c.alphaF();
  const QColor onWhite =
      QColor::fromRgbF(c.redF() * a + (1 - a), c.greenF() * a + (1 - a), c.blueF() * a + (1 - a));
  return onWhite.lightness() > 150 ? QColor(109, 109, 109) : onWhite;
}

void SetUpSideWindow(QWidget& window, const QString& title, int width, int height) {
  window.setWindowTitle(title);
  window.setFixedSize(width, height);
  window.setAttribute(Qt::WA_QuitOnClose, false);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, Qt::white);
  window.setPalette(pal);
  window.setAutoFillBackground(true);
  window.setFont(PixelFont("Tahoma", 11));
  if (const QScreen* screen = window.screen())
    window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace zizu::ui

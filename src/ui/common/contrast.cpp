#include "ui/common/contrast.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QWidget>
#include <cmath>
#include <vector>

#include "ui/common/fonts.h"
#include "ui/common/list_view.h"

namespace zizu::ui {
namespace {

// The palette roles of texts. Each widget remembers, as a bit mask in this property, which of its
// roles (group by role) held the grey before they turned black, so that they turn grey again.
constexpr char kGreyRolesProperty[] = "zizuGrijzeTekst";
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};
constexpr QPalette::ColorRole kRoles[] = {QPalette::WindowText, QPalette::Text,
                                          QPalette::ButtonText};
constexpr char kSetting[] = "hoogContrast";

QSettings LookSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zizuzazaduravid"),
                   QStringLiteral("weergave"));
}

// -1 until the remembered look is read, then 0 or 1.
int lookState = -1;

std::vector<QPointer<QAction>>& Actions() {
  static std::vector<QPointer<QAction>> actions;
  return actions;
}

void ApplyTo(QWidget& widget, bool on, const QColor& grey) {
  if (widget.testAttribute(Qt::WA_SetPalette)) {
    QPalette palette = widget.palette();
    int greyRoles = widget.property(kGreyRolesProperty).toInt();
    bool changed = false;
    int bit = 1;
    for (QPalette::ColorGroup group : kGroups) {
      for (QPalette::ColorRole role : kRoles) {
        if (on && palette.color(group, role) == grey) {
          palette.setColor(group, role, Qt::black);
          greyRoles |= bit;
          changed = true;
        } else if (!on && (greyRoles & bit) != 0) {
          palette.setColor(group, role, grey);
          greyRoles &= ~bit;
          changed = true;
        }
        bit <<= 1;
      }
    }
    if (changed) {
      widget.setProperty(kGreyRolesProperty, greyRoles);
      widget.setPalette(palette);
    }
  }
  if (auto* list = qobject_cast<ListView*>(&widget)) list->setLineWidth(FocusFrameWidth());
}

double Luminance(const QColor& color) {
  const auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = color.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

}  // namespace

bool HighContrast() {
  if (lookState < 0) lookState = LookSettings().value(QString::fromLatin1(kSetting)).toBool();
  return lookState == 1;
}

void SetHighContrast(bool on) {
  if (lookState == static_cast<int>(on)) return;
  lookState = on ? 1 : 0;
  LookSettings().setValue(QString::fromLatin1(kSetting), on);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    ApplyContrast(*window);
    // What paints its grey itself (the pad's translations, margin and tags) is drawn again now,
    // not at its next change.
    window->update();
    for (QWidget* part : window->findChildren<QWidget*>()) part->update();
  }
  for (const QPointer<QAction>& action : Actions()) {
    if (action) action->setChecked(on);
  }
}

void ApplyContrast(QWidget& window) {
  const bool on = HighContrast();
  const QColor grey = GreyText();
  ApplyTo(window, on, grey);
  for (QWidget* child : window.findChildren<QWidget*>()) ApplyTo(*child, on, grey);
}

QColor ShownGrey() { return HighContrast() ? QColor(Qt::black) : GreyText(); }

QColor Readable(const QColor& text, const QColor& background) {
  if (!HighContrast()) return text;
  if (text.hsvSaturation() < 32) return Qt::black;  // a grey
  QColor shown = text.toHsv();
  while (ContrastRatio(shown, background) < kReadableRatio && shown.value() > 0) {
    shown.setHsv(shown.hsvHue(), shown.hsvSaturation(), std::max(0, shown.value() - 16));
  }
  return shown.toRgb();
}

int FocusFrameWidth() { return HighContrast() ? 2 * kFocusFrameWidth : kFocusFrameWidth; }

QAction* NewContrastAction(QObject* parent) {
  auto* action = new QAction(QStringLiteral("Hoog contrast"), parent);
  action->setCheckable(true);
  action->setChecked(HighContrast());
  action->setToolTip(QStringLiteral("Toont alle tekst zwart en de focus met een dikkere rand"));
  QObject::connect(action, &QAction::toggled, action, [](bool on) { SetHighContrast(on); });
  auto& actions = Actions();
  std::erase_if(actions, [](const QPointer<QAction>& a) { return a.isNull(); });
  actions.emplace_back(action);
  return action;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zizu::ui

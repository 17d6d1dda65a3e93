#pragma once

#include <QSettings>

namespace zizu::ui {

// Where the writing pad remembers its look and its files: QSettings of zizuzazaduravid/werkblad.
inline QSettings PadSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zizuzazaduravid"),
                   QStringLiteral("werkblad"));
}

}  // namespace zizu::ui

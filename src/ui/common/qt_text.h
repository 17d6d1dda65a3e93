#pragma once

#include <QString>
#include <string_view>

namespace zizu::ui {

// A core text (UTF-16) as Qt holds it.
inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zizu::ui

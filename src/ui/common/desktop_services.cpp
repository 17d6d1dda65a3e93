#include "ui/common/desktop_services.h"

namespace zizu::ui {
namespace {

DesktopServices*& Replacement() {
  static DesktopServices* replacement = nullptr;
  return replacement;
}

}  // namespace

DesktopServices& Desktop() { return Replacement() != nullptr ? *Replacement() : RealDesktop(); }

ScopedDesktop::ScopedDesktop(DesktopServices& replacement) : previous_(Replacement()) {
  Replacement() = &replacement;
}

ScopedDesktop::~ScopedDesktop() { Replacement() = previous_; }

}  // namespace zizu::ui

#include "ui/common/guarded.h"

#include <QString>
#include <exception>

#include "store/errors.h"
#include "ui/common/message_box.h"

namespace zizu::ui {

void Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const zizu::ZizuError& error) {
    ShowErrorReport(QString::fromUtf8(error.what()));
  } catch (const std::exception& error) {
    ShowErrorReport(QStringLiteral("Onverwachte fout: ") + QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowErrorReport(QStringLiteral("Onverwachte fout."));
  }
}

}  // namespace zizu::ui

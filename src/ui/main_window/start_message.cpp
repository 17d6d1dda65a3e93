#include "ui/main_window/start_message.h"

#include <QString>
#include <QtGlobal>

#include "ui/common/message_box.h"

namespace zizu::ui {

void ShowStartMessage() {
  const QString text = qEnvironmentVariable(kStartMessageVariable);
  qunsetenv(kStartMessageVariable);
  if (text.trimmed().isEmpty()) return;
  ShowMessage(text);
}

}  // namespace zizu::ui

// The launcher's message on the user's own lists: shown once at start, plain text only, and not
// passed on.

#include "ui/start_message.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <vector>

#include "ui/message_box.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test

std::vector<QString> Shown(const QByteArray& value) {
  std::vector<QString> shown;
  SetMessageHook([&shown](MessageKind, const QString& text) { shown.push_back(text); });
  qputenv(kStartMessageVariable, value);
  ShowStartMessage();
  SetMessageHook({});
  EXPECT_FALSE(qEnvironmentVariableIsSet(kStartMessageVariable)) << value.constData();
  return shown;
}

TEST(StartMessage, ShowsTheLaunchersTextOnceAndRemovesIt) {
  const QString text = QStringLiteral(
      "Uw eigen woordenlijsten worden niet gebruikt.\n\nIn de map /home/ë/<b>lijsten</b>:\n"
      "- plaatsnamen.csv ontbreekt (of plaatsnamen.wbx).");
  EXPECT_EQ(Shown(text.toUtf8()), std::vector<QString>{text});
  SetMessageHook([](MessageKind, const QString& shown) { ADD_FAILURE() << shown.toStdString(); });
  ShowStartMessage();  // the variable is gone: nothing a second time
  SetMessageHook({});
}

TEST(StartMessage, ShowsNothingBlankNorRichText) {
  for (const char* value : {"", " \n ", "<img src=\"/etc/hostname\">", "<b>vet</b>\ntekst"}) {
    EXPECT_TRUE(Shown(value).empty()) << value;
  }
  qunsetenv(kStartMessageVariable);
  SetMessageHook([](MessageKind, const QString& shown) { ADD_FAILURE() << shown.toStdString(); });
  ShowStartMessage();
  SetMessageHook({});
}

}  // namespace
}  // namespace zizu

// The launcher's message on the user's own lists: shown once at start, plain text only, and not
// passed on.

#include "ui/start_message.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <vector>

#include "ui/fake_desktop.h"
#include "ui/settings.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::FakeDesktop;

// The messages shown at start with the variable set to `value`; the variable is gone afterwards.
std::vector<FakeDesktop::Message> Shown(const QByteArray& value) {
  FakeDesktop desktop;
  qputenv(kStartMessageVariable, value);
  ShowStartMessage();
  EXPECT_FALSE(qEnvironmentVariableIsSet(kStartMessageVariable)) << value.constData();
  return desktop.messages;
}

// The messages shown at start with the variable not set.
std::vector<FakeDesktop::Message> ShownWithoutVariable() {
  FakeDesktop desktop;
  ShowStartMessage();
  return desktop.messages;
}

TEST(StartMessage, ShowsTheLaunchersTextOnceAndRemovesIt) {
  const QString text = QStringLiteral(
      "Uw eigen woordenlijsten worden niet gebruikt.\n\nIn de map /home/ë/<b>lijsten</b>:\n"
      "- plaatsnamen.csv ontbreekt (of plaatsnamen.wbx).");
  const FakeDesktop::Message message = {MessageKind::Message,
                                        QString::fromUtf8(settings::kApplicationTitle), text};
  EXPECT_EQ(Shown(text.toUtf8()), std::vector<FakeDesktop::Message>{message});
  EXPECT_TRUE(ShownWithoutVariable().empty());  // the variable is gone: nothing a second time
}

TEST(StartMessage, ShowsNothingBlankNorRichText) {
  for (const char* value : {"", " \n ", "<img src=\"/etc/hostname\">", "<b>vet</b>\ntekst"}) {
    EXPECT_TRUE(Shown(value).empty()) << value;
  }
  qunsetenv(kStartMessageVariable);
  EXPECT_TRUE(ShownWithoutVariable().empty());
}

}  // namespace
}  // namespace zizu

// The launcher's message on the user's own lists: shown once at start, as plain text, and not
// passed on.

#include "ui/main_window/start_message.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <vector>

#include "ui/common/fake_desktop.h"
#include "ui/common/settings.h"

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

// Blank shows nothing; a text that looks like markup is shown as it is written (the box shows
// plain text only), never dropped.
TEST(StartMessage, ShowsNothingBlankAndMarkupAsWritten) {
  for (const char* value : {"", " \n "}) EXPECT_TRUE(Shown(value).empty()) << value;
  for (const char* value : {"<img src=\"/etc/hostname\">", "<b>vet</b>\ntekst"}) {
    const auto shown = Shown(value);
    ASSERT_EQ(shown.size(), 1u) << value;
    EXPECT_EQ(shown[0].text, QString::fromUtf8(value));
  }
  qunsetenv(kStartMessageVariable);
  EXPECT_TRUE(ShownWithoutVariable().empty());
}

}  // namespace
}  // namespace zizu

#include "ui/common/desktop_services.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "ui/common/fake_desktop.h"
#include "ui/common/message_box.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test
using test::FakeDesktop;

// Replacements nest: the innermost one serves, and each one's end brings back the one before it,
// down to the real desktop.
TEST(DesktopServicesTest, ReplacementsNestAndRestoreThePreviousOne) {
  DesktopServices* real = &Desktop();
  {
    FakeDesktop outer;
    {
      FakeDesktop inner;
      EXPECT_EQ(&Desktop(), &inner);
      ShowMessage("binnen");
      AskToSave("gedicht.txt");
      EXPECT_EQ(inner.messages.size(), 1u);
      EXPECT_EQ(inner.questions, QStringList({"Wijzigingen in gedicht.txt opslaan?"}));
    }
    EXPECT_EQ(&Desktop(), &outer);
    ShowErrorReport("buiten");
    ASSERT_EQ(outer.messages.size(), 1u);
    EXPECT_EQ(outer.messages[0].kind, MessageKind::ErrorReport);
    EXPECT_EQ(outer.messages[0].text, "buiten");
  }
  EXPECT_EQ(&Desktop(), real);
}

// The real desktop's clipboard is the one Ctrl+V pastes from.
TEST(DesktopServicesTest, RealClipboardIsTheSystemClipboard) {
  Desktop().SetClipboardText(QStringLiteral("d’r huus"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("d’r huus"));
}

}  // namespace
}  // namespace zizu

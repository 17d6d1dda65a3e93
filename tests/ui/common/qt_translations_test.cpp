#include "ui/common/qt_translations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "support/temp_dir.h"

namespace zizu {
namespace {

using namespace ui;  // the layer under test

// The texts of an edit's own context menu, without their shortcuts.
QStringList EditMenuTexts() {
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

QString CancelButtonText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

class QtTranslationsTest : public ::testing::Test {
 protected:
  void TearDown() override { UnloadQtTranslations(); }
};

TEST_F(QtTranslationsTest, TheSystemCatalogueMakesQtsOwnTextsDutch) {
  ASSERT_TRUE(LoadQtTranslations()) << "qtbase_nl.qm (Debian package qt6-translations-l10n)";
  EXPECT_TRUE(EditMenuTexts().contains(QStringLiteral("&Kopiëren")))
      << EditMenuTexts().join('|').toStdString();
  EXPECT_TRUE(EditMenuTexts().contains(QStringLiteral("P&lakken")))
      << EditMenuTexts().join('|').toStdString();
  EXPECT_EQ(CancelButtonText(), "Annuleren");
  // Loading again replaces the catalogue; unloading gives Qt's English back.
  ASSERT_TRUE(LoadQtTranslations());
  UnloadQtTranslations();
  EXPECT_TRUE(EditMenuTexts().contains(QStringLiteral("&Copy")))
      << EditMenuTexts().join('|').toStdString();
  EXPECT_EQ(CancelButtonText(), "Cancel");
}

TEST_F(QtTranslationsTest, AMissingCatalogueLeavesTheEnglishTexts) {
  const test::TempDir empty;
  EXPECT_FALSE(LoadQtTranslations(QString::fromStdString(empty.path().string())));
  EXPECT_TRUE(EditMenuTexts().contains(QStringLiteral("&Copy")))
      << EditMenuTexts().join('|').toStdString();
  EXPECT_EQ(CancelButtonText(), "Cancel");
}

}  // namespace
}  // namespace zizu

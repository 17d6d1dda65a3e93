#include <QAccessible>
#include <QPushButton>

#include "ui/main_window/help_window.h"
#include "ui/main_window/info_window.h"
#include "ui/main_window/main_window_fixture.h"

namespace zizu {
namespace {

using namespace ui;  // the windows under test

using test::SampleWindowTest;

using AccessibilityTest = SampleWindowTest;

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QStringList ChildNames(QAccessibleInterface* parent) {
  QStringList names;
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    names << child->text(QAccessible::Name);
    EXPECT_EQ(parent->indexOfChild(child), i);
    EXPECT_FALSE(child->state().invisible) << names.back().toStdString();
  }
  return names;
}

// The main window is a frame of the controls it shows; the info and help windows are dialogs.
TEST_F(AccessibilityTest, WindowsShowOnlyTheirShownControls) {
  MainWindow& form = Start();
  InfoWindow info(form.Store());
  HelpWindow help;
  EXPECT_EQ(Of(&form)->role(), QAccessible::Window);
  EXPECT_EQ(Of(&info)->role(), QAccessible::Dialog);
  EXPECT_EQ(Of(&help)->role(), QAccessible::Dialog);
  const QStringList names = ChildNames(Of(&form));
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           form.translationBureauButton, form.spellingCheckButton, form.spellingRulesButton,
           form.pronunciationButton, form.sortButton, form.copyBuffer}) {
    EXPECT_FALSE(names.contains(Of(hidden)->text(QAccessible::Name)))
        << Of(hidden)->text(QAccessible::Name).toStdString();
    EXPECT_EQ(hidden->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_TRUE(names.contains("Zoekresultaten"));
  help.show();
  EXPECT_TRUE(ChildNames(Of(&help)).contains("Ok"));
}

// Each selector is named for what it chooses and has its current item as its value and text;
// the count display is read-only text.
TEST_F(AccessibilityTest, SelectorsAndTheCountDisplay) {
  MainWindow& form = Start();
  LookUp(form, "k");
  const struct {
    QWidget* control;
    QString name;
    QString value;
  } cases[] = {{form.sourceLanguageBox, "Brontaal", "Nederlands"},
               {form.targetLanguageBox, "Doeltaal", "Brimmels Dialect"},
               {form.rhymeKindBox, "Soort rijm", "Exact rijm"},
               {form.countDisplay, "Aantal resultaten", "[2]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    QAccessibleInterface* control = Of(c.control);
    EXPECT_EQ(control->text(QAccessible::Name), c.name);
    EXPECT_EQ(control->text(QAccessible::Value), c.value);
    ASSERT_NE(control->textInterface(), nullptr);
    EXPECT_EQ(control->textInterface()->text(0, -1), c.value);
  }
  EXPECT_EQ(Of(form.sourceLanguageBox)->role(), QAccessible::ComboBox);
  EXPECT_TRUE(Of(form.countDisplay)->state().readOnly);
  EXPECT_FALSE(Of(form.countDisplay)->state().editable);
  EXPECT_TRUE(Of(form.lookupEdit)->state().editable);
}

// The right list's lines are read as their words, the separators as "scheiding".
TEST_F(AccessibilityTest, RightListLinesAreReadAsWords) {
  MainWindow& form = Start();
  LookUp(form, "hu");
  form.resultList->setFocus();
  QTest::keyClick(form.resultList, Qt::Key_Down);
  QStringList read;
  for (int row = 0; row < form.translationList->model()->rowCount(); ++row) {
    const QModelIndex line = form.translationList->model()->index(row, 0);
    read << line.data(Qt::AccessibleTextRole).toString() + " | " +
                line.data(Qt::AccessibleDescriptionRole).toString();
  }
  EXPECT_EQ(read, QStringList({"scheiding | ", "hoes | zn, Brimmels", "scheiding | ",
                               "meervoud: hoezer, x | Brimmels", "scheiding | "}));
}

}  // namespace
}  // namespace zizu

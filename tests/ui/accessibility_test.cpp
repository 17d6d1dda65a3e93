#include <QAccessible>
#include <QPushButton>

#include "ui/main_window_fixture.h"
#include "ui/unit2.h"
#include "ui/unit4.h"

namespace zizu {
namespace {

using test::SampleWindowTest;

using AccessibilityTest = SampleWindowTest;

// Qt keeps the interface and owns it, so callers must not delete it.
QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Also checks each child on the way: its index must lead back to the same position, and it must
// not be reported as invisible.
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
  TForm1& form = Start();
  TForm2 info(form.Store());
  TForm4 help;
  EXPECT_EQ(Of(&form)->role(), QAccessible::Window);
  EXPECT_EQ(Of(&info)->role(), QAccessible::Dialog);
  EXPECT_EQ(Of(&help)->role(), QAccessible::Dialog);
  const QStringList names = ChildNames(Of(&form));
  for (QWidget* hidden : std::initializer_list<QWidget*>{form.Button5, form.Button6, form.Button7,
                                                         form.Button8, form.Button10, form.Edit1}) {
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
  TForm1& form = Start();
  LookUp(form, "k");
  const struct {
    QWidget* control;
    QString name;
    QString value;
  } cases[] = {{form.ComboBox1, "Brontaal", "Nederlands"},
               {form.ComboBox2, "Doeltaal", "Brimmels Dialect"},
               {form.ComboBox3, "Soort rijm", "Exact rijm"},
               {form.Edit6, "Aantal resultaten", "[2]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    QAccessibleInterface* control = Of(c.control);
    EXPECT_EQ(control->text(QAccessible::Name), c.name);
    EXPECT_EQ(control->text(QAccessible::Value), c.value);
    ASSERT_NE(control->textInterface(), nullptr);
    EXPECT_EQ(control->textInterface()->text(0, -1), c.value);
  }
  EXPECT_EQ(Of(form.ComboBox1)->role(), QAccessible::ComboBox);
  EXPECT_TRUE(Of(form.Edit6)->state().readOnly);
  EXPECT_FALSE(Of(form.Edit6)->state().editable);
  EXPECT_TRUE(Of(form.Edit3)->state().editable);
}

// The right list's lines are read as their words, the separators as "scheiding".
TEST_F(AccessibilityTest, RightListLinesAreReadAsWords) {
  TForm1& form = Start();
  LookUp(form, "hu");
  form.ListBox1->setFocus();
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  QStringList read;
  for (int row = 0; row < form.ListBox2->model()->rowCount(); ++row) {
    const QModelIndex line = form.ListBox2->model()->index(row, 0);
    read << line.data(Qt::AccessibleTextRole).toString() + " | " +
                line.data(Qt::AccessibleDescriptionRole).toString();
  }
  EXPECT_EQ(read, QStringList({"scheiding | ", "hoes | zn, Brimmels", "scheiding | ",
                               "meervoud: hoezer, x | Brimmels", "scheiding | "}));
}

}  // namespace
}  // namespace zizu

#include "ui/common/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>

namespace zizu::ui {
namespace {

// A window whose children are the controls it shows.
class WindowAccessible : public QAccessibleWidget {
 public:
  WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QWidgetList shown = Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The child controls that are shown with the window (menus and other windows are no part of
  // it).
  QWidgetList Shown() const {
    QWidgetList shown;
    for (QObject* object : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(object);
      if (control == nullptr || control->isWindow() || qobject_cast<QMenu*>(control)) continue;
      if (control->isVisibleTo(widget())) shown << control;
    }
    return shown;
  }
};

// A control whose value is one line of text that the reader can read but not change.
class TextValueAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  TextValueAccessible(QWidget* control, QAccessible::Role role)
      : QAccessibleWidget(control, role) {}

  // The value: the text shown.
  virtual QString Value() const = 0;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Value() : QAccessibleWidget::text(t);
  }

  QString text(int startOffset, int endOffset) const override {
    const QString value = Value();
    if (endOffset < 0 || endOffset > value.size()) endOffset = static_cast<int>(value.size());
    return startOffset < 0 || startOffset >= endOffset
               ? QString()
               : value.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Value().size()); }
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
};

// A read-only line edit (the count display): read-only text.
class ReadOnlyEditAccessible : public TextValueAccessible {
 public:
  explicit ReadOnlyEditAccessible(QLineEdit* edit)
      : TextValueAccessible(edit, QAccessible::EditableText) {}

  QString Value() const override { return static_cast<QLineEdit*>(widget())->text(); }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    return state;
  }
};

// A selector (non-editable combo box): named for what it chooses, its current item the value.
class SelectorAccessible : public TextValueAccessible {
 public:
  explicit SelectorAccessible(QComboBox* combo)
      : TextValueAccessible(combo, QAccessible::ComboBox) {}

  QString Value() const override { return Combo()->currentText(); }

  // The drop-down list, while it is open.
  int childCount() const override { return Combo()->view()->isVisible() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || childCount() == 0) return nullptr;
    return QAccessible::queryAccessibleInterface(Combo()->view());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return childCount() > 0 && child != nullptr && child->object() == Combo()->view() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Combo()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName == showMenuAction()) Combo()->showPopup();
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("zizu::ui::MainWindow")) {
    return new WindowAccessible(widget, QAccessible::Window);
  }
  if (className == QLatin1String("zizu::ui::InfoWindow") ||
      className == QLatin1String("zizu::ui::HelpWindow")) {
    return new WindowAccessible(widget, QAccessible::Dialog);
  }
  if (className == QLatin1String("QFrame")) {  // a panel or a rule, never a window's frame
    const bool rule = static_cast<QFrame*>(widget)->frameShape() == QFrame::HLine;
    return new QAccessibleWidget(widget, rule ? QAccessible::Separator : QAccessible::Pane);
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable()) {
    return new SelectorAccessible(combo);
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly()) {
    return new ReadOnlyEditAccessible(edit);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace zizu::ui

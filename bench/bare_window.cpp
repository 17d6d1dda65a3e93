// zizu_bare_window: a bare Qt window of the widget kinds the main window is made of (a label, a
// selector, a list, an edit and a button), shown at once; the yardstick that
// time_desktop_start.sh measures the desktop program's start against.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Label"), &window));
  auto* combo = new QComboBox(&window);
  combo->addItems({QStringLiteral("Nederlands"), QStringLiteral("Brimmels Dialect")});
  layout->addWidget(combo);
  auto* list = new QListView(&window);
  list->setModel(new QStringListModel({QStringLiteral("huis")}, list));
  layout->addWidget(list);
  layout->addWidget(new QLineEdit(&window));
  layout->addWidget(new QPushButton(QStringLiteral("Zoek"), &window));
  window.resize(807, 458);
  window.show();
  return QApplication::exec();
}

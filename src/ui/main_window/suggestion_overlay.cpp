#include "ui/main_window/suggestion_overlay.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <algorithm>

#include "ui/common/qt_text.h"

namespace zizu::ui {

namespace {

// The overlay's distance from the viewport's edges, and the links' indent under
// "Bedoelt u:".
constexpr int kMargin = 4;
constexpr int kIndent = 10;

constexpr char kLinkMark[] = "suggestionLink";

// A link of the overlay as a screen reader meets it: a link named by its word, pressed by its
// default action.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(QPushButton* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<QPushButton*>(widget())->click();
  }
  QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.linked = true;
    return shown;
  }
};

QAccessibleInterface* LinkFactory(const QString& className, QObject* object) {
  auto* link = qobject_cast<QPushButton*>(object);
  if (className != QLatin1String("QPushButton") || link == nullptr ||
      !link->property(kLinkMark).toBool()) {
    return nullptr;
  }
  return new LinkAccessible(link);
}

QLabel* MakeText(QWidget* area, const QString& text) {
  auto* label = new QLabel(text, area);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setFont(area->font());
  label->hide();
  return label;
}

// A link on `parent`, in the list's font `listFont`, underlined.
QPushButton* MakeLink(QWidget* parent, const QFont& listFont) {
  auto* link = new QPushButton(parent);
  link->setProperty(kLinkMark, true);
  link->setFlat(true);
  link->setAutoDefault(true);  // Enter presses it, as Space does
  link->setCursor(Qt::PointingHandCursor);
  link->setFocusPolicy(Qt::StrongFocus);
  QFont font = listFont;
  font.setUnderline(true);
  link->setFont(font);
  link->setStyleSheet(
      QStringLiteral("QPushButton { border: 1px solid transparent; padding: 0px 2px; "
                     "background: transparent;"
                     " color: palette(link); text-align: left; }"
                     "QPushButton:focus { border: 1px dotted palette(text); }"));
  link->hide();
  return link;
}

// A button shows "&" as the mark of a shortcut key unless it is doubled.
QString ButtonText(const QString& text) {
  QString shown = text;
  return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

SuggestionOverlay::SuggestionOverlay(QListView* list) : QObject(list), list_(list) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(LinkFactory);
    return true;
  }();
  (void)factoryInstalled;
  QWidget* area = list->viewport();
  nothing_ = MakeText(area, QStringLiteral("Niets gevonden."));
  prompt_ = MakeText(area, QStringLiteral("Bedoelt u:"));
  QWidget* beside = list->parentWidget() != nullptr ? list->parentWidget() : area;
  for (int i = 0; i < kMaxLinks; ++i) {
    QPushButton* link = MakeLink(beside, area->font());
    connect(link, &QPushButton::clicked, this,
            [this, link] { Pick(link->property("suggestion").toString()); });
    links_.push_back(link);
  }
  // The links follow the list in the Tab chain; hidden, Tab passes them by.
  QWidget* before = list;
  for (QPushButton* link : links_) {
    QWidget::setTabOrder(before, link);
    before = link;
  }
  // Whatever fills the list takes the text away.
  QAbstractItemModel* model = list->model();
  const auto hideWhenFilled = [this] {
    if (list_->model()->rowCount() > 0) Hide();
  };
  connect(model, &QAbstractItemModel::modelReset, this, hideWhenFilled);
  connect(model, &QAbstractItemModel::rowsInserted, this, hideWhenFilled);
  connect(model, &QAbstractItemModel::layoutChanged, this, hideWhenFilled);
  list->installEventFilter(this);
}

bool SuggestionOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
      IsShown()) {
    Place();
  }
  return QObject::eventFilter(watched, event);
}

void SuggestionOverlay::Show(const std::vector<std::u16string>& suggestions, QLineEdit* edit,
                             QAbstractButton* button) {
  edit_ = edit;
  button_ = button;
  const int shown = std::min<int>(kMaxLinks, static_cast<int>(suggestions.size()));
  for (int i = 0; i < kMaxLinks; ++i) {
    QPushButton* link = links_[i];
    if (i >= shown) {
      link->hide();
      continue;
    }
    const QString text = ToQString(suggestions[i]);
    link->setProperty("suggestion", text);
    link->setText(ButtonText(text));
    link->setAccessibleName(text);
    link->setAccessibleDescription(QStringLiteral("Bedoelt u: zoek dit woord"));
  }
  Place();
  nothing_->show();
  prompt_->setVisible(shown > 0);
  for (int i = 0; i < shown; ++i) {
    links_[i]->show();
    links_[i]->raise();
  }
}

void SuggestionOverlay::Hide() {
  // The focus leaves a link that goes away for the list, not for the next
  // control in the chain.
  for (QPushButton* link : links_) {
    if (link->hasFocus()) list_->setFocus(Qt::OtherFocusReason);
  }
  nothing_->hide();
  prompt_->hide();
  for (QPushButton* link : links_) link->hide();
}

bool SuggestionOverlay::IsShown() const { return !nothing_->isHidden(); }

QStringList SuggestionOverlay::ShownLinks() const {
  QStringList texts;
  for (const QPushButton* link : links_) {
    if (!link->isHidden()) texts << link->property("suggestion").toString();
  }
  return texts;
}

void SuggestionOverlay::Pick(const QString& text) {
  if (edit_ == nullptr || button_ == nullptr) return;
  edit_->setText(text);
  button_->click();
}

// One text per line from the viewport's top left corner: "Niets gevonden.",
// "Bedoelt u:", then the links, indented.
void SuggestionOverlay::Place() {
  int y = kMargin;
  for (QWidget* text : {static_cast<QWidget*>(nothing_), static_cast<QWidget*>(prompt_)}) {
    const QSize size = text->sizeHint();
    text->setGeometry(kMargin, y, size.width(), size.height());
    y += size.height() + kMargin / 2;
  }
  // The links are placed in their parent's coordinates, over the viewport.
  const QWidget* area = list_->viewport();
  const QPoint origin = links_.front()->parentWidget() == area
                            ? QPoint()
                            : area->mapTo(links_.front()->parentWidget(), QPoint());
  for (QPushButton* link : links_) {
    const QSize size = link->sizeHint();
    link->setGeometry(origin.x() + kMargin + kIndent, origin.y() + y, size.width(), size.height());
    y += size.height();
  }
}

}  // namespace zizu::ui

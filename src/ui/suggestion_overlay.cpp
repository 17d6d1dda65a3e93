#include "ui/suggestion_overlay.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <algorithm>

#include "ui/qt_text.h"

namespace zizu::ui {

namespace {

// The overlay's distance from the viewport's edges, and the links' indent under
// "Bedoelt u:".
constexpr int kMargin = 4;
constexpr int kIndent = 10;

QLabel* MakeText(QWidget* area, const QString& text) {
  auto* label = new QLabel(text, area);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setFont(area->font());
  label->hide();
  return label;
}

QPushButton* MakeLink(QWidget* area) {
  auto* link = new QPushButton(area);
  link->setFlat(true);
  link->setAutoDefault(true);  // Enter presses it, as Space does
  link->setCursor(Qt::PointingHandCursor);
  link->setFocusPolicy(Qt::StrongFocus);
  QFont font = area->font();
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
  QWidget* area = list->viewport();
  nothing_ = MakeText(area, QStringLiteral("Niets gevonden."));
  prompt_ = MakeText(area, QStringLiteral("Bedoelt u:"));
  for (int i = 0; i < kMaxLinks; ++i) {
    QPushButton* link = MakeLink(area);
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
  for (int i = 0; i < shown; ++i) links_[i]->show();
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
  for (QPushButton* link : links_) {
    const QSize size = link->sizeHint();
    link->setGeometry(kMargin + kIndent, y, size.width(), size.height());
    y += size.height();
  }
}

}  // namespace zizu::ui

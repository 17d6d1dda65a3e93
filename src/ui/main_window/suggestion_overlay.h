#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace zizu::ui {

// "Niets gevonden." inside the frame of an empty result list and, where there are suggestions,
// "Bedoelt u:" followed by them as links, one per line. The texts are widgets on the list's
// viewport, drawn over its empty background; no item is added to the list. The two texts let
// mouse clicks through to the list, so a click behaves as on an empty list. A link, clicked or
// pressed with Enter or Space, puts its text into the edit that was searched and clicks that
// search's button. While nothing is shown every widget is hidden: the list looks and behaves as
// without the overlay, and hidden links are left out of the Tab chain. The links stand beside the
// list (children of its parent, placed over its viewport), so that screen readers find them in
// the window as links named by their words; a list's own children are only its rows.
class SuggestionOverlay : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxLinks = 5;

  // Made hidden, on `list`'s viewport. Hides itself as soon as the list's model
  // has rows.
  explicit SuggestionOverlay(QListView* list);

  // Shows "Niets gevonden." and links for `suggestions` (at most kMaxLinks of
  // them).
  void Show(const std::vector<std::u16string>& suggestions, QLineEdit* edit,
            QAbstractButton* button);
  void Hide();

  bool IsShown() const;
  // The link widgets, shown or not, in Tab order; for the window's Tab chain.
  const QVector<QPushButton*>& Links() const { return links_; }
  // The texts of the links now shown.
  QStringList ShownLinks() const;

 protected:
  // Keeps the links over the viewport when the list moves or changes size.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pick(const QString& text);
  void Place();

  QListView* list_;
  QLabel* nothing_;
  QLabel* prompt_;
  QVector<QPushButton*> links_;
  QLineEdit* edit_ = nullptr;
  QAbstractButton* button_ = nullptr;
};

}  // namespace zizu::ui

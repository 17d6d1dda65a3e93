#include "ui/pad/metre_menus.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextBlock>

#include "ui/common/guarded.h"
#include "ui/pad/editor.h"
#include "ui/pad/pad_metre.h"
#include "ui/pad/pad_settings.h"

namespace zizu::ui {

namespace {

constexpr char kShownSetting[] = "klemtoon";

}  // namespace

MetreMenus::MetreMenus(PadMetre* metre, PadEdit* text, QObject* parent)
    : QObject(parent), metre_(metre), text_(text) {
  text_->margin()->installEventFilter(this);
  connect(metre_, &PadMetre::changed, this, GuardedSlot(this, &MetreMenus::Follow));
}

void MetreMenus::AddViewEntries(QMenu* menu) {
  using Model = PadMetre::Model;
  menu->addSeparator();
  shownAction_ = menu->addAction(QStringLiteral("Klemtoon"));
  shownAction_->setStatusTip(QStringLiteral(
      "Toont de beklemtoonde lettergrepen, de heffingen en het metrum van elk couplet"));
  compareAction_ = menu->addAction(QString());
  chorusAction_ = menu->addAction(QStringLiteral("Vergelijk met het refrein"));
  for (QAction* action : {shownAction_, compareAction_, chorusAction_}) action->setCheckable(true);
  connect(shownAction_, &QAction::toggled, this, GuardedSlot([this](bool on) {
            PadSettings().setValue(QString::fromLatin1(kShownSetting), on);
            metre_->SetShown(on);
          }));
  connect(compareAction_, &QAction::toggled, this,
          GuardedSlot([this](bool on) { metre_->SetComparing(on ? Model::Stanza : Model::None); }));
  connect(chorusAction_, &QAction::toggled, this,
          GuardedSlot([this](bool on) { metre_->SetComparing(on ? Model::Chorus : Model::None); }));
  // The model's number may have moved with lines typed above it.
  connect(menu, &QMenu::aboutToShow, this, GuardedSlot(this, &MetreMenus::Follow));
  Follow();
  shownAction_->setChecked(PadSettings().value(QString::fromLatin1(kShownSetting), false).toBool());
}

void MetreMenus::Follow() {
  if (shownAction_ == nullptr) return;
  const QSignalBlocker shown(shownAction_);
  const QSignalBlocker compare(compareAction_);
  const QSignalBlocker chorus(chorusAction_);
  if (shownAction_->isChecked() != metre_->shown()) {
    shownAction_->setChecked(metre_->shown());
    PadSettings().setValue(QString::fromLatin1(kShownSetting), metre_->shown());
  }
  compareAction_->setChecked(metre_->comparing() == PadMetre::Model::Stanza);
  chorusAction_->setChecked(metre_->comparing() == PadMetre::Model::Chorus);
  compareAction_->setText(
      QStringLiteral("Vergelijk met couplet %1").arg(metre_->modelStanza() + 1));
}

bool MetreMenus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_->margin() && event->type() == QEvent::ContextMenu) {
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    if (QMenu* menu = MarginMenu(asked->pos().y())) {
      menu->exec(asked->globalPos());
      delete menu;
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

QMenu* MetreMenus::MarginMenu(int y) {
  const QTextBlock block = text_->cursorForPosition(QPoint(0, y)).block();
  const int stanza = metre_->StanzaNumber(block);
  if (stanza < 0) return nullptr;
  auto* menu = new QMenu(text_->margin());
  QAction* model = menu->addAction(QStringLiteral("Dit couplet als model"));
  connect(model, &QAction::triggered, this, GuardedSlot([this, stanza] {
            metre_->SetModelStanza(stanza);
            metre_->SetComparing(PadMetre::Model::Stanza);
          }));
  return menu;
}

}  // namespace zizu::ui

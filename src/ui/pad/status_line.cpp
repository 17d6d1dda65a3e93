// The writing pad's status line.

#include "ui/pad/status_line.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "ui/common/guarded.h"
#include "ui/pad/editor.h"

namespace zizu::ui {

PadStatusLine::PadStatusLine(PadEdit* text, QStatusBar* bar)
    : QObject(bar), messageTimer_(new QTimer(this)) {
  QWidget* window = bar->window();
  status = new QLabel(window);
  status->setTextFormat(Qt::PlainText);
  bar->addWidget(status, 1);
  reloadButton = new QPushButton(QStringLiteral("Opnieuw laden"), window);
  reloadButton->setAccessibleDescription(QStringLiteral(
      "Laadt het bestand zoals het nu is; uw tekst blijft bij de herstelde teksten"));
  reloadButton->setAutoDefault(false);
  reloadButton->hide();
  bar->addWidget(reloadButton);
  connect(reloadButton, &QPushButton::clicked, this, &PadStatusLine::reloadAsked);
  lineSplit = new QLabel(window);
  lineSplit->setTextFormat(Qt::PlainText);
  lineSplit->setAccessibleName(QStringLiteral("Lettergrepen van de regel"));
  bar->addPermanentWidget(lineSplit);
  connect(text, &PadEdit::cursorLineShownChanged, lineSplit, &QLabel::setText);
  innerPartners = new QLabel(window);
  innerPartners->setTextFormat(Qt::PlainText);
  innerPartners->setAccessibleName(QStringLiteral("Binnenrijm en stafrijm van het woord"));
  innerPartners->setContentsMargins(16, 0, 0, 0);  // apart from the line split before it
  innerPartners->hide();
  bar->addPermanentWidget(innerPartners);
  messageTimer_->setSingleShot(true);
  messageTimer_->setInterval(MessageMs);
  connect(messageTimer_, &QTimer::timeout, this, GuardedSlot([this] { Show({}); }));
}

void PadStatusLine::Show(const QString& shown) {
  status->setText(shown);
  status->setAccessibleName(shown);
  // A message takes the status line for a while; then the line split has it again.
  lineSplit->setVisible(shown.isEmpty());
  if (shown.isEmpty()) {
    messageTimer_->stop();
  } else {
    messageTimer_->start();
  }
}

QString PadStatusLine::shownText() const { return status->text(); }

void PadStatusLine::ShowInnerPartners(const QString& partners) {
  innerPartners->setText(partners);
  innerPartners->setVisible(!partners.isEmpty());
}

}  // namespace zizu::ui

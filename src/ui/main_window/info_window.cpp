#include "ui/main_window/info_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QUrl>
#include <algorithm>

#include "ui/common/accessible.h"
#include "ui/common/contrast.h"
#include "ui/common/desktop_services.h"
#include "ui/common/focus_frame.h"
#include "ui/common/fonts.h"
#include "ui/common/settings.h"
#include "ui/common/zoom.h"

// The resources live in a static library, whose initialiser the linker would otherwise drop.
// Q_INIT_RESOURCE names a function of the global namespace.
static void InitUiResources() { Q_INIT_RESOURCE(ui); }

namespace zizu::ui {

InfoWindow* infoWindow = nullptr;

namespace {

// A push button whose caption wraps at word boundaries, so a long address fits the tall button.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect textRect = rect().adjusted(6, 4, -6, -4);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }
};

}  // namespace

InfoWindow::InfoWindow(const zizu::WordStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      store_(store) {
  InstallAccessibility();
  BuildWindow();
  BuildImage();
  BuildLabels();
  BuildButtons();
  // The main window's zoom and contrast.
  FollowWindowZoom(*this);
  if (HighContrast()) ApplyContrast(*this);
}

void InfoWindow::BuildWindow() { SetUpSideWindow(*this, ":: Info", 297, 393); }

void InfoWindow::BuildImage() {
  background = new QLabel(this);
  background->setObjectName("background");
  background->setGeometry(8, 8, 281, 401);
  background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void InfoWindow::ShowPicture() {
  // Scaled to fit, the picture fills the background's width or its height; when it fills neither,
  // the window's zoom changed the background's size since, and it is made anew.
  const QSize shown = background->pixmap().size();
  const QSize room = background->size();
  if (!background->pixmap().isNull() && shown.boundedTo(room) == shown &&
      (shown.width() == room.width() || shown.height() == room.height())) {
    return;
  }
  InitUiResources();
  const QPixmap picture(":/images/info.png");
  if (!picture.isNull())
    background->setPixmap(
        picture.scaled(background->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* InfoWindow::AddLabel(const QString& text, int x, int y, const QFont& font) {
  auto* label = new QLabel(text, this);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, GreyText());
  label->setPalette(pal);
  label->move(x, y);
  FitLabel(label, font);
  return label;
}

void InfoWindow::FitLabel(QLabel* label, const QFont& font) {
  label->setFont(label->wordWrap() ? font
                                   : FittingFont(font, {label->text()}, width() - label->x() - 8));
  if (!label->wordWrap()) label->adjustSize();
}

void InfoWindow::BuildLabels() {
  const QFont title = PixelFont("Segoe UI", 19, true);
  const QFont text = PixelFont("Segoe UI", 11);
  AddLabel("Brimmels", 19, 24, title);
  AddLabel("Zizuzazaduravid ", 19, 48, title);
  AddLabel("versie 6.26", 20, 86, text);
  AddLabel("Samengesteld door de Brimmelse taalwerkgroep", 19, 110, text);
  AddLabel("Voor dichters, liedschrijvers en tekstschrijvers", 19, 123, text);
  QLabel* thanks = AddLabel(QString(), 19, 136, text);
  thanks->setWordWrap(true);
  thanks->setText(
      "Met dank aan alle Brimmelse sprekers die woorden, uitdrukkingen en plaatsnamen hebben "
      "aangedragen, zodat de taal van ons dorp bewaard blijft.");
  thanks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  thanks->resize(241, 65);
  AddLabel("Het Brimmels Zizuzazaduravid bevat momenteel:", 20, 223, text);
  // The two count lines stand 11 pixels apart; the labels are transparent, so where their boxes
  // overlap neither text is covered.
  wordCountLabel = AddLabel(QString(), 20, 239, text);
  placeCountLabel = AddLabel(QString(), 20, 250, text);
  wordCountLabel->setObjectName("wordCountLabel");
  placeCountLabel->setObjectName("placeCountLabel");
}

void InfoWindow::BuildButtons() {
  addressButton = new WrappingButton(QString("Ga naar: ") + zizu::settings::webadres, this);
  addressButton->setGeometry(19, 313, 178, 57);
  addressButton->setObjectName("addressButton");
  okButton = new QPushButton("Ok", this);
  okButton->setObjectName("okButton");
  okButton->setGeometry(203, 313, 75, 57);
  okButton->setAccessibleName("Ok");
  okButton->setAccessibleDescription("Sluit het infovenster");
  addressButton->setAccessibleName("Ga naar de website");
  addressButton->setAccessibleDescription(QString("Opent ") + zizu::settings::webadres);
  for (QPushButton* button : {okButton, addressButton}) {
    button->setAutoDefault(true);  // Enter presses it
    ShowFocusFrame(button);
  }
  connect(okButton, &QPushButton::clicked, this, &InfoWindow::HideWindow);
  connect(addressButton, &QPushButton::clicked, this, &InfoWindow::OpenAddress);
  // Escape hides the window as "Ok" does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &InfoWindow::HideWindow);
}

void InfoWindow::ShowCounts() {
  wordCountLabel->setText("- " + QString::number(store_.formCount) + " Brimmelse woorden");
  placeCountLabel->setText("- " + QString::number(store_.placeCount) +
                           " Limburgse namen van steden, dorpen en wijken");
  const QFont font = PixelFont("Segoe UI", 11);
  FitLabel(wordCountLabel, font);
  FitLabel(placeCountLabel, font);
}

void InfoWindow::HideWindow() { close(); }

void InfoWindow::OpenAddress() {
  DesktopServices& desktop = Desktop();
  if (!desktop.OpenUrl(QUrl(QString::fromUtf8(zizu::settings::webadres)))) {
    desktop.ShowMessage(MessageKind::Message, QStringLiteral("Fout"),
                        QStringLiteral("Could not find associated program"));
  }
}

void InfoWindow::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system (restoring the window), not from a show
  // request; only a show from hidden rewrites the counts.
  if (!event->spontaneous()) {
    ShowPicture();
    ShowCounts();
  }
  QWidget::showEvent(event);
}

}  // namespace zizu::ui

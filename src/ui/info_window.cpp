#include "ui/unit2.h"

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

#include "ui/accessible.h"
#include "ui/desktop_services.h"
#include "ui/focus_frame.h"
#include "ui/fonts.h"
#include "ui/settings.h"

TForm2* Form2 = nullptr;

// The resources live in a static library, whose initialiser the linker would otherwise drop.
static void InitUiResources() { Q_INIT_RESOURCE(ui); }

using zizu::ui::FittingFont;
using zizu::ui::GreyText;
using zizu::ui::PixelFont;
using zizu::ui::SetUpSideWindow;

namespace {

// A push button whose caption wraps at word boundaries, so a long address fits the tall button.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // Draws the button in parts, because the style's own caption does not wrap. The style draws the
  // bevel from an option without text, then the caption is drawn over it inside margins of 6 and 4
  // pixels, which leaves 166 x 49 of the 178 x 57 address button. The frame from ShowFocusFrame is
  // painted after this handler returns, so it lies on top.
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

TForm2::TForm2(const zizu::WordStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      store_(store) {
  zizu::ui::InstallAccessibility();
  BuildWindow();
  BuildImage();
  BuildLabels();
  BuildButtons();
}

void TForm2::BuildWindow() { SetUpSideWindow(*this, ":: Info", 297, 393); }

void TForm2::BuildImage() {
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(8, 8, 281, 401);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TForm2::ShowPicture() {
  if (!Image1->pixmap().isNull()) return;
  InitUiResources();
  const QPixmap picture(":/images/info.png");
  if (!picture.isNull())
    Image1->setPixmap(
        picture.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* TForm2::AddLabel(const QString& text, int x, int y, const QFont& font) {
  auto* label = new QLabel(text, this);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, GreyText());
  label->setPalette(pal);
  label->move(x, y);
  FitLabel(label, font);
  return label;
}

void TForm2::FitLabel(QLabel* label, const QFont& font) {
  label->setFont(label->wordWrap() ? font
                                   : FittingFont(font, {label->text()}, width() - label->x() - 8));
  if (!label->wordWrap()) label->adjustSize();
}

void TForm2::BuildLabels() {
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
  Label5 = AddLabel(QString(), 20, 239, text);
  Label10 = AddLabel(QString(), 20, 250, text);
  Label5->setObjectName("Label5");
  Label10->setObjectName("Label10");
}

void TForm2::BuildButtons() {
  Button2 = new WrappingButton(QString("Ga naar: ") + zizu::settings::webadres, this);
  Button2->setGeometry(19, 313, 178, 57);
  Button2->setObjectName("Button2");
  Button1 = new QPushButton("Ok", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(203, 313, 75, 57);
  Button1->setAccessibleName("Ok");
  Button1->setAccessibleDescription("Sluit het infovenster");
  Button2->setAccessibleName("Ga naar de website");
  Button2->setAccessibleDescription(QString("Opent ") + zizu::settings::webadres);
  for (QPushButton* button : {Button1, Button2}) {
    button->setAutoDefault(true);  // Enter presses it
    zizu::ui::ShowFocusFrame(button);
  }
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
  // Escape hides the window as "Ok" does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &TForm2::Button1Click);
}

void TForm2::FormShow() {
  Label5->setText("- " + QString::number(store_.aantalwoorden) + " Brimmelse woorden");
  Label10->setText("- " + QString::number(store_.index4) +
                   " Limburgse namen van steden, dorpen en wijken");
  const QFont font = PixelFont("Segoe UI", 11);
  FitLabel(Label5, font);
  FitLabel(Label10, font);
}

void TForm2::Button1Click() { close(); }

void TForm2::Button2Click() {
  zizu::ui::DesktopServices& desktop = zizu::ui::Desktop();
  if (!desktop.OpenUrl(QUrl(QString::fromUtf8(zizu::settings::webadres)))) {
    desktop.ShowMessage(zizu::ui::MessageKind::Message, QStringLiteral("Fout"),
                        QStringLiteral("Could not find associated program"));
  }
}

void TForm2::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system (restoring the window), not from a show
  // request; only a show from hidden rewrites the counts.
  if (!event->spontaneous()) {
    ShowPicture();
    FormShow();
  }
  QWidget::showEvent(event);
}

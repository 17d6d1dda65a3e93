#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace zizu::ui {

// A font of `pixels` pixels in `family`, with the system's sans font standing in at the same pixel
// size where that family is missing.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// `font`, condensed where needed so that every line of `lines` fits in `width` pixels: where the
// named family is missing, the standing-in font may be wider. Never narrower than 75 %.
QFont FittingFont(QFont font, const QStringList& lines, int width);

// The grey of the windows' texts: the palette's placeholder colour made opaque on white, or a
// darker grey where a style's placeholder would be too faint to read.
QColor GreyText();

// The look the info and help windows share: `title`, a fixed client area of `width` x `height`,
// white, the Tahoma text font, centred on the screen. Closing such a window only hides it; the
// main window alone decides when the program ends.
void SetUpSideWindow(QWidget& window, const QString& title, int width, int height);

}  // namespace zizu::ui

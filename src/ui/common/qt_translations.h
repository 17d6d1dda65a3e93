#pragma once

#include <QString>

namespace zizu::ui {

// Loads Qt's own Dutch texts (the "qtbase" catalogue, qtbase_nl.qm) from `folder`, by default the
// system's Qt translations folder, so that the file and print dialogs, the edits' context menus
// and the standard buttons speak Dutch. A missing catalogue leaves Qt's English texts, without a
// message. True when the catalogue was loaded. The catalogue stays installed for the program's
// life; a second call replaces it.
bool LoadQtTranslations(const QString& folder = {});

// Takes Qt's Dutch texts away again: Qt's English texts from then on.
void UnloadQtTranslations();

}  // namespace zizu::ui

#include "ui/common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zizu::ui {
namespace {

QTranslator* installed = nullptr;

}  // namespace

bool LoadQtTranslations(const QString& folder) {
  UnloadQtTranslations();
  auto translator = new QTranslator(QCoreApplication::instance());
  const QString from =
      folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  if (!translator->load(QStringLiteral("qtbase_nl"), from) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  installed = translator;
  return true;
}

void UnloadQtTranslations() {
  if (installed == nullptr) return;
  QCoreApplication::removeTranslator(installed);
  delete installed;
  installed = nullptr;
}

}  // namespace zizu::ui

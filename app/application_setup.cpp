#include "app/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/qt/pictures.h"
#include "platform/qt/readable_fields.h"

namespace lrd::app {

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName("Larido");
  QApplication::setApplicationVersion("1.0");
  QApplication::setDesktopFileName("larido");
  QApplication::setWindowIcon(qt::OwnIconOf("BUTTFLY4.ICO"));
  QApplication::setPalette(qt::WithReadableDisabledFields(QApplication::palette()));
  // Qt's own texts (an entry's context menu, the print and font dialogs) as the family
  // reads the program's; without the installed translations they stay English.
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  static QTranslator* translator = nullptr;
  if (translator) return;
  translator = new QTranslator(&app);
  if (translator->load(german, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

}  // namespace lrd::app

/*
 * Reads the live frame's menus and toolbar into plain text lists and supplies the lists they are
 * compared with. Both sides share one notation, so a changed caption, order or enabled state shows
 * up as a simple inequality.
 */
#include "tests/app/frame_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace lrd::app::testing {

Entries MenusOf(QMainWindow& frame) {
  Entries out;
  for (QAction* menu : frame.menuBar()->actions()) {
    QStringList items;
    // Each menu bar action must have a submenu, as it is used unchecked. Captions keep their
    // ampersands, so a moved shortcut letter counts as a difference.
    for (QAction* a : menu->menu()->actions())
      items << (a->isSeparator() ? QString("-") : a->isEnabled() ? a->text() : "[" + a->text() + "]");
    out.emplace_back(menu->text(), items);
  }
  return out;
}

Entries ExpectedFrameMenus() {
  return {
      {"&Datei", {"&Drucker einrichten", "-", "B&eenden"}},
      {"Lar&ido", {"Meine &Familie", "-", "&Adressen", "&Termine", "-", "&Musik", "&Videos", "&Bücher", "&Software",
                   "&Werkzeuge / Maschinen", "-", "&Kassenbuch", "-", "Kategorien"}},
      {"&Fenster", {"&Kacheln", "&Stapeln", "&Icons anordnen"}},
      {"&Sonstiges", {"&Etikettenverwaltung", "-", "[&Verschenkdisketten erstellen]"}},
      {"&Hilfe", {"&Inhalt", "&Suchen", "-", "&Hilfe über Hilfe"}},
  };
}

QStringList ToolbarTipsOf(QMainWindow& frame) {
  QStringList tips;
  // Separators get no special mark here, unlike in MenusOf; one in a toolbar would add an entry of
  // its own.
  for (QToolBar* bar : frame.findChildren<QToolBar*>())
    for (QAction* a : bar->actions()) tips << (a->isEnabled() ? a->toolTip() : "[" + a->toolTip() + "]");
  return tips;
}

QStringList ExpectedToolbarTips() {
  return {"Meine Familie", "Adressen", "Termine und Ereignisse", "Musik CD MC LP", "Videos", "Bücher", "Software",
          "Werkzeuge & Maschinen", "Kassenbuch", "Kategorien", "Larido beenden"};
}

}  // namespace lrd::app::testing

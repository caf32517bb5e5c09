// Lists in the real window sort names in the German order: the address book, a music
// collection and a category select list put each umlaut with its base letter, and what
// a person types on the list finds the name where the list shows it.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "core/store/address_files.h"
#include "core/store/music_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/store_record.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

QStringList Trimmed(QStringList texts) {
  for (QString& t : texts) t = t.trimmed();
  return texts;
}

QString Highlighted(const QTableWidget& table, const QString& column) {
  const QStringList texts = Trimmed(ColumnTexts(table, column));
  return table.currentRow() >= 0 && table.currentRow() < texts.size() ? texts[table.currentRow()] : QString();
}

// Typed on the focused list, one key after another.
void TypeOnList(QTableWidget& table, const char* typed) {
  table.setFocus(Qt::MouseFocusReason);
  Type(QString::fromUtf8(typed));
  ASSERT_TRUE(qt::testing::Settle());
}

void StoreAddresses() {
  runtime::LockScope lock;
  int number = 0;
  for (const char* name : {"Schmidt", "Özdemir", "Otto", "Zander", "ärger", "Abel", "Übel", "Ulm"})
    lrd::testing::StoreRecord(db::Adressen, [&] {
      ADR.AdressNr = ++number;
      ADR.Name = name;
    });
}

void StoreAlbums() {
  runtime::LockScope lock;
  int number = 0;
  for (const char* name : {"Ärzte", "Zappa", "Abba", "Ölkers", "Oasis", "Udo", "Über"})
    lrd::testing::StoreRecord(db::Titel, [&] {
      MTIT.AlbumNr = ++number;
      MTIT.Name = name;
      MTIT.Titel = "Album";
    });
}

struct ListCase {
  const char* name;
  void (*store)();
  const char* menuEntry;
  const char* window;
  const char* column;
  QStringList shown;
  const char* typed;  // on the list, into its locator
  const char* found;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

const ListCase kLists[] = {
    {"Addresses", StoreAddresses, "&Adressen", "ADRESSEN$QUICKWINDOW", "Name",
     {"Abel", "ärger", "Otto", "Özdemir", "Schmidt", "Übel", "Ulm", "Zander"}, "oz", "Özdemir"},
    {"Music", StoreAlbums, "&Musik", "MUSIK$QUICKWINDOW", "Interpret",
     {"Abba", "Ärzte", "Oasis", "Ölkers", "Über", "Udo", "Zappa"}, "ol", "Ölkers"},
};

class GermanOrderListQt : public ::testing::TestWithParam<ListCase> {};

TEST_P(GermanOrderListQt, UmlautsListWithTheirBaseLettersAndTypingFindsThem) {
  const ListCase& c = GetParam();
  c.store();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", c.menuEntry, c.window);
    ASSERT_TRUE(browse);
    QTableWidget* list = ListTable(r, *browse);
    ASSERT_TRUE(list);
    EXPECT_EQ(Trimmed(ColumnTexts(*list, c.column)), c.shown);
    TypeOnList(*list, c.typed);
    EXPECT_EQ(Highlighted(*list, c.column), c.found);
    frame.close();
  });
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, GermanOrderListQt, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

// A first-letter list: each press of a letter steps through every name that sorts
// under it, the umlauts among them.
TEST(GermanOrderQt, TheFirstLetterStepsThroughTheUmlautsOfItsLetter) {
  {
    runtime::LockScope lock;
    for (const char* category : {"Zeitung", "Ordnung", "Ämter", "Ölbilder", "Obst", "Arbeit"})
      lrd::testing::StoreRecord(db::AdressKategorie, [&] { ADR1.Kategorie = category; });
  }
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(browse);
    Click(ControlWidget(r, *browse, "?Categorie"));
    qt::WindowView* select = WaitForWindow(r, "SELECTADRESSKATEGORIE$QUICKWINDOW");
    ASSERT_TRUE(select);
    QTableWidget* list = ListTable(r, *select);
    ASSERT_TRUE(list);
    EXPECT_EQ(Trimmed(ColumnTexts(*list, "Kategorie")),
              QStringList({"Ämter", "Arbeit", "Obst", "Ölbilder", "Ordnung", "Zeitung"}));
    QStringList seen;
    for (const char* letter : {"o", "o", "o", "o", "ä"}) {
      TypeOnList(*list, letter);
      seen << Highlighted(*list, "Kategorie");
    }
    EXPECT_EQ(seen, QStringList({"Obst", "Ölbilder", "Ordnung", "Obst", "Ämter"}));
    frame.close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing

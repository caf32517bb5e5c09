/*
 * Builds the folders of test data that the collection benchmarks open, and reuses a finished one
 * on the next request. CollectionFolder looks for the marker file first; without it, it clears the
 * folder, makes it current, fills the addresses, then runs the filler chosen by procedure name,
 * and writes the marker last. Each filler writes its categories before its items, both through
 * Fill, which passes row numbers from 1 to a callback that sets the file's global record. Values
 * derive from the row number alone, so a rebuild repeats the same data.
 */
#include "bench/collections/collection_stores.h"
#include "bench/data/names.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/store/address_files.h"
#include "core/store/book_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"
#include "platform/store/error.h"
#include "platform/store/file.h"

namespace lrd::bench {
namespace {

namespace fs = std::filesystem;

// Raised whenever what a store holds changes, so the cached stores are made again.
constexpr const char* kMade = "made-2";
// Borrower and VertriebNr compute address numbers from this count, so they stay within the rows
// that Borrowers adds.
constexpr int kBorrowers = 200;

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s\n", what, store::ErrorCode(), store::Error().c_str());
  std::abort();
}

// A dozen categories holding many items each, or ten numbered ones: the k-th of them,
// and the one of item i.
std::string CategoryNamed(int k, Names names) {
  static const char* const categories[] = {"Rock", "Pop", "Jazz", "Klassik", "Hörbuch", "Schlager",
                                           "Blues", "Folk", "Country", "Soul", "Filmmusik", "Kinder"};
  return names == Names::Realistic ? categories[k % 12] : "Kat" + std::to_string(1 + k % 10);
}
int CategoryCount(Names names) { return names == Names::Realistic ? 12 : 10; }
std::string Category(int i, Names names) {
  // The multiplication wraps in unsigned arithmetic and the remainder keeps its low ten bits, so
  // neighbouring items land in scattered categories and the cast stays non-negative. Item 1 gives
  // 433: 433 % 12 = 1 is "Pop", and 1 + 433 % 10 is "Kat4".
  return CategoryNamed(static_cast<int>(static_cast<unsigned>(i) * 2654435761u % 1024u), names);
}

std::string Maker(int i, Names names) { return names == Names::Realistic ? Surname(i) : UniqueWord(i); }
// At most `of` different names come out, since i and i + of share one.
std::string Few(int i, int of, Names names) {
  return names == Names::Realistic ? Surname(i % of) + " Verlag" : UniqueWord(i % of);
}

// Prices run from 4.99 to 29.98; item 1 gives 499 + 40503 % 2500 = 1002, so 10.02. Unsigned,
// because the product exceeds 32 bits at large row numbers.
text::Decimal Price(int i) { return text::Decimal::FromScaled(499 + static_cast<int>(static_cast<unsigned>(i) * 40503u % 2500), 2); }
// Every 33rd item is lent, to an address from 1 to 200: item 33 to number 34, item 6600 to number
// 1. The 0 of the others matches no address, as those start at 1.
int Borrower(int i) { return i % 33 == 0 ? 1 + i % kBorrowers : 0; }

// A new file, filled in one transaction by `add` and closed as the program leaves it.
template <class Add>
void Fill(const store::Declaration& file, int rows, Add add) {
  if (!store::Create(file) || !store::Open(file) || !store::Logout(3600, {&file})) Die("open");
  for (int i = 1; i <= rows; ++i) {
    // The record is shared by all rows, so it is emptied before the callback sets only some of its
    // fields.
    store::Clear(file);
    add(i);
    if (!store::Add(file)) Die("add");
  }
  if (!store::Commit() || !store::Close(file)) Die("commit");
}

void Borrowers() {
  Fill(db::Adressen, kBorrowers, [](int i) {
    ADR.AdressNr = i;
    ADR.Name = Surname(i);
    ADR.Vorname = "Eva";
    ADR.Ort = Town(i);
  });
}

template <class Record>
void Categories(const store::Declaration& file, Record& record, Names names) {
  // Fill counts from 1 and CategoryNamed from 0; k - 1 makes the rows cover exactly the names
  // Category can give.
  Fill(file, CategoryCount(names), [&](int k) { record.Kategorie = CategoryNamed(k - 1, names); });
}

void Albums(int rows, Names names) {
  Categories(db::MusikKategorie, MUS1, names);
  Fill(db::Titel, rows, [names](int i) {
    MTIT.AlbumNr = i;
    MTIT.Name = Maker(i, names);
    MTIT.Titel = UniqueWord(i);
    MTIT.Kategorie = Category(i, names);
    MTIT.Tonträger = "CD";
    MTIT.Label = Few(i, 40, names);
    MTIT.Veröffentlichung = std::to_string(1950 + i % 70);
    MTIT.Bewertung = static_cast<std::uint8_t>(1 + i % 6);
    MTIT.Preis.Assign(Price(i));
    MTIT.VerliehenAn = Borrower(i);
  });
}

void Videos(int rows, Names names) {
  Categories(db::Videokategorie, VIDK, names);
  Fill(db::Video, rows, [names](int i) {
    VID.VideoNr = i;
    // The remainder keeps the number within 16 bits, at most 30000; item 30000 starts again at 1.
    VID.KassetteNr = static_cast<std::int16_t>(1 + i % 30000);
    VID.Titel = UniqueWord(i);
    VID.Regisseur = Maker(i, names);
    VID.Kategorie = Category(i, names);
    VID.Veröffentlichung = std::to_string(1950 + i % 70);
    VID.FreigegebenAb = 6;
    VID.Bewertung = static_cast<std::uint8_t>(1 + i % 6);
    VID.Preis.Assign(Price(i));
    VID.VerliehenAn = Borrower(i);
  });
}

void Books(int rows, Names names) {
  Categories(db::Buchkategorie, BUK, names);
  Fill(db::Buecher, rows, [names](int i) {
    BUCH.BuchNr = i;
    BUCH.Titel1 = UniqueWord(i);
    BUCH.Autor1 = Maker(i, names);
    BUCH.Thema = Few(i, 300, names);
    BUCH.Verlag = Few(i, 60, names);
    BUCH.Kategorie = Category(i, names);
    BUCH.Preis.Assign(Price(i));
    BUCH.VerliehenAn = Borrower(i);
  });
}

void Packages(int rows, Names names) {
  Categories(db::SoftwareKategorie, SWKAT, names);
  Fill(db::Software, rows, [names](int i) {
    SW.SoftwareNr = i;
    SW.Bezeichnung = UniqueWord(i);
    SW.Hersteller = Few(i, 200, names);
    SW.Kategorie = Category(i, names);
    SW.VertriebNr = 1 + i % kBorrowers;
    SW.Preis.Assign(Price(i));
    SW.VerliehenAn = Borrower(i);
  });
}

void Tools(int rows, Names names) {
  Categories(db::WerkzeugKategorie, WEK, names);
  Fill(db::Werkzeuge, rows, [names](int i) {
    WER.WerkzeugNr = i;
    WER.Bezeichnung = UniqueWord(i);
    WER.Hersteller = Few(i, 200, names);
    WER.Kategorie = Category(i, names);
    WER.Kaufdatum = 80000 + i % 5000;
    // Multiples of 3 from 0 to 144, which fit the eight-bit field.
    WER.Garantie = static_cast<std::uint8_t>(3 * (i % 49));
    WER.Preis.Assign(Price(i));
    WER.VerliehenAn = Borrower(i);
  });
}

struct Filler {
  const char* procedure;
  void (*fill)(int rows, Names names);
};
// The names must equal those in Collections(), or CollectionFolder finds no filler and aborts.
const Filler kFillers[] = {{"Musik", Albums}, {"BrowseVideos", Videos}, {"BrowseBuecher", Books},
                          {"Software", Packages}, {"Werkzeug", Tools}};

fs::path StoresFolder() {
  const char* dir = std::getenv("LARIDO_BENCH_STORES");
  // An empty variable counts as unset and falls back to the built-in path.
  return dir && *dir ? fs::path(dir) : fs::path(LARIDO_BENCH_STORES);
}

}  // namespace

const CollectionStore (&Collections())[5] {
  static const CollectionStore collections[] = {{"Musik", "&Musik"},
                                                {"BrowseVideos", "&Videos"},
                                                {"BrowseBuecher", "&Bücher"},
                                                {"Software", "&Software"},
                                                {"Werkzeug", "&Werkzeuge / Maschinen"}};
  return collections;
}

fs::path CollectionFolder(const std::string& procedure, int rows, Names names) {
  const fs::path folder = StoresFolder() / (procedure + (names == Names::Realistic ? "-realistic-" : "-unique-") +
                                            std::to_string(rows));
  // The marker exists only after a complete fill, so an interrupted build or one with another
  // marker name is made anew.
  if (fs::exists(folder / kMade)) return folder;
  const Filler* filler = nullptr;
  for (const Filler& f : kFillers)
    if (procedure == f.procedure) filler = &f;
  if (!filler) Die(procedure.c_str());
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder / "ini");
  fs::copy_file(LARIDO_DATETIME_FILE, folder / "DATETIME");
  const fs::path origin = fs::current_path();
  // The marker below is opened by its bare name, so the folder must be current until it is
  // written.
  fs::current_path(folder);
  std::fprintf(stderr, "making %s ...\n", folder.c_str());
  Borrowers();
  filler->fill(rows, names);
  std::FILE* made = std::fopen(kMade, "w");
  if (!made) Die("mark");
  std::fclose(made);
  fs::current_path(origin);
  return folder;
}

}  // namespace lrd::bench

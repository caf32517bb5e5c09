/*
 * Fills the collection files from plain structs and reads them back as one text line per record.
 * Values pass through the shared record buffers (VID, SCH, BUCH, VIDK, BUK): storing clears a
 * buffer, assigns its fields and adds the record, while reading steps to the next record and
 * formats the buffer. Each exported function opens the files it needs and closes them before it
 * returns.
 */
#include "shelf_store.h"

#include "core/store/book_files.h"
#include "core/store/video_files.h"
#include "platform/store/file.h"
#include "platform/text/text.h"

namespace lrd::testing {
namespace {

// Open comes first so that an existing file keeps its records; Create runs just when that fails,
// and the second Open then makes the new file usable.
void OpenOrCreate(const store::Declaration& file) {
  if (!store::Open(file)) {
    store::Create(file);
    store::Open(file);
  }
}

std::string Clip(std::string_view s) { return std::string(text::TrimRight(s)); }

// Next fills the file's shared buffer, so row takes no argument and must read the buffer that
// belongs to file.
template <class Row>
std::vector<std::string> ReadAll(const store::Declaration& file, Row row) {
  std::vector<std::string> out;
  OpenOrCreate(file);
  store::SetRecordOrder(file);
  while (store::Next(file)) out.push_back(row());
  store::Close(file);
  return out;
}

// field must be a member of file's own record buffer, because Add stores that buffer.
void StoreTexts(const store::Declaration& file, const std::vector<std::string>& texts, auto& field) {
  OpenOrCreate(file);
  for (const std::string& t : texts) {
    store::Clear(file);
    field = t;
    store::Add(file);
  }
  store::Close(file);
}

}  // namespace

void StoreVideos(const std::vector<Video>& videos) {
  OpenOrCreate(db::Video);
  OpenOrCreate(db::Schauspieler);
  for (const Video& v : videos) {
    store::Clear(db::Video);
    VID.VideoNr = v.number;
    VID.KassetteNr = static_cast<std::int16_t>(v.kassette);
    VID.Titel = v.titel;
    VID.Regisseur = v.regisseur;
    VID.Kategorie = v.kategorie;
    VID.FreigegebenAb = 6;
    VID.Bewertung = 1;
    // preis must be a valid decimal text such as "12.50", because the result of FromText is
    // dereferenced at once.
    VID.Preis.Assign(*text::Decimal::FromText(v.preis));
    VID.VerliehenAn = v.lentTo;
    store::Add(db::Video);
    for (const std::string& name : v.actors) {
      // Each actor is a record of its own, tied to the video by number; a video without actors
      // adds none.
      store::Clear(db::Schauspieler);
      SCH.VIDEONR = v.number;
      SCH.NAME = name;
      store::Add(db::Schauspieler);
    }
  }
  store::Close(db::Schauspieler);
  store::Close(db::Video);
}

void StoreVideoCategories(const std::vector<std::string>& names) { StoreTexts(db::Videokategorie, names, VIDK.Kategorie); }

void StoreBooks(const std::vector<Book>& books) {
  OpenOrCreate(db::Buecher);
  for (const Book& b : books) {
    store::Clear(db::Buecher);
    BUCH.BuchNr = b.number;
    BUCH.Titel1 = b.titel1;
    BUCH.Autor1 = b.autor1;
    BUCH.Kategorie = b.kategorie;
    BUCH.Preis.Assign(*text::Decimal::FromText(b.preis));
    BUCH.VerliehenAn = b.lentTo;
    store::Add(db::Buecher);
  }
  store::Close(db::Buecher);
}

void StoreBookCategories(const std::vector<std::string>& names) { StoreTexts(db::Buchkategorie, names, BUK.Kategorie); }

std::vector<std::string> StoredVideos() {
  return ReadAll(db::Video, [] {
    return std::to_string(VID.VideoNr) + "|" + std::to_string(VID.KassetteNr) + "|" + Clip(VID.Titel) + "|" +
           Clip(VID.Kategorie) + "|" + std::to_string(VID.FreigegebenAb) + "|" + std::to_string(VID.Bewertung) + "|" +
           std::to_string(VID.VerliehenAn);
  });
}

std::vector<std::string> StoredActors() {
  return ReadAll(db::Schauspieler, [] { return std::to_string(SCH.VIDEONR) + "|" + Clip(SCH.NAME); });
}

std::vector<std::string> StoredBooks() {
  return ReadAll(db::Buecher, [] {
    return std::to_string(BUCH.BuchNr) + "|" + Clip(BUCH.Titel1) + "|" + Clip(BUCH.Titel2) + "|" + Clip(BUCH.Autor1) +
           "|" + Clip(BUCH.Autor2) + "|" + Clip(BUCH.Autor3) + "|" + Clip(BUCH.Kategorie) + "|" +
           std::to_string(BUCH.VerliehenAn);
  });
}

}  // namespace lrd::testing

/*
 * Describes videos, their actors and the video categories to the store, with one current record of
 * each per thread. The declarations are shared, while the lambda closing each one returns the
 * calling thread's buffer. Loading an actor leaves the video buffer as it was, since the three
 * records are separate objects.
 */
#include "core/store/video_files.h"

namespace lrd {

thread_local VideoRecord VID;
thread_local SchauspielerRecord SCH;
thread_local VideokategorieRecord VIDK;

namespace db {

using store::D;
using store::DWithoutO;
using store::Field;
using store::Key;

namespace {
using V = VideoRecord;
}

// The text "Veröffentlichung" stands in both the field list and its key, so the two need the same
// spelling and the same file encoding, umlaut included.
const store::Declaration Video{
    {.label = "Video", .prefix = "VID", .name = "LD\\!VIDEO.KDB", .recordBytes = 113,
     .sums = {.amount = "Preis", .group = "Kategorie"}},
    {Field("KassetteNr", &V::KassetteNr), Field("KassettenLaufzeit", &V::KassettenLaufzeit),
     Field("VideoNr", &V::VideoNr), Field("Titel", &V::Titel), Field("FreigegebenAb", &V::FreigegebenAb),
     Field("Kategorie", &V::Kategorie), Field("Regisseur", &V::Regisseur), Field("Bewertung", &V::Bewertung),
     Field("Veröffentlichung", &V::Veröffentlichung), Field("Laufzeit", &V::Laufzeit), Field("Preis", &V::Preis),
     Field("VerliehenAn", &V::VerliehenAn), Field("VerliehenAm", &V::VerliehenAm),
     store::Memo("Notizen", &V::Notizen, 500)},
    {Key("KEYVIDEONR", {"VideoNr"}, store::P), Key("KEYKASSETTENR", {"KassetteNr"}, D),
     Key("KEYTITEL", {"Titel"}, D), Key("KEYREGISSEUR", {"Regisseur"}, DWithoutO),
     Key("KEYKATEGORIE", {"Kategorie"}, D), Key("KEYVERÖFFENTLICHUNG", {"Veröffentlichung"}, DWithoutO),
     Key("KEYVERLIEHENAN", {"VerliehenAn"}, D)},
    [] { return &VID; }};

// Field names are upper case here, so the key says VIDEONR where Video's key says VideoNr.
const store::Declaration Schauspieler{
    {.label = "Schauspieler", .prefix = "SCH", .name = "LD\\!ACTOR.KDB", .recordBytes = 34},
    {Field("VIDEONR", &SchauspielerRecord::VIDEONR), Field("NAME", &SchauspielerRecord::NAME),
     store::Memo("NOTIZEN", &SchauspielerRecord::NOTIZEN, 500)},
    {Key("KEYVIDEONR", {"VIDEONR"}, D)},
    [] { return &SCH; }};

// Code that looks this key up by name must use the label exactly as it stands, KEYMUSIKKATEGORIE.
const store::Declaration Videokategorie{
    {.label = "Videokategorie", .prefix = "VIDK", .name = "LD\\!VIDKAT.KDB", .recordBytes = 15},
    {Field("Kategorie", &VideokategorieRecord::Kategorie)},
    {Key("KEYMUSIKKATEGORIE", {"Kategorie"}, store::P)},
    [] { return &VIDK; }};

}  // namespace db
}  // namespace lrd

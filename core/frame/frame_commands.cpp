#include "core/frame/frame_commands.h"

#include <iterator>

#include "core/frame/main_frame.h"

namespace lrd {
namespace {

using A = FrameAction;
using S = FrameService;

// The order here is the order of the menu bar.
constexpr FrameMenu kMenus[] = {
    {"&Datei", "", ""},
    {"Lar&ido", "", ""},
    {"&Fenster", kWindowListMenu, ""},
    {"&Sonstiges", "", ""},
    {"&Hilfe", "", "Windows Help"},
};

constexpr FrameCommand kEntries[] = {
    {"&Datei", "&Drucker einrichten", "Setup Printer", A::PrinterSetup},
    {"&Datei", "-", ""},
    {"&Datei", "B&eenden", "Exit this application", A::CloseFrame},
    {"Lar&ido", "Meine &Familie", "", A::Start, "FamilienDaten"},
    {"Lar&ido", "-", ""},
    {"Lar&ido", "&Adressen", "", A::Start, "Adressen"},
    {"Lar&ido", "&Termine", "", A::Start, "Termine"},
    {"Lar&ido", "-", ""},
    {"Lar&ido", "&Musik", "", A::Start, "Musik"},
    {"Lar&ido", "&Videos", "", A::Start, "BrowseVideos"},
    {"Lar&ido", "&Bücher", "", A::Start, "BrowseBuecher"},
    {"Lar&ido", "&Software", "", A::Start, "Software"},
    {"Lar&ido", "&Werkzeuge / Maschinen", "", A::Start, "Werkzeug"},
    {"Lar&ido", "-", ""},
    {"Lar&ido", "&Kassenbuch", "", A::Start, "Kassenbuch"},
    {"Lar&ido", "-", ""},
    {"Lar&ido", "Kategorien", "", A::Start, "BrowseKategorie"},
    {"&Fenster", "&Kacheln", "", A::Service, {}, S::Tile},
    {"&Fenster", "&Stapeln", "", A::Service, {}, S::Cascade},
    {"&Fenster", "&Icons anordnen", "", A::Service, {}, S::ArrangeIcons},
    {"&Sonstiges", "&Etikettenverwaltung", "", A::Start, "BrowseLabel"},
    {"&Sonstiges", "-", ""},
    {"&Sonstiges", kDisabledEntry, "", A::Start, "Verschenkdisketten"},
    {"&Hilfe", "&Inhalt", "", A::Service, {}, S::HelpContents},
    {"&Hilfe", "&Suchen", "", A::Service, {}, S::HelpSearch},  // the help's index
    {"&Hilfe", "-", ""},
    {"&Hilfe", "&Hilfe über Hilfe", "", A::Service, {}, S::HelpOnHelp},
};

// Tile in these rows only fills the place before tip and icon: the service is read for the action
// Service alone, which no button here has. The second column is the USE name by which the frame
// finds the button's number again.
constexpr FrameCommand kToolbar[] = {
    {"", "?ButtonFamilie", "", A::Start, "FamilienDaten", S::Tile, "Meine Familie", "FAMILY1.ICO"},
    {"", "?ButtonAdress", "", A::Start, "Adressen", S::Tile, "Adressen", "PHONE3.ICO"},
    {"", "?ButtonTermin", "", A::Start, "Termine", S::Tile, "Termine und Ereignisse", "CALENDR1.ICO"},
    {"", "?ButtonAudio", "", A::Start, "Musik", S::Tile, "Musik CD MC LP", "MUSIC14.ICO"},
    {"", "?ButtonVideo", "", A::Start, "BrowseVideos", S::Tile, "Videos", "MOVIE4.ICO"},
    {"", "?ButtonBuch", "", A::Start, "BrowseBuecher", S::Tile, "Bücher", "BOOKS1.ICO"},
    {"", "?ButtonSoftware", "", A::Start, "Software", S::Tile, "Software", "SOFTWARE.ICO"},
    {"", "?ButtonWerkzeug", "", A::Start, "Werkzeug", S::Tile, "Werkzeuge & Maschinen", "TOOLCASE.ICO"},
    {"", "?ButtonKasse", "", A::Start, "Kassenbuch", S::Tile, "Kassenbuch", "MONEY.ICO"},
    {"", "?ButtonKategorie", "", A::Start, "BrowseKategorie", S::Tile, "Kategorien", "CATEGORY.ICO"},
    {"", "?Button10", "", A::CloseFrame, {}, S::Tile, "Larido beenden", "EXIT2.ICO"},
};

}  // namespace

// The arrays are static, so pointers to their rows stay valid throughout.
std::span<const FrameMenu> FrameMenus() { return kMenus; }
std::span<const FrameCommand> FrameMenuEntries() { return kEntries; }
std::span<const FrameCommand> FrameToolbar() { return kToolbar; }

}  // namespace lrd

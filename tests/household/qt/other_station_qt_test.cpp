// The cash book's, the appointments' and the family members' forms while another station
// writes the same file; the amounts typed into the cash book's and the insurances' forms,
// and the members' dioptres, under a German desktop.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>

#include "core/store/appointment_files.h"
#include "core/store/cash_files.h"
#include "core/store/family_files.h"
#include "tests/app/other_station_cases.h"
#include "tests/app/program_harness.h"
#include "tests/app/typed_numbers_cases.h"
#include "tests/household/appointment_store.h"
#include "tests/household/cash_store.h"
#include "tests/household/family_store.h"

namespace lrd::app::testing {
namespace {

// The family window from the toolbar, and one of its lists from there by its button.
void OpenFromFamily(qt::Renderer& r, qt::FrameView& frame, const char* button) {
  for (QAction* a : frame.Tools()->actions())
    if (a->toolTip() == "Meine Familie") a->trigger();
  qt::WindowView* family = WaitForWindow(r, "FAMILIENDATEN$QUICKWINDOW");
  ASSERT_TRUE(family);
  Click(ControlWidget(r, *family, button));
}

void OpenMembers(qt::Renderer& r, qt::FrameView& frame) { OpenFromFamily(r, frame, "?Button4"); }

const StationCase kCases[] = {
    {"CashBook", [](qt::Renderer&, qt::FrameView& frame) { MenuEntry(frame, "Lar&ido", "&Kassenbuch")->trigger(); },
     "KASSENBUCH$KASSEWINDOW", "?Browse:1", "UPDATEKASSE$QUICKWINDOW", &db::Kasse, "KAS:Kurztext", "?KAS:Datum",
     [](const char* text) {
       lrd::testing::StoreCashCategory(2, "Miete");  // OK finds the booking's category in its type's list
       lrd::testing::StoreBooking(
           {.number = 1, .date = StationToday(), .category = "Miete", .amount = "500", .text = text});
     }},
    {"Appointments", [](qt::Renderer&, qt::FrameView& frame) { frame.Tools()->actions()[2]->trigger(); },
     "TERMINE$WINDOW", "?List", "UPDATETERMINE$QUICKWINDOW", &db::Termine, "TER:Betreff", "?TER:Datum",
     [](const char* text) { lrd::testing::StoreEntry({.number = 1, .date = StationToday(), .subject = text}); }},
    {"FamilyMembers", OpenMembers, "BROWSEMITGLIEDER$QUICKWINDOW", "?Browse:1", "UPDATEFAMILIENMITGLIEDER$QUICKWINDOW",
     &db::FamilienMitglieder, "FAM1:Name", nullptr,
     [](const char* text) { lrd::testing::StoreMember({.number = 1, .name = text}); }},
};

// The name becomes part of the test's name, so GoogleTest needs it unique among the rows and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Household, OtherStationQtTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

const StationCase kInsurances = {
    "Insurances", [](qt::Renderer& r, qt::FrameView& frame) { OpenFromFamily(r, frame, "?Button5"); },
    "BROWSEVERSICHERUNGEN$QUICKWINDOW", "?Browse:1", "UPDATEVERSICHERUNGEN$QUICKWINDOW", &db::Versicherungen,
    "VER:Versicherungsart", nullptr, [](const char* kind) { lrd::testing::StoreInsurance(1, kind, "V-1"); }};

const TypedNumbersCase kTypedNumbers[] = {
    {kCases[0], {{"KAS:Betrag", "12,99", "12.99", "12,99"}}},
    {kCases[0], {{"KAS:Betrag", "1.234,56", "1234.56", "1.234,56"}}},
    {kCases[0], {{"KAS:Betrag", "-0,01", "-0.01", "-0,01"}}},
    {kCases[0], {{"KAS:Betrag", "99.999,99", "99999.99", "99.999,99"}}},
    {kInsurances, {{"VER:Beitrag", "123,45", "123.45", "123,45"}, {"VER:VertragsHöhe", "250000", "250000", "250,000"}}},
    // Dioptres are text: kept as the optician writes them.
    {kCases[2], {{"FAM1:DioptrienLinks", "-1,25", "-1,25", "-1,25"}, {"FAM1:DioptrienRechts", "+0,75", "+0,75", "+0,75"}}},
};

INSTANTIATE_TEST_SUITE_P(Household, TypedNumbersQtTest, ::testing::ValuesIn(kTypedNumbers), TypedNumbersName);

}  // namespace
}  // namespace lrd::app::testing

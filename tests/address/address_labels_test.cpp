/*
 * Checks the printing of address labels through its windows: each test stores a label format and
 * addresses, starts PRINTADRESSLABEL, selects the format and looks at what follows. One test reads
 * the preview's page file and compares text positions, the other expects a message box for sizes
 * that do not fit. The formats must be stored before the procedure starts, because its first
 * window lists them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "address/address_reports.h"
#include "address_book.h"
#include "core/report/report_handover.h"
#include "core/store/label_files.h"
#include "platform/report/page.h"
#include "platform/report/page_view.h"
#include "platform/store/file.h"

namespace lrd::testing {
namespace {

// Sizes are in inches and must parse as decimals, since the results are dereferenced directly. The
// margins are fixed at 0.50 and 0.25, and the positions and limits expected below depend on them.
void WriteFormat(const char* name, const char* width, const char* height, const char* labelWidth,
                 const char* labelHeight, int size) {
  if (!store::Open(db::Labels)) {
    store::Create(db::Labels);
    store::Open(db::Labels);
  }
  store::Clear(db::Labels);
  LAB.LABELNAME = name;
  LAB.SEITENBREITE.Assign(*text::Decimal::FromText(width));
  LAB.SEITENHÖHE.Assign(*text::Decimal::FromText(height));
  LAB.LABELBREITE.Assign(*text::Decimal::FromText(labelWidth));
  LAB.LABELHÖHE.Assign(*text::Decimal::FromText(labelHeight));
  LAB.OBERERRAND.Assign(*text::Decimal::FromText("0.50"));
  LAB.LINKERRAND.Assign(*text::Decimal::FromText("0.25"));
  LAB.SchriftGrad = static_cast<std::uint8_t>(size);
  store::Add(db::Labels);
  store::Close(db::Labels);
}

// On a program thread of its own, as the program writes its records.
void StoreFormat(Driver& driver, const char* name, const char* width, const char* height, const char* labelWidth,
                 const char* labelHeight, int size) {
  // The lambda copies the pointers and not the texts, so the caller's strings must last until the
  // record is written.
  driver.Start([=] { WriteFormat(name, width, height, labelWidth, labelHeight, size); }, "format");
}

class AddressLabelsTest : public ::testing::Test {
 protected:
  // Copies into the working directory and throws if a DATETIME is already there.
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  report::Page PageShown() const {
    const auto view = report::ParsePageViewName(driver.Text("?Thumb:1"));
    // A page that cannot be read becomes an empty one, so the test fails on its comparisons.
    return report::ReadPageFile(view ? view->path : "").value_or(report::Page{});
  }
  Driver driver;
};

TEST_F(AddressLabelsTest, LabelsFillTheSheetRowByRowOnTheChosenFormat) {
  // 3 across and 2 down of 2.5 x 1.5 inches; font size 20 puts the lines 320 apart.
  StoreFormat(driver, "Drei", "7.50", "3.00", "2.50", "1.50", 20);
  std::vector<Address> book;
  for (int i = 1; i <= 7; ++i)
    book.push_back({.number = i, .name = "Mustermann" + std::to_string(i), .vorname = i == 2 ? "" : "Erika",
                    .plz = i == 3 ? "" : "70173", .ort = "Stuttgart", .strasse = "Weg 1", .anrede = "Frau"});
  StoreAddresses(book);
  ReportTab = 1;
  driver.Start(PRINTADRESSLABEL, "labels");
  ASSERT_EQ(driver.Title(), "Etikettenformat wählen");
  driver.Press("&Select");
  EXPECT_EQ(driver.Text("?Progress:UserString"), "Etikettendruck wird vorbereitet");
  driver.Pass(1);
  ASSERT_EQ(driver.Title(), "Vorschau Adress-Etiketten");
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 2");
  // Positions are in thousandths of an inch: the next label across adds 2500 to 333, giving 2833
  // and 5333, and the next row adds 1500 to 542, giving 2042. A character is about 166.7 wide, so
  // 14 of them take 2333.
  const std::string page = report::PageSummary(PageShown());
  // Label 1 at the area's corner (250, 500); label 2 beside it, label 4 below label 1.
  // A line wider than its label stops at the label's edge (14 characters fit).
  EXPECT_EQ(page.substr(0, page.find("text 2833")),
            "text 333 542 521 198 Frau\n"
            "text 333 862 2333 320 Erika Musterma\n"
            "text 333 1182 833 320 Weg 1\n"
            "text 333 1502 2333 320 70173 Stuttgar\n");
  EXPECT_NE(page.find("text 2833 862 2000 320  Mustermann2\n"), std::string::npos) << page;  // no first name
  EXPECT_NE(page.find("text 5333 1502 1666 320  Stuttgart\n"), std::string::npos);   // no postcode
  EXPECT_NE(page.find("text 333 2042 521 198 Frau\n"), std::string::npos);
  // Six of the seven labels fit on the first sheet, with four lines each; the seventh makes the
  // second page.
  EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 6 * 4);
  driver.Press("?Exit");
}

TEST_F(AddressLabelsTest, AFormatThatCannotFillASheetIsRefused) {
  StoreAddresses({{.number = 1, .name = "A"}});
  // A4 is about 8.267 by 11.693 inches. Less the margins that leaves 8.017 and 11.193, cut to 8.01
  // and 11.19. In the case with page width 0.00 the label is too wide as well, yet the message
  // names the page, so the page is checked first.
  const struct {
    const char* width;
    const char* height;
    const char* labelWidth;
    const char* labelHeight;
    const char* message;
  } cases[] = {
      {"7.50", "3.00", "0.00", "1.00", "The value of LAB:LABELBREITE must be between 0.01 and 7.50."},
      {"7.50", "3.00", "8.00", "1.00", "The value of LAB:LABELBREITE must be between 0.01 and 7.50."},
      {"7.50", "3.00", "2.00", "4.00", "The value of LAB:LABELHÖHE must be between 0.01 and 3.00."},
      {"0.00", "3.00", "2.00", "1.00", "The value of LAB:SEITENBREITE must be between 0.01 and 999.99."},
      // The print area beside its margins (0.25 left, 0.50 top) on A4 paper.
      {"8.10", "3.00", "2.00", "1.00", "The value of LAB:SEITENBREITE must be between 0.01 and 8.01."},
      {"7.50", "11.20", "2.00", "1.00", "The value of LAB:SEITENHÖHE must be between 0.01 and 11.19."},
  };
  std::string name = "F";
  for (const auto& c : cases) {
    // The names run E, D, C, B, A and then @, the character before A.
    --name[0];  // each new format comes first in the list
    StoreFormat(driver, name.c_str(), c.width, c.height, c.labelWidth, c.labelHeight, 11);
    driver.Start(PRINTADRESSLABEL, "labels");
    ASSERT_EQ(driver.Title(), "Etikettenformat wählen");
    driver.Press("&Select");
    const auto pending = driver.PendingModal();
    ASSERT_TRUE(pending) << c.message;
    EXPECT_EQ(std::get<ui::MessageBoxRequest>(pending->request).text, c.message);
    driver.AnswerMessage("OK");
    // The refusal must end the procedure, leaving no window open when the next case starts.
    EXPECT_EQ(driver.WindowTitles().size(), 0u) << c.message;
  }
}

}  // namespace
}  // namespace lrd::testing

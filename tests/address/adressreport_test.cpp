/*
 * Runs the address report from start to preview, cancel or print, and checks the pages it draws
 * and the temporary folders it leaves behind. Run puts the sort tab into ReportTab and starts the
 * procedure. A small book is finished after one Pass, and the preview then shows page files that
 * PageShown reads back. TMPDIR points into the test's own directory for the whole test, so
 * ReportFolders counts only folders made by that test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "address/address_reports.h"
#include "address_book.h"
#include "core/report/report_handover.h"
#include "platform/report/page.h"
#include "platform/report/page_view.h"
#include "platform/report/printing.h"
#include "platform/ui/modal.h"

namespace lrd::testing {
namespace {

namespace fs = std::filesystem;

// Report folders left in the test's temporary folder.
int ReportFolders() {
  // TMPDIR must be set and name an existing folder: getenv returns null for an unset variable, and
  // directory_iterator throws for a missing folder.
  int n = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(std::getenv("TMPDIR"))))
    n += entry.path().filename().string().starts_with("larido-report-");
  return n;
}

class ReportRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    fs::create_directory("tmp");
    // The absolute path keeps the setting valid whatever the working directory is. It has to be in
    // place before a report starts and makes its page folder.
    setenv("TMPDIR", fs::absolute("tmp").c_str(), 1);
  }
  void TearDown() override { unsetenv("TMPDIR"); }

  // Starts the report as the browse would, with its sort tab, and lets it run.
  void Run(void (*procedure)(), int tab) {
    // Set before the start, because the report takes its order and its selection of addresses from
    // it.
    ReportTab = tab;
    driver.Start(procedure, "report");
  }
  // The page a thumbnail or the zoomed page shows.
  report::Page PageShown(const char* control) const {
    const auto view = report::ParsePageViewName(driver.Text(control));
    // EXPECT is used because ASSERT cannot return from a function with a result. On failure the
    // control's text is printed and an empty page is returned.
    EXPECT_TRUE(view) << driver.Text(control);
    return report::ReadPageFile(view ? view->path : "").value_or(report::Page{});
  }

  Driver driver;
};

// Surnames fall as numbers rise, from Name99 for 1 to Name88 for 12, so the number and name orders
// start at opposite ends. Odd numbers have a category, which gives six addresses with one and six
// without.
std::vector<Address> Twelve() {
  std::vector<Address> book;
  for (int i = 1; i <= 12; ++i)
    book.push_back({.number = i, .name = "Name" + std::to_string(100 - i), .vorname = "Vor",
                    .category = i % 2 ? "Familie" : "", .tel = "0711-" + std::to_string(i), .plz = "70173",
                    .ort = "Stuttgart", .fax = "", .firma = "", .strasse = "Weg " + std::to_string(i)});
  return book;
}

TEST_F(ReportRunTest, TwelveAddressesGiveTwoPagesWithHeaderAndFooterOnEach) {
  StoreAddresses(Twelve());
  Run(ADRESSREPORT, 1);
  EXPECT_EQ(driver.Title(), "Generating Report");
  // 1 of 12 is 8.3 percent, shown without its fraction.
  EXPECT_EQ(driver.Text("?Progress:PctText"), "  8% Completed");  // the first of twelve read
  driver.Pass(1);
  ASSERT_EQ(driver.Title(), "Vorschau  Adress.Report");
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 2");
  const report::Page first = PageShown("?Thumb:1");
  const std::string header =
      "text 1000 1021 6000 219 Report der Adress-Tabelle\n"
      "box 1000 1260 6000 635\n"
      "line 2500 1260 0 635\nline 4000 1260 0 635\nline 5500 1260 0 635\n"
      "text 1052 1313 1396 167 Adress Nr\ntext 1031 1490 1396 167 Kategorie\n"
      "text 2531 1302 1396 167 Strasse\ntext 2531 1490 1396 167 PLZ\ntext 2531 1688 1396 167 Ort\n"
      "text 4063 1292 1396 167 Vorname\ntext 4063 1458 1396 167 Name\ntext 4063 1646 1396 167 Firma\n"
      "text 5552 1323 1396 167 Tel\ntext 5542 1500 1396 167 Fax\n";
  // One address takes 14 lines in the summary: ten texts, blank ones included, three column rules
  // and a closing rule. It is 635 high, from 1896 to 2531.
  const std::string detail1 =
      "text 1052 1948 1396 167 1\ntext 1052 2115 1396 167 Familie\n"
      "text 2563 1948 1396 167 Weg 1\ntext 2563 2115 1396 167 70173\ntext 2563 2302 1396 167 Stuttgart\n"
      "text 4052 1948 1396 167 Vor\ntext 4052 2115 1396 167 Name99\ntext 4052 2281 1406 167 \n"
      "text 5542 1948 1396 167 0711-1\ntext 5542 2115 1396 167 \n"
      "line 2500 1896 0 635\nline 4000 1896 0 635\nline 5500 1896 0 635\nline 1052 2531 5896 0\n";
  const std::string summary = report::PageSummary(first);
  EXPECT_EQ(summary.substr(0, header.size()), header);
  EXPECT_NE(summary.find("text 6250 9000 698 167 Page    1\n"), std::string::npos);
  EXPECT_NE(summary.find(detail1), std::string::npos) << summary;
  // Eleven addresses fill a page; the twelfth starts the second.
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 15 + 1 + 11 * 14);
  driver.Press("?Next");
  // The first thumbnail now shows page 2, so its name does not tie it to the first page.
  const std::string second = report::PageSummary(PageShown("?Thumb:1"));
  EXPECT_EQ(second.substr(0, header.size()), header);
  EXPECT_NE(second.find("text 6250 9000 698 167 Page    2\n"), std::string::npos);
  // The detail position starts again at the top of the page, where number 1 stood on the first.
  EXPECT_NE(second.find("text 1052 1948 1396 167 12\n"), std::string::npos);
  driver.Press("?Exit");
  EXPECT_EQ(driver.WindowTitles().size(), 0u);
  EXPECT_EQ(ReportFolders(), 0);
}

TEST_F(ReportRunTest, TheBrowsesTabChoosesTheOrderAndBlankKeysAreLeftOut) {
  StoreAddresses(Twelve());
  Run(ADRESSREPORT, 2);  // category: only the six with one
  driver.Pass(1);
  const std::string summary = report::PageSummary(PageShown("?Thumb:1"));
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 16 + 6 * 14);
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 1");
  // The preview is closed before the next run, so that the following calls address the new
  // report's windows.
  driver.CloseWindow();
  Run(ADRESSREPORT, 3);  // surname: Name88 (number 12) first
  driver.Pass(1);
  EXPECT_NE(report::PageSummary(PageShown("?Thumb:1")).find("text 1052 1948 1396 167 12\n"), std::string::npos);
  driver.CloseWindow();
}

TEST_F(ReportRunTest, AnEmptyBookOrACancelShowsNoViewerAndLeavesNothing) {
  StoreAddresses({});
  Run(ADRESSREPORT, 1);
  // The run is over without a single Pass: with no address to print, neither progress window nor
  // preview stays open.
  EXPECT_EQ(driver.WindowTitles().size(), 0u);
  EXPECT_TRUE(driver.Messages().empty());
  std::vector<Address> many;
  for (int i = 1; i <= 1500; ++i) many.push_back({.number = i, .name = "N"});
  StoreAddresses(many);
  Run(ADRESSREPORT, 1);
  driver.Pass(1);  // one batch of 1000
  // 1000 of 1500 is 66.7 percent; the fraction is cut off, not rounded up.
  EXPECT_EQ(driver.Text("?Progress:PctText"), " 66% Completed");
  driver.Press("Cancel");
  EXPECT_EQ(driver.WindowTitles().size(), 0u);
  // A cancel in the middle of the run also removes the folder of the pages written so far.
  EXPECT_EQ(ReportFolders(), 0);
}

TEST_F(ReportRunTest, APageFolderThatCannotBeMadeEndsTheRunWithAMessage) {
  StoreAddresses(Twelve());
  setenv("TMPDIR", fs::absolute("gone").c_str(), 1);  // no such folder
  Run(ADRESSREPORT, 1);
  const auto pending = driver.PendingModal();
  ASSERT_TRUE(pending);
  const auto& box = std::get<ui::MessageBoxRequest>(pending->request);
  EXPECT_EQ(box.caption, "Report");
  // Only the beginning of the text is compared, since what follows the bar is not fixed here.
  EXPECT_EQ(box.text.rfind("Die Seiten des Reports können nicht geschrieben werden:|", 0), 0u) << box.text;
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.WindowTitles().size(), 0u);
  // The report must not create the missing parent folder to make room for its own.
  EXPECT_FALSE(fs::exists("gone"));
}

TEST_F(ReportRunTest, PrintingThatFailsIsReportedAndLeavesNothing) {
  // A handler that returns false stands for a print that failed.
  report::SetPrintHandler([](const report::PrintJob&) { return false; });
  StoreAddresses(Twelve());
  Run(ADRESSREPORT, 1);
  driver.Pass(1);
  driver.Press("?Print");
  driver.UseWindow("Druck Optionen");
  driver.Press("OK");
  const auto pending = driver.PendingModal();
  ASSERT_TRUE(pending);
  EXPECT_EQ(std::get<ui::MessageBoxRequest>(pending->request).text, "Der Report konnte nicht gedruckt werden.");
  driver.AnswerMessage("OK");
  // Taken out again so that the failing handler does not reach later tests.
  report::SetPrintHandler(nullptr);
  // The failed print closes the preview as well, so the user is left with the message alone.
  EXPECT_EQ(driver.WindowTitles().size(), 0u);
  EXPECT_EQ(ReportFolders(), 0);
}

TEST_F(ReportRunTest, MarkedPagesArePrintedAsTheyStand) {
  report::PrintRecorder printed;
  std::vector<Address> book;
  for (int i = 1; i <= 40; ++i) book.push_back({.number = i, .name = "N"});
  StoreAddresses(book);
  Run(ADRESSREPORT, 1);
  driver.Pass(1);
  // 40 addresses at eleven to a page need four pages, the last with seven.
  ASSERT_EQ(driver.Text("?Position"), "Page 1 of 4");
  driver.Press("?Next");
  driver.Press("?Mark");
  driver.Press("?Last");
  driver.Press("?Mark");
  driver.Press("?Print");
  // The filter limits the job to the marked pages, here the second and the last.
  driver.ChooseRadio("?PrintFilter", "Nur markierte Seiten");
  driver.Press("OK");
  ASSERT_EQ(printed.Jobs().size(), 1u);
  ASSERT_EQ(printed.Jobs()[0].pages.size(), 2u);
  // The pages keep their numbers from the whole report, 2 and 4, and are not renumbered for the
  // job.
  EXPECT_NE(report::PageSummary(printed.Jobs()[0].pages[0]).find("Page    2"), std::string::npos);
  EXPECT_NE(report::PageSummary(printed.Jobs()[0].pages[1]).find("Page    4"), std::string::npos);
  EXPECT_EQ(printed.Jobs()[0].title, "Adress.Report");
  EXPECT_EQ(ReportFolders(), 0);
}

}  // namespace
}  // namespace lrd::testing

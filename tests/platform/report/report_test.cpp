/*
 * Prints small reports into page files, reads the files back and compares their items with
 * expected lines. The report tests share one order: open, attach a queue, set the bound variables
 * and print a detail for each record, then end the page; the queue then holds one path per
 * finished page. Further tests follow those files up to Close, where they are printed or
 * discarded, and the last ones check the page file format and the page number stamp without a
 * report.
 */
#include "platform/report/report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/report/printing.h"
#include "platform/ui/binding.h"

namespace lrd::report {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, since nothing is then copied into the
// stream.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A list of 2 lines per record under a header, with the page number in the footer.
ReportDef ListDef(std::string& name) {
  // The detail is bound to the caller's variable, which must outlive the report. Control positions
  // count from their band: the header text at 0, 21 in a band at 1000, 1000 lands at 1000, 1021.
  return {.title = "Liste",
          .font = {.name = "Arial", .size = 10},
          .printArea = {1000, 1500, 6000, 2000},
          .header = BandDef{.at = {1000, 1000, 6000, 400},
                            .controls = {{.at = {0, 21, 6000, 219}, .text = "Kopf", .align = Align::Centre}}},
          .detail = {.at = {0, 0, 6000, 500},
                     .font = Font{.name = "Arial", .size = 8},
                     .controls = {{.at = {52, 52, 1396, 167}, .bound = ui::Bind(name), .picture = "@s5"},
                                  {.kind = ItemKind::Line, .at = {52, 500, 5896, 0}}}},
          .footer = BandDef{.at = {1000, 9000, 6000, 219},
                            .controls = {{.at = {5250, 0, 698, 167}, .picture = "pPage <<<#p", .pageNumber = true}}}};
}

TEST(ReportTest, DetailBandsFillTheAreaThenANewPageRepeatsHeaderAndFooter) {
  std::string name;
  Report r(ListDef(name));
  std::vector<std::string> queue;
  ASSERT_TRUE(r.Open());
  r.AttachQueue(queue);
  for (const char* n : {"Anna", "Bernhard", "Carl", "Dora", "Emil"}) {
    // The binding reads the variable during PrintDetail, so it is set before each call.
    name = n;
    ASSERT_TRUE(r.PrintDetail());
  }
  // Finishes the partly filled last page; "Emil" alone does not fill the second one.
  ASSERT_TRUE(r.EndPage());
  ASSERT_EQ(queue.size(), 2u);  // 4 bands of 500 fill the area's 2000
  auto first = ReadPageFile(queue[0]);
  auto second = ReadPageFile(queue[1]);
  ASSERT_TRUE(first && second);
  // Header and footer items come before the details in a page. The first record's text is at 1500
  // + 52 = 1552 and each further band adds 500. The page number takes four places padded with
  // blanks, so 1 gives "Page", four blanks and "1".
  EXPECT_EQ(PageSummary(*first),
            "text 1000 1021 6000 219 Kopf\n"
            "text 6250 9000 698 167 Page    1\n"
            "text 1052 1552 1396 167 Anna\n"
            "line 1052 2000 5896 0\n"
            "text 1052 2052 1396 167 Bernh\n"  // cut to the picture's five characters
            "line 1052 2500 5896 0\n"
            "text 1052 2552 1396 167 Carl\n"
            "line 1052 3000 5896 0\n"
            "text 1052 3052 1396 167 Dora\n"
            "line 1052 3500 5896 0\n");
  EXPECT_EQ(PageSummary(*second),
            "text 1000 1021 6000 219 Kopf\n"
            "text 6250 9000 698 167 Page    2\n"
            "text 1052 1552 1396 167 Emil\n"
            "line 1052 2000 5896 0\n");
  // Item 2 is the first detail text, after header and footer; the band's own font wins over the
  // report's size 10.
  EXPECT_EQ(first->items[2].font, (Font{.name = "Arial", .size = 8}));
  EXPECT_EQ(first->items[0].align, Align::Centre);
}

TEST(ReportTest, NarrowBandsGoAcrossThenDownThenToANewPage) {
  // A sheet of 3 labels across and 2 down.
  int n = 0;
  // An area of 3000 by 2000 holds 3 by 2 bands of 1000. The fifth label is in the second column
  // and row: x = 200 + 1000 + 83 = 1283, y = 300 + 1000 + 42 = 1342.
  ReportDef def{.printArea = {200, 300, 3000, 2000},
                .detail = {.at = {0, 0, 1000, 1000}, .controls = {{.at = {83, 42, 500, 198}, .bound = ui::Bind(n)}}}};
  Report r(def);
  std::vector<std::string> queue;
  ASSERT_TRUE(r.Open());
  r.AttachQueue(queue);
  // The loop variable is itself the bound field. It is 8 by the time EndPage runs, yet the last
  // label shows 7, so a value must be turned into text in PrintDetail.
  for (n = 1; n <= 7; ++n) ASSERT_TRUE(r.PrintDetail());
  ASSERT_TRUE(r.EndPage());
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(PageSummary(*ReadPageFile(queue[0])),
            "text 283 342 500 198 1\ntext 1283 342 500 198 2\ntext 2283 342 500 198 3\n"
            "text 283 1342 500 198 4\ntext 1283 1342 500 198 5\ntext 2283 1342 500 198 6\n");
  EXPECT_EQ(PageSummary(*ReadPageFile(queue[1])), "text 283 342 500 198 7\n");
}

// Two levels of groups with footers that name their group and sum it exactly; a group's
// headers never end a page without its first record.
TEST(ReportTest, GroupsBreakOuterFirstSumExactlyAndKeepTheirHeadersWithTheFirstRecord) {
  std::string type;
  std::string category;
  text::Decimal amount;
  // With a null binding the control shows its fixed text, as the category footer does.
  const auto band = [](std::shared_ptr<ui::Binding> b, const char* text = "") {
    return BandDef{.at = {0, 0, 6000, 200}, .controls = {{.at = {0, 0, 2000, 167}, .text = text, .bound = b}}};
  };
  BandDef typeFooter = band(ui::Bind(type));
  // Only the sums have a picture with two decimals, which is why 2.5 prints as "2.5" in the detail
  // and "2.50" in the footer.
  typeFooter.controls.push_back({.at = {3000, 0, 2000, 167}, .bound = ui::Bind(amount), .picture = "@n-14.2", .sum = true});
  BandDef categoryFooter = band(nullptr, "Zwischensumme");
  categoryFooter.controls.push_back(
      {.at = {3000, 0, 2000, 167}, .bound = ui::Bind(amount), .picture = "@n-14.2", .sum = true});
  // The groups are listed from outer to inner. Footers print in reverse, so the category's sum
  // comes before the type's.
  ReportDef def{.printArea = {0, 0, 6000, 1000},
                .detail = band(ui::Bind(amount)),
                .groups = {{.on = ui::Bind(type), .header = band(ui::Bind(type)), .footer = typeFooter},
                           {.on = ui::Bind(category), .header = band(ui::Bind(category)), .footer = categoryFooter}}};
  Report r(def);
  std::vector<std::string> queue;
  ASSERT_TRUE(r.Open());
  r.AttachQueue(queue);
  // Ten times 0.10 is 1.00 exactly (in binary floating point it is not).
  struct Row { const char* type; const char* category; const char* amount; };
  std::vector<Row> rows = {{"Ein", "Lohn", "0.10"}};
  for (int i = 0; i < 9; ++i) rows.push_back({"Ein", "Lohn", "0.10"});
  rows.push_back({"Aus", "Lohn", "2.5"});  // same category text, but a new type breaks it too
  rows.push_back({"Aus", "Strom", "-1.25"});
  for (const Row& row : rows) {
    // The variables already hold the new record when PrintDetail finds the break, but the footers
    // must still show the old group: "Ein" with 1.00 is printed after type has become "Aus".
    type = row.type;
    category = row.category;
    amount = *text::Decimal::FromText(row.amount);
    ASSERT_TRUE(r.PrintDetail());
  }
  ASSERT_TRUE(r.EndPage());
  std::string all;
  for (const std::string& path : queue) {
    const std::optional<Page> page = ReadPageFile(path);
    ASSERT_TRUE(page);
    for (const PageItem& item : page->items)
      if (!item.text.empty()) all += item.text + "|";
    all += "\n";
  }
  // Page three has four bands, so one place is left, while "Aus", "Lohn" and their record need
  // three. Page four also has one place left, and "Strom" with its record needs two. The sum for
  // "Aus" is 2.5 - 1.25 = 1.25.
  EXPECT_EQ(all,
            "Ein|Lohn|0.10|0.10|0.10|\n"  // five bands of 200 to a page
            "0.10|0.10|0.10|0.10|0.10|\n"
            // the headers of "Aus" and "Lohn" would end the page without their record
            "0.10|0.10|Zwischensumme|1.00|Ein|1.00|\n"
            "Aus|Lohn|2.5|Zwischensumme|2.50|\n"
            // so would "Strom" alone
            "Strom|-1.25|Zwischensumme|-1.25|Aus|1.25|\n");
}

TEST(ReportTest, PagesLiveInAPrivateFolderThatGoesWithTheReport) {
  std::string name = "x";
  std::vector<std::string> queue;
  std::string folder;
  {
    Report r(ListDef(name));
    ASSERT_TRUE(r.Open());
    r.AttachQueue(queue);
    ASSERT_TRUE(r.PrintDetail());
    ASSERT_TRUE(r.EndPage());
    // The path is taken before Close, which empties the queue.
    folder = fs::path(queue.at(0)).parent_path();
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: the owner alone may enter.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(r.Close());
  }
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(queue.empty());
}

TEST(ReportTest, APageThatCannotBeWrittenFailsTheRunAndLeavesNothing) {
  std::string name = "x";
  Report r(ListDef(name));
  std::vector<std::string> queue;
  ASSERT_TRUE(r.Open());
  r.AttachQueue(queue);
  ASSERT_TRUE(r.PrintDetail());
  ASSERT_TRUE(r.EndPage());
  const std::string folder = fs::path(queue.at(0)).parent_path();
  fs::remove_all(folder);  // the folder is gone
  // Still succeeds, because one record does not fill the page and nothing is written until
  // EndPage.
  ASSERT_TRUE(r.PrintDetail());
  EXPECT_FALSE(r.EndPage());
  EXPECT_NE(r.Error().find("p0002.pg"), std::string::npos) << r.Error();
  // The page that failed is not queued; the one entry is page 1 from before.
  EXPECT_EQ(queue.size(), 1u);
  r.Close();
  EXPECT_FALSE(fs::exists(folder));
}

TEST(ReportTest, PrintedPagesAreTheFilesAsTheyStandAtClose) {
  PrintRecorder printed;
  std::string name = "x";
  std::vector<std::string> queue;
  {
    Report r(ListDef(name));
    ASSERT_TRUE(r.Open());
    r.AttachQueue(queue);
    // Six records at four to a page make two pages.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(r.PrintDetail());
    ASSERT_TRUE(r.EndPage());
    // Close prints what the queue still lists, so taking a path out drops that page from the job.
    queue.erase(queue.begin());  // the viewer dropped page 1
    r.SetPrintPreviewed(true);
    EXPECT_TRUE(r.Close());
  }
  {
    Report r(ListDef(name));  // not marked for printing: discarded
    ASSERT_TRUE(r.Open());
    r.AttachQueue(queue);
    ASSERT_TRUE(r.PrintDetail());
    ASSERT_TRUE(r.EndPage());
  }
  ASSERT_EQ(printed.Jobs().size(), 1u);
  EXPECT_EQ(printed.Jobs()[0].title, "Liste");
  ASSERT_EQ(printed.Jobs()[0].pages.size(), 1u);
  // Item 1 is the footer. It keeps number 2 although the page is now the only one, since pages are
  // not numbered again for printing.
  EXPECT_EQ(printed.Jobs()[0].pages[0].items[1].text, "Page    2");
}

TEST(PageFileTest, ItemsSurviveTheFileWithFontsAndColours) {
  // Leading and double blanks, an ampersand and a non-ASCII letter are there to catch a format
  // that trims or mangles text.
  Page page{.width = 8268, .height = 11693, .items = {
      {.kind = ItemKind::Text, .x = 1, .y = 2, .width = 3, .height = 4, .text = "  Müller  & Söhne",
       .font = {.name = "Courier New", .size = 10, .bold = true}, .align = Align::Right},
      {.kind = ItemKind::Box, .x = 5, .y = 6, .width = 7, .height = 8, .fill = 0xC0C0C0},
      {.kind = ItemKind::Line, .x = 9, .y = 10, .width = 11, .height = 0},
  }};
  auto back = ParsePageFile(PageFileText(page));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->items, page.items);
  EXPECT_FALSE(ParsePageFile("no page"));
  EXPECT_FALSE(ParsePageFile(""));
}

TEST(PageFileTest, StampingPutsTheNumberCentredIntoThePlaceholder) {
  // The text is padded to the placeholder's 19 characters: "Page 2 of 10" has 12, so of the 7
  // spare blanks 3 go in front and 4 behind.
  EXPECT_EQ(PageNumberText(2, 10), "   Page 2 of 10    ");
  EXPECT_EQ(PageNumberText(12345, 99999), "Page 12345 of 99999");
  PageFolder folder;
  ASSERT_TRUE(folder.Create());
  Page page{.items = {{.text = "Seite"}, {.x = 7, .text = "Page xxxxx of xxxxx"}, {.text = "Page xxxxx of xxxxx"}}};
  const std::string path = folder.Write(1, page);
  const auto before = fs::file_size(path);
  EXPECT_TRUE(StampPageNumber(path, 2, 10));
  // Number text and placeholder are equally long, so stamping leaves the file size as it was.
  EXPECT_EQ(fs::file_size(path), before);
  auto stamped = ReadPageFile(path);
  ASSERT_TRUE(stamped);
  EXPECT_EQ(stamped->items[1].text, "   Page 2 of 10    ");
  EXPECT_EQ(stamped->items[2].text, "Page xxxxx of xxxxx");  // only the first
  EXPECT_FALSE(StampPageNumber(folder.Path() + "/gone.pg", 1, 1));
  EXPECT_NE(FileText(path).find("Page 2 of 10"), std::string::npos);
}

}  // namespace
}  // namespace lrd::report

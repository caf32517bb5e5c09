/*
 * Drives the report viewer through a scripted driver over page files written to a folder. A test
 * writes its pages, starts the viewer on a program thread, presses its controls and then compares
 * the window's texts, the returned number, the queue and the files left on disk. The queue of file
 * paths is both input and output, since deleting and filtering shorten it in place. The viewer
 * returns 1 after a print and 2 when it is left without one or has no pages to show.
 */
#include "core/report/report_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/report/page_folder.h"
#include "platform/report/page_view.h"
#include "platform/runtime/thread_globals.h"
#include "platform/testing/driver.h"
#include "platform/ui/message_box.h"

namespace lrd::testing {
namespace {

namespace fs = std::filesystem;

// A queue of `n` pages whose one text is "Seite i" (and the page counter placeholder).
class ReportViewerTest : public ::testing::Test {
 protected:
  // The second text is the placeholder the viewer replaces with the page number, so a test can
  // tell from the file whether a page has been stamped.
  void Pages(int n) {
    ASSERT_TRUE(folder.Create());
    for (int i = 1; i <= n; ++i)
      queue.push_back(folder.Write(i, {.items = {{.text = "Seite " + std::to_string(i)},
                                                  {.y = 100, .text = "Page xxxxx of xxxxx"}}}));
  }
  void Open(std::uint8_t flag = 0, std::string title = "Vorschau Test") {
    // The title is captured by value because the viewer still runs after Open returns; queue and
    // result are reached through the fixture, which outlives the test body.
    driver.Start([this, flag, title] { result = QOR_REPORTVIEWER(queue, flag, title); }, "viewer");
  }
  // The page a thumbnail or the zoomed page shows, by its first text.
  std::string Shown(const char* control) const {
    // The answers for a hidden control and for an unreadable page differ from any "Seite i", so a
    // failed comparison shows which case occurred.
    if (driver.Hidden(control)) return "hidden";
    const auto view = report::ParsePageViewName(driver.Text(control));
    const auto page = report::ReadPageFile(view ? view->path : "");
    return page ? page->items.at(0).text : "unreadable";
  }
  std::vector<std::string> QueueTexts() const {
    std::vector<std::string> texts;
    for (const std::string& path : queue) texts.push_back(report::ReadPageFile(path)->items.at(0).text);
    return texts;
  }
  // Leaves the print window as the driver's current one, so a test that goes on in the viewer must
  // select its window again. A bound of 0 is not typed and keeps what the window shows.
  void Print(const char* radio, int from = 0, int to = 0) {
    driver.Press("?Print");
    driver.UseWindow("Druck Optionen");
    driver.ChooseRadio("?PrintFilter", radio);
    if (from) driver.Type("?From", std::to_string(from));
    if (to) driver.Type("?To", std::to_string(to));
    driver.Press("OK");
  }

  report::PageFolder folder;
  std::vector<std::string> queue;
  std::int32_t result = 0;
  // Declared last and so destroyed first, while the folder, queue and result that the viewer's
  // thread works on still exist.
  Driver driver;
};

TEST_F(ReportViewerTest, PagingThroughThumbnailsShowsTheRightPagesAndPosition) {
  Pages(12);
  Open();
  EXPECT_EQ(driver.Title(), "Vorschau Test");
  EXPECT_EQ(driver.Text("?Mode"), "No Zoom");
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 12");
  EXPECT_FALSE(driver.Enabled("?Previous"));
  driver.Type("?Across", "2");
  driver.Type("?Down", "2");
  // Two across and two down make four thumbnails, so Next moves on by four pages.
  EXPECT_EQ(driver.Text("?Position"), "Pages 1-4 of 12");
  driver.Press("?Next");
  EXPECT_EQ(driver.Text("?Position"), "Pages 5-8 of 12");
  driver.Press("?Previous");
  driver.Press("?Jump");
  driver.UseWindow("Jump to a Report Page");
  driver.Type("?Page", "11");
  driver.Press("OK");
  driver.UseWindow("QOR_REPORTVIEWER$WINDOW");
  // The page jumped to becomes the first thumbnail, though paging by four would have begun this
  // group at 9. Two pages remain, so the other two thumbnails are hidden.
  EXPECT_EQ(driver.Text("?Position"), "Pages 11-12 of 12");
  EXPECT_EQ(Shown("?Thumb:1"), "Seite 11");
  EXPECT_EQ(Shown("?Thumb:2"), "Seite 12");
  EXPECT_EQ(Shown("?Thumb:3"), "hidden");
  EXPECT_EQ(Shown("?Thumb:4"), "hidden");
  EXPECT_FALSE(driver.Enabled("?Next"));
  driver.Press("?First");
  EXPECT_EQ(driver.Text("?Position"), "Pages 1-4 of 12");
  // Out of range spins are set to their nearest bound.
  driver.Type("?Across", "11");
  EXPECT_EQ(driver.Text("?Across"), "10");
  driver.Key("?Print", "PgDn");  // no page after these twenty: nothing changes
  EXPECT_EQ(driver.Text("?Position"), "Pages 1-12 of 12");
  driver.CloseWindow();
  EXPECT_EQ(result, 2);
  // Closing the window saves its size, so the entry can be read only after CloseWindow.
  EXPECT_EQ(driver.Ini("QORSUITE.INI", "ReportViewerWindow", "Width"), "420");
}

TEST_F(ReportViewerTest, TheZoomPopupChecksTheActiveModeAndTheStatusNamesIt) {
  Pages(3);
  Open(1, "Ignored");  // another flag keeps the window's own caption
  EXPECT_EQ(driver.Title(), "Report Preview");
  driver.Press("?Zoom");
  driver.ChoosePopup("100%");
  // The recorded menu is the one offered before the choice took effect, so the plus still marks
  // the mode that was active then. The new mode gets its plus in the next menu.
  EXPECT_EQ(driver.Popups().back(), "+Zoom aus-|-Seite|-50%|-75%|-100%|-200%|-300%");
  EXPECT_EQ(driver.Text("?Mode"), "Zoom (100%)");
  EXPECT_EQ(Shown("?Page"), "Seite 1");
  EXPECT_EQ(Shown("?Thumb:1"), "hidden");
  driver.Press("?Zoom");
  driver.ChoosePopup("0");  // dismissed: nothing changes
  EXPECT_EQ(driver.Popups().back(), "-Zoom aus-|-Seite|-50%|-75%|+100%|-200%|-300%");
  EXPECT_EQ(driver.Text("?Mode"), "Zoom (100%)");
  driver.Key("?Next", "PgDn");
  EXPECT_EQ(driver.Text("?Position"), "Page 2 of 3");
  // With a page zoomed, Down scrolls within it, while PgDn turned to the next page.
  driver.Key("?Next", "Down");
  EXPECT_EQ(report::ParsePageViewName(driver.Text("?Page"))->scrollY, 510);
  driver.Key("?Page", "MouseLeft");  // a click on the zoomed page: the overview again
  EXPECT_EQ(driver.Text("?Mode"), "No Zoom");
  driver.Press("?Exit");
  EXPECT_EQ(result, 2);
}

TEST_F(ReportViewerTest, PagesAreStampedAndDeletingKeepsTheLastPage) {
  Pages(3);
  Open();
  // A page is stamped before it shows.
  EXPECT_EQ(report::ReadPageFile(queue[0])->items[1].text, "    Page 1 of 3    ");
  EXPECT_EQ(report::ReadPageFile(queue[1])->items[1].text, "Page xxxxx of xxxxx");
  driver.Press("?Next");
  EXPECT_EQ(report::ReadPageFile(queue[1])->items[1].text, "    Page 2 of 3    ");
  driver.Press("?Mark");
  driver.Press("?Delete");  // the marked page 2 goes; page 1 shows
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 2");
  driver.Press("?Delete");
  // Nothing is marked now, so Delete took the page on show, page 1, and the former page 3 is left.
  EXPECT_EQ(Shown("?Thumb:1"), "Seite 3");
  driver.Press("?Delete");  // the last page stays
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 1");
  // No page is marked any more: the marked filters cannot be chosen.
  driver.Press("?Print");
  driver.UseWindow("Druck Optionen");
  EXPECT_FALSE(driver.Enabled("Nur markierte Seiten"));
  EXPECT_FALSE(driver.Enabled("Nur nicht markierte Seiten"));
  // The range fields stay disabled as long as the range filter has not been chosen.
  EXPECT_FALSE(driver.Enabled("?From"));
  driver.Press("Abbrechen");
  driver.UseWindow("QOR_REPORTVIEWER$WINDOW");
  driver.Press("?Exit");
  EXPECT_EQ(QueueTexts(), (std::vector<std::string>{"Seite 3"}));
}

TEST_F(ReportViewerTest, ThePrintFilterKeepsItsPagesAndDeletesTheFilesOfTheOthers) {
  Pages(10);
  // The viewer shortens the queue itself, so the ten paths are copied first to look for the files
  // afterwards.
  const std::vector<std::string> files = queue;
  Open();
  Print("Seite Von / Bis", 3, 5);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(QueueTexts(), (std::vector<std::string>{"Seite 3", "Seite 4", "Seite 5"}));
  // Pages never shown are stamped before they print, with their numbers of the start.
  EXPECT_EQ(report::ReadPageFile(queue[1])->items[1].text, "   Page 4 of 10    ");
  int left = 0;
  for (const std::string& f : files) left += fs::exists(f);
  // The files of pages 3 to 5 remain; the other seven are gone from the disk and not just from the
  // queue.
  EXPECT_EQ(left, 3);
}

TEST_F(ReportViewerTest, AFilterThatLeavesNoPageKeepsThePrintWindowOpen) {
  Pages(4);
  Open();
  // Page 1 is on show and gets the mark, so the filter for unmarked pages below keeps pages 2 to
  // 4.
  driver.Press("?Mark");
  driver.Press("?Print");
  driver.UseWindow("Druck Optionen");
  EXPECT_TRUE(driver.Enabled("Nur markierte Seiten"));
  driver.ChooseRadio("?PrintFilter", "Seite Von / Bis");
  driver.Type("?From", "3");
  driver.Type("?To", "2");
  driver.Press("OK");
  // A range from 3 to 2 holds no page: the viewer beeps, keeps the print window and leaves the
  // queue whole for another choice.
  EXPECT_EQ(driver.Beeps(), 1);
  EXPECT_EQ(driver.Title(), "Druck Optionen");
  driver.ChooseRadio("?PrintFilter", "Nur nicht markierte Seiten");
  driver.Press("OK");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(QueueTexts(), (std::vector<std::string>{"Seite 2", "Seite 3", "Seite 4"}));
}

TEST(ReportViewerEmptyTest, AnEmptyQueueAnswersTwoWithoutAWindow) {
  Driver driver;
  // Starts at 0 so that the 2 below can come only from the viewer.
  std::int32_t result = 0;
  std::vector<std::string> queue;
  driver.Start([&] { result = QOR_REPORTVIEWER(queue, 0, "x"); }, "viewer");
  EXPECT_EQ(result, 2);
  EXPECT_TRUE(driver.WindowTitles().empty());
}

}  // namespace
}  // namespace lrd::testing

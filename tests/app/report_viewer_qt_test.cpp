// The report viewer in the real window: the address list from the browse's button, then
// keys and clicks on the viewer's own widgets, and printing through Qt to a PDF file
// whose text is read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "core/store/address_files.h"
#include "platform/qt/page_image.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/timer_clock.h"
#include "platform/store/file.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kViewer[] = "QOR_REPORTVIEWER$WINDOW";

void StoreAddresses(int n) {
  runtime::LockScope lock;
  if (!store::Open(db::Adressen)) {
    store::Create(db::Adressen);
    store::Open(db::Adressen);
  }
  for (int i = 1; i <= n; ++i) {
    store::Clear(db::Adressen);
    ADR.AdressNr = i;
    ADR.Name = "Name" + std::to_string(i);
    ADR.Ort = "Ort" + std::to_string(i);
    store::Add(db::Adressen);
  }
  store::Close(db::Adressen);
}

QString LabelText(qt::Renderer& r, qt::WindowView& view, const char* use) {
  auto* label = qobject_cast<QLabel*>(ControlWidget(r, view, use));
  return label ? label->text() : QString("<none>");
}

// Waits until the viewer's status field shows the text.
bool Shows(qt::Renderer& r, qt::WindowView& view, const char* use, const QString& text) {
  return qt::testing::PumpUntil([&] { return LabelText(r, view, use) == text; });
}

std::string PdfText(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  std::array<char, 4096> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) text += buffer.data();
  return text;
}

// The page numbers of the footers ("Page    2"), in the PDF's order.
std::vector<int> FooterNumbers(const std::string& text) {
  std::vector<int> numbers;
  for (size_t at = text.find("Page "); at != std::string::npos; at = text.find("Page ", at + 1)) {
    size_t digit = text.find_first_not_of(' ', at + 4);
    if (digit != std::string::npos && std::isdigit(static_cast<unsigned char>(text[digit])))
      numbers.push_back(std::atoi(text.c_str() + digit));
  }
  return numbers;
}

// The print dialog's entry for the file it prints to.
QLineEdit* FileEntry(QPrintDialog& dialog) {
  QLineEdit* file = nullptr;
  for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
    if (e->isVisible() && e->isEnabled() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget())) file = e;
  return file;
}

// Starts the address list from the browse and waits for its viewer.
qt::WindowView* OpenAddressReport(qt::Renderer& r, qt::FrameView& frame) {
  qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
  if (!browse) return nullptr;
  Click(ControlWidget(r, *browse, "?ButtonReport"));
  if (!WaitForWindow(r, "Generating Report")) return nullptr;
  {
    const runtime::LockScope lock;
    runtime::AdvanceTimerClock(1);  // the test clock: one batch of the progress window
  }
  return WaitForWindow(r, kViewer);
}

// Presses OK in the print options and answers the report's print dialog once, from
// inside the dialog's own loop; returns when the printed file is there and the viewer
// has closed.
void PrintAnswering(qt::Renderer& r, qt::WindowView& options, const std::filesystem::path& printed,
                    const std::function<void(QPrintDialog&)>& answer) {
  bool answered = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d || answered) return;
    answered = true;
    answer(*d);
  });
  timer.start(20);
  Click(ControlWidget(r, options, "?OK"));
  ASSERT_TRUE(qt::testing::PumpUntil([&] { return std::filesystem::exists(printed) && r.ViewOf(kViewer) == nullptr; }));
  timer.stop();
  ASSERT_TRUE(qt::testing::Settle());
}

// Types the thumbnails across into the viewer's spin and presses Return; false when the
// viewer has no such spin.
bool TypeAcross(qt::Renderer& r, qt::WindowView& viewer, const QString& across) {
  auto* spin = qobject_cast<QSpinBox*>(ControlWidget(r, viewer, "?Across"));
  if (!spin) return false;
  spin->setFocus();
  spin->selectAll();
  Type(across);
  Press(Qt::Key_Return);
  return true;
}

TEST(ReportViewerQt, KeysAndClicksPageZoomMarkAndDropThenTheMarkedPagesPrintToPdf) {
  StoreAddresses(40);  // four pages of eleven
  const std::filesystem::path pdfs = std::filesystem::absolute("pdf");
  std::filesystem::create_directory(pdfs);
  setenv("LRD_PRINT_PDF_DIR", pdfs.c_str(), 1);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* viewer = OpenAddressReport(r, frame);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 1 of 4"));
    EXPECT_EQ(viewer->Widget()->windowTitle(), "Vorschau  Adress.Report");

    // PgDn and PgUp page like the toolbar's buttons.
    ControlWidget(r, *viewer, "?Next")->setFocus();
    Press(Qt::Key_PageDown);
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 2 of 4"));
    Press(Qt::Key_PageUp);
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 1 of 4"));

    // Two across: a click on the second thumbnail shows that page at page width, a click
    // on the zoomed page goes back to the overview.
    ASSERT_TRUE(TypeAcross(r, *viewer, "2"));
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Pages 1-2 of 4"));
    // The overview is drawn at the screen's scale: sharp on a scaled screen too.
    auto* thumb = Control<QLabel>(r, *viewer, "?Thumb:1");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->pixmap().devicePixelRatio(), thumb->devicePixelRatioF());
    EXPECT_EQ(thumb->pixmap().width(), qRound(thumb->width() * thumb->devicePixelRatioF()));
    ControlWidget(r, *viewer, "?Print")->setFocus();  // leaving the spin changes nothing
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Pages 1-2 of 4"));
    Click(ControlWidget(r, *viewer, "?Thumb:2"));
    ASSERT_TRUE(Shows(r, *viewer, "?Mode", "Page Width"));
    EXPECT_EQ(LabelText(r, *viewer, "?Position"), "Page 2 of 4");
    // Scrolled down by its scroll bar, the next page shows at the same place.
    auto* page = dynamic_cast<qt::PageImage*>(ControlWidget(r, *viewer, "?Page"));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible()) << "page width needs no horizontal bar";
    page->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int scrolled = page->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(LabelText(r, *viewer, "?Mode"), "Page Width") << "scrolling keeps the zoom";
    Click(ControlWidget(r, *viewer, "?Next"));
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 3 of 4")) << LabelText(r, *viewer, "?Position").toStdString() << " " << LabelText(r, *viewer, "?Mode").toStdString();
    EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
    Click(ControlWidget(r, *viewer, "?Previous"));
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 2 of 4"));
    Click(page->viewport());
    ASSERT_TRUE(Shows(r, *viewer, "?Mode", "No Zoom"));

    // Back to one page: mark pages 2 and 4, drop page 3.
    ASSERT_TRUE(TypeAcross(r, *viewer, "1"));
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 2 of 4"));
    Click(ControlWidget(r, *viewer, "?Mark"));
    Click(ControlWidget(r, *viewer, "?Next"));
    Click(ControlWidget(r, *viewer, "?Delete"));
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 2 of 3"));
    Click(ControlWidget(r, *viewer, "?Last"));
    Click(ControlWidget(r, *viewer, "?Mark"));
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 3 of 3"));

    Click(ControlWidget(r, *viewer, "?Print"));
    qt::WindowView* options = WaitForWindow(r, "Druck Optionen");
    ASSERT_TRUE(options);
    const QPoint offCentre = options->Widget()->geometry().center() - viewer->Widget()->geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << "centred over the viewer that asked";
    Click(ControlWidget(r, *options, "?Marked"));
    Click(ControlWidget(r, *options, "?OK"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kViewer) == nullptr; }));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return std::filesystem::exists(pdfs / "Adress.Report.pdf"); }));
    ASSERT_TRUE(qt::testing::Settle());
  });
  unsetenv("LRD_PRINT_PDF_DIR");
  EXPECT_EQ(code, 0);
  const std::string text = PdfText(pdfs / "Adress.Report.pdf");
  EXPECT_NE(text.find("Report der Adress-Tabelle"), std::string::npos) << text;
  EXPECT_EQ(FooterNumbers(text), (std::vector<int>{2, 4})) << text;
}

// The printer chosen with "Datei|Drucker einrichten" is where the next report prints: here
// a file typed into the set-up dialog, which the print dialog of the report then offers.
TEST(ReportViewerQt, TheReportPrintsWhereThePrinterSetUpChoseAndThePrintDialogShowsThatChoice) {
  StoreAddresses(3);
  const std::filesystem::path chosen = std::filesystem::absolute("chosen.pdf");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* setup = MenuEntry(frame, "&Datei", "&Drucker einrichten");
    ASSERT_TRUE(setup);
    setup->trigger();
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return (dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())); }));
    EXPECT_EQ(dialog->windowTitle(), "Drucker einrichten");
    // It chooses the printer and prints nothing: no button says it prints.
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      EXPECT_FALSE(b->text().remove('&').contains("Druck")) << b->text().toStdString();
    QLineEdit* file = FileEntry(*dialog);
    ASSERT_TRUE(file) << "the dialog offers a file to print to";
    file->setFocus();
    file->selectAll();
    Type(QString::fromStdString(chosen.string()));
    Press(Qt::Key_Return);
    ASSERT_TRUE(qt::testing::PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(qt::testing::Settle());

    qt::WindowView* viewer = OpenAddressReport(r, frame);
    ASSERT_TRUE(viewer);
    Click(ControlWidget(r, *viewer, "?Print"));
    qt::WindowView* options = WaitForWindow(r, "Druck Optionen");
    ASSERT_TRUE(options);
    QString offered;
    ASSERT_NO_FATAL_FAILURE(PrintAnswering(r, *options, chosen, [&](QPrintDialog& d) {
      offered = d.printer()->outputFileName();
      QTest::keyClick(&d, Qt::Key_Return);
    }));
    EXPECT_EQ(offered.toStdString(), chosen.string());
  });
  EXPECT_EQ(code, 0);
  EXPECT_NE(PdfText(chosen).find("Name2"), std::string::npos);
}


// A long list stopped in its progress window, by its Cancel button or by closing the
// window, shows no viewer and prints nothing.
TEST(ReportViewerQt, ALongReportStoppedInItsProgressWindowShowsNoViewer) {
  StoreAddresses(1500);  // two batches
  const std::filesystem::path pdfs = std::filesystem::absolute("stopped");
  std::filesystem::create_directory(pdfs);
  setenv("LRD_PRINT_PDF_DIR", pdfs.c_str(), 1);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(browse);
    for (bool byButton : {true, false}) {
      Click(ControlWidget(r, *browse, "?ButtonReport"));
      qt::WindowView* progress = WaitForWindow(r, "Generating Report");
      ASSERT_TRUE(progress);
      {
        const runtime::LockScope lock;
        runtime::AdvanceTimerClock(1);  // the first thousand addresses
      }
      ASSERT_TRUE(qt::testing::PumpUntil([&] { return LabelText(r, *progress, "?Progress:PctText").contains("%"); }));
      if (byButton) Click(ControlWidget(r, *progress, "?Progress:Cancel"));
      else progress->Widget()->close();
      ASSERT_TRUE(WaitForClose(r, "Generating Report")) << (byButton ? "Cancel" : "closed");
      ASSERT_TRUE(qt::testing::Settle());
      EXPECT_EQ(r.ViewOf(kViewer), nullptr) << (byButton ? "Cancel" : "closed");
    }
  });
  unsetenv("LRD_PRINT_PDF_DIR");
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(std::filesystem::is_empty(pdfs));
}

// The overview's pages are drawn in the screen's own pixels, so at a desktop scale of 2
// they are as sharp as the zoomed page; the suite also runs this at that scale.
TEST(ReportViewerQt, TheOverviewsPagesAreDrawnAtTheScreensPixelRatio) {
  StoreAddresses(20);  // two pages
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* viewer = OpenAddressReport(r, frame);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(TypeAcross(r, *viewer, "2"));
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Pages 1-2 of 2"));
    for (const char* use : {"?Thumb:1", "?Thumb:2"}) {
      auto* thumb = qobject_cast<QLabel*>(ControlWidget(r, *viewer, use));
      ASSERT_TRUE(thumb && thumb->isVisible()) << use;
      const QPixmap pixmap = thumb->pixmap();
      const qreal ratio = thumb->devicePixelRatioF();
      EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << use;
      EXPECT_EQ(pixmap.size(), thumb->size() * ratio) << use << " drawn in device pixels, not stretched";
    }
    Click(ControlWidget(r, *viewer, "?Exit"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kViewer) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

// Down pressed past the page's end leaves the page at its end, and Up then moves it
// back at once.
TEST(ReportViewerQt, UpMovesTheZoomedPageAtOnceAfterDownWentPastItsEnd) {
  StoreAddresses(3);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* viewer = OpenAddressReport(r, frame);
    ASSERT_TRUE(viewer);
    Click(ControlWidget(r, *viewer, "?Thumb:1"));
    ASSERT_TRUE(Shows(r, *viewer, "?Mode", "Page Width"));
    auto* page = dynamic_cast<qt::PageImage*>(ControlWidget(r, *viewer, "?Page"));
    ASSERT_TRUE(page);
    QScrollBar* bar = page->verticalScrollBar();
    ControlWidget(r, *viewer, "?Next")->setFocus();
    for (int i = 0; i < 40; ++i) Press(Qt::Key_Down);
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return bar->value() == bar->maximum() && bar->maximum() > 0; }));
    ASSERT_TRUE(qt::testing::Settle());
    Press(Qt::Key_Up);
    EXPECT_TRUE(qt::testing::PumpUntil([&] { return bar->value() < bar->maximum(); }))
        << "Up moves the page from where it shows";
    Click(ControlWidget(r, *viewer, "?Exit"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kViewer) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

// The jump and display dialogs take what was typed into their spins when Return closes
// them, as a person expects of a default button.
TEST(ReportViewerQt, TheJumpAndDisplayDialogsTakeTheTypedValueOnReturn) {
  StoreAddresses(40);  // four pages of eleven
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* viewer = OpenAddressReport(r, frame);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 1 of 4"));
    const auto typeIntoSpin = [&](qt::WindowView& dialog, const char* use, const char* value) {
      auto* spin = qobject_cast<QAbstractSpinBox*>(ControlWidget(r, dialog, use));
      ASSERT_TRUE(spin) << use;
      spin->setFocus();
      spin->selectAll();
      Type(value);
      Press(Qt::Key_Return);
    };
    Click(ControlWidget(r, *viewer, "?Jump"));
    qt::WindowView* jump = WaitForWindow(r, "Jump to a Report Page");
    ASSERT_TRUE(jump);
    typeIntoSpin(*jump, "?Page", "3");
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Page 3 of 4"));

    Click(ControlWidget(r, *viewer, "?Display"));
    qt::WindowView* display = WaitForWindow(r, "Change the Report Display");
    ASSERT_TRUE(display);
    typeIntoSpin(*display, "?Across", "2");
    ASSERT_TRUE(Shows(r, *viewer, "?Position", "Pages 3-4 of 4"));
    Click(ControlWidget(r, *viewer, "?Exit"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kViewer) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

// The pages chosen in the desktop's print dialog are the pages printed, in the order it
// asks for: of four pages, "pages from 2 to 3" prints those two, "reverse" all from the last.
TEST(ReportViewerQt, ThePrintDialogsPageRangeAndReverseOrderAreWhatPrints) {
  StoreAddresses(40);  // four pages of eleven
  struct Case {
    const char* file;
    const char* from;  // a page range, or none
    const char* to;
    bool reverse;
    std::vector<int> printed;
  };
  const std::vector<Case> cases = {{"range.pdf", "2", "3", false, {2, 3}},
                                   {"reverse.pdf", nullptr, nullptr, true, {4, 3, 2, 1}},
                                   {"range-reverse.pdf", "1", "2", true, {2, 1}}};
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    for (const Case& c : cases) {
      const std::filesystem::path chosen = std::filesystem::absolute(c.file);
      qt::WindowView* viewer = OpenAddressReport(r, frame);
      ASSERT_TRUE(viewer) << c.file;
      Click(ControlWidget(r, *viewer, "?Print"));
      qt::WindowView* options = WaitForWindow(r, "Druck Optionen");
      ASSERT_TRUE(options);
      ASSERT_NO_FATAL_FAILURE(PrintAnswering(r, *options, chosen, [&](QPrintDialog& dialog) {
        QPrintDialog* d = &dialog;
        QLineEdit* file = FileEntry(*d);
        auto* range = d->findChild<QRadioButton*>("printRange");
        auto* from = d->findChild<QSpinBox*>("from");
        auto* to = d->findChild<QSpinBox*>("to");
        auto* reverse = d->findChild<QCheckBox*>("reverse");
        if (!file || !range || !from || !to || !reverse) {
          ADD_FAILURE() << "the print dialog offers a file, a page range and the reverse order";
          QTest::keyClick(d, Qt::Key_Escape);
          return;
        }
        EXPECT_EQ(to->maximum(), 4) << "the range reaches the report's last page";
        // The dialog runs on its own loop: keys and clicks go to its widgets themselves.
        file->selectAll();
        QTest::keyClicks(file, QString::fromStdString(chosen.string()));
        if (c.from) {
          QTest::mouseClick(range, Qt::LeftButton);
          for (auto [spin, value] : {std::pair{to, c.to}, std::pair{from, c.from}}) {
            spin->selectAll();
            QTest::keyClicks(spin, value);
          }
        }
        if (c.reverse != reverse->isChecked()) reverse->click();
        QTest::keyClick(d, Qt::Key_Return);
      }));
    }
  });
  EXPECT_EQ(code, 0);
  for (const Case& c : cases) EXPECT_EQ(FooterNumbers(PdfText(std::filesystem::absolute(c.file))), c.printed) << c.file;
}

}  // namespace
}  // namespace lrd::app::testing

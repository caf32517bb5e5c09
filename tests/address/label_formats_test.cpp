/*
 * Exercises the label format list and its entry form: the paired inch and millimetre sizes, the
 * range checks and the required name. The fixture opens the list in SetUp, and Insert moves on to
 * the form. List and form are separate windows, so the driver has to be pointed at the right one
 * before it presses or reads anything. Refusals show up either as a message box, read through Box,
 * or as a beep.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "address/browse_label.h"
#include "platform/testing/driver.h"
#include "platform/ui/message_box.h"

namespace lrd::testing {
namespace {

class LabelFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    driver.Start(BrowseLabel, "BrowseLabel");
  }
  // Leaves the driver on the form; a test that wants to read the list after saving must switch
  // back with UseWindow.
  void Insert() {
    driver.UseWindow("BROWSELABEL$QUICKWINDOW");
    driver.Press("?Insert");
    driver.UseWindow("UPDATELABELS$QUICKWINDOW");
  }
  std::string Box() const {
    const auto pending = driver.PendingModal();
    const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
    return box ? box->text : "<none>";
  }
  Driver driver;
};

TEST_F(LabelFormatsTest, ANewFormatStartsInMillimetresAndEachSizeSetsItsTwin) {
  EXPECT_EQ(driver.Title(), "Etiketteverwaltung");
  EXPECT_FALSE(driver.Enabled("&Select"));
  driver.Key("?Browse:1", "MouseRight");
  driver.ChoosePopup("0");
  ASSERT_FALSE(driver.Popups().empty());
  // With no format stored, insert is the one entry without the ~ mark; select carries it, matching
  // the disabled button checked above.
  EXPECT_EQ(driver.Popups().back(), "&Erfassen|~&Bearbeiten|~&Löschen|-|~&Select");
  Insert();
  EXPECT_EQ(driver.Title(), "Etikettendaten erfassen");
  EXPECT_EQ(driver.Text("?LAB:SchriftGrad"), "11");
  EXPECT_EQ(driver.Value("?LabelUnit"), 2);
  EXPECT_THROW(driver.Type("?LAB:SEITENBREITE", "1"), DriverError);  // read-only while in mm
  driver.Type("?LAB:LABELNAME", "Zweckform");
  driver.Type("?LAB:SEITENBREITEMM", "210");
  // 210 mm / 25.4 = 8.2677, shown rounded to two decimals.
  EXPECT_EQ(driver.Text("?LAB:SEITENBREITE"), "8,27");
  driver.ChooseRadio("?LabelUnit", "Inch");
  EXPECT_THROW(driver.Type("?LAB:SEITENBREITEMM", "1"), DriverError);
  driver.Type("?LAB:SEITENBREITE", "8,5");
  // The reverse direction: 8.5 * 25.4 = 215.9.
  EXPECT_EQ(driver.Text("?LAB:SEITENBREITEMM"), "215,90");
  driver.Type("?LAB:LABELBREITE", "2,5");
  driver.Press("?OK");
  EXPECT_EQ(driver.WindowTitles(), std::vector<std::string>{"Etiketteverwaltung"}) << driver.Describe();
  // Saving checks every field again without converting what the user did not touch.
  driver.UseWindow("BROWSELABEL$QUICKWINDOW");
  // The width is the inch value typed last, 8.50, not the 8,27 derived earlier. The list writes a
  // decimal point where the form uses a comma.
  EXPECT_EQ(driver.Rows("?Browse:1"),
            (std::vector<std::string>{"Zweckform | 8.50 | 0.00 | 2.50 | 0.00 | 0.00 | 0.00 | 11"}));
}

TEST_F(LabelFormatsTest, FontSizesAndSizesOutsideTheirRangeAreRefused) {
  // Tests the font size just outside both limits (4, 241) and exactly on them (5, 240), which
  // shows that the limits themselves are accepted.
  const struct {
    const char* control;
    const char* value;
    const char* message;  // empty: accepted
  } cases[] = {
      {"?LAB:SchriftGrad", "4", "The value of LAB:SchriftGrad must be between 5 and 240."},
      {"?LAB:SchriftGrad", "241", "The value of LAB:SchriftGrad must be between 5 and 240."},
      {"?LAB:SchriftGrad", "5", ""},
      {"?LAB:SchriftGrad", "240", ""},
      {"?LAB:LABELBREITEMM", "-1", "The value of LAB:LABELBREITEMM must be between 0.00 and 999.99."},
  };
  Insert();
  for (const auto& c : cases) {
    driver.Type(c.control, c.value);
    if (*c.message) {
      EXPECT_EQ(Box(), c.message) << c.control << " " << c.value;
      driver.AnswerMessage("OK");
    } else {
      EXPECT_FALSE(driver.PendingModal()) << c.control << " " << c.value;
    }
  }
  // Inches up to the highest the message names; its twin is the highest millimetres.
  driver.ChooseRadio("?LabelUnit", "Inch");
  // 39,38 is refused because it exceeds 39.37. 39.37 * 25.4 = 999.998 would round to 1000,00,
  // above the millimetre limit, so the twin is expected to stop at 999,99. An empty twin marks a
  // refused value.
  for (const auto& [value, twin] : {std::pair{"40", ""}, {"39,38", ""}, {"39,37", "999,99"}, {"0", "0,00"}}) {
    driver.Type("?LAB:SEITENHÖHE", value);
    if (!*twin) {
      EXPECT_EQ(Box(), "The value of LAB:SEITENHÖHE must be between 0.00 and 39.37.") << value;
      driver.AnswerMessage("OK");
    } else {
      EXPECT_FALSE(driver.PendingModal()) << value;
      EXPECT_EQ(driver.Text("?LAB:SEITENHÖHEMM"), twin) << value;
    }
  }
  // A refused font size stops the save.
  driver.Type("?LAB:LABELNAME", "Zu klein");
  driver.Type("?LAB:SchriftGrad", "4");
  driver.AnswerMessage("OK");
  driver.Press("?OK");
  // The first message came on entry; OK checks again, so dismissing that message does not let the
  // 4 through.
  EXPECT_EQ(Box(), "The value of LAB:SchriftGrad must be between 5 and 240.");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Title(), "Etikettendaten erfassen");
}

TEST_F(LabelFormatsTest, AFormatWithoutANameIsNotSaved) {
  Insert();
  // Blanks alone count as no name.
  driver.Type("?LAB:LABELNAME", "   ");
  driver.Type("?LAB:SEITENBREITEMM", "210");
  // Taken just before OK, so that earlier beeps do not matter and the refusal must add exactly
  // one.
  const int beeps = driver.Beeps();
  driver.Press("?OK");
  EXPECT_EQ(driver.Title(), "Etikettendaten erfassen") << "the form stays open";
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(driver.Focus(), 4) << "the name entry";
  driver.Type("?LAB:LABELNAME", "A4 quer");
  driver.Press("?OK");
  driver.UseWindow("BROWSELABEL$QUICKWINDOW");
  ASSERT_EQ(driver.Rows("?Browse:1").size(), 1u);
  EXPECT_TRUE(driver.Rows("?Browse:1")[0].starts_with("A4 quer |")) << driver.Rows("?Browse:1")[0];
}

}  // namespace
}  // namespace lrd::testing

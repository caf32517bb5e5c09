#pragma once
// A report run through the driver in the test's folder, with its page files in a
// temporary folder of the test, and the page the viewer shows read back as text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/report/page.h"
#include "platform/report/page_view.h"
#include "platform/testing/driver.h"

namespace lrd::testing {

class ReportPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    std::filesystem::create_directory("tmp");
    setenv("TMPDIR", std::filesystem::absolute("tmp").c_str(), 1);
  }
  void TearDown() override { unsetenv("TMPDIR"); }

  // The page of the viewer's first thumbnail, one item a line.
  std::string Shown() const {
    const auto view = report::ParsePageViewName(driver.Text("?Thumb:1"));
    EXPECT_TRUE(view);
    return report::PageSummary(report::ReadPageFile(view ? view->path : "").value_or(report::Page{}));
  }

  Driver driver;
};

}  // namespace lrd::testing

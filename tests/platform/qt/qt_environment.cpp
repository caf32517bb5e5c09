#include "tests/platform/qt/qt_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

namespace lrd::qt::testing {
namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { TestApplication(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace lrd::qt::testing

// Fontconfig keeps a cache for the life of the process that the leak checker of
// sanitizer builds would report; it is the system library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

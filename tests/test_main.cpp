// Runs every test in a fresh temporary directory with the INI folder inside it,
// so no test sees another's store or settings.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class FreshDirectory : public ::testing::EmptyTestEventListener {
  std::filesystem::path origin_;
  std::filesystem::path dir_;

  void OnTestStart(const ::testing::TestInfo&) override {
    origin_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    std::filesystem::create_directory(dir_ / "ini");
    setenv("LRD_INI_DIR", (dir_ / "ini").c_str(), 1);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::filesystem::current_path(origin_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The C library takes the desktop's language from LANG as in the program, where Qt
  // sets it at start: tests without a QApplication see the same numbers and texts.
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDirectory);
  return RUN_ALL_TESTS();
}

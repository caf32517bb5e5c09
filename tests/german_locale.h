// The C library's locale switched to the German desktop's for the life of one object,
// as Qt switches it when the program starts: its decimal separator is a comma, so any
// number that goes through the locale instead of its picture shows here.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace lrd::testing {

class GermanLocale {
 public:
  GermanLocale() : before_(std::setlocale(LC_ALL, nullptr)) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
      ADD_FAILURE() << "the locale de_DE.UTF-8 is missing; scripts/setup generates it";
    else
      EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  }
  ~GermanLocale() { std::setlocale(LC_ALL, before_.c_str()); }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

 private:
  std::string before_;
};

}  // namespace lrd::testing

/*
 * Checks when dialling is allowed and what a call request contains, by setting the record buffers
 * directly, without a window or an open file.
 */
#include "address/dialling.h"

#include <gtest/gtest.h>

#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "platform/os/telephony.h"

namespace lrd {
namespace {

TEST(Dialling, OnlyATelephoneWithANumberCanBeDialled) {
  struct Case {
    int kind;
    const char* number;
    bool dial;
  } cases[] = {{1, "0711", true}, {1, "   ", false}, {2, "0711", false}, {3, "a@b.de", false}};
  for (const Case& c : cases) {
    ADR2.KommTyp = static_cast<std::uint8_t>(c.kind);
    ADR2.Nummer = c.number;
    EXPECT_EQ(CanDialFurtherNumber(), c.dial) << c.kind << " " << c.number;
  }
  ADR.Tel = "";
  EXPECT_FALSE(CanDialAddress());
  ADR.Tel = "0711";
  EXPECT_TRUE(CanDialAddress());
}

TEST(Dialling, TheRequestCarriesFullWidthTextsWithoutTrailingBlanks) {
  os::CallRecorder calls;
  FAM.Name = "";
  // The 20 and 30 characters must arrive uncut, while the blanks after "Eva" are dropped.
  ADR.Name = "Abcdefghijklmnopqrst";  // 20 characters
  ADR.Vorname = "Eva  ";
  ADR.Tel = "0711 12345";
  ADR2.Nummer = "012345678901234567890123456789";  // 30 characters
  DialFurtherNumber();
  DialAddress();
  ASSERT_EQ(calls.Calls().size(), 2u);
  EXPECT_EQ(calls.Calls()[0], (os::CallRequest{"012345678901234567890123456789", "", "Abcdefghijklmnopqrst", "Eva"}));
  // The main number comes from ADR.Tel, not from the further number dialled before it.
  EXPECT_EQ(calls.Calls()[1].destination, "0711 12345");
}

}  // namespace
}  // namespace lrd

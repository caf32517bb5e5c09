/*
 * Checks the one-line text that describes a borrower by address number, with the address file
 * opened beforehand.
 */
#include "address/borrower_text.h"

#include <gtest/gtest.h>

#include "address_book.h"
#include "core/store/address_files.h"
#include "platform/store/file.h"

namespace lrd::testing {
namespace {

TEST(BorrowerTextTest, NamesTheAddressOfTheNumberOrSaysItIsMissing) {
  StoreAddresses({{.number = 1, .name = "Meier", .vorname = "Hans", .tel = "0711 1", .firma = "Bau"},
                  {.number = 2, .name = "Berg"}});
  ASSERT_TRUE(store::Open(db::Adressen));
  EXPECT_EQ(BorrowerText(1), "Meier,Hans (Bau) 0711 1");
  // Blank parts are not skipped with their punctuation: comma, brackets and both spaces remain.
  EXPECT_EQ(BorrowerText(2), "Berg, () ");
  EXPECT_EQ(BorrowerText(7), "Adresse nicht gefunden !");
  store::Close(db::Adressen);
}

}  // namespace
}  // namespace lrd::testing

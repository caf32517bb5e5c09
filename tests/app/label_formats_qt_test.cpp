// A label format's sizes typed in millimetres into the real form under a German desktop:
// each is kept as typed and its inch twin as worked out, so labels print where they belong.
#include <gtest/gtest.h>

#include "core/store/label_files.h"
#include "tests/app/typed_numbers_cases.h"

namespace lrd::app::testing {
namespace {

void StoreLabelFormat(const char* name) {
  runtime::LockScope lock;
  lrd::testing::StoreRecords(db::Labels, {{{"LAB:LABELNAME", name}, {"LAB:SchriftGrad", 11}}});
}

const TypedNumbersCase kLabelSizes[] = {
    {{.name = "LabelFormats",
      .open = [](qt::Renderer&, qt::FrameView& frame) { MenuEntry(frame, "&Sonstiges", "&Etikettenverwaltung")->trigger(); },
      .window = "BROWSELABEL$QUICKWINDOW",
      .list = "?Browse:1",
      .form = "UPDATELABELS$QUICKWINDOW",
      .file = &db::Labels,
      .text = "LAB:LABELNAME",
      .store = StoreLabelFormat},
     {{"LAB:SEITENBREITEMM", "210", "210.00", "210,00"},
      {"LAB:SEITENBREITE", nullptr, "8.27", "8,27"},
      {"LAB:LABELBREITEMM", "63,5", "63.50", "63,50"},
      {"LAB:LABELBREITE", nullptr, "2.50", "2,50"},
      {"LAB:OBERERRANDMM", "15,15", "15.15", "15,15"},
      {"LAB:OBERERRAND", nullptr, "0.60", "0,60"}}},
};

INSTANTIATE_TEST_SUITE_P(Address, TypedNumbersQtTest, ::testing::ValuesIn(kLabelSizes), TypedNumbersName);

}  // namespace
}  // namespace lrd::app::testing

#pragma once
// The history record of each form procedure: the record the form was last completed
// with, on any thread. One plain global per procedure (only touched under the global
// lock), cleared the first time the form runs in the program.
#include <string_view>

#include "core/store/record_copy.h"
#include "platform/store/declaration.h"

namespace lrd {

// The procedure's history record; the first call in the run makes it the cleared record.
RecordCopy& HistoryRecord(std::string_view procedure, const store::Declaration& file);

}  // namespace lrd

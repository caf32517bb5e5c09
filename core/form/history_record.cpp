/*
 * Keeps one record per procedure name in a static map, whose references stay valid when further
 * entries are added.
 */
#include "core/form/history_record.h"

#include <map>
#include <string>

namespace lrd {

RecordCopy& HistoryRecord(std::string_view procedure, const store::Declaration& file) {
  static std::map<std::string, RecordCopy, std::less<>> records;
  auto it = records.find(procedure);
  if (it == records.end()) it = records.emplace(std::string(procedure), ClearedCopy(file)).first;
  return it->second;
}

}  // namespace lrd

#include "collections/engine/collection_registration.h"

#include "collections/engine/category_windows.h"
#include "collections/engine/collection_browse.h"
#include "collections/engine/collection_report.h"
#include "collections/engine/item_form.h"
#include "platform/runtime/procedures.h"

namespace lrd::collections {

CollectionRegistration::CollectionRegistration(const Collection& (*table)(),
                                               std::initializer_list<std::pair<std::string, void (*)()>> otherForms) {
  // The table is built on first use; the names are read from it here, the windows run
  // over it when started.
  const Collection& c = table();
  runtime::RegisterProcedure(c.browse.procedure, [&c] { RunCollectionBrowse(c); });
  runtime::RegisterProcedure(c.form.procedure, [&c] { RunItemForm(c); });
  runtime::RegisterProcedure(c.category.selectProcedure, [&c] { RunCategorySelect(c); });
  runtime::RegisterProcedure(c.category.formProcedure, [&c] { RunCategoryForm(c); });
  runtime::RegisterProcedure(c.browse.reportProcedure, [&c] { RunCollectionReport(c); });
  for (const auto& [name, form] : otherForms) runtime::RegisterProcedure(name, form);
}

}  // namespace lrd::collections

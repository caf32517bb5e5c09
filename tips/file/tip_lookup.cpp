#include "tips/file/tip_lookup.h"

#include "platform/store/file.h"
#include "platform/text/text.h"

namespace lrd {

namespace {

// The record's key fields set to the request, so a save adds a tip of its own for it.
void TakeRequestKeys(const TipRequest& request) {
  TPX.CONTROLTYPE = request.type;
  TPX.PROCEDURENAME = request.procedure;
  TPX.CONTROLNAME = request.control;
}

// The first record of the type, in the order tips were added, whose procedure and
// control names are both blank: a type tip never belongs to one control.
bool FindTypeTip(const store::Declaration& f, std::string_view type) {
  if (text::IsBlank(type)) return false;
  store::Clear(f);
  TPX.CONTROLTYPE = type;
  if (!store::SetOrderFrom(f, *f.key("TYPETIPKEY")) || !store::Next(f)) return false;
  return text::CompareNoCase(text::TrimRight(TPX.CONTROLTYPE.view()), text::TrimRight(type)) == 0 &&
         TPX.PROCEDURENAME.blank() && TPX.CONTROLNAME.blank();
}

}  // namespace

TipLookup LookupTip(const store::Declaration& f, const TipRequest& request) {
  TipLookup result{.state = kTipExisting, .found = {}};
  store::Clear(f);
  TPX.PROCEDURENAME = request.procedure;
  TPX.CONTROLNAME = request.control;
  bool hit = store::Get(f, *f.key("PROCEDURENAMEKEY"));
  if (!hit && !text::IsBlank(request.control)) {
    store::Clear(f);
    TPX.CONTROLNAME = request.control;
    hit = store::Get(f, *f.key("CONTROLNAMEKEY"));
  }
  if (!hit && FindTypeTip(f, request.type)) {
    hit = true;
    result.found = TPX;
    TakeRequestKeys(request);
    return result;
  }
  if (!hit) {
    store::Clear(f);
    result.state = kTipNew;
    TPX.HELPTIP = std::string(kNoHelpText);
    TakeRequestKeys(request);
  }
  result.found = TPX;
  return result;
}

}  // namespace lrd

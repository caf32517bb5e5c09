#pragma once
// The one form machinery: a form shows one record of its main file and inserts, changes
// or deletes it as its caller asked through RequestCode. The mode and its title, the
// saved copies for the change test, the automatic numbering, OK with the accept-all
// pass, saving by mode through the integrity routines, Cancel and the undoing of a
// reserved insert, the history key and the lookup drop lists are all here, on top of the
// window procedure frame; a form procedure only fills a FormSpec and calls RunForm.
#include <memory>
#include <string>
#include <vector>

#include "core/browse/browse_list.h"
#include "core/form/auto_number.h"
#include "core/form/form_spec.h"
#include "core/store/record_copy.h"
#include "core/window/window_procedure.h"

namespace lrd {

class Form : public WindowProcedure {
 public:
  explicit Form(const FormSpec& spec);
  ~Form() override;

 protected:
  // The integrity snapshot, the saved copies, the automatic numbering or priming of an
  // insert, the delete of a delete-at-open form (which ends here without a window).
  void BeforeWindowOpens() override;
  // The delete mode's look, read-only number and link fields, the history key's alerts
  // and the title.
  void AfterWindowOpens() override;
  // The child lists' reset check: a new parent key rebuilds them from the start.
  void Refresh() override;
  void OnWindowEvent(const ui::Event& e) override;
  // Undoes a reserved insert that was not saved.
  void OnClose(bool closeDown) override;
  void OnEvent(const ui::Event& e) override;
  void OnReturn() override;

 private:
  void RereadChildren();
  void FillDropLists();
  // A drop field's text as the record held it when the form showed it.
  std::string OpenedText(const DropLookup& lookup) const;
  // A new record from the caller's prepared one: primed, then reserved under its number.
  // False when no number could be reserved.
  bool PrimeInsert();
  // After a save in an insert series: the next record reserved, or the form ends.
  void NextOfSeries();
  void Ok();
  void Completed();
  void Insert();
  void DuplicateMessage();
  // After a save or delete that wrote nothing because its record, its parent or an
  // address it names is gone (the message was shown): the form closes, or keeps what
  // was typed. False for any other result.
  bool Gone(int result);
  void Change();
  void Delete();
  // The delete with message 18 after a failure (Yes tries again): deleted, the other
  // station's version shown, or the answer to message 18.
  int DeleteLoop();
  void RangeMessage(int control);
  void RestoreFromHistory(int control);
  void FocusAfterFailure();
  void Title();
  bool Protected(int field) const;

  // The controls the machinery acts on, found once (0: the window has none).
  struct Controls {
    int ok = 0, cancel = 0, sheet = 0, trash = 0;
    std::vector<int> lookups;  // per drop lookup
  };

  const FormSpec& spec_;
  const store::Declaration& file_;
  Controls c_;
  RecordCopy saved_;
  RecordCopy prepared_;  // an insert's record as the caller prepared it
  Reservation reservation_;
  std::string lastSaved_;  // position of the record an insert series saved last
  std::vector<std::unique_ptr<BrowseList>> children_;
};

// The whole form procedure on the calling thread, from its entry to its return.
void RunForm(const FormSpec& spec);

}  // namespace lrd

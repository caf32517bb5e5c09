#pragma once
// The one form machinery: a form shows one record of its main file and inserts, changes
// or deletes it as its caller asked through RequestCode. The mode and its title, the
// saved copies for the change test, the automatic numbering, OK with the accept-all
// pass, saving by mode through the integrity routines, Cancel and the undoing of a
// reserved insert, the history key and the lookup drop lists are all here; a form
// procedure only fills a FormSpec and calls RunForm.
#include <string>

#include "core/form/auto_number.h"
#include "core/form/form_spec.h"
#include "core/form/record_copy.h"
#include "platform/runtime/event.h"

namespace lrd::ui {
class Window;
}

namespace lrd {

class Form {
 public:
  // The entry step's request state: EntryRequest = CurrentRequest = RequestCode,
  // PendingResponse 2; RequestCode and ResponseCode are cleared.
  explicit Form(const FormSpec& spec);

  // After the files are open: the integrity snapshot, the saved copies, the automatic
  // numbering or priming of an insert, the delete of a delete-at-open form. False when
  // the form ends here without a window.
  bool Prepare();
  // Right after the window opened: the delete mode's look, read-only number and link
  // fields, the history key's alerts and the title.
  void SetUp(ui::Window& window);
  // The form's handling of one event (after the frame's own).
  void Handle(ui::Window& window, const runtime::Event& event);

  int EntryRequest = 0;
  int CurrentRequest = 0;
  int PendingResponse = 2;

 private:
  void OpenWindow(ui::Window& w);
  void Ok(ui::Window& w);
  void Completed(ui::Window& w);
  void Insert(ui::Window& w);
  void Change(ui::Window& w);
  void Delete(ui::Window& w);
  // The delete with message 18 after a failure (Yes tries again): 0 deleted, else the answer.
  int DeleteLoop();
  void UndoReservation();
  void RestoreFromHistory(ui::Window& w, int control);
  void FocusAfterFailure(ui::Window& w);
  void Title(ui::Window& w);
  bool Protected(int field) const;
  int FieldOf(const ui::Window& w, int control) const;

  const FormSpec& spec_;
  const store::Declaration& file_;
  RecordCopy saved_;
  Reservation reservation_;
};

// The whole form procedure on the calling thread: entry step, files opened through their
// use counters, window, event loop, return routine (ResponseCode := PendingResponse).
void RunForm(const FormSpec& spec);

}  // namespace lrd

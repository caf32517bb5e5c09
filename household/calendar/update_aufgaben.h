#pragma once
// The task form: a subject with a priority, a done mark and notes, without a date.
namespace lrd {

// RequestCode 1 (the caller cleared the `Aufgaben` buffer), 2 or 3 with the task in the
// buffer; ResponseCode 1 when saved or deleted.
void UpDateAufgaben();

}  // namespace lrd

#pragma once
// The event form: one event on a day or over a range of days, optionally recurring
// every year on its date.
namespace lrd {

// RequestCode 1 (the caller cleared the `Ereignisse` buffer), 2 or 3 with the event in
// the buffer; ResponseCode 1 when saved or deleted.
void UpdateEreigniss();

}  // namespace lrd

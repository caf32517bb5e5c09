#pragma once
// The appointment form: one appointment with its time, place, alarm and the contact it
// is made with, picked from the address book.
namespace lrd {

// RequestCode 1 (the caller cleared the `Termine` buffer), 2 or 3 with the appointment
// in the buffer; ResponseCode 1 when saved or deleted.
void UpdateTermine();

}  // namespace lrd

#pragma once
// The alarm window "Terminbenachrichtigung": the form of the one appointment whose alarm
// came due, in the thread's Termine buffer (read watched). The user may mark it done,
// move it or change its alarm, and saves it through the integrity update, or closes it.
// Only a change request opens it; insert and delete requests answer with their message.

namespace lrd {

void ShowTermin();

}  // namespace lrd

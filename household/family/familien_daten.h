#pragma once
// The family's own data: its one record with address, telephone, doctors and notes, and
// the doors to the member and insurance lists. Started by the frame on a thread of its own.

namespace lrd {

void FamilienDaten();

}  // namespace lrd

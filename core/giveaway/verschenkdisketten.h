#pragma once
// The give-away disk wizard: six steps that read the two original diskettes from drive
// A: into two folders on drive C: and write each folder onto a blank diskette. One
// wizard runs at a time in the process; a second start ends at once. The frame's menu
// entry for it stays disabled; the procedure is registered as "Verschenkdisketten".
namespace lrd {

void Verschenkdisketten();

}  // namespace lrd

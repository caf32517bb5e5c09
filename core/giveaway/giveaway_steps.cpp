/*
 * Keeps the wizard's fixed data: the texts of the six steps, and the folders and file patterns of
 * the steps that copy. Both lookups take the step number as the user sees it, starting at 1, and
 * shift it onto a zero-based table.
 */
#include "core/giveaway/giveaway_steps.h"

namespace lrd {

namespace {

constexpr std::string_view kStartLine = "Wenn Sie bereit sind drücken Sie \"Start\"";

constexpr GiveawayStep kSteps[kGiveawaySteps] = {
    {{"Sie können Ihren Freunden und Bekannten jeder", "zeit eine Kopie des Larido Programms zukommen", "lassen.",
      "Sie benötigen dafür die Larido 1.0  Original-", "disketten (oder eine Kopie/Verschenkdiskette)",
      "sowie zwei formatierte 1,44 MB Leerdisketten.", "Wenn Sie bereit sind drücken Sie \"Weiter\"."}},
    {{"Legen Sie jetzt die  Larido 1.0  Diskette  #1", "in das Laufwerk A:", "", "", "", "", kStartLine}},
    {{"Legen Sie jetzt die  Larido 1.0  Diskette  #2", "in das Laufwerk A:", "", "", "", "", kStartLine}},
    {{"Legen Sie jetzt die Verschenkdiskette  #1 in ", "das Laufwerk A:", "", "", "", "", kStartLine}},
    {{"Legen Sie jetzt die Verschenkdiskette  #2 in ", "das Laufwerk A:", "", "", "", "", kStartLine}},
    {{"Die Verschenkdisketten sind nun fertig.", "Sie können das Modul jetzt beenden oder aber ",
      "weitere Verschenkdisketten erstellen.", "", "", "In diesem Fall sind nur noch die Schritte 4-6", "notwendig."}},
};

// Ordered by step - 2, so the first entry belongs to step 2. A reading entry lists the diskette, a
// writing entry lists its folder.
constexpr CopyStep kCopies[4] = {
    {true, "c:\\tmpx\\disk1", "A:\\*.*"},
    {true, "c:\\tmpx\\disk2", "A:\\*.*"},
    {false, "C:\\TMPX\\DISK1", "C:\\TMPX\\DISK1\\*.*"},
    {false, "C:\\TMPX\\DISK2", "C:\\TMPX\\DISK2\\*.*"},
};

}  // namespace

// There is no range check: step must be 1 to 6, and 6 reads kSteps[5].
const GiveawayStep& StepText(int step) { return kSteps[step - 1]; }

// Step 4 yields kCopies[2], the first entry that writes.
const CopyStep* CopyStepOf(int step) { return step >= 2 && step <= 5 ? &kCopies[step - 2] : nullptr; }

}  // namespace lrd

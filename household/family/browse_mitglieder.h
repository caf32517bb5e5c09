#pragma once
// The family members: the list sorted by name or birthday, and the form of one member
// with personal, health, tax and bank data, childhood diseases and vaccinations.

namespace lrd {

void BrowseMitglieder();
void UpdateFamilienMitglieder();

}  // namespace lrd

#pragma once
// The label formats: a browse from the frame, a select list for the label printing
// (RequestCode 4), and the form of one format.
namespace lrd {

void BrowseLabel();
void UpdateLabels();

}  // namespace lrd

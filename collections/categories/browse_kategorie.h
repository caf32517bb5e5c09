#pragma once
// The category window: the seven category lists of the program (addresses, music,
// videos, books, software, tools, cash book), each on a tab of one window with its own
// Insert, Change and Delete buttons, which call that list's own category form.
namespace lrd {

// Started by the frame on a thread of its own; always answers 2.
void BrowseKategorie();

}  // namespace lrd

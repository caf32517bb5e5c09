#pragma once
// The report engine: lays bands onto pages and writes every finished page to a page
// file in the run's private folder, its name appended to the preview queue. Detail
// bands go below each other, or beside each other while another band's width still
// fits the print area (label sheets); a band that no longer fits the area's height
// starts a new page. Header and footer bands are laid on every page; group bands flow
// with the detail bands, a group's headers kept on the page of its first record. Only the page being filled is held in memory.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/report/definition.h"
#include "platform/report/page_folder.h"
#include "platform/text/value.h"

namespace lrd::report {

class Report {
 public:
  explicit Report(ReportDef def) : def_(std::move(def)) {}
  // Without Close the page files go too, unprinted; the queue is left alone.
  ~Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Settings that may change until the first band is printed.
  ReportDef& Definition() { return def_; }

  // Creates the run's folder; false (with Error()) when it cannot.
  bool Open();
  // Finished pages are appended to this queue from now on.
  void AttachQueue(std::vector<std::string>& queue) { queue_ = &queue; }
  // Lays the detail band with the bound values as they are now, after the footers and
  // headers of the groups that break before it; false (with Error()) when a finished
  // page could not be written.
  bool PrintDetail();
  // Lays the footers of the groups still open, then finishes the page being filled (if
  // any band is on it); false when it cannot be written.
  bool EndPage();
  // Marks the queued pages for printing at Close.
  void SetPrintPreviewed(bool print) { printPreviewed_ = print; }
  // Prints the queued pages as they stand when so marked, then removes every page file
  // and the folder. Returns false (with Error()) when printing was asked for and failed.
  bool Close();

  int Pages() const { return pagesWritten_; }
  const std::string& Error() const { return error_; }

 private:
  // A group's value, sums and footer texts as of the group's last record so far.
  struct OpenGroup {
    text::Value value;
    std::vector<text::Decimal> sums;   // per footer control
    std::vector<std::string> footer;   // per footer control
  };

  void StartPage();
  // Lays a band below the last one, or beside it while it fits; a new page when it does
  // not fit the print area's height. `texts`: the controls' texts taken earlier.
  bool Flow(const BandDef& band, const std::vector<std::string>* texts = nullptr);
  // Whether full-width bands `height` high fit below the bands laid on this page.
  bool KeepsBelow(int height) const;
  void LayBand(const BandDef& band, int x, int y, const std::vector<std::string>* texts);
  std::string TextOf(const ControlDef& c) const;
  bool CloseGroupsFrom(std::size_t outermost);
  void TakeFooterValues();
  bool WritePage();

  ReportDef def_;
  PageFolder folder_;
  std::vector<std::string>* queue_ = nullptr;
  std::vector<std::string> unqueued_;  // pages written while no queue is attached
  Page page_;
  bool pageOpen_ = false;
  int x_ = 0;  // next detail band's place inside the print area
  int y_ = 0;
  int rowHeight_ = 0;
  std::vector<OpenGroup> groups_;  // empty until the first record, then one per group
  int pagesWritten_ = 0;
  bool printPreviewed_ = false;
  bool open_ = false;
  std::string error_;
};

}  // namespace lrd::report

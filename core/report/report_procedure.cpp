/*
 * Prints one report under a small progress window and hands the finished pages to the report
 * viewer. RunReport builds a ReportProcedure from the settings and runs it. The window's opening
 * event opens the view, reads the first record and builds the report; timer events then print the
 * records batch by batch. The end of reading, a cancel or a page failure posts the close of the
 * window, and OnReturn decides from PendingResponse whether the viewer appears: 1 means reading
 * came to its end, 2 that the run stopped before.
 */
#include <cstdio>
#include <optional>

#include "core/messages/standard_message.h"
#include "core/report/report_settings.h"
#include "core/report/report_viewer.h"
#include "core/window/window_procedure.h"
#include "platform/report/report.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/ui/events.h"
#include "platform/ui/message_box.h"

namespace lrd {
namespace {

using ui::ControlType;

// These are positions in ProgressWindow's control list, counted from 1; reordering that list means
// renumbering them.
constexpr int kBar = 1;
constexpr int kMessage = 2;
constexpr int kPercent = 3;
constexpr int kCancel = 4;
// ReadNext takes this store code as the normal end of a pass and any other as a read failure.
constexpr int kEndOfData = 33;

ui::WindowDef ProgressWindow(const std::string& procedure) {
  return {.label = procedure + "$PROGRESSWINDOW",
          .kind = ui::WindowKind::StandAlone,
          .caption = "Progress...",
          .at = {0, 0, 142, 59},
          .timer = 1,
          .controls = {
              {.type = ControlType::Progress, .use = "?Progress:Thermometer", .at = {15, 15, 111, 12}, .high = 100},
              {.type = ControlType::String, .use = "?Progress:UserString", .at = {0, 3, 141, 10}, .centred = true},
              {.type = ControlType::String, .use = "?Progress:PctText", .at = {0, 30, 141, 10}, .centred = true},
              {.type = ControlType::Button, .use = "?Progress:Cancel", .caption = "Cancel", .at = {45, 42, 50, 15}},
          }};
}

class ReportProcedure : public WindowProcedure {
 public:
  // s.file must be set, since the view is built from it at once; s itself is kept by reference and
  // has to outlive the run.
  explicit ReportProcedure(const ReportSettings& s)
      : WindowProcedure({.procedure = s.procedure,
                         .window = ProgressWindow(s.procedure),
                         .files = s.files,
                         .tips = false,
                         .placement = false,
                         .firstFocus = kCancel}),
        s_(s),
        view_(*s.file) {}

 protected:
  void BeforeWindowOpens() override {
    switch (s_.progress) {
      case ProgressMeasure::Bytes: base_ = store::Bytes(*s_.file); break;
      case ProgressMeasure::Records: base_ = store::Records(*s_.file); break;
      case ProgressMeasure::FixedBase: base_ = s_.fixedBase; break;
    }
    if (s_.prepare && !s_.prepare()) ReturnNow();
  }

  void AfterWindowOpens() override {
    Window()[kPercent].text = "0% Completed";
    Window().title = "Generating Report";
    Window()[kMessage].text = s_.messageLine;
    for (const store::Declaration* d : s_.scanned) store::Send(*d, "QUICKSCAN=on");
    // Tells OnReturn that quick scanning has to be switched off again, even when no report was
    // built.
    scanning_ = true;
  }

  void OnEvent(const ui::Event& e) override {
    switch (e.code) {
      case ui::ev::OpenWindow:
        if (!started_) Begin();
        break;
      case ui::ev::Timer:
        // Timer events also arrive before Begin has built the report and after End has posted the
        // close; neither may print.
        if (report_ && !ended_) Batch();
        break;
      case ui::ev::Accepted:
        if (e.control == kCancel) {
          PendingResponse = 2;
          Window().Post(ui::ev::CloseWindow);
        }
        break;
      default: break;
    }
  }

  void OnReturn() override {
    if (scanning_)
      for (const store::Declaration* d : s_.scanned) store::Send(*d, "QUICKSCAN=off");
    if (!report_) return;
    // The last page is finished only for a run that read to its end; if that fails, the response
    // drops to 2 and the viewer is skipped.
    if (PendingResponse == 1 && !report_->EndPage()) {
      PageFailure();
      PendingResponse = 2;
    }
    Window().Close();
    if (PendingResponse == 1 && QOR_REPORTVIEWER(queue_, 0, s_.viewerTitle) == 1) report_->SetPrintPreviewed(true);
    if (!report_->Close())
      ui::Message("Der Report konnte nicht gedruckt werden.", "Report", ui::Icon::Stop);
    report_.reset();
  }

 private:
  void Begin() {
    started_ = true;
    if (s_.select) s_.select(view_);
    if (!view_.Open()) ShowStandardMessage(36);
    // The first record is read before the report exists: with nothing to print, report_ stays
    // empty and OnReturn shows no viewer.
    if (!ReadNext()) {
      Window().Post(ui::ev::CloseWindow);
      return;
    }
    report::ReportDef def = s_.definition();
    if (s_.adjust) s_.adjust(def);
    report_.emplace(std::move(def));
    if (!report_->Open()) {
      PageFailure();
      // An empty report_ makes OnReturn stop before the viewer and the closing of the report.
      report_.reset();
      PendingResponse = 2;
      Window().Post(ui::ev::CloseWindow);
      return;
    }
    report_->AttachQueue(queue_);
  }

  void Batch() {
    // One sequential pass: a batch's records come from one query, not one query each.
    store::ReadAhead ahead(view_, s_.batchSize);
    // A record is already waiting when a batch starts, so each turn prints first and reads
    // afterwards. With 2500 records and a batch size of 1000, three batches print 1000, 1000 and
    // 500, and the read after the last record ends the run.
    for (int i = 0; i < s_.batchSize; ++i) {
      if (s_.beforeDetail) s_.beforeDetail();
      if (!report_->PrintDetail()) {
        PageFailure();
        End(2);
        return;
      }
      if (!ReadNext()) {
        End(1);
        return;
      }
      // While records are left, closing the window counts as an incomplete run.
      PendingResponse = 2;
    }
  }

  void End(std::int32_t response) {
    ended_ = true;
    PendingResponse = response;
    Window().Post(ui::ev::CloseWindow);
  }

  // False at the end of the data; another read error shows 35 and ends the data too.
  bool ReadNext() {
    bool read = view_.Next();
    // A loop and not a single step, because a further pass may itself be empty; pass_ moves on
    // before the view opens, so no pass is begun twice.
    while (!read && store::ErrorCode() == kEndOfData && pass_ < s_.thenSelect.size()) {
      s_.thenSelect[pass_++](view_);
      if (!view_.Open()) ShowStandardMessage(36);
      read = view_.Next();
    }
    if (!read) {
      if (store::ErrorCode() != kEndOfData) ShowStandardMessage(35, s_.fileLabel);
      return false;
    }
    done_ += s_.progress == ProgressMeasure::Bytes ? store::BytesRead(*s_.file) : 1;
    ShowProgress();
    return true;
  }

  void ShowProgress() {
    if (percent_ >= 100) return;
    // An empty base counts as finished, which also avoids a division by zero. With a base of 2500
    // records, 175 read give 17500 / 2500 = 7 percent; the cap holds when more is read than the
    // base foresaw.
    percent_ = base_ <= 0 ? 100 : static_cast<int>(std::min<std::int64_t>(100, done_ * 100 / base_));
    if (percent_ == Window()[kBar].value) return;
    Window()[kBar].value = percent_;
    Window()[kPercent].text = PercentText(percent_);
  }

  void PageFailure() {
    ui::Message("Die Seiten des Reports können nicht geschrieben werden:|" + report_->Error(), "Report",
                ui::Icon::Stop);
  }

  const ReportSettings& s_;
  store::View view_;
  std::size_t pass_ = 0;  // the further passes begun
  std::optional<report::Report> report_;
  std::vector<std::string> queue_;
  std::int64_t base_ = 0;
  std::int64_t done_ = 0;
  int percent_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool scanning_ = false;
};

}  // namespace

std::string PercentText(int percent) {
  char text[24];
  std::snprintf(text, sizeof text, "%3d%% Completed", percent);
  return text;
}

void RunReport(const ReportSettings& settings) {
  ReportProcedure p(settings);
  p.Run();
}

}  // namespace lrd

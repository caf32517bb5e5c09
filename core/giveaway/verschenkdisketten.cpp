#include "core/giveaway/verschenkdisketten.h"

#include <array>
#include <string>
#include <vector>

#include "core/fileutil/file_operation.h"
#include "core/giveaway/giveaway_steps.h"
#include "core/window/window_procedure.h"
#include "platform/os/dos_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/procedures.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"

namespace lrd {

namespace {

using ui::ControlDef;
using ui::ControlType;

// Status texts are cut to this length, so a long source path loses its end.
constexpr size_t kStatusChars = 30;
// Posted to itself while copying, so the window shows each file's status and progress
// before the copy and the user can end the wizard in between.
constexpr int kShowNextFile = 1500;
constexpr int kCopyFile = 1501;

// Process-wide, under the global lock.
int runningWizards = 0;

std::string Line(int n) { return "?Zeile" + std::to_string(n); }
std::string StartButton(int step) { return "?Start" + std::to_string(step); }

ui::WindowDef WizardWindow() {
  std::vector<ControlDef> controls{
      {.type = ControlType::Image, .use = "?Bild", .at = {4, 4, 64, 120}, .icon = "VERSCHENK.GIF"}};
  for (int i = 1; i <= kStepLines; ++i)
    controls.push_back({.type = ControlType::String, .use = Line(i), .at = {76, 4 + 10 * (i - 1), 196, 9}});
  controls.push_back({.type = ControlType::String, .use = "?Status", .at = {76, 78, 150, 9}});
  controls.push_back({.type = ControlType::Progress, .use = "?Progress", .at = {76, 90, 150, 8}});
  controls.push_back({.type = ControlType::Image, .use = "?Haken", .at = {236, 82, 16, 16}, .icon = "CHECK2.ICO",
                      .hidden = true});
  ControlDef sheet{.type = ControlType::Sheet, .use = "?Sheet", .at = {76, 102, 196, 30}};
  for (int step = 1; step <= kGiveawaySteps; ++step) {
    ControlDef tab{.type = ControlType::Tab, .use = "?Tab" + std::to_string(step), .caption = std::to_string(step)};
    // Just steps 2 to 5 get a Start button, ?Start2 to ?Start5, so a lookup by StartButton must
    // first ask CopyStepOf.
    if (CopyStepOf(step))
      tab.children.push_back({.type = ControlType::Button, .use = StartButton(step), .caption = "Start", .at = {84, 116, 40, 12}});
    if (step == kGiveawaySteps)
      tab.children.push_back({.type = ControlType::Button, .use = "?Weitere", .caption = "Weitere Verschenkdiketten erstellen",
                              .at = {84, 116, 130, 12}});
    sheet.children.push_back(std::move(tab));
  }
  controls.push_back(std::move(sheet));
  controls.push_back({.type = ControlType::Button, .use = "?Zurueck", .caption = "Zurück", .at = {120, 138, 46, 14}});
  controls.push_back({.type = ControlType::Button, .use = "?Weiter", .caption = "Weiter", .at = {170, 138, 46, 14}, .isDefault = true});
  controls.push_back({.type = ControlType::Button, .use = "?Abbrechen", .caption = "Abbrechen", .at = {226, 138, 46, 14}});
  return ui::WindowDef{.label = "VERSCHENKDISKETTEN$WINDOW",
                       .kind = ui::WindowKind::MdiChild,
                       .caption = "Verschenkdisketten erstellen!",
                       .at = {20, 20, 278, 158},
                       .controls = std::move(controls)};
}

class Wizard : public WindowProcedure {
 public:
  Wizard()
      : WindowProcedure(WindowSettings{.procedure = "Verschenkdisketten", .window = WizardWindow(), .firstFocus = 0}) {}

 protected:
  // ShowStep writes into the window's controls, so it has to wait until the window is open.
  void AfterWindowOpens() override { ShowStep(1); }

  void OnEvent(const ui::Event& e) override {
    ui::Window& w = Window();
    if (e.code == kShowNextFile) return ShowNextFile();
    if (e.code == kCopyFile) return CopyFile();
    // The tabs follow the steps, never the other way round.
    if (e.code == ui::ev::NewSelection && e.control == w.NumberOf("?Sheet")) w[e.control].value = step_;
    if (e.code != ui::ev::Accepted) return;
    if (e.control == w.NumberOf("?Weiter") && step_ < kGiveawaySteps) ShowStep(step_ + 1);
    if (e.control == w.NumberOf("?Zurueck") && step_ > 1) ShowStep(step_ - 1);
    if (e.control == w.NumberOf("?Weitere")) {
      // The marks of steps 2 and 3 stay set, so the folders need no new reading and just the two
      // writing steps run again.
      done_[4] = done_[5] = false;
      ShowStep(4);
    }
    // SetButtons leaves this button alone, so it also works between two files of a running copy.
    if (e.control == w.NumberOf("?Abbrechen")) w.Post(ui::ev::CloseWindow);
    if (CopyStepOf(step_) && e.control == w.NumberOf(StartButton(step_))) StartCopy();
  }

 private:
  ui::Control& C(const std::string& use) { return *Window().Find(use); }
  void SetStatus(std::string_view text) { C("?Status").caption = text::CutTo(text, kStatusChars); }
  // A negative `high` keeps the present range and moves the bar alone, as CopyFile does after each
  // file.
  void SetProgress(int value, int high) {
    C("?Progress").value = value;
    if (high >= 0) C("?Progress").high = high;
  }

  void ShowStep(int step) {
    ui::Window& w = Window();
    // Must be set before SetButtons runs below, which judges by the new step.
    step_ = step;
    const GiveawayStep& text = StepText(step);
    for (int i = 1; i <= kStepLines; ++i) C(Line(i)).caption = text.lines[i - 1];
    w.title = "Schritt " + std::to_string(step) + " von " + std::to_string(kGiveawaySteps);
    C("?Abbrechen").caption = step == kGiveawaySteps ? "Beenden" : "Abbrechen";
    C("?Sheet").value = step;
    if (step == 1) {
      C("?Haken").hidden = !seen1_;
    } else if (step < kGiveawaySteps) {
      if (step <= 3) {
        // Step 1 copies nothing, so its check mark shows once the user has moved past it and comes
        // back.
        seen1_ = true;
        SetStatus("");
      }
      SetProgress(0, -1);
      C("?Haken").hidden = !done_[step];
    } else {
      C("?Haken").hidden = true;
      SetStatus("");
    }
    SetButtons();
  }

  // Back from step 2 on, next only once the step's copy is done, nothing while copying.
  void SetButtons() {
    C("?Zurueck").enabled = step_ > 1 && !copying_;
    // Step 1 has no copy to wait for; steps 2 to 5 open the way on through their done mark.
    C("?Weiter").enabled = !copying_ && step_ < kGiveawaySteps && (step_ == 1 || done_[step_]);
    if (CopyStepOf(step_)) C(StartButton(step_)).enabled = !copying_;
  }

  void StartCopy() {
    const CopyStep& copy = *CopyStepOf(step_);
    const std::string folder(copy.folder);
    bool created = true;
    bool readable = true;
    {
      runtime::BlockingWait outside;
      files_.clear();
      // A drive whose folder is missing is no empty diskette: nothing can be read there,
      // and what an earlier run copied stays.
      readable = os::EnterDosFolder("A:\\") == os::dos_error::None &&
                 (copy.reading || os::EnterDosFolder(folder) == os::dos_error::None);
      if (readable) {
        for (const os::DosEntry& e : os::SearchDos(copy.pattern, true)) files_.push_back(e.name);
        if (copy.reading) {
          created = FileOperation(file_op::CreatePath, folder) == 1;
          if (created) FileOperation(file_op::DeleteMatchingFiles, folder + "\\*.*", folder);
        } else {
          FileOperation(file_op::DeleteMatchingFiles, "A:\\*.*", "A:");
        }
      }
    }
    if (!readable) {
      files_.clear();
      SetProgress(0, 0);
      SetStatus("Kopie nicht erstellt.");
      return;
    }
    SetProgress(0, static_cast<int>(files_.size()));
    if (!created) {
      files_.clear();
      SetStatus("Verzeichnis nicht erzeugt");
      return;
    }
    copying_ = true;
    next_ = 0;
    SetButtons();
    Window().Post(kShowNextFile);
  }

  // Full path of the current file: for a name X, step 2 gives A:\X and step 4 gives
  // C:\TMPX\DISK1\X. Needs a copying step and next_ below the size of files_.
  std::string Source() const {
    const CopyStep& copy = *CopyStepOf(step_);
    return (copy.reading ? std::string("A:") : std::string(copy.folder)) + "\\" + files_[next_];
  }

  void ShowNextFile() {
    if (!copying_) return;
    // This test must precede Source(), which reads files_[next_]; an empty list ends here at once.
    if (next_ == files_.size()) return Finish(true);
    SetStatus("Kopiere " + Source());
    Window().Post(kCopyFile);
  }

  void CopyFile() {
    if (!copying_) return;
    const CopyStep& copy = *CopyStepOf(step_);
    const std::string target = copy.reading ? std::string(copy.folder) : std::string("A:\\");
    bool copied;
    {
      runtime::BlockingWait outside;
      // The answer 1 alone counts as success.
      copied = FileOperation(file_op::CopyOneFile, Source(), target) == 1;
    }
    if (!copied) {
      SetStatus("Kopie nicht erstellt.");
      // The step stays open and its Start button comes back; a new start begins again with the
      // first file.
      return Finish(false);
    }
    ++next_;
    SetProgress(static_cast<int>(next_), -1);
    Window().Post(kShowNextFile);
  }

  // Clears copying_ first, since both ways out set the buttons from it.
  void Finish(bool done) {
    copying_ = false;
    files_.clear();
    if (!done) return SetButtons();
    // Marked before ShowStep changes step_. A copying step is at most 5, so the following step
    // exists.
    done_[step_] = true;
    ShowStep(step_ + 1);
  }

  int step_ = 1;
  bool seen1_ = false;
  // By step: 2 and 3 the diskettes read, 4 and 5 the give-away diskettes written.
  std::array<bool, kGiveawaySteps + 1> done_{};
  bool copying_ = false;
  std::vector<std::string> files_;
  // Index of the file to copy, which equals the number already copied and so serves as the
  // progress value.
  size_t next_ = 0;
};

}  // namespace

void Verschenkdisketten() {
  // Counted before the test, so a second start sees 2 and returns; the destructor of `count` takes
  // it back on every way out.
  ++runningWizards;
  struct Count {
    ~Count() { --runningWizards; }
  } count;
  if (runningWizards > 1) return;
  Wizard wizard;
  wizard.Run();
}

static runtime::ProcedureRegistration registration{"Verschenkdisketten", Verschenkdisketten};

}  // namespace lrd

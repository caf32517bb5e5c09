#include "core/frame/main_frame.h"

#include <map>
#include <string>

#include "core/datenames/date_names.h"
#include "core/form/unfinished_inserts.h"
#include "core/frame/frame_commands.h"
#include "core/store/family_files.h"
#include "core/window/window_procedure.h"
#include "core/window/window_settings.h"
#include "platform/report/page_folder.h"
#include "platform/runtime/event_queue.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "tips/tip_calls.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

constexpr int kAreaStack = 25000;
constexpr int kDefaultStack = 20000;
constexpr int kFrameTimer = 4500;  // 45 seconds

std::string S(std::string_view v) { return std::string(v); }

// An area procedure on a thread of its own; a refused start is lost without a word.
void StartArea(std::string_view procedure) {
  if (runtime::Procedure p = runtime::FindProcedure(procedure)) runtime::Start(std::move(p), kAreaStack, S(procedure));
}

// Only Start commands can be refused: the one disabled by its caption, and those whose procedure
// is not found. The answer is fixed when the definition is built, so a procedure must be
// registered before then for its entry to be enabled.
bool Runnable(const FrameCommand& c) {
  return c.action != FrameAction::Start || (c.caption != kDisabledEntry && runtime::FindProcedure(c.procedure));
}

void Perform(ui::Window& frame, const FrameCommand& c) {
  switch (c.action) {
    case FrameAction::Start: StartArea(c.procedure); break;
    case FrameAction::PrinterSetup: ui::PrinterSetup(); break;
    // Posted, so the frame closes through its own event loop and not in the middle of handling
    // this event.
    case FrameAction::CloseFrame: frame.Post(ui::ev::CloseWindow); break;
    case FrameAction::Service: RequestFrameService(c.service); break;
    case FrameAction::None: break;
  }
}

// Control number -> command, for the menu entries and toolbar buttons of the frame.
std::map<int, const FrameCommand*> CommandsOf(const ui::Window& frame) {
  std::map<int, const FrameCommand*> out;
  // Menu entries get no USE name, so caption and parent menu together identify them; "-" alone
  // occurs in several menus. Separators repeated within one menu all map to its last separator
  // row, whose action is None.
  for (const ui::Control& c : frame.Controls()) {
    if (c.type != ControlType::Item) continue;
    for (const FrameCommand& e : FrameMenuEntries())
      if (e.caption == c.caption && frame[c.parent].caption == e.menu) out[c.number] = &e;
  }
  for (const FrameCommand& t : FrameToolbar()) out[frame.NumberOf(t.caption)] = &t;
  return out;
}

}  // namespace

ui::WindowDef MainFrameDefinition() {
  // At a first start the widest and the tallest window fit inside, with room to cascade.
  ui::WindowDef def{.label = "MAIN$APPFRAME", .kind = ui::WindowKind::Frame, .caption = "Larido  1.0",
                    .icon = "BUTTFLY4.ICO", .at = {0, 0, 680, 370}, .timer = kFrameTimer, .resizable = true};
  for (const FrameMenu& m : FrameMenus()) {
    ControlDef menu{.type = ControlType::Menu, .use = S(m.use), .caption = S(m.caption), .status = S(m.status)};
    for (const FrameCommand& e : FrameMenuEntries())
      if (e.menu == m.caption)
        menu.children.push_back(ControlDef{.type = ControlType::Item, .caption = S(e.caption), .status = S(e.status),
                                           .disabled = !Runnable(e)});
    def.menu.push_back(std::move(menu));
  }
  int x = 0;
  for (const FrameCommand& t : FrameToolbar()) {
    def.toolbar.push_back(ControlDef{.type = ControlType::Button, .use = S(t.caption), .at = {x, 0, 18, 18},
                                     .tip = S(t.tip), .icon = S(t.icon), .disabled = !Runnable(t)});
    x += 18;
  }
  return def;
}

ui::WindowDef BackgroundDefinition() {
  return ui::WindowDef{.label = "APPFRAME:BACKGROUND$BACKWINDOW", .kind = ui::WindowKind::MdiChild,
                       .at = {0, 0, 240, 144},
                       .controls = {ControlDef{.type = ControlType::Image, .use = "?Image1", .at = {0, 0, 240, 144},
                                               .icon = "SPLASH.GIF"}}};
}

void ProgramMain() {
  SetHelpFile("TRUV.HLP");
  InitDateNames();
  SetFirstWeekday(1);
  SetTipPopupText("&Hilfe!");
  SetTipWindowTitle("Larido 1.0 Kontext Hilfe");
  SetTipEditMode(2);
  // What a run killed earlier left behind.
  RemoveUnfinishedInserts();
  report::RemoveStalePageFolders();
  Main();
  runtime::WaitForAllThreads(std::chrono::hours(24 * 365));
}

namespace {

// The frame on the window procedure frame: its menu entries and toolbar buttons start the
// areas, its timer the alarm check; the background window follows its size.
class MainFrame : public WindowProcedure {
 public:
  MainFrame()
      : WindowProcedure({.procedure = "Main",
                         .window = MainFrameDefinition(),
                         .files = {&db::Familie},
                         .tipAcceptsNegative = true,
                         .minSizeFromDesign = false,
                         .firstFocus = 0}) {}

 protected:
  void AfterWindowOpens() override {
    ui::Window& frame = Window();
    background_ = runtime::Start(AppFrameBackground, kDefaultStack, "APPFRAME:BACKGROUND");
    // The frame's menu and toolbar controls have negative numbers, so the loop counts down from -1
    // to the lowest.
    for (int n = -1; n >= frame.FirstNumber(); --n) frame[n].alertKeys.insert(ui::key::MouseRight);
    commands_ = CommandsOf(frame);
  }

  void OnWindowEvent(const ui::Event& e) override {
    // Goes through the other thread's queue, since the background window has its own event loop
    // there.
    if (e.code == ui::ev::Sized) runtime::PostToThread(background_, runtime::Event{ui::ev::CentreAgain});
  }

  void OnEvent(const ui::Event& e) override {
    if (e.code == ui::ev::Timer) StartArea("CheckTerminAlarm");
    else if (e.code == ui::ev::Accepted && commands_.contains(e.control)) Perform(Window(), *commands_.at(e.control));
  }

 private:
  int background_ = 0;
  std::map<int, const FrameCommand*> commands_;
};

}  // namespace

void Main() {
  MainFrame frame;
  frame.Run();
}

void AppFrameBackground() {
  ui::Window w(BackgroundDefinition());
  w.Open();
  // Control 1 is the picture; the window takes its size first, because centring depends on it.
  w.at.w = w[1].at.w;
  w.at.h = w[1].at.h;
  w.Centre();
  w.osDisabled = true;
  while (auto e = w.Accept())
    if (e->code == ui::ev::CentreAgain) w.Centre();
  w.Close();
}

namespace {
// Main and the background are also reached directly above, without a lookup by name.
const runtime::ProcedureRegistration kProgramMain{"ProgramMain", ProgramMain};
const runtime::ProcedureRegistration kMain{"Main", Main};
const runtime::ProcedureRegistration kBackground{"APPFRAME:BACKGROUND", AppFrameBackground};
}  // namespace

}  // namespace lrd

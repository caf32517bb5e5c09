#include "core/frame/main_frame.h"

#include <map>
#include <string>

#include "core/datenames/date_names.h"
#include "core/datenames/set_date_language.h"
#include "core/frame/frame_commands.h"
#include "core/placement/window_placement.h"
#include "core/store/family_files.h"
#include "core/store/use_counter.h"
#include "core/window/window_settings.h"
#include "platform/runtime/event_queue.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/runtime/threads.h"
#include "platform/store/binding.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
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

// Until the alarm check lands, its timer ticks start a procedure that shows nothing.
void RegisterAlarmStandIn() {
  if (!runtime::FindProcedure("CheckTerminAlarm")) runtime::RegisterProcedure("CheckTerminAlarm", [] {});
}

bool Runnable(const FrameCommand& c) {
  return c.action != FrameAction::Start || (c.caption != kDisabledEntry && runtime::FindProcedure(c.procedure));
}

void Perform(ui::Window& frame, const FrameCommand& c) {
  switch (c.action) {
    case FrameAction::Start: StartArea(c.procedure); break;
    case FrameAction::PrinterSetup: ui::PrinterSetup(); break;
    case FrameAction::CloseFrame: frame.Post(ui::ev::CloseWindow); break;
    case FrameAction::Service: RequestFrameService(c.service); break;
    case FrameAction::None: break;
  }
}

// Control number -> command, for the menu entries and toolbar buttons of the frame.
std::map<int, const FrameCommand*> CommandsOf(const ui::Window& frame) {
  std::map<int, const FrameCommand*> out;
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
  ui::WindowDef def{.label = "MAIN$APPFRAME", .kind = ui::WindowKind::Frame, .caption = "Larido  1.0",
                    .icon = "BUTTFLY4.ICO", .at = {0, 0, 660, 330}, .timer = kFrameTimer, .resizable = true};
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
  RegisterAlarmStandIn();
  Main();
  runtime::WaitForAllThreads(std::chrono::hours(24 * 365));
}

void Main() {
  ui::Window frame(MainFrameDefinition());
  store::BindingScope names;
  RequestCode = 0;
  ResponseCode = 0;
  SetDateLanguage(kDateLanguage);
  if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);

  UseFile(db::Familie);
  names.Bind(db::Familie);
  frame.Open();
  RestoreWindowPlacement(frame, "Main", kPlacementIni);
  const int background = runtime::Start(AppFrameBackground, kDefaultStack, "APPFRAME:BACKGROUND");
  for (int n = -1; n >= frame.FirstNumber(); --n) frame[n].alertKeys.insert(ui::key::MouseRight);
  RegisterTipWindow(0, 1, 0, "|");

  const std::map<int, const FrameCommand*> commands = CommandsOf(frame);
  bool firstDisplay = false;
  while (auto e = frame.Accept()) {
    switch (e->code) {
      case ui::ev::OpenWindow:
        if (!firstDisplay && !frame.AcceptingAll()) frame.Display();
        firstDisplay = true;
        break;
      case ui::ev::GainFocus:
        if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);
        frame.Display();
        firstDisplay = true;
        break;
      case ui::ev::Timer:
        StartArea("CheckTerminAlarm");
        break;
      case ui::ev::Sized:
        runtime::PostToThread(background, runtime::Event{ui::ev::CentreAgain});
        frame.Display();
        break;
      case ui::ev::Rejected:
        ui::Beep();
        frame.Display(e->control);
        frame.Select(e->control);
        break;
      case ui::ev::Accepted:
        if (e->control > 0 && commands.contains(e->control)) Perform(frame, *commands.at(e->control));
        break;
    }
    // The tip check: a right click on a toolbar button offers that button's tip.
    if (const std::int32_t tip = TipRequestedControl(1, ""); tip < 0 && frame.Find(tip))
      ShowTip(kTipFile, "Main", frame[tip].use, "BUTTON");
    ui::SetKeyCode(0);
    if (e->code == ui::ev::Accepted && e->control < 0 && commands.contains(e->control))
      Perform(frame, *commands.at(e->control));
  }

  ReleaseFile(db::Familie);
  RemoveTipAlerts();
  SaveWindowPlacement(frame, "Main", kPlacementIni);
  frame.Close();
  ResponseCode = 2;
}

void AppFrameBackground() {
  ui::Window w(BackgroundDefinition());
  w.Open();
  w.at.w = w[1].at.w;
  w.at.h = w[1].at.h;
  w.Centre();
  w.osDisabled = true;
  while (auto e = w.Accept())
    if (e->code == ui::ev::CentreAgain) w.Centre();
  w.Close();
}

namespace {
const runtime::ProcedureRegistration kProgramMain{"ProgramMain", ProgramMain};
const runtime::ProcedureRegistration kMain{"Main", Main};
const runtime::ProcedureRegistration kBackground{"APPFRAME:BACKGROUND", AppFrameBackground};
}  // namespace

}  // namespace lrd

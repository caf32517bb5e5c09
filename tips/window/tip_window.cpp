/*
 * Runs one tip window: it looks up the tip for the requested procedure, control and type, shows
 * its pieces as controls, and handles clicks, the history, an editor for the text and a format
 * mode for the pieces. Run drives it, opening the tip file and then handing each event on until
 * the window ends. Look fills the record TPX and lookup_, and Build redraws the window from TPX,
 * so a change has to reach TPX before Build is called. lookup_.found keeps the record to go back
 * to when a mode is left without saving.
 */
#include "tips/window/tip_window.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/os/program_start.h"
#include "platform/runtime/event_queue.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/clock.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_lookup.h"
#include "tips/markup/tip_markup.h"
#include "tips/markup/tip_piece_settings.h"
#include "tips/tip_globals.h"
#include "tips/tip_calls.h"
#include "tips/window/tip_calls_of_buttons.h"
#include "tips/window/tip_control_setting.h"
#include "tips/window/tip_file_open.h"
#include "tips/window/tip_layout.h"

namespace lrd {

namespace {

using ui::ControlType;

// The numbers follow the order of the controls in Definition, children counted right after their
// parent; 10, 12 and 14 are the prompts before the three entries. A control added or moved there
// shifts the numbers after it.
constexpr int kBox = 1;
constexpr int kBack = 2;
constexpr int kForward = 3;
constexpr int kBackRegion = 4;
constexpr int kForwardRegion = 5;
constexpr int kSheet = 6;
constexpr int kViewTab = 7;
constexpr int kEditTab = 8;
constexpr int kEditText = 9;
constexpr int kEditProcedure = 11;
constexpr int kEditControl = 13;
constexpr int kEditType = 15;
constexpr int kEditOk = 16;
constexpr int kEditCancel = 17;
// Made at run time on the tip's tab, below its pieces: the surface that takes the clicks
// in format mode; the surface a click closes the tip with, or in format mode the box
// around the chosen piece; one control per piece of the tip, made for each tip.
constexpr int kFormatSurface = 200;
constexpr int kSurface = 201;
// Can share 201 with the surface because the two never exist together: EnterFormat destroys the
// surface before anything can be selected, and Build makes no surface in format mode.
constexpr int kSelection = 201;
// Piece i has control number 299 + i. The pieces keep the highest numbers, so that one DestroyFrom
// clears them together with the surface or selection box below them.
constexpr int kFirstPiece = 300;
constexpr const char* kSurfaceUse = "?TipSurface";

constexpr int kEditWidth = 169;
constexpr int kEditHeight = 153;

constexpr int kAltE = ui::key::Alt + 'E';
constexpr int kAltC = ui::key::Alt + 'C';
constexpr int kAltH = ui::key::Alt + 'H';

constexpr const char* kCaption = "Tiplex Tip";
constexpr const char* kHelpFile = "Tiplex.hlp";

// The keys of one visited tip. They are compared exactly, so a difference in case makes another
// entry.
struct HistoryEntry {
  std::string procedure, control, type;
  bool operator==(const HistoryEntry&) const = default;
};

// Every open tip window, so that a new request closes the earlier ones.
struct OpenTip {
  ui::Window* window;
  const bool* busy;  // in edit or format mode
};
std::vector<OpenTip>& OpenTips() {
  static std::vector<OpenTip> open;
  return open;
}

// Listed while it lives, also when the program's end unwinds its thread.
class ListedTip {
 public:
  // The entry points into the procedure object, so it has to leave the list before that object
  // goes; as a local of Run it does.
  ListedTip(ui::Window& w, const bool& busy) : w_(w) { OpenTips().push_back({&w, &busy}); }
  ~ListedTip() {
    std::erase_if(OpenTips(), [this](const OpenTip& t) { return t.window == &w_; });
  }
  ListedTip(const ListedTip&) = delete;
  ListedTip& operator=(const ListedTip&) = delete;

 private:
  ui::Window& w_;
};

// Only the fixed controls are defined here. Sizes and places missing here are set later, by Build
// for the tip and by EnterEditor for the editor.
ui::WindowDef Definition() {
  const auto entry = [](const char* use, const char* picture) {
    return ui::ControlDef{.type = ControlType::Entry, .use = use, .picture = picture};
  };
  const auto prompt = [](const char* caption) { return ui::ControlDef{.type = ControlType::Prompt, .caption = caption}; };
  return ui::WindowDef{
      .label = kTipWindowLabel,
      .kind = ui::WindowKind::StandAlone,
      .caption = "",
      .at = {0, 0, kEditWidth, 40},
      .controls = {
          {.type = ControlType::Box, .use = "?TipBox", .background = kTipColour},
          {.type = ControlType::String, .use = "?TipBack", .caption = "<<", .at = {2, 0, 9, 8}, .hidden = true},
          {.type = ControlType::String, .use = "?TipForward", .caption = ">>", .at = {0, 0, 9, 8}, .hidden = true},
          {.type = ControlType::Region, .use = "?TipBackRegion", .at = {2, 0, 9, 8},
           .tip = "Click here to go to the previous Tip.", .hidden = true},
          {.type = ControlType::Region, .use = "?TipForwardRegion", .at = {0, 0, 9, 8},
           .tip = "Click here to go to the next Tip.", .hidden = true},
          {.type = ControlType::Sheet, .use = "?TipSheet", .value = 1, .background = kTipColour,
           .children = {
               {.type = ControlType::Tab, .use = "?TipViewTab", .caption = "Tip Window", .background = kTipColour},
               {.type = ControlType::Tab, .use = "?TipEditTab", .caption = "Edit Window", .hidden = true,
                .children = {
                    {.type = ControlType::Text, .use = "?TPX:HelpTip", .at = {4, 4, 161, 80}},
                    prompt("&Procedure Name:"), entry("?TPX:ProcedureName", "@s50"),
                    prompt("&Control Name:"), entry("?TPX:ControlName", "@s50"),
                    prompt("Control &Type:"), entry("?TPX:ControlType", "@s20"),
                    {.type = ControlType::Button, .use = "?TipOk", .caption = "&Ok"},
                    {.type = ControlType::Button, .use = "?TipCancel", .caption = "&Cancel"},
                }},
           }},
      }};
}

class TipWindowProcedure {
 public:
  TipWindowProcedure() : w_(Definition()) {}
  void Run();

 private:
  // The tip.
  void Look(const HistoryEntry& request);
  void Build();
  void Place(const TipLayout& layout);
  void ShowArrows();
  HistoryEntry Shown() const { return {TPX.PROCEDURENAME.str(), TPX.CONTROLNAME.str(), TPX.CONTROLTYPE.str()}; }
  const TipPiece* PieceOfControl(int control) const;
  // Actions.
  void Clicked(int control);
  void FollowTipLink(const TipPiece& link);
  void WriteSettingsBack();
  void Navigate(int by);
  void RunButton(const TipPiece& button);
  void Help();
  // Format mode.
  void EnterFormat();
  void LeaveFormat(bool save);
  void Select(int control);
  void FormatPopup();
  void RunStatus();
  void AlertPieces();
  // Edit mode.
  void EnterEditor();
  void SaveEditor();
  // Cancel gives the tip back as it was found; Ok shows what was saved.
  void LeaveEditor(bool saved);
  void ShowEditor(bool on);
  // The region under the pieces that takes the window's clicks and keys.
  void MakeSurface(int number, std::initializer_list<int> keys);
  void OnKey(int code);

  ui::Window w_;
  std::string file_;
  bool fileOpen_ = false;
  bool trusted_ = false;  // the file's owner and mode allow programs and messages
  // The keys asked for. The record found may have others, as when a type tip answers for a
  // control.
  HistoryEntry request_;
  TipLookup lookup_;
  TipMarkup markup_;
  TipSettings settings_;
  std::vector<HistoryEntry> history_;
  std::size_t current_ = 0;  // position in the history, 0 before the first entry
  bool editing_ = false;
  bool formatting_ = false;
  // True while editing_ or formatting_ is; one flag of its own because other tip windows read it
  // through OpenTip.
  bool busy_ = false;
  bool helpOpen_ = false;
  // Set by a help button and used by Run after its event loop, when the tip file has been
  // released.
  std::string pendingHelpFile_, pendingHelpTopic_;
  int selected_ = 0;  // the piece chosen in format mode, 0 for none
  std::string status_;
  std::size_t nextStatus_ = 0;
};

// The status texts of format mode, shown in turn, each running off to the left.
constexpr const char* kFormatStatus[] = {"Left click to select!", "Right click to change properties",
                                         "Right click to Exit and Save", ""};
constexpr int kFormatGrowth = 13;
constexpr std::int32_t kSelectionColour = 12632256;  // light grey

// The request also goes into the global tip names, so they follow the tip on show when a link or
// an arrow changes it.
void TipWindowProcedure::Look(const HistoryEntry& request) {
  request_ = request;
  TipProcedureName = request.procedure;
  TipControlName = request.control;
  TipControlType = request.type;
  if (fileOpen_) {
    lookup_ = LookupTip(db::TipFile(file_), {request.procedure, request.control, request.type});
  } else {
    // Without a file Build still needs a record: this one has the "No Help" text under the
    // requested keys. The state kTipNew keeps WriteSettingsBack from storing it.
    TPX = {};
    TPX.HELPTIP = std::string(kNoHelpText);
    TPX.PROCEDURENAME = request.procedure;
    TPX.CONTROLNAME = request.control;
    TPX.CONTROLTYPE = request.type;
    lookup_ = {.state = kTipNew, .found = TPX};
  }
}

const TipPiece* TipWindowProcedure::PieceOfControl(int control) const {
  // Control 300 gives index 1 and so pieces[0]. Surfaces, the selection box and the fixed controls
  // give an index below 1 and therefore null.
  const int index = control - (kFirstPiece - 1);
  if (index < 1 || index > static_cast<int>(markup_.pieces.size())) return nullptr;
  return &markup_.pieces[static_cast<std::size_t>(index) - 1];
}

void TipWindowProcedure::Build() {
  // Starts at 201, so the format surface 200 outlives a rebuild in format mode and is only resized
  // below.
  w_.DestroyFrom(kSurface);  // the pieces of the tip shown before
  markup_ = ReadTipMarkup(TPX.HELPTIP);
  for (int line : markup_.brokenTagLines)
    ui::Message("Control not completed|Line:" + std::to_string(line), "Tiplex - Control Formatting", ui::Icon::Asterisk);
  // The settings are read afresh from TPX, so changes held only in settings_ are lost unless they
  // were written to TPX.SETTINGS first.
  settings_ = ReadTipSettings(TPX.SETTINGS);
  const TipLayout layout = LayOutTip(markup_.pieces, settings_, w_.font);
  settings_.RecordPieceTexts(markup_.pieces);

  int n = kFirstPiece;
  for (const PlacedPiece& p : layout.placed) {
    w_.Create({.type = p.type, .caption = p.text, .at = p.at, .tip = p.tooltip}, kViewTab, n);
    ui::Control& c = w_[n];
    c.font = p.font;
    c.foreground = p.foreground;
    if (p.type == ControlType::Button) c.icon = "TIPBUTTON.ico";
    if (p.type != ControlType::Button && p.type != ControlType::Region) c.background = kTipColour;
    ++n;
  }
  if (!TipWindowTitle.blank()) w_.title = TipWindowTitle.str();
  w_.at.w = layout.width;
  w_.at.h = layout.height;
  // The box ends 10 units below the content or at the window's lower edge, whichever comes first;
  // from a content height of 236 on it is as high as the content. Content 50 in a window of 70
  // gives 60, content 240 gives 240.
  w_[kBox].at = {0, 0, layout.width, std::min(layout.height, layout.contentHeight + 10)};
  if (layout.contentHeight >= 236) w_[kBox].at.h = layout.contentHeight;
  // Three units beyond the left, top and right edges, which puts the sheet's own border outside
  // the window.
  w_[kSheet].at = {-3, -3, layout.width + 6, layout.contentHeight + 20};
  Place(layout);
  ShowArrows();
  if (formatting_) {
    // The height was just reset to the layout's, so the room for format mode is added again, and
    // the new pieces need their alert keys again.
    w_.at.h += kFormatGrowth;
    w_[kFormatSurface].at = {0, 0, w_.at.w, w_.at.h};
    AlertPieces();
  } else {
    // Comes after the size is set, since MakeSurface covers the window as large as it is at the
    // call.
    MakeSurface(kSurface, {ui::key::MouseLeft, kAltE, kAltC, kAltH, ui::key::F1});
  }
  // The selection box went with the old pieces, and the index might now mean another piece.
  selected_ = 0;
}

void TipWindowProcedure::MakeSurface(int number, std::initializer_list<int> keys) {
  w_.Create({.type = ControlType::Region, .use = kSurfaceUse, .at = {0, 0, w_.at.w, w_.at.h}}, kViewTab, number);
  w_[number].alertKeys.insert(keys);
}

void TipWindowProcedure::AlertPieces() {
  // Clicks select pieces instead of acting.
  for (int n = kFirstPiece; n <= w_.LastNumber(); ++n)
    if (ui::Control* c = w_.Find(n)) c->alertKeys.insert({ui::key::MouseLeft, ui::key::MouseRight});
}

void TipWindowProcedure::EnterFormat() {
  formatting_ = busy_ = true;
  // Frees number 201 for the selection box and ends the closing of the window by a click on the
  // surface.
  w_.Destroy(kSurface);
  w_.statusZones = {""};
  // Grown before MakeSurface, so that the new surface covers the added strip too.
  w_.at.h += kFormatGrowth;
  MakeSurface(kFormatSurface, {ui::key::MouseLeft, ui::key::MouseRight, kAltE, kAltH, ui::key::F1});
  AlertPieces();
  status_.clear();
  nextStatus_ = 0;
  w_.SetTimer(500);
}

// Without saving, the settings come back from the record as found. With saving they go into TPX
// even when WriteSettingsBack declines to store them, so the window shows them either way.
void TipWindowProcedure::LeaveFormat(bool save) {
  if (save) {
    TPX.SETTINGS = WriteTipSettings(settings_, kTipSettingsChars);
    WriteSettingsBack();
  } else {
    TPX.SETTINGS = lookup_.found.SETTINGS;
  }
  // Cleared before Build, which otherwise would lay the window out for format mode again.
  formatting_ = busy_ = false;
  w_.DestroyFrom(kFormatSurface);
  w_.statusZones.clear();
  w_.SetTimer(800);
  Build();
}

void TipWindowProcedure::RunStatus() {
  // Each tick takes one character off the front, at the short interval of 20, until nothing but
  // blanks is left; then the next text stands for 500. "Left click to select!" is gone after 21
  // ticks. The empty fourth text makes a pause before the round starts over.
  if (!text::IsBlank(status_)) {
    status_.erase(0, 1);
    w_.SetTimer(20);
  } else {
    status_ = kFormatStatus[nextStatus_];
    nextStatus_ = (nextStatus_ + 1) % std::size(kFormatStatus);
    w_.SetTimer(500);
  }
  w_.statusZones = {status_};
}

void TipWindowProcedure::Select(int control) {
  const TipPiece* piece = PieceOfControl(control);
  // A click on the bare surface lands here and leaves the selection as it was.
  if (!piece) return;
  // A region selects the link beneath it.
  if (SamePieceType(piece->type, kPieceRegion) && piece->index >= 2) {
    // The region comes right after its link in the piece list: a click on control 305, piece 6,
    // selects control 304, piece 5.
    control -= 1;
    piece = PieceOfControl(control);
  }
  selected_ = piece->index;
  const ui::Rect at = w_[control].at;
  const bool button = SamePieceType(piece->type, kPieceButton);
  // The box is one unit larger on each side, except around a button: a text at 10, 5 sized 40 by 8
  // gets a box at 9, 4 sized 42 by 10.
  const ui::Rect box = button ? at : ui::Rect{at.x - 1, at.y - 1, at.w + 2, at.h + 2};
  if (!w_.Find(kSelection)) w_.Create({.type = ControlType::Box, .use = "?TipSelection"}, kViewTab, kSelection);
  w_[kSelection].at = box;
  w_[kSelection].foreground = kSelectionColour;
}

void TipWindowProcedure::FormatPopup() {
  // The separator has no number of its own: Properties is 1, Save and Exit 2, Exit 3. The "~" form
  // is used while no piece is chosen, and choice 1 is checked against that once more.
  const int choice = ui::Popup(selected_ ? "Properties|-|Save and Exit|Exit" : "~Properties|-|Save and Exit|Exit");
  if (choice == 1 && selected_) {
    const TipPiece piece = markup_.pieces[static_cast<std::size_t>(selected_) - 1];
    if (UpdateControlSetting(piece, settings_, file_)) {
      // Shown at once; stored only by Save and Exit.
      TPX.SETTINGS = WriteTipSettings(settings_, kTipSettingsChars);
      Build();
    }
  } else if (choice == 2 || choice == 3) {
    LeaveFormat(choice == 2);
  }
}

// For a control at 200, 100 and a tip of 120 by 40 the window goes to 78, 58, two units clear of
// the control. A tip of height 40 does not fit above a control at y 30, so its y stays 30. Both
// directions are decided separately.
void TipWindowProcedure::Place(const TipLayout& layout) {
  const TipPoint control = TipPosition;
  w_.at.x = control.x;
  w_.at.y = control.y;
  // Just above and left of the control where there is room; the renderer keeps it on
  // the screen.
  if (w_.at.y + layout.height < control.y || layout.height < control.y) w_.at.y = control.y - layout.height - 2;
  if (w_.at.x + layout.width < control.x || layout.width < control.x) w_.at.x = control.x - layout.width - 2;
}

void TipWindowProcedure::ShowArrows() {
  const bool any = !history_.empty();
  // The arrow is 9 wide, so it ends 2 units before the right edge, as the back arrow starts 2
  // units after the left one.
  w_[kForward].at.x = w_[kForwardRegion].at.x = w_.at.w - 11;
  w_[kBack].hidden = w_[kBackRegion].hidden = !any;
  // Once there is a history the back arrow stays visible and is merely disabled at the first
  // entry, while the forward arrow is hidden at the last one.
  w_[kBack].enabled = w_[kBackRegion].enabled = current_ > 0;
  w_[kForward].hidden = w_[kForwardRegion].hidden = !any || current_ + 1 >= history_.size();
}

// Only the sign of `by` counts; a call moves one entry, and at either end it does nothing.
void TipWindowProcedure::Navigate(int by) {
  if (by < 0) {
    if (history_.empty() || current_ == 0) return;
    // The editor may have changed the keys on show. The request is then appended and the step back
    // starts from there: with two entries, the third is added and the second shown.
    if (Shown() != history_[current_]) {
      history_.push_back(request_);
      current_ = history_.size() - 1;
    }
    --current_;
  } else {
    if (current_ + 1 >= history_.size()) return;
    ++current_;
  }
  Look(history_[current_]);
  Build();
}

void TipWindowProcedure::WriteSettingsBack() {
  // Nothing is stored for a tip that has no record yet, without an open file, or where editing is
  // not allowed.
  if (lookup_.state != kTipExisting || !fileOpen_ || !TipEditingAllowed()) return;
  const store::Declaration& f = db::TipFile(file_);
  // TPX is the record Put writes, so the shown keys are set aside, the stored ones put in for the
  // write, and the shown ones restored afterwards.
  const HistoryEntry shown = Shown();
  // A tip found as a type tip keeps its own key fields.
  TPX.PROCEDURENAME = lookup_.found.PROCEDURENAME;
  TPX.CONTROLNAME = lookup_.found.CONTROLNAME;
  TPX.CONTROLTYPE = lookup_.found.CONTROLTYPE;
  TPX.SETTINGS = WriteTipSettings(settings_, kTipSettingsChars);
  store::Put(f);
  // Keeps the found record in step, so a later exit without saving does not bring back the older
  // settings.
  lookup_.found.SETTINGS = TPX.SETTINGS;
  TPX.PROCEDURENAME = shown.procedure;
  TPX.CONTROLNAME = shown.control;
  TPX.CONTROLTYPE = shown.type;
}

void TipWindowProcedure::FollowTipLink(const TipPiece& link) {
  // Drops the entries ahead of the current one before the new target is added. With A, B, C and A
  // on show, a link to D leaves A, D.
  history_.resize(history_.empty() ? 0 : current_ + 1);
  if (history_.empty() || history_.back() != request_) history_.push_back(request_);
  current_ = history_.size() - 1;
  HistoryEntry target{settings_.Value(link.name, kSettingLinkProcedure), settings_.Value(link.name, kSettingLinkControl),
                      request_.type};
  if (target.control.empty()) {
    // Followed for the first time: the link text names the target.
    std::string name;
    // Blanks are left out: "Print Report" leads to the control name "PrintReport", with procedure
    // and type empty.
    for (char c : link.text)
      if (c != ' ') name += c;
    target = {"", text::CutTo(name, 50), ""};
    // Where the target cannot be stored, the link still works, and its name is formed from the
    // text again next time.
    if (TipEditingAllowed() && lookup_.state == kTipExisting) {
      settings_.Store({link.name, std::string(kSettingLinkControl), target.control, link.text});
      WriteSettingsBack();
      runtime::PostToThread(TipCallerThread, runtime::Event{.code = kTipAddedEvent});
    }
  }
  history_.push_back(target);
  current_ = history_.size() - 1;
  Look(target);
  // Build replaces markup_, which holds the piece `link` refers to, so `link` must not be used
  // after this call.
  Build();
}

void TipWindowProcedure::RunButton(const TipPiece& button) {
  const TipButtonCall call = ParseTipButtonCall(settings_.Value(button.name, kSettingCall));
  using Kind = TipButtonCall::Kind;
  // The flag was taken from the file when it was opened. Help calls do not depend on it.
  if ((call.kind == Kind::Program || call.kind == Kind::Message) && !trusted_) return;
  switch (call.kind) {
    case Kind::None: return;
    case Kind::Program: os::StartProgram(call.argv); return;
    case Kind::Message:
      // The window is asked to close as well, so a message button also ends the tip.
      w_.Post(ui::ev::CloseWindow);
      runtime::PostToThread(call.thread, runtime::Event{.code = call.event});
      return;
    case Kind::Help:
      pendingHelpFile_ = call.helpFile;
      pendingHelpTopic_ = call.helpTopic;
      w_.Post(ui::ev::CloseWindow);
      return;
  }
}

void TipWindowProcedure::Clicked(int control) {
  if (control == kBackRegion) return Navigate(-1);
  if (control == kForwardRegion) return Navigate(1);
  if (control == kEditOk) return SaveEditor();
  if (control == kEditCancel) return LeaveEditor(false);
  const TipPiece* piece = PieceOfControl(control);
  // In the editor and in format mode the pieces do not act.
  if (!piece || editing_ || formatting_) return;
  if (SamePieceType(piece->type, kPieceButton)) return RunButton(*piece);
  if (!SamePieceType(piece->type, kPieceRegion) || piece->index < 2) return;
  // Indexes count from 1 and the link stands just before its region: region 6 belongs to link 5,
  // which is pieces[4].
  const TipPiece& link = markup_.pieces[static_cast<std::size_t>(piece->index) - 2];
  if (SamePieceType(link.type, kPieceWebLink)) {
    bool opened = false;
    {
      const runtime::BlockingWait wait;  // the opener's answer may take a moment
      opened = os::OpenWebAddress(link.text);
    }
    if (!opened) ui::Message("Cannot spawn default browser...");
  } else if (SamePieceType(link.type, kPieceTipLink)) {
    FollowTipLink(link);
  }
}

void TipWindowProcedure::Help() {
  // Set before the help opens, because the focus then moves away and LoseFocus would close the
  // tip. Regaining the focus clears it.
  helpOpen_ = true;
  OpenHelpFile(kHelpFile, editing_ ? "Help Tip Text Editing" : formatting_ ? "Control Formatting" : "Contents");
}

void TipWindowProcedure::ShowEditor(bool on) {
  w_[kViewTab].hidden = on;
  w_[kEditTab].hidden = !on;
  // The sheet's value is a tab's position, not its control number.
  w_[kSheet].value = w_.TabPosition(on ? kEditTab : kViewTab);
  if (on) {
    for (int n : {kBack, kForward, kBackRegion, kForwardRegion}) w_[n].hidden = true;
  } else {
    ShowArrows();
  }
}

void TipWindowProcedure::EnterEditor() {
  editing_ = busy_ = true;
  w_.title = "Edit Help Tip...";
  w_.at.w = kEditWidth;
  w_.at.h = kEditHeight;
  w_[kBox].at = {1, 1, kEditWidth - 2, kEditHeight - 2};
  w_[kSheet].at = {-2, -2, kEditWidth + 2, kEditHeight + 2};
  // The pieces are gone from here on; LeaveEditor has Build make them again.
  w_.DestroyFrom(kFormatSurface);  // the tip's pieces and its surface
  const int rowY[] = {88, 102, 116};
  // Each round places a prompt and its entry: i = 1 sets prompt 12 at y 104 and entry 13 at y 102.
  for (int i = 0; i < 3; ++i) {
    w_[kEditText + 1 + 2 * i].at = {4, rowY[i] + 2, 56, 10};
    w_[kEditText + 2 + 2 * i].at = {62, rowY[i], 103, 12};
  }
  w_[kEditOk].at = {72, 134, 44, 14};
  w_[kEditCancel].at = {121, 134, 44, 14};
  w_[kEditText].text = TPX.HELPTIP;
  w_[kEditProcedure].text = TPX.PROCEDURENAME.str();
  w_[kEditControl].text = TPX.CONTROLNAME.str();
  w_[kEditType].text = TPX.CONTROLTYPE.str();
  ShowEditor(true);
  w_.Select(kEditText);
}

void TipWindowProcedure::SaveEditor() {
  const std::string procedure(text::TrimRight(w_[kEditProcedure].text));
  const std::string control(text::TrimRight(w_[kEditControl].text));
  const std::string type(text::TrimRight(w_[kEditType].text));
  // The procedure alone is not enough to save a tip; it may itself stay empty.
  if (control.empty() && type.empty()) {
    ui::Message("Either the Control name or the Control Type must be entered.", kCaption, ui::Icon::Asterisk);
    w_.Select(kEditControl);
    return;
  }
  const store::Declaration& f = db::TipFile(file_);
  const std::string tipText = w_[kEditText].text;
  TPX.HELPTIP = tipText;
  TPX.PROCEDURENAME = procedure;
  TPX.CONTROLNAME = control;
  TPX.CONTROLTYPE = type;
  // The settings follow their pieces when the edit renumbered them.
  settings_.Rebind(ReadTipMarkup(tipText).pieces);
  TPX.SETTINGS = WriteTipSettings(settings_, kTipSettingsChars);
  TPX.LASTEDITDATE = text::Today();
  // Ignores case and trailing blanks. The type is left out, so a change of the type alone updates
  // the record instead of adding one.
  const auto sameKeys = [&] {
    return text::CompareNoCase(procedure, text::TrimRight(lookup_.found.PROCEDURENAME.view())) == 0 &&
           text::CompareNoCase(control, text::TrimRight(lookup_.found.CONTROLNAME.view())) == 0;
  };
  bool ok = true;
  bool added = false;
  if (!fileOpen_) {
    ok = false;
  } else if (text::IsBlank(tipText) && lookup_.state == kTipExisting) {
    // Only the record the editor shows goes: a type tip's editor names another tip.
    if (sameKeys() && text::CompareNoCase(type, text::TrimRight(lookup_.found.CONTROLTYPE.view())) == 0) {
      ok = store::Delete(f);
      // With the record gone, saving again in this window has to add one.
      if (ok) lookup_.state = kTipNew;
    }
  } else if (lookup_.state == kTipNew || !sameKeys()) {
    // A changed procedure or control name adds a second tip; the record under the old name stays.
    ok = added = store::Add(f);
  } else {
    ok = store::Put(f);
  }
  if (!ok) {
    ui::Message("The tip could not be saved: " + store::Error(), kCaption, ui::Icon::Exclamation);
    // The editor stays open with its contents. TPX already holds the edited values, but Cancel
    // takes the record from lookup_.found.
    return;
  }
  if (added) {
    lookup_.state = kTipExisting;
    runtime::PostToThread(TipCallerThread, runtime::Event{.code = kTipAddedEvent});
  }
  // What was saved is now the state that Cancel and an exit from format mode return to.
  lookup_.found = TPX;
  LeaveEditor(true);
}

void TipWindowProcedure::LeaveEditor(bool saved) {
  editing_ = busy_ = false;
  w_.title = TipWindowTitle.str();
  ShowEditor(false);
  if (saved) {
    TPX.HELPTIP = w_[kEditText].text;
  } else {
    // What the editor held is discarded, keys and memos alike.
    const std::string keys[] = {TPX.PROCEDURENAME.str(), TPX.CONTROLNAME.str(), TPX.CONTROLTYPE.str()};
    TPX = lookup_.found;
    if (lookup_.state == kTipExisting && lookup_.found.PROCEDURENAME.blank() && lookup_.found.CONTROLNAME.blank()) {
      // A type tip shown for a request carries the request's keys.
      TPX.PROCEDURENAME = keys[0];
      TPX.CONTROLNAME = keys[1];
      TPX.CONTROLTYPE = keys[2];
    }
  }
  Build();
}

void TipWindowProcedure::OnKey(int code) {
  if (code == kAltE && !formatting_ && !editing_ && TipEditingAllowed()) return EnterEditor();
  if (code == kAltC && !formatting_ && !editing_ && TipEditingAllowed()) return EnterFormat();
  // Help works in each mode, also where editing is not allowed.
  if (code == kAltH || code == ui::key::F1) return Help();
}

void TipWindowProcedure::Run() {
  RequestCode = 0;  // a tip window takes no request
  ResponseCode = 0;
  if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);
  file_ = TipFileName.str();
  const OpenedTipFiles opened = OpenTipFiles(file_);
  fileOpen_ = opened.open;
  trusted_ = opened.trusted;
  // A new request closes the earlier tip windows that are not being edited.
  for (const OpenTip& t : OpenTips())
    if (!*t.busy) t.window->Post(ui::ev::CloseWindow);
  w_.owner = TipOwner;
  w_.ownerControl = TipOwnerControl;
  w_.Open();
  const ListedTip listed(w_, busy_);
  while (auto e = w_.Accept()) {
    switch (e->code) {
      case ui::ev::OpenWindow:
        Look({TipProcedureName.str(), TipControlName.str(), TipControlType.str()});
        Build();
        w_.SetTimer(800);
        break;
      case ui::ev::LoseFocus:
        // Stays open while help has the focus or work is in progress that closing would lose.
        if (!helpOpen_ && !editing_ && !formatting_) w_.Post(ui::ev::CloseWindow);
        break;
      case ui::ev::GainFocus:
        helpOpen_ = false;
        break;
      case ui::ev::Accepted:
        Clicked(e->control);
        break;
      case ui::ev::AlertKey:
        // The format cases come first, because in that mode 201 is the selection box and not the
        // surface whose click closes the window.
        if (formatting_ && e->keyCode == ui::key::MouseLeft) {
          Select(e->control);
        } else if (formatting_ && e->keyCode == ui::key::MouseRight) {
          FormatPopup();
        } else if (e->keyCode == ui::key::MouseLeft && e->control == kSurface) {
          if (!editing_) w_.Post(ui::ev::CloseWindow);
        } else {
          OnKey(e->keyCode);
        }
        break;
      case ui::ev::Timer:
        if (formatting_) RunStatus();
        break;
      default:
        break;
    }
  }
  // Only counted down when the opening counted up.
  if (fileOpen_) CloseTipFiles(file_);
  if (!pendingHelpFile_.empty()) OpenHelpFile(pendingHelpFile_, pendingHelpTopic_);
  ResponseCode = 2;
}

}  // namespace

// Each call has its own procedure object, so several tip windows keep separate histories and
// modes.
void TipWindow() {
  TipWindowProcedure p;
  p.Run();
}

namespace {
// Makes the window known to the runtime under its procedure name when the program's static objects
// are set up.
const runtime::ProcedureRegistration kTipWindow{kTipWindowProcedure, TipWindow};
}  // namespace

}  // namespace lrd

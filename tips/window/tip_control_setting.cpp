/*
 * Runs the modal dialog that edits the settings of one tip piece, with fields chosen by the
 * piece's kind. Run reads the link targets if the piece is a tip link, builds the window from
 * Definition, fills it and handles its events until it closes. On OK, Store writes into a copy of
 * the settings and takes the copy over only if it fits. The steps find the controls by their use
 * names, so a name changed in Definition has to change in Fill, ShowCallFields, Store and Run too.
 */
#include "tips/window/tip_control_setting.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/messages/standard_message.h"
#include "core/store/use_counter.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "tips/file/tip_file.h"
#include "tips/window/tip_calls_of_buttons.h"
#include "tips/window/tip_layout.h"

namespace lrd {

namespace {

using ui::ControlDef;
using ui::ControlType;

// Put into the entry when a link has no tooltip; pressing OK without a change then stores this
// text.
constexpr const char* kDefaultLinkTooltip = "Click here...";
// Four empty parts, which FontOf reads as the base font without a colour.
constexpr const char* kDefaultFont = ",,,";
constexpr int kWidth = 220;
constexpr int kRowStep = 14;

enum class Kind { WebLink, TipLink, Text, Button, Other };

// Pieces that match none of the four types get a window with just OK and Cancel.
Kind KindOf(const TipPiece& p) {
  if (SamePieceType(p.type, kPieceWebLink)) return Kind::WebLink;
  if (SamePieceType(p.type, kPieceTipLink)) return Kind::TipLink;
  if (SamePieceType(p.type, kPieceString)) return Kind::Text;
  if (SamePieceType(p.type, kPieceButton)) return Kind::Button;
  return Kind::Other;
}

// Rows of prompt and entry, one below the other.
class Rows {
 public:
  // Keeps a reference, so the vector has to outlive this object; y_ is the top of the next free
  // row.
  explicit Rows(std::vector<ControlDef>& controls) : controls_(controls) {}
  // The prompt goes in directly before its entry. ShowCallFields depends on that order, since it
  // hides the control one number lower as the prompt.
  void Field(const char* prompt, const char* use, const char* picture, int width = 100) {
    controls_.push_back({.type = ControlType::Prompt, .caption = prompt, .at = {6, y_ + 2, 50, 10}});
    controls_.push_back({.type = ControlType::Entry, .use = use, .at = {60, y_, width, 12}, .picture = picture});
    y_ += kRowStep;
  }
  // Overrides the given y. An option box 40 high moves the next row down by 44, a figure
  // Definition uses again to find the top of the box.
  void Add(ControlDef def) {
    def.at.y = y_;
    controls_.push_back(std::move(def));
    y_ += def.at.h + 4;
  }
  void Skip(int height) { y_ += height; }
  int y() const { return y_; }

 private:
  std::vector<ControlDef>& controls_;
  int y_ = 6;
};

// The part of a CALL value after its prefix, split at the comma.
void SplitCall(std::string_view value, std::string& first, std::string& second) {
  // A value of three characters or fewer has nothing after its prefix and gives two empty parts.
  // "MSG1024,2" gives "1024" and "2"; without a comma the whole rest goes into `first`.
  value = value.size() > 3 ? value.substr(3) : std::string_view();
  const std::size_t comma = value.find(',');
  first = std::string(text::Trim(value.substr(0, comma)));
  second = comma == std::string_view::npos ? "" : std::string(text::Trim(value.substr(comma + 1)));
}

// Every tip's (control name, procedure name, control type). A view that does not open
// leaves the list empty; a failed read is reported and gives no list at all.
std::optional<std::vector<std::vector<std::string>>> LinkTargets(std::string_view tipFile) {
  const store::Declaration& lin = db::LinkTipFile(tipFile);
  std::vector<std::vector<std::string>> rows;
  if (!store::SetRecordOrder(lin)) {
    ShowStandardMessage(36);
    return rows;
  }
  while (store::Next(lin)) {
    std::vector<std::string>& row = rows.emplace_back();
    // The column order is fixed: it matches the list's format, and Fill and Store read column 0 as
    // the control and column 1 as the procedure.
    for (const auto* field : {&LIN.CONTROLNAME, &LIN.PROCEDURENAME}) row.push_back(field->str());
    row.push_back(LIN.CONTROLTYPE.str());
  }
  // Next ends the loop at the end of the file and on a failure alike; the error code tells them
  // apart, so a partial list is never offered.
  if (store::ErrorCode() != store::kEndOfFile) {
    ShowStandardMessage(35, "LinkTip");
    return std::nullopt;
  }
  // By control name, then procedure and type, so equal names keep one order.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (const int c = text::CompareNoCase(a[i], b[i]); c != 0) return c < 0;
    // Rows equal in every column compare as not less, which std::sort requires.
    return false;
  });
  return rows;
}

class ControlSettingWindow {
 public:
  ControlSettingWindow(const TipPiece& piece, TipSettings& settings, std::string_view tipFile)
      : piece_(piece), settings_(settings), file_(tipFile), kind_(KindOf(piece)) {}
  bool Run();

 private:
  ui::WindowDef Definition();
  void Fill(ui::Window& w);
  void ShowCallFields(ui::Window& w);
  bool Store(ui::Window& w);
  std::string Value(std::string_view key) const { return settings_.Value(piece_.name, key); }

  // The piece and the settings are held by reference and have to outlive the window; the file name
  // is a copy.
  const TipPiece& piece_;
  TipSettings& settings_;
  std::string file_;
  Kind kind_;
  std::vector<std::vector<std::string>> targets_;
};

ui::WindowDef ControlSettingWindow::Definition() {
  // The first four controls are reached by index further down: 0 and 1 are the link prompt and
  // list, 2 is OK and 3 is Cancel. New controls have to go behind them.
  std::vector<ControlDef> controls{
      {.type = ControlType::Prompt, .caption = "Link to Tip:", .hidden = kind_ != Kind::TipLink},
      {.type = ControlType::DropList, .use = "?LIN:ControlName", .format = "80L~Control Name~@s50@80L~Procedure Name~@s50@40L~Control Type~@s20@",
       .hidden = kind_ != Kind::TipLink},
      {.type = ControlType::Button, .use = "?Ok", .caption = "OK", .isDefault = true},
      {.type = ControlType::Button, .use = "?Cancel", .caption = "Cancel"}};
  Rows rows(controls);
  if (kind_ == Kind::TipLink) {
    controls[0].at = {6, rows.y() + 2, 50, 10};
    controls[1].at = {60, rows.y(), kWidth - 66, 12};
    // The link controls are already in the list, so only the height of their row is taken here.
    rows.Skip(kRowStep);
  }
  if (kind_ == Kind::WebLink || kind_ == Kind::TipLink || kind_ == Kind::Button) rows.Field("&Tooltip:", "?Tooltip", "@s80");
  if (kind_ == Kind::Text) {
    rows.Field("&Font:", "?Font", "@s60");
    // Field has already moved to the next row, so one step is taken back: with the font row at 6,
    // rows.y() is 20 and the button lands at 7.
    controls.push_back({.type = ControlType::Button, .use = "?ChooseFont", .caption = "...",
                        .at = {164, rows.y() - kRowStep + 1, 10, 10}});
  }
  if (kind_ == Kind::Button) {
    rows.Add({.type = ControlType::Option, .use = "?CallType", .caption = "Call Type", .at = {6, 0, kWidth - 12, 40},
              .children = {{.type = ControlType::Radio, .caption = "EXE-Call an Executable", .value = 1},
                           {.type = ControlType::Radio, .caption = "MSG-Post a Message", .value = 2},
                           {.type = ControlType::Radio, .caption = "HLP-Call a Help Topic", .value = 3}}});
    // Add moved on by 40 + 4, so this is the top of the option box. Below a tooltip row that is 64
    // - 44 = 20, and the three choices stand at 29, 39 and 49.
    const int optionY = rows.y() - 44;
    // back() is still the option box here; this has to run before the next field is appended.
    for (int i = 0; i < 3; ++i) controls.back().children[static_cast<std::size_t>(i)].at = {12, optionY + 9 + 10 * i, 120, 10};
    rows.Field("&Command:", "?Command", "@s30");
    const int sharedY = rows.y();
    rows.Field("&Message:", "?Message", "@s80");
    rows.Field("&Thread:", "?Thread", "@s80");
    // The help fields take the places of the message fields: only one call type shows.
    controls.push_back({.type = ControlType::Prompt, .caption = "Help &File:", .at = {6, sharedY + 2, 50, 10}});
    // Placed by hand, without moving the rows on, but again with the prompt right before the
    // entry, for ShowCallFields.
    controls.push_back({.type = ControlType::Entry, .use = "?HelpFile", .at = {60, sharedY, 100, 12}, .picture = "@s80"});
    controls.push_back({.type = ControlType::Prompt, .caption = "Help &Topic:", .at = {6, sharedY + kRowStep + 2, 50, 10}});
    controls.push_back({.type = ControlType::Entry, .use = "?HelpTopic", .at = {60, sharedY + kRowStep, 100, 12}, .picture = "@s80"});
  }
  // For a button the last row ends at 106, which puts OK and Cancel at 110 and makes the window
  // 135 high.
  const int buttonsY = rows.y() + 4;
  controls[2].at = {kWidth - 100, buttonsY, 44, 14};
  controls[3].at = {kWidth - 50, buttonsY, 44, 14};
  return ui::WindowDef{.label = kControlSettingLabel, .kind = ui::WindowKind::StandAlone,
                       .caption = "Update Control Settings", .at = {60, 40, kWidth, buttonsY + 25}, .modal = true,
                       .controls = std::move(controls)};
}

void ControlSettingWindow::Fill(ui::Window& w) {
  const auto set = [&w](const char* use, std::string value) {
    // A control the window does not have is passed over, so the tooltip and font calls below can
    // run for every kind of piece.
    if (ui::Control* c = w.Find(use)) c->text = std::move(value);
  };
  // An empty tooltip stays empty for a button, while the other kinds show the default.
  const std::string tooltip = Value(kSettingTooltip);
  set("?Tooltip", tooltip.empty() && kind_ != Kind::Button ? kDefaultLinkTooltip : tooltip);
  const std::string font = Value(kSettingFont);
  set("?Font", font.empty() ? kDefaultFont : font);
  if (kind_ == Kind::TipLink) {
    ui::Control& list = *w.Find("?LIN:ControlName");
    list.rows = targets_;
    const std::string procedure = Value(kSettingLinkProcedure), control = Value(kSettingLinkControl);
    // Control and procedure both have to match, since the same control name can occur in several
    // procedures. The list's value counts from 1; if nothing matches, no row is selected here.
    for (std::size_t i = 0; i < targets_.size(); ++i)
      if (text::CompareNoCase(targets_[i][0], control) == 0 && text::CompareNoCase(targets_[i][1], procedure) == 0)
        list.value = static_cast<int>(i) + 1;
    // The stored name is shown even when the tip file no longer has that target.
    list.text = control;
  }
  if (kind_ == Kind::Button) {
    const std::string call = Value(kSettingCall);
    const std::string prefix = text::Upper(text::CutTo(call, 3));
    ui::Control& option = *w.Find("?CallType");
    // A missing or unknown prefix counts as a program call, so a button without an action opens on
    // the command field.
    option.value = prefix == "MSG" ? 2 : prefix == "HLP" ? 3 : 1;
    std::string first, second;
    SplitCall(call, first, second);
    // The command is taken whole and not from SplitCall, because a command line may contain
    // commas.
    if (option.value == 1) set("?Command", call.size() > 3 ? std::string(text::Trim(std::string_view(call).substr(3))) : "");
    if (option.value == 2) set("?Message", first), set("?Thread", second);
    if (option.value == 3) set("?HelpFile", first), set("?HelpTopic", second);
    ShowCallFields(w);
  }
}

// Only for a button's window, as the other kinds have no call type control. Hidden fields keep
// their text, so switching the type back and forth loses nothing.
void ControlSettingWindow::ShowCallFields(ui::Window& w) {
  const int type = w.Find("?CallType")->value;
  const auto show = [&w](const char* use, bool on) {
    const int n = w.NumberOf(use);
    w[n].hidden = !on;
    w[n - 1].hidden = !on;  // its prompt
  };
  show("?Command", type == 1);
  show("?Message", type == 2);
  show("?Thread", type == 2);
  show("?HelpFile", type == 3);
  show("?HelpTopic", type == 3);
}

bool ControlSettingWindow::Store(ui::Window& w) {
  const auto text = [&w](const char* use) { return std::string(text::Trim(w.Find(use)->text)); };
  // All changes go into a copy, so a refusal further down leaves the caller's settings as they
  // were.
  TipSettings changed = settings_;
  const auto put = [&](std::string_view key, std::string value) {
    changed.Store({piece_.name, std::string(key), std::move(value), piece_.text});
  };
  switch (kind_) {
    case Kind::Button: {
      put(kSettingTooltip, text("?Tooltip"));
      // Only the fields of the chosen type are written; text left in hidden fields is ignored.
      // Event "1024" and thread "2" give "MSG1024,2", the form ParseTipButtonCall reads.
      const int type = w.Find("?CallType")->value;
      if (type == 1) put(kSettingCall, "EXE" + text("?Command"));
      if (type == 2) put(kSettingCall, "MSG" + text("?Message") + "," + text("?Thread"));
      if (type == 3) put(kSettingCall, "HLP" + text("?HelpFile") + "," + text("?HelpTopic"));
      break;
    }
    case Kind::Text: put(kSettingFont, text("?Font")); break;
    case Kind::WebLink: put(kSettingTooltip, text("?Tooltip")); break;
    case Kind::TipLink: {
      put(kSettingTooltip, text("?Tooltip"));
      const ui::Control& list = *w.Find("?LIN:ControlName");
      // With no row selected the stored target is kept, while the tooltip is still written.
      if (list.value >= 1 && list.value <= static_cast<int>(targets_.size())) {
        const auto& row = targets_[static_cast<std::size_t>(list.value) - 1];
        put(kSettingLinkProcedure, row[1]);
        put(kSettingLinkControl, row[0]);
      }
      break;
    }
    // Nothing to store, yet the result is true so that OK closes the window.
    case Kind::Other: return true;
  }
  // Counts characters, not bytes; settings that exactly reach the limit still fit.
  if (text::CharCount(WriteTipSettings(changed, std::string::npos)) > static_cast<std::size_t>(kTipSettingsChars)) {
    ui::Message("The settings of this tip are full: the setting was not stored.", "Tiplex Tip", ui::Icon::Exclamation);
    // Run keeps the window open on false, so the author can shorten the text and try again.
    return false;
  }
  settings_ = std::move(changed);
  return true;
}

bool ControlSettingWindow::Run() {
  const store::Declaration& lin = db::LinkTipFile(file_);
  // Raises the use count before the targets are read; both returns below have to release it again.
  UseFile(lin);
  if (kind_ == Kind::TipLink) {
    auto targets = LinkTargets(file_);
    // The failure has been reported by now, so the window is not opened. An empty list, by
    // contrast, still opens it.
    if (!targets) {
      ReleaseFile(lin);
      return false;
    }
    targets_ = std::move(*targets);
  }
  ui::Window w(Definition());
  w.Open();
  Fill(w);
  bool stored = false;
  while (auto e = w.Accept()) {
    if (e->code != ui::ev::Accepted) continue;
    const std::string& use = w[e->control].use;
    if (use == "?Ok") {
      if (Store(w)) {
        stored = true;
        w.Close();
      }
    } else if (use == "?Cancel") {
      w.Close();
    } else if (use == "?CallType") {
      ShowCallFields(w);
    } else if (use == "?ChooseFont") {
      // FontOf gives -1 for a font without a colour; the font dialog starts with 0 in that case.
      std::int32_t colour = -1;
      ui::Font font = FontOf(w.Find("?Font")->text, ui::Font{}, colour);
      int chosen = colour < 0 ? 0 : colour;
      if (ui::ChooseFont("Select the Font for this String", font, chosen)) {
        // Weight and flags share one number: 700 with italic is 4796, with underline as well
        // 12988. FontOf takes it apart again with 4096 as the divisor, so the weight has to stay
        // below that.
        const int style = font.weight + (font.italic ? 4096 : 0) + (font.underline ? 8192 : 0);
        w.Find("?Font")->text = font.face + "," + std::to_string(font.size) + "," + std::to_string(chosen) + "," +
                                std::to_string(style);
      }
    } else if (use == "?LIN:ControlName") {
      // A name that is in the list leads on to OK.
      w.Select(w.Find("?LIN:ControlName")->value > 0 ? w.NumberOf("?Ok") : e->control);
    }
  }
  ReleaseFile(lin);
  return stored;
}

}  // namespace

bool UpdateControlSetting(const TipPiece& piece, TipSettings& settings, std::string_view tipFile) {
  return ControlSettingWindow(piece, settings, tipFile).Run();
}

}  // namespace lrd

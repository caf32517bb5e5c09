// A control of an open window as the program sees and changes it. Program code changes
// the fields directly under the global lock; renderers mirror the whole window each
// time its thread waits (Observer::Settle).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/binding.h"
#include "platform/ui/control_type.h"
#include "platform/ui/geometry.h"

namespace lrd::ui {

class Control {
 public:
  int number = 0;
  ControlType type = ControlType::Button;
  std::string use;
  int parent = 0;  // number of the enclosing sheet, tab, option box, group or menu
  std::string caption;
  std::string text;  // what an entry, combo, spin or text shows (or the user typed)
  std::string tip;
  std::string picture;
  std::string icon;
  std::string status;
  Rect at;
  double low = 0;
  double high = 0;
  double step = 1;
  bool enabled = true;
  bool hidden = false;
  bool readOnly = false;
  bool isDefault = false;
  bool centred = false;
  int fontWeight = 0;  // 0: the window's font; 700 bold
  bool underline = false;
  std::int32_t background = -1;  // colour 0x00BBGGRR (red in the low byte); -1 the default
  // Text in a font and colour of its own (a tip's pieces and links); unset: the window's.
  std::optional<Font> font;
  std::int32_t foreground = -1;
  std::shared_ptr<Binding> bound;
  std::set<int> alertKeys;

  // Check: 0/1; option box: chosen radio's position from 1 (0 none); radio: its
  // position in its box; sheet: selected tab from 1; list, combo and drop list:
  // selected row from 1 (0 none); progress bar: its value.
  int value = 0;

  // Lists, combos and drop lists.
  std::string format;
  std::vector<std::vector<std::string>> rows;  // the page (row queue), cells as shown
  int visibleRows = 0;
  int thumb = 0;  // 0..100
  bool scrollBar = true;
  // A list's icon list: a row's icon number n shows icons[n - 1] (0 shows none).
  std::vector<std::string> icons;

  bool Alerted(int keyCode) const { return alertKeys.contains(keyCode); }
};

}  // namespace lrd::ui

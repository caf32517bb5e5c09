#pragma once
// The tip file: one record per tip of a (procedure, control) pair, of a control name in
// any procedure, or of a control type. It is a store file of its own beside the data
// store, named by the request ("Larido.tpx"), so its declarations are made per file
// name. TPX is the tip shown, LIN a second view of the same file (the link list of the
// editor), TPG the old layout an upgrade converts.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/declaration.h"
#include "platform/text/str.h"

namespace lrd {

struct TipRecord {
  text::Str<50> PROCEDURENAME;  // blank: any procedure
  text::Str<50> CONTROLNAME;    // "?ADR:AdressNr"; blank: any control
  text::Str<20> CONTROLTYPE;    // "BUTTON"
  std::int32_t LASTEDITDATE = 0;
  std::uint8_t READONLY = 0;
  std::uint8_t ARCHIVE = 0;
  std::uint8_t TIPSTYLE = 0;
  std::string HELPTIP;   // the tip text with its mark-up
  std::string SETTINGS;  // the settings of the tip's pieces
  std::string OTHER;
};

struct OldTipRecord {
  text::Str<50> PROCEDURENAME;
  text::Str<50> CONTROLNAME;
  text::Str<20> CONTROLTYPE;
  text::Str<900> HELPTIP;
  text::Str<1500> SETTINGS;
};

inline constexpr int kTipTextChars = 10000;
inline constexpr int kTipSettingsChars = 10000;
inline constexpr int kTipOtherChars = 1000;

extern thread_local TipRecord TPX;
extern thread_local TipRecord LIN;
extern thread_local OldTipRecord TPG;

namespace db {

// The declarations of the tip file of that name; the same name always gives the same
// declaration (and so the same use counter).
const store::Declaration& TipFile(std::string_view fileName);
const store::Declaration& LinkTipFile(std::string_view fileName);
const store::Declaration& OldTipFile(std::string_view fileName);

}  // namespace db
}  // namespace lrd

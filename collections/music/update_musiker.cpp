/*
 * Edits one musician or composer, a name with notes, through the general form procedure and the
 * shared record buffer MUS. The description built here adds rules for the name: it must be filled
 * in and must be unique under its key. It is built once and reused by later calls.
 */
#include "collections/music/music.h"
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/music_files.h"

namespace lrd {
namespace {

using ui::ControlType;

// The name is limited to 50 characters, the same width as MTIT:Name, so a musician picked for a
// carrier fits there uncut. The notes take up to 1000 characters.
ui::WindowDef Window() {
  return FormWindow(
      {.label = "UPDATEMUSIKER$QUICKWINDOW",
       .caption = "Musiker/Komponist",
       .width = 300,
       .height = 130,
       .tabs = {{.type = ControlType::Tab,
                 .use = "?Tab:1",
                 .caption = "Allgemein",
                 .children = {{.type = ControlType::Prompt, .caption = "Interpret:", .at = {10, 22, 40, 10}},
                              {.type = ControlType::Entry, .use = "?MUS:Musiker", .at = {54, 22, 230, 10},
                               .picture = "@s50", .tip = "Musiker / Komponist", .bound = ui::Bind(MUS.Musiker)},
                              {.type = ControlType::Image, .use = "?Image1", .at = {10, 38, 16, 16}, .icon = "MEMO.ICO"},
                              {.type = ControlType::Text, .use = "?MUS:Notizen", .at = {54, 38, 230, 64},
                               .bound = ui::Bind(MUS.Notizen, 1000)}}}},
       .trash = false});
}

// A delete is handled as the form opens, so no delete title is set and the window is built without
// the trash picture. uniqueKeyLabel is the readable name that goes with uniqueKey.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpdateMusiker",
      .file = &db::Musiker,
      .files = {&db::Musiker},
      .window = Window,
      .insertTitle = "Musiker/Komponist erfassen",
      .changeTitle = "Musiker/Komponist bearbeiten",
      .titleSuffix = false,
      .uniqueKey = "MUS:KEYMUSIKER",
      .uniqueKeyLabel = "Musiker / Komponist",
      .deleteAtOpen = true,
      .firstField = "?MUS:Musiker",
      .historyFields = {"?MUS:Musiker", "?MUS:Notizen"},
      // A musician without a name could never be listed or picked.
      .requiredFields = {"?MUS:Musiker"},
      .snapshot = IntegritySnapshotMusiker,
      .update = IntegrityUpdateMusiker,
      .remove = IntegrityDeleteMusiker,
  };
  return spec;
}

}  // namespace

void UpdateMusiker() { RunForm(Spec()); }

}  // namespace lrd

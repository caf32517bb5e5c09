// What the frame asks of the desktop beyond the window model: the MDI arrangements
// and the help file. The renderer installs the handler; without one (headless runs)
// the requests go nowhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lrd {

enum class FrameService { Tile, Cascade, ArrangeIcons, HelpContents, HelpSearch, HelpOnHelp };

void SetFrameServiceHandler(std::function<void(FrameService)> handler);
void RequestFrameService(FrameService service);

// The program's help file ("TRUV.HLP"), named once at start.
void SetHelpFile(std::string_view name);
std::string HelpFile();

}  // namespace lrd

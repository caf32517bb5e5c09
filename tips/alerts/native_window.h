#pragma once
// Native handles and window procedures for the windows of the model, so the alerts can
// hook a window's message handling as they would on the original system. A window
// (control 0) and each of its controls have a handle for as long as the window is open;
// handles are never reused within a run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace lrd::ui {
class Window;
}

namespace lrd {

using NativeHandle = std::uint32_t;

using NativeProcedureFn =
    std::function<std::int32_t(NativeHandle, std::int32_t message, std::int32_t wParam, std::int32_t lParam)>;
// Shared so a procedure handed back can be told apart from another one.
using NativeProcedure = std::shared_ptr<const NativeProcedureFn>;

NativeHandle NativeHandleOf(const ui::Window& window, int control = 0);

struct NativeTarget {
  ui::Window* window = nullptr;
  int control = 0;  // 0 = the window itself
};
// Nothing for a handle whose window has closed.
std::optional<NativeTarget> TargetOf(NativeHandle handle);

// The procedure the handle's messages go to now (the platform's own unless exchanged).
NativeProcedure ProcedureOf(NativeHandle handle);
// Installs a procedure and returns the one it replaces.
NativeProcedure ExchangeProcedure(NativeHandle handle, NativeProcedure procedure);

// Delivers a message to the handle's procedure and returns its answer; a message to a
// closed window answers 0.
std::int32_t SendNativeMessage(NativeHandle handle, std::int32_t message, std::int32_t wParam,
                               std::int32_t lParam);

}  // namespace lrd

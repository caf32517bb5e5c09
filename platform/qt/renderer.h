// The Qt renderer: mirrors every open model window as widgets and turns the user's
// input into model events and modal answers. Model calls arrive on program threads
// under the global lock; they only copy what they need and queue it to the GUI
// thread, so no program thread ever touches a widget or waits for the GUI.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/model_link.h"
#include "platform/qt/snapshot.h"
#include "platform/ui/observer.h"

class QWidget;

namespace lrd::qt {

class WindowView;
class FrameView;

struct RendererOptions {
  // USE name of the frame's menu that lists the open MDI windows.
  std::string windowListMenu;
  // False when someone else answers the modal requests (the scripted driver).
  bool showModals = true;
  // True when the renderer is made before Qt's application object: what the program
  // asks of the GUI is held until Attach.
  bool holdUntilAttached = false;
};

class Renderer : public QObject, public ui::Observer, public ModelLink {
 public:
  // On the GUI thread, before the program starts; registers itself with the model.
  explicit Renderer(RendererOptions options = {});
  ~Renderer() override;

  // GUI thread, once the application object exists: what was held goes to Qt's loop in
  // the order it came, and from now on everything goes there at once.
  void Attach();

  // Observer (program threads).
  void Opened(const ui::Window& w) override;
  void Closed(const ui::Window& w) override;
  void Settle(const ui::Window& w) override;
  void ModalRequested(const ui::PendingModal& pending) override;
  void Beeped() override;
  void WaitCursor(bool on) override;

  // ModelLink (GUI thread).
  void Edit(WindowId id, const std::function<void(ui::Window&)>& edit) override;
  void Activated(WindowId id) override;

  // The frame's MDI arrangements; from any thread.
  void Tile();
  void Cascade();
  void ArrangeIcons();

  // GUI thread: the top-level widget of the open window with that title or label
  // (the frame's QMainWindow, a child's QMdiSubWindow); null when none.
  QWidget* WidgetOf(std::string_view titleOrLabel) const;
  WindowView* ViewOf(std::string_view titleOrLabel) const;
  // GUI thread: a picture of the window as shown; null when there is no such window.
  QImage Grab(std::string_view titleOrLabel) const;
  // GUI thread: modal dialogs still open.
  int OpenModals() const { return openModals_; }

 private:
  void Show(const WindowSnapshot& s);
  void Remove(WindowId id);
  void ShowModal(const ui::PendingModal& pending);
  void ModalDone();
  // The frame's menu and toolbar are inert while a modal dialog or modal window is open.
  void UpdateInert();
  // The window the program opened from that one and waits in, on the same thread.
  WindowView* CalledFrom(WindowId id) const;
  FrameView* Frame() const;
  // Queues f for the GUI thread (held until Attach); from any thread.
  void OnGui(std::function<void()> f);

  RendererOptions options_;
  // Calls for the GUI thread made before Attach; guarded by heldMutex_.
  std::mutex heldMutex_;
  bool attached_;
  std::vector<std::function<void()>> held_;
  // Open model windows; changed and read only under the global lock.
  std::set<WindowId> live_;
  // GUI thread.
  std::map<WindowId, std::unique_ptr<WindowView>> views_;
  int openModals_ = 0;
  int waitCursors_ = 0;
};

}  // namespace lrd::qt

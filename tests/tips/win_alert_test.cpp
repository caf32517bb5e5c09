/*
 * Checks how messages sent to native window handles are caught once WinAlert has named them, and
 * then posted as events, passed on to the earlier procedure, or both. AlertWindow runs in a
 * procedure started by the driver, sets its alerts in a setup function and records the events it
 * accepts. The test sends messages from outside through the fixture, waits until the program is
 * idle and compares the records. Alert settings are global and are reset before each test. The
 * remaining tests use a local socket to check what a named monitor is told.
 */
#include "tips/alerts/win_alert.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/os/ini.h"
#include "platform/os/monitor_link.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/driver.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tips/alerts/native_message.h"
#include "tips/tip_calls.h"

namespace lrd {
namespace {

using ui::ControlType;

// Compared as a whole: the event code, then message, two parameters and handle, then the control
// whose tip was requested, 0 for none.
struct SeenEvent {
  int code = 0;
  AlertValues values;
  std::int32_t tip = 0;
  bool operator==(const SeenEvent&) const = default;
};

// A window of three buttons that runs `setup` once open and records every event with
// the alert values that came with it.
struct AlertWindow {
  std::function<void(ui::Window&)> setup;
  std::vector<SeenEvent> seen;
  std::vector<NativeHandle> handles;  // the window, then controls 1..3

  void Run() {
    ui::Window w(ui::WindowDef{.label = "ALERT$WINDOW", .kind = ui::WindowKind::StandAlone, .caption = "Alarm",
                               .controls = {{.type = ControlType::Button, .use = "?A"},
                                            {.type = ControlType::Button, .use = "?B"},
                                            {.type = ControlType::Button, .use = "?C"}}});
    w.Open();
    // Number 0 gives the window itself, so handles[n] belongs to control n. They are collected
    // before setup runs, while the original procedures are still in place.
    for (int n = 0; n <= 3; ++n) handles.push_back(NativeHandleOf(w, n));
    if (setup) setup(w);
    // The alert values belong to the event just accepted, so they are read before the next Accept.
    // The loop ends when the window closes.
    while (auto e = w.Accept())
      if (e->code != ui::ev::OpenWindow)
        seen.push_back({e->code, {WinEvent(), WinParam1(), WinParam2(), WinControl()}, TipRequestedControl(1, "")});
  }
};

// Ignores the message and returns a fixed number, so the answer to a send shows whether this
// procedure was reached.
NativeProcedure Answering(std::int32_t answer) {
  return std::make_shared<const NativeProcedureFn>(
      [answer](NativeHandle, std::int32_t, std::int32_t, std::int32_t) { return answer; });
}

class WinAlertTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWindowAlerts(); }
  void Start(std::function<void(ui::Window&)> setup) {
    window.setup = std::move(setup);
    driver.Start([this] { window.Run(); }, "Alarm");
  }
  // Sends to the window (0) or to control 1 to 3 and returns the immediate answer; events posted
  // by the message are in window.seen afterwards.
  std::int32_t Send(int control, NativeMessage m, std::int32_t w, std::int32_t l) {
    std::int32_t answer = 0;
    {
      // The lock must be released before WaitIdle, since the window's thread needs it to handle
      // the posted event.
      runtime::LockScope lock;
      answer = SendNativeMessage(window.handles[control], +m, w, l);
    }
    driver.WaitIdle();
    return answer;
  }
  testing::Driver driver;
  AlertWindow window;
};

TEST_F(WinAlertTest, MappedEventCarriesTheMessageValues) {
  Start([](ui::Window&) { WinAlert(+NativeMessage::Timer, 0, 0, 1, 0, alert_action::PostMappedEvent + 1); });
  EXPECT_EQ(Send(2, NativeMessage::Timer, 7, -9), 1);
  EXPECT_EQ(Send(2, NativeMessage::Help, 0, 0), 0);  // not alerted: the platform's answer
  ASSERT_EQ(window.seen.size(), 1u);
  // Timer is message 275; the values 7 and -9 and the handle of control 2 arrive unchanged, with
  // no tip requested.
  EXPECT_EQ(window.seen[0], (SeenEvent{ui::ev::Timer, {275, 7, -9, window.handles[2]}, 0}));
}

TEST_F(WinAlertTest, EndingSessionCountsAsCloseAndUserEventCanChange) {
  Start([](ui::Window&) {
    WinAlert(+NativeMessage::Close, 0, 0, 1, 0, alert_action::PostMappedEvent);
    // Set before the next alert, so the mouse message arrives as event 1400 instead of the usual
    // user event.
    WinChangeUserEvent(1400);
    WinAlert(+NativeMessage::MouseMove, 0, 0, 1, 1, 99);  // standard: post and pass on
  });
  Send(1, NativeMessage::MouseMove, 3, 4);
  // Sent last, because it ends the window. It is recorded as message 16, Close, and not under its
  // own number.
  Send(0, NativeMessage::EndSession, 1, 0);
  ASSERT_EQ(window.seen.size(), 2u);
  EXPECT_EQ(window.seen[0], (SeenEvent{1400, {512, 3, 4, window.handles[1]}, 0}));
  EXPECT_EQ(window.seen[1], (SeenEvent{ui::ev::CloseWindow, {16, 1, 1, window.handles[0]}, 0}));
  EXPECT_FALSE(driver.Running());
}

TEST_F(WinAlertTest, AlertingTwiceChangesTheActionOfTheOneEntry) {
  Start([](ui::Window&) {
    WinAlert(+NativeMessage::Timer, 0, 0, 1, 0, 1);
    WinAlert(+NativeMessage::Timer, 0, 0, 1, 0, 0);
  });
  // Held to the end of the test, as the loop walks the live queue.
  runtime::LockScope lock;
  int entries = 0;
  for (const AlertEntry& e : AlertQueue())
    if (e.handle == window.handles[1] && e.message == +NativeMessage::Timer) {
      ++entries;
      // The second call's action replaced the first one's 1.
      EXPECT_EQ(e.action, 0);
      EXPECT_EQ(e.classname, "BUTTON");
    }
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(AlertQueue().size(), 4u);  // the window and its three buttons
}

TEST_F(WinAlertTest, PassedOnMessagesReachThePreviousProcedureWhichRemoveGivesBack) {
  const NativeProcedure own = Answering(42);
  NativeProcedure before;
  NativeProcedure afterRemove;
  NativeProcedure untouched;
  Start([&](ui::Window& w) {
    // Installed before any alert, so this becomes the procedure that alerted messages are passed
    // on to.
    ExchangeProcedure(NativeHandleOf(w, 3), own);
    untouched = ProcedureOf(NativeHandleOf(w, 2));
    WinAlert(0, 1, 0, 1, 1, 0);  // nothing alerted yet: nothing changes
    EXPECT_EQ(ProcedureOf(NativeHandleOf(w, 2)), untouched);
    // First and third value form a range, 512 to 514, so LButtonDown, 513, is alerted as well.
    WinAlert(+NativeMessage::MouseMove, 0, +NativeMessage::LButtonUp, 0, 0, alert_action::PassOn);
  });
  EXPECT_EQ(Send(3, NativeMessage::LButtonDown, 0, 0), 42);  // alerted, passed on
  EXPECT_EQ(Send(3, NativeMessage::Help, 0, 0), 42);         // not alerted: straight on
  {
    runtime::LockScope lock;
    ui::Window& w = *ui::OpenWindows().back();
    EXPECT_NE(ProcedureOf(NativeHandleOf(w, 3)), own);
    // The test thread has no current window, so the window is passed explicitly. Removing the
    // alerts gives each control back the very procedure it had.
    WinAlert(w, 0, 1, 0, 1, 1, 0);
    EXPECT_EQ(ProcedureOf(NativeHandleOf(w, 3)), own);
    EXPECT_EQ(ProcedureOf(NativeHandleOf(w, 2)), untouched);
    EXPECT_TRUE(AlertQueue().empty());
  }
  // Passing on alone posts no event, even for the alerted message.
  EXPECT_TRUE(window.seen.empty());
}

TEST_F(WinAlertTest, ContextHelpOnAControlRequestsItsTipAndOnlyHelpIsAlertedThen) {
  Start([](ui::Window&) {
    SetTipPopupText("&Hilfe!");
    RegisterTipWindow(0, 0, 0, "|");  // flags 0: the context-help way
    WinAlert(+NativeMessage::Timer, 0, 0, 1, 0, alert_action::PostMappedEvent);
  });
  EXPECT_EQ(Send(2, NativeMessage::Help, 0, 0), 1);
  EXPECT_EQ(Send(2, NativeMessage::Timer, 0, 0), 0);  // help only: neither posted nor answered
  ASSERT_EQ(window.seen.size(), 1u);
  EXPECT_EQ(window.seen[0].code, ui::ev::AlertedMessageEvent);
  // The request names control 2, the one that received the Help message.
  EXPECT_EQ(window.seen[0].tip, 2);
}

// A monitor that answers every line and keeps what it got.
class Monitor {
 public:
  // Socket and listening queue are ready before the thread starts, so a program started after this
  // constructor can connect at once.
  explicit Monitor(const std::string& path) {
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // One byte is left out, so the zeroed array keeps its terminating null; a longer path would be
    // cut off.
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(listen(fd_, 4), 0);
    thread_ = std::thread([this] { Serve(); });
  }
  // Serve checks stop_ at least every 20 ms while polling, so the join ends soon. The socket is
  // closed only afterwards, as the thread still uses it.
  ~Monitor() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  // Waits up to 200 times 5 ms, about a second, and then returns what there is, possibly nothing.
  std::string Got() {
    for (int i = 0; i < 200 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return got_;
  }

 private:
  void Serve() {
    pollfd p{fd_, POLLIN, 0};
    while (!stop_ && poll(&p, 1, 20) <= 0) {}
    if (stop_) return;
    // Only one connection is served; the thread ends when the peer closes it.
    const int c = accept(fd_, nullptr, nullptr);
    char buf[256];
    while (!stop_) {
      pollfd q{c, POLLIN, 0};
      if (poll(&q, 1, 20) <= 0) continue;
      const ssize_t n = read(c, buf, sizeof buf);
      if (n <= 0) break;
      got_.append(buf, static_cast<std::size_t>(n));
      (void)!write(c, "OK\n", 3);
      // Set after the text was added, so whoever sees it true also sees the first line.
      done_ = true;
    }
    ::close(c);
  }
  int fd_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> done_ = false;
  std::string got_;
};

TEST_F(WinAlertTest, NamedMonitorHearsAlertedMessagesOutsideTheReservedRange) {
  const char* old = std::getenv("XDG_RUNTIME_DIR");
  // Copied at once, since the pointer from getenv may no longer be valid after setenv.
  const std::string saved = old ? old : "";
  setenv("XDG_RUNTIME_DIR", std::filesystem::current_path().c_str(), 1);
  os::PutIni("Monitor", "Service", "watch", "LRD.INI");
  ASSERT_TRUE(os::MonitorSocketPath("watch"));
  // The name must be a plain one; a path leading out of the folder gives no socket path.
  EXPECT_FALSE(os::MonitorSocketPath("../watch"));
  {
    // Must be listening before the window starts. The inner block ends it before the environment
    // is put back.
    Monitor monitor(*os::MonitorSocketPath("watch"));
    Start([](ui::Window&) {
      WinAlert(1000, 0, 0, 1, 0, 1);
      WinAlert(+NativeMessage::Timer, 0, 0, 1, 0, 1);
    });
    Send(1, static_cast<NativeMessage>(1000), 1, 2);  // reserved for the platform: not told
    Send(1, NativeMessage::Timer, 5, -6);
    // Only the timer is told, as message number and two parameters. Message 1000 was alerted too
    // but lies in the reserved range.
    EXPECT_EQ(monitor.Got(), "WM,275,5,-6\n");
  }
  if (old) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

TEST(MonitorLinkTest, NoMonitorListeningMeansNoLink) {
  setenv("XDG_RUNTIME_DIR", std::filesystem::current_path().c_str(), 1);
  os::MonitorLink link;
  EXPECT_FALSE(link.Connect("nobody"));
  EXPECT_FALSE(link.Send("WM,1,2,3"));
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_FALSE(os::MonitorSocketPath("nobody"));  // no runtime folder: off
}

}  // namespace
}  // namespace lrd

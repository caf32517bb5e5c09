/*
 * Drives the serial port calls against a pseudo-terminal entered in the INI file as the device of
 * COM2, so the test holds the far end of the line. NewPort runs through the driver because it
 * waits at message boxes and the VIEWDCB window; its return value reaches the fixture's result
 * when the last of them is answered. Port calls made directly by a test run under a LockScope, and
 * tear-down closes the ports left open. The TerminalSettings and ErrorPort tests need no device
 * and check how a block becomes termios settings and a code becomes text.
 */
#include "tips/utlib/serial_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/os/ini.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/driver.h"

namespace lrd {
namespace {

// A pseudo-terminal whose far end is set as the device of COM2.
class Pty {
 public:
  // grantpt and unlockpt must come before the first open of the slave end. ptsname may return a
  // static buffer, so the name is copied at once. O_NOCTTY keeps the terminal from becoming the
  // controlling terminal of the test process.
  Pty() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    slave_ = ptsname(master_);
    // Keep the far end open once, so the near end does not see a hang-up in between.
    const int keep = ::open(slave_.c_str(), O_RDWR | O_NOCTTY);
    ::close(keep);
  }
  ~Pty() { Close(); }
  const std::string& Slave() const { return slave_; }
  int Master() const { return master_; }
  // May be called twice: master_ becomes -1, so the destructor does not close the descriptor again
  // after a test has closed it to make the device vanish.
  void Close() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }
  // What the port wrote, once `expected` bytes have come (or nothing more comes).
  std::string Receive(size_t expected) {
    std::string got;
    char buf[256];
    // Each wait lasts up to five seconds and starts anew after every chunk. On a timeout or error
    // the bytes so far are returned, so a shortfall fails the caller's comparison instead of
    // hanging. A chunk may bring more than was expected.
    while (got.size() < expected) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0) return got;
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) return got;
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }
  void Send(const std::string& s) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(::write(master_, s.data(), s.size()), static_cast<ssize_t>(s.size()));
    ::tcdrain(master_);
  }

 private:
  int master_ = -1;
  std::string slave_;
};

class SerialPortsTest : public ::testing::Test {
 protected:
  // COM2 must be mapped before the first port is opened; pty, being a member, already exists here.
  void SetUp() override { ASSERT_TRUE(os::PutIni(os::kPortSection, "COM2", pty.Slave(), os::kPortIni)); }
  // Runs before the members are destroyed, so the ports are closed before the destructor of pty,
  // and the next test finds COM2 free.
  void TearDown() override {
    runtime::LockScope lock;
    KillAllPorts();
  }

  // NewPort on a program thread; the test answers its boxes and windows.
  void StartNewPort(std::string definition, std::int32_t queueSize = 64) {
    // The definition and queue size are captured by value because NewPort may still be running
    // when this function returns. Until NewPort returns, result keeps its earlier value.
    driver.Start([this, definition, queueSize] { result = NewPort(queueSize, 0, 7, definition); });
  }
  // Answers the stop box and closes VIEWDCB: the whole opening of a good definition.
  std::int32_t Open(std::string definition = "COM2:9600,N,8,1") {
    StartNewPort(definition);
    // "Ignore" goes on with the opening, where "Abort" would end the program. A definition that
    // does not parse would bring an error box next instead of VIEWDCB.
    driver.AnswerMessage("Ignore");
    driver.UseWindow("VIEWDCB");
    driver.CloseWindow();
    driver.UseWindow("");
    return result;
  }
  // Precondition: the pending modal exists and is a message box.
  std::string MessageText() const { return std::get<ui::MessageBoxRequest>(driver.PendingModal()->request).text; }

  Pty pty;
  testing::Driver driver;
  std::int32_t result = 0;
};

TEST_F(SerialPortsTest, OpeningShowsTheStopBoxAndTheBlockAndReturnsAHandle) {
  StartNewPort("com2:19200,E,7,2");
  const auto box = std::get<ui::MessageBoxRequest>(driver.PendingModal()->request);
  EXPECT_EQ(box.caption, "Stop");
  EXPECT_EQ(box.icon, ui::Icon::Stop);
  EXPECT_TRUE(box.text.ends_with(" com2")) << box.text;
  EXPECT_GT(std::atoi(box.text.c_str()), 0) << box.text;
  driver.AnswerMessage("Ignore");
  driver.UseWindow("VIEWDCB");
  EXPECT_EQ(driver.Title(), "Caption");
  // The window shows codes for some parts of 19200,E,7,2: E appears as parity 2.
  for (const auto& [use, shown] : {std::pair{"?Id", "28"}, {"?BaudRate", "19200"}, {"?ByteSize", "7"}, {"?Parity", "2"},
                                   {"?Stopbits", "2"}, {"?Flags", "4113"}, {"?XOnchar", "0"}, {"?TxDelay", "0"}}) {
    SCOPED_TRACE(use);
    EXPECT_EQ(driver.Text(use), shown);
  }
  EXPECT_EQ(result, 0);  // still waiting for the window to close
  driver.CloseWindow();
  // The number in the stop box is already the handle: the box text is the later return value, a
  // blank and the port name as given.
  EXPECT_EQ(std::to_string(result) + " com2", box.text);
}

TEST_F(SerialPortsTest, WritesAndReadsGoThroughTheDeviceAndStayWithinTheBuffer) {
  const std::int32_t h = Open();
  ASSERT_GT(h, 0);
  runtime::LockScope lock;
  // Length 0 sends the text up to its trailing blanks, a length beyond the buffer is limited to
  // it, and a negative one sends nothing. The four calls put 5 + 3 + 2 + 0 = 10 bytes on the line.
  EXPECT_EQ(WritePort(h, "Hallo     ", 0), 5);        // without trailing blanks
  EXPECT_EQ(WritePort(h, "abc", 100), 3);             // never past the buffer
  EXPECT_EQ(WritePort(h, "abcdef", 2), 2);
  EXPECT_EQ(WritePort(h, "abc", -1), 0);
  EXPECT_EQ(pty.Receive(10), "Halloabcab");

  std::string buffer(4, 'x');
  EXPECT_EQ(ReadPort(h, buffer, 0), 0);  // nothing has arrived: at once, blanked
  EXPECT_EQ(buffer, "    ");
  pty.Send("Antwort");
  // The seven bytes of "Antwort" are taken as 4 (the buffer limits the 100), then 2 as asked, then
  // the last 1. Unread bytes wait for the next call, and the rest of the buffer is blanked so
  // nothing of the previous read stays in it.
  EXPECT_EQ(ReadPort(h, buffer, 100), 4);
  EXPECT_EQ(buffer, "Antw");
  EXPECT_EQ(ReadPort(h, buffer, 2), 2);
  EXPECT_EQ(buffer, "or  ");
  EXPECT_EQ(ReadPort(h, buffer, 0), 1);
  EXPECT_EQ(buffer, "t   ");

  KillAllPorts();
  // The handle is still a plain number after its port is gone; each call has to notice that and
  // return NotOpen.
  EXPECT_EQ(WritePort(h, "x", 1), port_error::NotOpen);
  EXPECT_EQ(ReadPort(h, buffer, 1), port_error::NotOpen);
  EXPECT_EQ(SetHandShake(h, 1), port_error::NotOpen);
}

TEST_F(SerialPortsTest, AVanishedDeviceEndsTheWriteAtOnce) {
  const std::int32_t h = Open();
  ASSERT_GT(h, 0);
  // Closing the master end hangs up the line. The write then reports 0 bytes rather than an error
  // code, and the read still blanks its buffer.
  pty.Close();
  runtime::LockScope lock;
  EXPECT_EQ(WritePort(h, std::string(4096, 'a'), 0), 0);
  std::string buffer(8, 'x');
  EXPECT_EQ(ReadPort(h, buffer, 0), 0);
  EXPECT_EQ(buffer, std::string(8, ' '));
}

TEST_F(SerialPortsTest, ReSetPortGivesTheOpenPortANewDefinition) {
  const std::int32_t h = Open();
  ASSERT_GT(h, 0);
  // Goes through the driver because a good definition opens VIEWDCB. There is no stop box this
  // time, so the window comes first.
  driver.Start([this] { result = ReSetPort("COM2:2400,O,7,1"); });
  driver.UseWindow("VIEWDCB");
  EXPECT_EQ(driver.Text("?BaudRate"), "2400");
  EXPECT_EQ(driver.Text("?Parity"), "1");
  driver.CloseWindow();
  EXPECT_EQ(result, 1);
  runtime::LockScope lock;
  // PortBlockOf takes the number from the COM name and gives nullptr for a port that is not open.
  ASSERT_NE(PortBlockOf(2), nullptr);
  EXPECT_EQ(PortBlockOf(2)->dcb.byteSize, 7);
  EXPECT_EQ(WritePort(h, "ok", 0), 2);  // the same handle goes on working
  EXPECT_EQ(pty.Receive(2), "ok");
}

TEST_F(SerialPortsTest, HandshakeChangesTheBlockAsWritten) {
  const std::int32_t h = Open();
  ASSERT_GT(h, 0);
  runtime::LockScope lock;
  EXPECT_EQ(SetHandShake(h, 1), 1);
  // Points at the live block, so the later SetHandShake calls show through it without fetching it
  // again.
  const PortBlock* b = PortBlockOf(2);
  ASSERT_NE(b, nullptr);
  // 4113 is 0x1011; the mask 0x4C03 leaves 0x1, and with 0x300 the flags are 0x301.
  // TerminalSettings turns those two added bits into IXON and IXOFF.
  EXPECT_EQ(b->dcb.flags, (4113u & 0x4C03u) | 0x300u);
  EXPECT_EQ(b->dcb.xonChar, 17);
  EXPECT_EQ(b->dcb.xoffChar, 19);
  EXPECT_EQ(b->dcb.xonLimit, 32);
  EXPECT_EQ(b->dcb.xoffLimit, 16);

  EXPECT_EQ(SetHandShake(h, 2), 1);
  // The mask removes the 0x300 of mode 1, so the flags fall back to 1. Mode 9 is accepted too and
  // ends at the same flags.
  EXPECT_EQ(b->dcb.flags, (0x301u & 0x4C03u) | 1u);
  EXPECT_EQ(b->dcb.xonLimit, 0);
  EXPECT_EQ(SetHandShake(h, 9), 1);
  EXPECT_EQ(b->dcb.flags, 1u);
}

TEST_F(SerialPortsTest, BadPortsAreRefusedWithTheirMessage) {
  ASSERT_TRUE(os::PutIni(os::kPortSection, "COM3", "/nonexistent/tty", os::kPortIni));
  ASSERT_TRUE(os::PutIni(os::kPortSection, "COM4", "../tty", os::kPortIni));
  struct Case {
    const char* definition;
    std::int32_t code;
  };
  // Different reasons, one code: COM5 gets no entry here, LPT1 and /dev/tty are no COM names, the
  // device of COM3 does not exist, and the entry of COM4 is a relative path.
  for (const Case& c : {Case{"COM5:9600,N,8,1", -1}, Case{"LPT1:9600,N,8,1", -1}, Case{"/dev/tty:9600", -1},
                        Case{"COM3:9600,N,8,1", -1}, Case{"COM4:9600,N,8,1", -1}}) {
    SCOPED_TRACE(c.definition);
    StartNewPort(c.definition);
    // The stop box comes even when the opening failed, with the code in place of the handle; the
    // error box follows it.
    EXPECT_TRUE(MessageText().starts_with("-1 ")) << MessageText();
    driver.AnswerMessage("Ignore");
    EXPECT_EQ(MessageText(), std::string("Error Bad Port Id Opening port ") + c.definition);
    driver.AnswerMessage("OK");
    EXPECT_EQ(result, c.code);
  }
  ASSERT_GT(Open(), 0);
  StartNewPort("COM2:9600,N,8,1");
  driver.AnswerMessage("Ignore");
  EXPECT_EQ(MessageText(), "Error Port is already open Opening port COM2:9600,N,8,1");
  driver.AnswerMessage("OK");
  EXPECT_EQ(result, port_error::AlreadyOpen);
  runtime::LockScope lock;
  // Refused before a window opens, so these can be called directly. COM1 is a valid id that is not
  // open, while COM9 is not accepted as an id.
  EXPECT_EQ(ReSetPort("COM1:9600"), port_error::NotOpen);
  EXPECT_EQ(ReSetPort("COM9:9600"), port_error::BadPortId);
}

TEST_F(SerialPortsTest, ABadDefinitionClosesThePortAgain) {
  struct Case {
    const char* definition;
    std::int32_t code;
  };
  // Baud rate and byte size have codes of their own, -12 and -11; a bad parity, bad stop bits or
  // missing settings all give -5.
  for (const Case& c : {Case{"COM2:96x00,N,8,1", -12}, Case{"COM2:9600,N,9,1", -11}, Case{"COM2:9600,Q,8,1", -5},
                        Case{"COM2", -5}, Case{"COM2:9600,N,8,3", -5}}) {
    SCOPED_TRACE(c.definition);
    StartNewPort(c.definition);
    driver.AnswerMessage("Ignore");
    EXPECT_EQ(MessageText(), "Error " + ErrorPort(c.code) + " Building DCB " + c.definition);
    driver.AnswerMessage("OK");
    EXPECT_EQ(result, c.code);
    // Released at the end of each round, before the next one starts NewPort again.
    runtime::LockScope lock;
    EXPECT_EQ(PortBlockOf(2), nullptr);
  }
  EXPECT_GT(Open(), 0);  // the device was given back each time
}

TEST_F(SerialPortsTest, ADeviceThatIsNoTerminalIsClosedAsAHardwareError) {
  // /dev/null can be opened but takes no terminal settings. After the stop box neither an error
  // box nor VIEWDCB follows, only the return code.
  ASSERT_TRUE(os::PutIni(os::kPortSection, "COM1", "/dev/null", os::kPortIni));
  StartNewPort("COM1:9600,N,8,1");
  driver.AnswerMessage("Ignore");
  EXPECT_EQ(result, port_error::Hardware);
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{});
  runtime::LockScope lock;
  EXPECT_EQ(PortBlockOf(1), nullptr);
}

TEST_F(SerialPortsTest, TheStopBoxCanEndTheProgram) {
  StartNewPort("COM2:9600,N,8,1");
  // Read before the answer, because the box is no longer pending afterwards.
  const std::string text = MessageText();
  driver.AnswerMessage("Abort");
  EXPECT_TRUE(driver.Halted());
  EXPECT_EQ(driver.HaltText(), text);
}

TEST(TerminalSettings, CarryOutTheBlock) {
  // All bits are clear, so a bit found set in the result comes from the block.
  const termios base{};
  os::CommBlock b{.baudRate = 19200, .flags = 0x301, .byteSize = 7, .parity = 2, .stopBits = 2, .xonChar = 17, .xoffChar = 19};
  std::optional<termios> t = os::TerminalSettings(b, base);
  ASSERT_TRUE(t);
  EXPECT_EQ(cfgetospeed(&*t), B19200);
  EXPECT_EQ(t->c_cflag & CSIZE, static_cast<tcflag_t>(CS7));
  EXPECT_TRUE((t->c_cflag & PARENB) && !(t->c_cflag & PARODD) && (t->c_cflag & CSTOPB));
  EXPECT_TRUE((t->c_iflag & IXON) && (t->c_iflag & IXOFF));
  EXPECT_EQ(t->c_cc[VSTART], 17);
  EXPECT_EQ(t->c_cc[VSTOP], 19);
  EXPECT_FALSE(t->c_cflag & CRTSCTS);

  b = {.baudRate = 9600, .flags = 0x2001, .byteSize = 8, .parity = 3};  // RTS handshake, mark parity
  t = os::TerminalSettings(b, base);
  ASSERT_TRUE(t);
  // Mark parity on Linux is CMSPAR together with PARODD; without PARODD it would be space parity.
  EXPECT_TRUE((t->c_cflag & CRTSCTS) && (t->c_cflag & CMSPAR) && (t->c_cflag & PARODD));
  EXPECT_FALSE(t->c_iflag & (IXON | IXOFF));

  // A value termios cannot express gives an empty optional, not the nearest setting: Linux has no
  // speed constant for 14400, and CSIZE covers 5 to 8 bits.
  for (const os::CommBlock& bad : {os::CommBlock{.baudRate = 14400}, os::CommBlock{.baudRate = 9600, .byteSize = 4},
                                   os::CommBlock{.baudRate = 9600, .parity = 5}, os::CommBlock{.baudRate = 9600, .stopBits = 3}})
    EXPECT_FALSE(os::TerminalSettings(bad, base));
}

// Whatever the terminal had before (everything on or everything off), each handshake
// bit the block names ends up as the block says.
TEST(TerminalSettings, EveryHandshakeBitFollowsTheBlock) {
  termios allOn{};
  allOn.c_iflag = INPCK | IXON | IXOFF | IGNBRK;
  allOn.c_cflag = CRTSCTS;
  struct Case {
    std::uint32_t flags;
    // Leaving out 0x1 gives IGNBRK, 0x2 gives INPCK, 0x100 IXON and 0x200 IXOFF; 0x4 or 0x2000
    // alone is enough for CRTSCTS.
    tcflag_t input;
    bool rtsCts;
  };
  // Both starting states are needed: a bit that is not cleared shows up with allOn, a bit that is
  // not set shows up with the empty one.
  for (const termios& before : {termios{}, allOn})
    for (const Case& c : {Case{0x1, 0, false}, Case{0x0, IGNBRK, false}, Case{0x3, INPCK, false},
                          Case{0x101, IXON, false}, Case{0x201, IXOFF, false}, Case{0x5, 0, true},
                          Case{0x2001, 0, true}, Case{0x307, INPCK | IXON | IXOFF, true}}) {
      SCOPED_TRACE(c.flags);
      const std::optional<termios> t = os::TerminalSettings({.baudRate = 9600, .flags = c.flags}, before);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->c_iflag & (INPCK | IXON | IXOFF | IGNBRK), c.input);
      EXPECT_EQ((t->c_cflag & CRTSCTS) != 0, c.rtsCts);
    }
}

TEST(ErrorPort, TextsOfTheCodes) {
  // A code without a text of its own, such as -6 or 42, comes back as "code" and its number.
  for (const auto& [code, text] :
       {std::pair{-1, "Bad Port Id"}, {-2, "Port is already open"}, {-3, "Port is not open"},
        {-4, "Memory Error - Check Buffer Size"}, {-5, "Bad defaults"}, {-10, "Hardware error"},
        {-11, "Error in bytesize"}, {-12, "Error in baudrate"}, {-13, "Buffer too full"}, {-6, "code -6"},
        {42, "code 42"}})
    EXPECT_EQ(ErrorPort(code), text);
}

}  // namespace
}  // namespace lrd

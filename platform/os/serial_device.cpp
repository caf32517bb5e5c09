/*
 * Maps port names to device paths, turns mode strings into a CommBlock and carries the block out
 * on an exclusively opened terminal. BuildCommBlock checks the form of the text, while
 * TerminalSettings decides whether the terminal can do what the block asks; SetState joins the
 * result with the modem lines. The descriptor is non-blocking, so Read returns at once and Write
 * does its own waiting, up to the limit that SetTimeouts stored.
 */
#include "platform/os/serial_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <vector>

#include "platform/os/ini.h"

namespace lrd::os {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitCommas(std::string_view s) {
  std::vector<std::string_view> parts;
  // Even an empty text yields one part, so BuildCommBlock can use parts[0] unchecked; "9600,"
  // yields 9600 and an empty part.
  for (;;) {
    const size_t comma = s.find(',');
    parts.push_back(Trim(s.substr(0, comma)));
    if (comma == std::string_view::npos) return parts;
    s.remove_prefix(comma + 1);
  }
}

// The match is exact: a rate outside the table, such as 14400, gives nothing, and TerminalSettings
// then refuses the block.
std::optional<speed_t> Speed(std::uint32_t baud) {
  struct Entry {
    std::uint32_t baud;
    speed_t speed;
  };
  static constexpr Entry kSpeeds[] = {{110, B110},       {300, B300},       {600, B600},       {1200, B1200},
                                      {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},
                                      {38400, B38400},   {57600, B57600},   {115200, B115200}, {230400, B230400},
                                      {460800, B460800}, {921600, B921600}};
  for (const Entry& e : kSpeeds)
    if (e.baud == baud) return e.speed;
  return std::nullopt;
}

constexpr std::uint32_t kBinary = 0x1, kParityCheck = 0x2, kCtsFlow = 0x4, kOutX = 0x100, kInX = 0x200;
std::uint32_t DtrControl(std::uint32_t flags) { return (flags >> 4) & 3; }
// A two-bit field: flags of 0x2000 give 2, which TerminalSettings turns into hardware flow
// control.
std::uint32_t RtsControl(std::uint32_t flags) { return (flags >> 12) & 3; }

// A terminal without modem lines (a pseudo-terminal) ignores this.
void SetLine(int fd, int line, bool on) { ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line); }

}  // namespace

std::optional<int> PortNumber(std::string_view name) {
  name = Trim(name);
  if (name.size() != 4 || Upper(name[0]) != 'C' || Upper(name[1]) != 'O' || Upper(name[2]) != 'M') return std::nullopt;
  if (name[3] < '1' || name[3] > '4') return std::nullopt;
  return name[3] - '0';
}

std::optional<std::string> PortDevicePath(int port) {
  if (port < 1 || port > 4) return std::nullopt;
  const std::string key = "COM" + std::to_string(port);
  // Ports count from 1 and devices from 0, so COM2 defaults to /dev/ttyS1.
  const std::string path = GetIni(kPortSection, key, "/dev/ttyS" + std::to_string(port - 1), kPortIni);
  if (path.empty() || path.front() != '/') return std::nullopt;
  return path;
}

ModeError BuildCommBlock(std::string_view definition, CommBlock& block) {
  const size_t colon = definition.find(':');
  if (colon == std::string_view::npos) return ModeError::Other;
  const std::vector<std::string_view> parts = SplitCommas(definition.substr(colon + 1));
  if (parts.size() > 4) return ModeError::Other;
  // Work goes on in a copy, so a refused definition leaves the caller's block as it was.
  // "COM1:9600,E,7,2" sets baudRate 9600, parity 2, byteSize 7 and stopBits 2; the text before the
  // colon is not checked here.
  CommBlock b = block;
  std::uint32_t baud = 0;
  const std::string_view bs = parts[0];
  // The whole part must be a number. from_chars leaves baud at 0 when the value overflows, so the
  // test for 0 catches that too.
  if (bs.empty() || std::from_chars(bs.data(), bs.data() + bs.size(), baud).ptr != bs.data() + bs.size() || baud == 0)
    return ModeError::BaudRate;
  b.baudRate = baud;
  b.parity = 0;
  b.byteSize = 8;
  b.stopBits = 0;
  if (parts.size() > 1) {
    // The index in this text is the parity code: N is 0, O 1, E 2, M 3 and S 4.
    static constexpr std::string_view kParities = "NOEMS";
    const size_t p = parts[1].size() == 1 ? kParities.find(Upper(parts[1][0])) : std::string_view::npos;
    if (p == std::string_view::npos) return ModeError::Other;
    b.parity = static_cast<std::uint8_t>(p);
  }
  if (parts.size() > 2) {
    if (parts[2].size() != 1 || parts[2][0] < '5' || parts[2][0] > '8') return ModeError::ByteSize;
    b.byteSize = static_cast<std::uint8_t>(parts[2][0] - '0');
  }
  if (parts.size() > 3) {
    if (parts[3] == "1") b.stopBits = 0;
    else if (parts[3] == "1.5") b.stopBits = 1;
    else if (parts[3] == "2") b.stopBits = 2;
    else return ModeError::Other;
  }
  block = b;
  return ModeError::None;
}

std::unique_ptr<SerialDevice> SerialDevice::Open(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting for a carrier and gives Write an EAGAIN instead of a
  // wait. O_CLOEXEC keeps the descriptor, and with it the lock below, out of programs started
  // later.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // Exclusive: no second open of a terminal, and no other process holding it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  ::ioctl(fd, TIOCEXCL);
  return std::unique_ptr<SerialDevice>(new SerialDevice(fd));
}

SerialDevice::~SerialDevice() { ::close(fd_); }

std::optional<termios> TerminalSettings(const CommBlock& block, termios t) {
  const std::optional<speed_t> speed = Speed(block.baudRate);
  if (!speed || block.byteSize < 5 || block.byteSize > 8 || block.parity > 4 || block.stopBits > 2) return std::nullopt;
  // cfmakeraw may overwrite both values. Putting them back keeps what SetTimeouts set, so a later
  // SetState does not undo it.
  const cc_t vmin = t.c_cc[VMIN], vtime = t.c_cc[VTIME];
  ::cfmakeraw(&t);
  t.c_cc[VMIN] = vmin;
  t.c_cc[VTIME] = vtime;
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // The range check above keeps this index within 0 to 3.
  t.c_cflag |= kSizes[block.byteSize - 5];
  if (block.parity != 0) t.c_cflag |= PARENB;
  if (block.parity == 1 || block.parity == 3) t.c_cflag |= PARODD;
  // Mark (3) is PARENB, PARODD and CMSPAR together; space (4) is the same without PARODD.
  if (block.parity >= 3) t.c_cflag |= CMSPAR;
  // termios has no setting for one and a half stop bits, so code 1 gets CSTOPB just as code 2
  // does.
  if (block.stopBits != 0) t.c_cflag |= CSTOPB;
  // Raw mode leaves some of these as they were; each one follows the block.
  t.c_iflag &= ~(INPCK | IXON | IXOFF | IGNBRK);
  if ((block.flags & kCtsFlow) || RtsControl(block.flags) == 2) t.c_cflag |= CRTSCTS;
  if (block.flags & kParityCheck) t.c_iflag |= INPCK;
  if (block.flags & kOutX) t.c_iflag |= IXON;
  if (block.flags & kInX) t.c_iflag |= IXOFF;
  if (!(block.flags & kBinary)) t.c_iflag |= IGNBRK;
  t.c_cc[VSTART] = block.xonChar;
  t.c_cc[VSTOP] = block.xoffChar;
  if (::cfsetispeed(&t, *speed) != 0 || ::cfsetospeed(&t, *speed) != 0) return std::nullopt;
  return t;
}

bool SerialDevice::SetState(const CommBlock& block) {
  termios current{};
  if (::tcgetattr(fd_, &current) != 0) return false;
  const std::optional<termios> t = TerminalSettings(block, current);
  if (!t || ::tcsetattr(fd_, TCSANOW, &*t) != 0) return false;
  // Any code but 0 raises the line. The outcome is not examined, so a terminal without modem lines
  // still succeeds.
  SetLine(fd_, TIOCM_DTR, DtrControl(block.flags) != 0);
  SetLine(fd_, TIOCM_RTS, RtsControl(block.flags) != 0);
  return true;
}

bool SerialDevice::SetTimeouts(int writeMultiplierMs, int writeConstantMs) {
  termios t{};
  if (::tcgetattr(fd_, &t) != 0) return false;
  // With both at 0 a read does not wait for data. The write limits are stored only after the
  // terminal has accepted this.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(fd_, TCSANOW, &t) != 0) return false;
  writeMultiplierMs_ = writeMultiplierMs;
  writeConstantMs_ = writeConstantMs;
  return true;
}

std::size_t SerialDevice::Read(char* data, std::size_t n) {
  for (;;) {
    const ssize_t r = ::read(fd_, data, n);
    if (r >= 0) return static_cast<std::size_t>(r);
    if (errno != EINTR) return 0;
  }
}

std::size_t SerialDevice::Write(const char* data, std::size_t n) {
  using Clock = std::chrono::steady_clock;
  // The limit covers the whole call: 10 bytes at 2 ms each plus a constant of 100 ms give 120 ms.
  const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long long>(writeMultiplierMs_) * n +
                                                                 writeConstantMs_);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd_, data + done, n - done);
    if (w > 0) {
      done += static_cast<std::size_t>(w);
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && errno != EAGAIN) break;  // the device went away
    // Reached when the device takes nothing at the moment. The time is checked only after an
    // attempt, so with both limits 0 the call still writes what the device accepts at once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) break;
  }
  return done;
}

}  // namespace lrd::os

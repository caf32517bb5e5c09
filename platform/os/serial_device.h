#pragma once
// Serial ports on POSIX terminals, with the communications calls the program's port
// functions expect: a device control block built from a mode string ("COM1:9600,N,8,1")
// and applied to the terminal, time-outs, and reads and writes that never wait longer
// than those time-outs. COM1..COM4 are the only port names; each is a device path set
// in section "Ports" of LRD.INI (default /dev/ttyS0 .. /dev/ttyS3).
#include <termios.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lrd::os {

inline constexpr const char* kPortIni = "LRD.INI";
inline constexpr const char* kPortSection = "Ports";

// The number of a port name "COM1".."COM4" in any case; nothing for any other name.
std::optional<int> PortNumber(std::string_view name);
// The device path of port 1..4; nothing when the setting is not an absolute path.
std::optional<std::string> PortDevicePath(int port);

// The system's device control block.
struct CommBlock {
  std::uint32_t length = 28;
  std::uint32_t baudRate = 0;
  std::uint32_t flags = 0;  // bit 0 binary, 1 parity check, 2 CTS flow, 4-5 DTR, 8 XON/XOFF out, 9 in, 12-13 RTS
  std::uint16_t reserved = 0;
  std::uint16_t xonLimit = 0;
  std::uint16_t xoffLimit = 0;
  std::uint8_t byteSize = 8;
  std::uint8_t parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
  std::uint8_t stopBits = 0;  // 0 one, 1 one and a half, 2 two
  std::uint8_t xonChar = 0;
  std::uint8_t xoffChar = 0;
  std::uint8_t errorChar = 0;
  std::uint8_t eofChar = 0;
  std::uint8_t evtChar = 0;
  std::uint16_t reserved1 = 0;
};

// What went wrong building a block from a mode string.
enum class ModeError { None, BaudRate, ByteSize, Other };

// Parses "COMn:baud,parity,data,stop" (parity, data and stop may be left out: N, 8, 1)
// into block, keeping its other fields.
ModeError BuildCommBlock(std::string_view definition, CommBlock& block);

// The terminal settings that carry out the block over the current ones: raw bytes,
// speed, framing, parity check and flow control; nothing for a speed, size, parity or
// stop-bit value the terminal does not know.
std::optional<termios> TerminalSettings(const CommBlock& block, termios current);

// An open terminal device, opened exclusively and never as the controlling terminal.
class SerialDevice {
 public:
  // Nothing when the device cannot be opened or is in use.
  static std::unique_ptr<SerialDevice> Open(const std::string& path);
  ~SerialDevice();
  SerialDevice(const SerialDevice&) = delete;
  SerialDevice& operator=(const SerialDevice&) = delete;

  // Applies speed, framing, flow control and the DTR and RTS lines; false when the
  // terminal refuses the block.
  bool SetState(const CommBlock& block);
  // Reads return at once with what has arrived; a write of n bytes gives up after
  // n * writeMultiplierMs + writeConstantMs. False when the device is no terminal.
  bool SetTimeouts(int writeMultiplierMs, int writeConstantMs);
  // Up to n bytes that have arrived; 0 when none has or the device is gone.
  std::size_t Read(char* data, std::size_t n);
  // Bytes written before the time-out, or before the device went away.
  std::size_t Write(const char* data, std::size_t n);

 private:
  explicit SerialDevice(int fd) : fd_(fd) {}
  int fd_;
  int writeMultiplierMs_ = 0;
  int writeConstantMs_ = 0;
};

}  // namespace lrd::os

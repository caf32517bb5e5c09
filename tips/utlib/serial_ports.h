#pragma once
// The utility library's serial ports: up to four ports COM1..COM4 opened from a mode
// string ("COM2:9600,N,8,1"), their handshake, reads, writes and error texts. Errors
// are shown in boxes captioned "Error" and returned as negative codes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/serial_device.h"

namespace lrd {

namespace port_error {
inline constexpr std::int32_t BadPortId = -1;
inline constexpr std::int32_t AlreadyOpen = -2;
inline constexpr std::int32_t NotOpen = -3;
inline constexpr std::int32_t Memory = -4;
inline constexpr std::int32_t BadDefaults = -5;
inline constexpr std::int32_t Hardware = -10;
inline constexpr std::int32_t ByteSize = -11;
inline constexpr std::int32_t BaudRate = -12;
inline constexpr std::int32_t BufferFull = -13;
}  // namespace port_error

// The device control block with the three time-out bytes kept after it.
struct PortBlock {
  os::CommBlock dcb;
  std::uint8_t rlsTimeout = 0;
  std::uint8_t ctsTimeout = 0;
  std::uint8_t dsrTimeout = 0;
};

// Opens the port the definition names (after the platform's stop box with the handle
// and the port name) and sets it up with ReSetPort; the port's handle, or a negative
// code: -1 for another name than COM1..COM4 or a device that cannot be opened, -2 for
// a port already open.
std::int32_t NewPort(std::int32_t queueSize, std::int32_t unused, std::int32_t value, std::string_view definition);
// Builds and applies the block of an open port, sets its time-outs and shows the block
// (VIEWDCB) until the user closes it; 1, or a negative code (-10 and the port closed
// when its time-outs cannot be set).
std::int32_t ReSetPort(std::string_view definition);
// Mode 1 XON/XOFF, 2 and 3 no software handshake, any other clears it; 1 when the
// port took the block, 0 when not, -3 for an unknown handle.
std::int32_t SetHandShake(std::int32_t handle, std::int32_t mode);
// Blanks the buffer and reads what has arrived, up to count bytes (0: the buffer's
// size; never more than it); the number read, -3 for an unknown handle.
std::int32_t ReadPort(std::int32_t handle, std::string& buffer, std::int32_t count);
// Writes up to count bytes (0: the buffer without trailing blanks; never more than
// it); the number written, -3 for an unknown handle.
std::int32_t WritePort(std::int32_t handle, const std::string& buffer, std::int32_t count);
void KillAllPorts();
std::string ErrorPort(std::int32_t code);

// The block a port holds now (tests); nothing once it is closed.
const PortBlock* PortBlockOf(int slot);

// The window that shows a block, until the user closes it.
void ViewDcb(const PortBlock& block);

}  // namespace lrd

/*
 * Manages four serial ports in fixed slots, addressed by name when opened or set up and by handle
 * afterwards. NewPort opens the device, fills the slot and leaves the set-up to ReSetPort, which
 * closes the port again if the mode string or the time-outs fail. SetHandShake then changes the
 * block kept in the slot. The slots are shared state; WritePort alone leaves the global lock while
 * it waits for the device.
 */
#include "tips/utlib/serial_ports.h"

#include <array>
#include <memory>

#include "platform/runtime/global_lock.h"
#include "platform/runtime/halt.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace lrd {

namespace {

constexpr std::uint32_t kPortFlags = 4113;  // binary, DTR and RTS on
constexpr size_t kDefinitionChars = 31;

// While open is set, device is not null: NewPort sets both together and ClosePort clears both.
struct Slot {
  bool open = false;
  std::int32_t handle = 0;
  std::int32_t queueSize = 0;
  std::int32_t value = 0;
  PortBlock block;
  // Shared so a write that waits outside the global lock keeps its device.
  std::shared_ptr<os::SerialDevice> device;
};

std::array<Slot, 4>& Slots() {
  static std::array<Slot, 4> slots;
  return slots;
}

// Counts up with each opened device, so a reopened port gets a new handle and the old one no
// longer finds it. Starting at 1000 keeps handles apart from the negative codes.
std::int32_t nextHandle = 1000;

// "COM2:9600,N,8,1" gives "COM2"; without a colon the whole string is the name.
std::string_view PortName(std::string_view definition) { return definition.substr(0, definition.find(':')); }

Slot* SlotOf(std::string_view definition) {
  const auto n = os::PortNumber(PortName(definition));
  return n ? &Slots()[*n - 1] : nullptr;
}

// The open test is needed because a closed slot still holds its last handle.
Slot* SlotWithHandle(std::int32_t handle) {
  for (Slot& s : Slots())
    if (s.open && s.handle == handle) return &s;
  return nullptr;
}

void ClosePort(Slot& s) {
  // Drops only the slot's share: a write still running keeps the device alive until it returns.
  s.device.reset();
  s.open = false;
}

void ErrorBox(std::int32_t code, std::string_view what, std::string_view definition, ui::Icon icon = ui::Icon::None) {
  ui::Message("Error " + ErrorPort(code) + " " + std::string(what) + std::string(definition), "Error", icon);
}

// The platform's stop box: Abort ends the program, Ignore goes on.
void StopBox(const std::string& text) {
  if (ui::Message(text, "Stop", ui::Icon::Stop, ui::button::Abort | ui::button::Ignore, ui::button::Abort) ==
      ui::button::Abort)
    runtime::Halt(text);
}

std::int32_t ModeCode(os::ModeError e) {
  switch (e) {
    case os::ModeError::BaudRate: return port_error::BaudRate;
    case os::ModeError::ByteSize: return port_error::ByteSize;
    default: return port_error::BadDefaults;
  }
}

// A count of 0 means the default; no count goes past the buffer.
size_t Capped(std::int32_t count, size_t fallback, size_t size) {
  // Has to come before the cast, which would turn a negative count into a huge one. With a size of
  // 100, -5 gives 0 and 500 gives 100.
  if (count < 0) return 0;
  return count == 0 ? std::min(fallback, size) : std::min(static_cast<size_t>(count), size);
}

}  // namespace

std::string ErrorPort(std::int32_t code) {
  switch (code) {
    case port_error::BadPortId: return "Bad Port Id";
    case port_error::AlreadyOpen: return "Port is already open";
    case port_error::NotOpen: return "Port is not open";
    case port_error::Memory: return "Memory Error - Check Buffer Size";
    case port_error::BadDefaults: return "Bad defaults";
    case port_error::Hardware: return "Hardware error";
    case port_error::ByteSize: return "Error in bytesize";
    case port_error::BaudRate: return "Error in baudrate";
    case port_error::BufferFull: return "Buffer too full";
    default: return "code " + std::to_string(code);
  }
}

std::int32_t NewPort(std::int32_t queueSize, std::int32_t /*unused*/, std::int32_t value, std::string_view definition) {
  Slot* slot = SlotOf(definition);
  std::int32_t code = 0;
  std::shared_ptr<os::SerialDevice> device;
  if (!slot) {
    code = port_error::BadPortId;
  } else if (slot->open) {
    code = port_error::AlreadyOpen;
  } else {
    // A slot was found, so the name has a port number and the dereference holds.
    const auto path = os::PortDevicePath(*os::PortNumber(PortName(definition)));
    if (path) device = os::SerialDevice::Open(*path);
    if (!device) code = port_error::BadPortId;
  }
  const std::int32_t handle = device ? nextHandle++ : -1;
  // Comes up after a failed opening too, then with handle -1 and ahead of the error box.
  StopBox(std::to_string(handle) + " " + std::string(PortName(definition)));
  if (code) {
    ErrorBox(code, "Opening port ", definition, ui::Icon::Asterisk);
    return code;
  }
  *slot = Slot{.open = true, .handle = handle, .queueSize = queueSize, .value = value, .device = device};
  // The slot must already be marked open, since ReSetPort refuses a closed one.
  const std::int32_t r = ReSetPort(definition);
  return r >= 0 ? handle : r;
}

std::int32_t ReSetPort(std::string_view definition) {
  const std::string def = text::CutTo(definition, kDefinitionChars);
  Slot* slot = SlotOf(def);
  if (!slot) return port_error::BadPortId;
  if (!slot->open) return port_error::NotOpen;
  // Works on a copy, so a mode string that cannot be read leaves the slot's block untouched.
  PortBlock block = slot->block;
  if (const os::ModeError e = os::BuildCommBlock(def, block.dcb); e != os::ModeError::None) {
    const std::int32_t code = ModeCode(e);
    ErrorBox(code, "Building DCB ", definition);
    ClosePort(*slot);
    return code;
  }
  // Set after the mode string is read, so these flags win over what it produced. They also replace
  // those of an earlier SetHandShake, which has to be called again afterwards.
  block.dcb.flags = kPortFlags;
  slot->block = block;
  slot->device->SetState(block.dcb);
  if (!slot->device->SetTimeouts(1000, 1000)) {
    ClosePort(*slot);
    return port_error::Hardware;
  }
  ViewDcb(block);
  return 1;
}

std::int32_t SetHandShake(std::int32_t handle, std::int32_t mode) {
  Slot* slot = SlotWithHandle(handle);
  if (!slot) return port_error::NotOpen;
  os::CommBlock& b = slot->block.dcb;
  if (mode == 1) {
    b.xonChar = 17;
    b.xoffChar = 19;
    // A queue size of 1024 gives limits of 512 and 256.
    b.xonLimit = static_cast<std::uint16_t>(slot->queueSize / 2);
    b.xoffLimit = static_cast<std::uint16_t>(slot->queueSize / 4);
    // The mask keeps five flag bits and 0x300 adds bits 8 and 9: after ReSetPort, 0x1011 becomes
    // 0x301.
    b.flags = (b.flags & 0x4C03) | 0x300;
  } else {
    b.xonChar = b.xoffChar = 0;
    b.xonLimit = b.xoffLimit = 0;
    // Modes 2 and 3 keep the masked bits and force bit 0; other modes keep bit 0 alone.
    b.flags = mode == 2 || mode == 3 ? (b.flags & 0x4C03) | 1 : b.flags & 1;
  }
  if (slot->device->SetState(b)) return 1;
  ErrorBox(port_error::Hardware, "Setting Hand Shaking ", "");
  return 0;
}

std::int32_t ReadPort(std::int32_t handle, std::string& buffer, std::int32_t count) {
  Slot* slot = SlotWithHandle(handle);
  if (!slot) return port_error::NotOpen;
  // The caller's buffer size is the limit, so an empty buffer reads nothing.
  const size_t n = Capped(count, buffer.size(), buffer.size());
  // Keeps the size, so bytes past those read are blanks.
  buffer.assign(buffer.size(), ' ');
  return static_cast<std::int32_t>(slot->device->Read(buffer.data(), n));
}

std::int32_t WritePort(std::int32_t handle, const std::string& buffer, std::int32_t count) {
  Slot* slot = SlotWithHandle(handle);
  if (!slot) return port_error::NotOpen;
  // For "AT" padded to 10 characters, count 0 writes 2, count 5 writes 5 with the blanks, and
  // count 50 writes 10.
  const size_t n = Capped(count, text::TrimRight(buffer).size(), buffer.size());
  // Must be taken before the lock is given up: another thread may then close the port and empty
  // the slot, so slot is not touched after this.
  const std::shared_ptr<os::SerialDevice> device = slot->device;
  runtime::BlockingWait outside;
  return static_cast<std::int32_t>(device->Write(buffer.data(), n));
}

void KillAllPorts() {
  for (Slot& s : Slots())
    if (s.open) ClosePort(s);
}

// Slots count from 1 here. The pointer leads into the slot itself and so shows later changes to
// the block.
const PortBlock* PortBlockOf(int slot) {
  if (slot < 1 || slot > 4 || !Slots()[slot - 1].open) return nullptr;
  return &Slots()[slot - 1].block;
}

}  // namespace lrd

#include "core/store/open_file_checked.h"

#include "core/messages/standard_message.h"
#include "platform/runtime/halt.h"
#include "platform/store/error.h"
#include "platform/store/file.h"

namespace lrd {

namespace {

constexpr int kFileNotFound = 2;
constexpr int kLocked = 32;
constexpr int kKeysMustBeRebuilt = 46;
constexpr int kInvalidDeclaration = 47;
constexpr int kAlreadyOpen = 52;

bool Opened() { return store::ErrorCode() == 0 || store::ErrorCode() == kAlreadyOpen; }

// The messages that end the program do so themselves; the program never goes on with a
// file that is not open, whatever they return.
[[noreturn]] void EndProgram(std::int32_t message, const store::Declaration& file) {
  ShowStandardMessage(message, file.name());
  runtime::Halt("Disk Error");
}

void CreateMissing(const store::Declaration& file, int mode) {
  if (!store::Create(file)) EndProgram(4, file);
  if (!store::Open(file, mode)) EndProgram(5, file);
}

}  // namespace

void OpenFileChecked(const store::Declaration& file, std::uint8_t create, std::uint8_t missingFile,
                     std::uint8_t openMode, std::uint8_t standardMode) {
  int mode = standardMode ? store::kStandardMode : openMode;
  store::Open(file, mode);
  if (store::ErrorCode() == kLocked) {
    store::Send(file, "Recover=10");
    store::Open(file, mode);
  }
  if (Opened()) return;
  switch (store::ErrorCode()) {
    case kFileNotFound:
      if (missingFile) break;
      if (create != 1) EndProgram(4, file);
      CreateMissing(file, mode);
      return;
    case kKeysMustBeRebuilt:
      ShowStandardMessage(2, file.name());  // "No" ends the program
      if (!store::Build(file)) EndProgram(3, file);
      store::Open(file, mode);
      break;
    case kInvalidDeclaration:
      EndProgram(1, file);
    default:
      break;
  }
  if (Opened()) return;
  ShowStandardMessage(30, file.name());
  runtime::Halt("Disk Error");
}

}  // namespace lrd

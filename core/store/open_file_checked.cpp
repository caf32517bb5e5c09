#include "core/store/open_file_checked.h"

#include "core/messages/standard_message.h"
#include "platform/runtime/halt.h"
#include "platform/store/error.h"
#include "platform/store/file.h"

namespace lrd {

namespace {

bool Opened() { return store::ErrorCode() == store::kOk || store::ErrorCode() == store::kFileAlreadyOpen; }
bool Locked() { return store::ErrorCode() == store::kFileLocked; }

// The messages that end the program do so themselves; the program never goes on with a
// file that is not open, whatever they return.
[[noreturn]] void EndProgram(std::int32_t message, const store::Declaration& file) {
  ShowStandardMessage(message, file.name());
  runtime::Halt("Disk Error");
}

[[noreturn]] void EndWithAccessError(const store::Declaration& file) {
  ShowStandardMessage(30, file.name());
  runtime::Halt("Disk Error");
}

// An operation that meets the lock is tried once more after the recovery wait.
template <class Operation>
bool WithRecovery(const store::Declaration& file, Operation operation) {
  if (operation() || !Locked()) return store::ErrorCode() == store::kOk;
  store::Send(file, "Recover=10");
  return operation();
}

// False when the store stays locked; every other failure ends the program.
bool CreateMissing(const store::Declaration& file, int mode) {
  if (!WithRecovery(file, [&] { return store::Create(file); })) {
    if (Locked()) return false;
    EndProgram(4, file);
  }
  if (!store::Open(file, mode)) EndProgram(5, file);
  return true;
}

// OpenFileChecked up to a lock that outlasts the recovery wait: then false.
bool OpenOrLocked(const store::Declaration& file, std::uint8_t create, std::uint8_t missingFile, int mode) {
  WithRecovery(file, [&] { return store::Open(file, mode); });
  if (Opened()) return true;
  switch (store::ErrorCode()) {
    case store::kFileNotFound:
      if (missingFile) break;
      if (create != 1) EndProgram(4, file);
      return CreateMissing(file, mode);
    case store::kKeysMustBeRebuilt:
      ShowStandardMessage(2, file.name());  // "No" ends the program
      if (!store::Build(file)) EndProgram(3, file);
      store::Open(file, mode);
      break;
    case store::kInvalidDeclaration:
      EndProgram(1, file);
    case store::kFileLocked:
      return false;
    default:
      break;
  }
  if (Opened()) return true;
  if (!Locked()) EndWithAccessError(file);
  return false;
}

}  // namespace

void OpenFileChecked(const store::Declaration& file, std::uint8_t create, std::uint8_t missingFile,
                     std::uint8_t openMode, std::uint8_t standardMode) {
  int mode = standardMode ? store::kStandardMode : openMode;
  if (!OpenOrLocked(file, create, missingFile, mode)) EndWithAccessError(file);
}

bool OpenFileUnlessLocked(const store::Declaration& file) {
  return OpenOrLocked(file, 1, 0, store::kStandardMode);
}

}  // namespace lrd

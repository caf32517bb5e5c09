/*
 * Carries out file and folder operations through the platform's DOS calls and turns their error
 * codes into 1 or 0. FileOperation only picks the function for an operation number; the functions
 * can also be called directly. The operations on several files search once by pattern and then
 * apply the single-file function to each entry found, so one failure lowers the answer without
 * stopping the rest.
 */
#include "core/fileutil/file_operation.h"

#include <string>

#include "platform/os/dos_files.h"
#include "platform/text/text.h"

namespace lrd {

namespace {

constexpr size_t kNameChars = 100;
constexpr size_t kPatternChars = 64;

std::string Name(std::string_view s) { return text::CutTo(s, kNameChars); }
std::string Pattern(std::string_view s) { return text::CutTo(s, kPatternChars); }

// Trailing blanks of both parts are dropped first, so a padded folder "C:\TMP  " and entry "A.TXT"
// join as "C:\TMP\A.TXT". The joined name is cut to 100 characters.
std::string InFolder(std::string_view folder, std::string_view entry) {
  return Name(std::string(text::TrimRight(folder)) + "\\" + std::string(text::TrimRight(entry)));
}

std::uint8_t Ok(bool b) { return b ? 1 : 0; }

}  // namespace

std::uint8_t CopyOneFile(std::string_view source, std::string_view target) {
  return Ok(os::CopyDosFile(Name(source), Name(target)) == os::dos_error::None);
}

std::uint8_t DeleteOneFile(std::string_view name) { return Ok(os::RemoveDosFile(Name(name)) == os::dos_error::None); }

std::uint8_t CopyMatchingFiles(std::string_view pattern, std::string_view sourceFolder,
                               std::string_view targetFolder) {
  std::uint8_t result = 1;
  // The search uses the pattern as given and takes no account of sourceFolder, so the pattern must
  // carry the same folder: "C:\A\*.TXT" goes with "C:\A". No entry found counts as success.
  for (const os::DosEntry& e : os::SearchDos(Pattern(pattern)))
    if (!CopyOneFile(InFolder(sourceFolder, e.name), InFolder(targetFolder, e.name))) result = 0;
  return result;
}

std::uint8_t DeleteMatchingFiles(std::string_view pattern, std::string_view folder) {
  std::uint8_t result = 1;
  for (const os::DosEntry& e : os::SearchDos(Pattern(pattern)))
    if (!DeleteOneFile(InFolder(folder, e.name))) result = 0;
  return result;
}

std::uint8_t FileExists(std::string_view nameOrPattern) { return Ok(!os::SearchDos(Pattern(nameOrPattern)).empty()); }

std::uint8_t DirectoryExists(std::string_view folder) {
  return Ok(os::EnterDosFolder(Name(folder)) != os::dos_error::PathNotFound);
}

std::uint8_t CreatePath(std::string_view path) {
  const std::string full = std::string(text::TrimRight(Name(path))) + "\\";
  const size_t first = full.find('\\');
  // Each backslash after the first ends one folder to test: "C:\A\B" becomes "C:\A\B\", which
  // gives "C:\A" and then "C:\A\B". Parents come first because a folder needs an existing parent.
  // A bare "C:" has no further backslash and answers 1.
  for (size_t bar = full.find('\\', first + 1); bar != std::string::npos; bar = full.find('\\', bar + 1)) {
    const std::string folder = full.substr(0, bar);
    // Folders made before a failure stay.
    if (!DirectoryExists(folder) && os::MakeDosFolder(folder) != os::dos_error::None) return 0;
  }
  return 1;
}

std::uint8_t FileOperation(std::uint8_t operation, std::string_view text1, std::string_view text2,
                           std::string_view text3) {
  switch (operation) {
    case file_op::CopyOneFile: return CopyOneFile(text1, text2);
    case file_op::CopyMatchingFiles: return CopyMatchingFiles(text1, text2, text3);
    case file_op::DeleteOneFile: return DeleteOneFile(text1);
    case file_op::DeleteMatchingFiles: return DeleteMatchingFiles(text1, text2);
    case file_op::FileExists: return FileExists(text1);
    case file_op::DirectoryExists: return DirectoryExists(text1);
    case file_op::CreatePath: return CreatePath(text1);
    default: return 0;
  }
}

}  // namespace lrd

#pragma once
// The file utility: seven operations on plain files and folders, each answering 1 for
// success and 0 for failure (nothing is shown). Names are plain-file names
// ("C:\TMPX\DISK1"), cut to 100 characters; search patterns to 64.
#include <cstdint>
#include <string_view>

namespace lrd {

namespace file_op {
inline constexpr std::uint8_t CopyOneFile = 1;
inline constexpr std::uint8_t CopyMatchingFiles = 2;
inline constexpr std::uint8_t DeleteOneFile = 3;
inline constexpr std::uint8_t DeleteMatchingFiles = 4;
inline constexpr std::uint8_t FileExists = 5;
inline constexpr std::uint8_t DirectoryExists = 6;
inline constexpr std::uint8_t CreatePath = 7;
}  // namespace file_op

// Runs one operation; texts it does not use may be empty. Any other number answers 0.
std::uint8_t FileOperation(std::uint8_t operation, std::string_view text1, std::string_view text2 = {},
                           std::string_view text3 = {});

std::uint8_t CopyOneFile(std::string_view source, std::string_view target);
// Copies every entry the pattern finds from the source folder to the target folder;
// goes on after a failure, and answers 1 only when every copy succeeded.
std::uint8_t CopyMatchingFiles(std::string_view pattern, std::string_view sourceFolder,
                               std::string_view targetFolder);
std::uint8_t DeleteOneFile(std::string_view name);
std::uint8_t DeleteMatchingFiles(std::string_view pattern, std::string_view folder);
std::uint8_t FileExists(std::string_view nameOrPattern);
// 0 only when the folder is missing ("path not found"); a drive that is not ready counts
// as there.
std::uint8_t DirectoryExists(std::string_view folder);
// Creates every missing folder of the path after its first part (the drive).
std::uint8_t CreatePath(std::string_view path);

}  // namespace lrd

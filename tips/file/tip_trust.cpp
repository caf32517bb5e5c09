/*
 * Judges a file by its type, owner and write bits; stat follows links, so a link's target counts.
 */
#include "tips/file/tip_trust.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace lrd {

bool TipFileTrusted(std::string_view fileName) {
  struct stat info {};
  if (::stat(std::string(fileName).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace lrd

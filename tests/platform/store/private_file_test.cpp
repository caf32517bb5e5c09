// The store and the files beside it are for their owner only, whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/store/file.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A umask that lets everyone read, as many desktops set it.
class OpenUmask {
 public:
  OpenUmask() : old_(::umask(022)) {}
  ~OpenUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(PrivateStore, ANewStoreItsLogAndItsCheckStampAreTheOwnersOnly) {
  OpenUmask umask;
  ASSERT_TRUE(Create(Kontakte));
  ASSERT_TRUE(Open(Kontakte));
  Clear(Kontakte);
  KON.Nr = 1;
  KON.Name = "Erfunden";
  ASSERT_TRUE(Add(Kontakte));
  EXPECT_EQ(ModeOf("LD.db"), 0600u);
  EXPECT_EQ(ModeOf("LD.db-wal"), 0600u);
  EXPECT_EQ(ModeOf("LD.db-shm"), 0600u);
  ASSERT_TRUE(Close(Kontakte));
  ASSERT_TRUE(std::filesystem::exists("LD.db-checked"));
  EXPECT_EQ(ModeOf("LD.db-checked"), 0600u);
}

TEST(PrivateStore, AStoreOthersCouldReadIsMadeTheOwnersOnlyAtItsOpen) {
  OpenUmask umask;
  ASSERT_TRUE(Create(Kontakte));
  ASSERT_EQ(::chmod("LD.db", 0644), 0);
  // Each thread has a connection of its own: the next thread's opens the file anew.
  bool opened = false;
  std::thread([&] { opened = Open(Kontakte) && Close(Kontakte); }).join();
  EXPECT_TRUE(opened);
  EXPECT_EQ(ModeOf("LD.db"), 0600u);
}

}  // namespace
}  // namespace lrd::store

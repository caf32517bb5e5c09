// The one global lock: a program thread holds it while it runs program code and gives
// it up only while it waits. Hand-over is first come, first served, so runs are
// deterministic under the scripted driver.
#pragma once

namespace lrd::runtime {

void AcquireLock();
void ReleaseLock();

// The calling thread holds the global lock.
bool HoldsLock();

// Threads holding or queued for the lock.
int LockQueueLength();

// A declared blocking wait (a store busy-wait, serial I/O): releases the lock for the
// scope and takes it back at its end. Does nothing for a thread without the lock.
class BlockingWait {
 public:
  BlockingWait();
  ~BlockingWait();
  BlockingWait(const BlockingWait&) = delete;
  BlockingWait& operator=(const BlockingWait&) = delete;

 private:
  bool released_;
};

// Holds the global lock for a scope, for code outside program threads (the driver, a
// renderer reading the model). Nothing happens if the thread already holds it.
class LockScope {
 public:
  LockScope();
  ~LockScope();
  LockScope(const LockScope&) = delete;
  LockScope& operator=(const LockScope&) = delete;

 private:
  bool taken_;
};

}  // namespace lrd::runtime

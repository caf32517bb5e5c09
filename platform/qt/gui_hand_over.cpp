#include "platform/qt/gui_hand_over.h"

#include <QMetaObject>
#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace lrd::qt {

namespace {

// One for all hand-overs: the receiving thread must take it before it reads anything
// of the call, so it cannot be reached through the call's captures. Recursive: the
// caller still holds it when the moved-from copies of its call are destroyed.
std::recursive_mutex& HandOverMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void PassMutex() { std::lock_guard pass(HandOverMutex()); }

// Holds the call. Running it takes the mutex before and after, and destroying it
// takes it first: Qt destroys the call on either thread (or unrun, with its object),
// and whichever does sees all the other did with it.
class HandedCall {
 public:
  explicit HandedCall(std::function<void()> f) : f_(std::move(f)) {}
  HandedCall(HandedCall&& other) noexcept : f_(std::move(other.f_)) {}
  HandedCall(const HandedCall&) = delete;
  HandedCall& operator=(const HandedCall&) = delete;
  HandedCall& operator=(HandedCall&&) = delete;
  ~HandedCall() { PassMutex(); }

  void operator()() {
    PassMutex();
    if (f_) f_();
    PassMutex();
  }

 private:
  std::function<void()> f_;
};

// Tells the waiting caller once the call is gone, run or dropped.
struct Done {
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
};

struct SignalsDone {
  std::shared_ptr<Done> done;
  ~SignalsDone() {
    std::lock_guard lock(done->mutex);
    done->done = true;
    done->changed.notify_all();
  }
};

}  // namespace

void HandOverToGui(QObject* context, std::function<void()> f) {
  std::lock_guard lock(HandOverMutex());
  QMetaObject::invokeMethod(context, HandedCall(std::move(f)), Qt::QueuedConnection);
}

void RunOnGui(QObject* context, std::function<void()> f) {
  auto done = std::make_shared<Done>();
  HandOverToGui(context, [f = std::move(f), signal = std::make_shared<SignalsDone>(done)] { f(); });
  std::unique_lock lock(done->mutex);
  done->changed.wait(lock, [&] { return done->done; });
}

}  // namespace lrd::qt

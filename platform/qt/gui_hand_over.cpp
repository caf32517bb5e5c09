#include "platform/qt/gui_hand_over.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace lrd::qt {
namespace {

struct HandedOver {
  QPointer<QObject> context;
  std::function<void()> work;
};

std::mutex queueMutex;
std::deque<HandedOver> queue;

// Lives on the GUI thread; each wake-up event runs the oldest work, so the order and a
// nested event loop (a modal dialog) behave as with Qt's own queued calls.
class Receiver : public QObject {
 public:
  bool event(QEvent*) override {
    HandedOver next;
    {
      std::lock_guard lock(queueMutex);
      if (queue.empty()) return true;
      next = std::move(queue.front());
      queue.pop_front();
    }
    if (next.context) next.work();
    return true;
  }
};

QObject* TheReceiver() {
  static std::mutex made;
  static QPointer<Receiver> receiver;
  std::lock_guard lock(made);
  if (!receiver) {
    QCoreApplication* app = QCoreApplication::instance();
    receiver = new Receiver;
    receiver->moveToThread(app->thread());
    // Goes with the application object, but is not its child: made on a program thread,
    // setting the parent would change the application's children and send it an event
    // on that thread, behind the GUI thread's back.
    QObject::connect(app, &QObject::destroyed, receiver, [made = receiver.data()] { delete made; });
  }
  return receiver;
}

}  // namespace

void RunOnGui(QObject* context, std::function<void()> work) {
  QObject* receiver = TheReceiver();
  {
    std::lock_guard lock(queueMutex);
    queue.push_back({context, std::move(work)});
  }
  // The wake-up event is made by Qt itself (a copy Qt's own code allocates and writes):
  // our application-wide event filters look at it on the GUI thread before the receiver
  // takes the mutex, and one made here would have no ordering the sanitizer can see.
  const QEvent wakeUp(QEvent::User);
  QCoreApplication::postEvent(receiver, wakeUp.clone());
}

void RunOnGuiAndWait(QObject* context, std::function<void()> work) {
  std::mutex mutex;
  std::condition_variable doneChanged;
  bool done = false;
  // Told also when the work is dropped with its context, so the wait always ends.
  struct Tell {
    std::mutex& mutex;
    std::condition_variable& changed;
    bool& done;
    ~Tell() {
      std::lock_guard lock(mutex);
      done = true;
      changed.notify_one();
    }
  };
  auto tell = std::make_shared<Tell>(mutex, doneChanged, done);
  RunOnGui(context, [work = std::move(work), tell]() mutable {
    work();
    tell.reset();
  });
  tell.reset();
  std::unique_lock lock(mutex);
  doneChanged.wait(lock, [&] { return done; });
}

}  // namespace lrd::qt

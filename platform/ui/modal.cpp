/*
 * Matches asking threads with answers through an id. AskModal queues a request, tells the
 * observers and waits until an answer is stored under its id; AnswerModal moves the id from
 * pending to answers, which ends that wait. Both containers change only inside runtime::Change.
 */
#include "platform/ui/modal.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/ui/window_registry.h"

namespace lrd::ui {
namespace {

// Guarded by the runtime's state guard (runtime::Change); read in WaitUntil.
struct Broker {
  int nextId = 1;
  std::deque<PendingModal> pending;
  std::map<int, ModalAnswer> answers;
};
Broker& TheBroker() {
  static Broker broker;
  return broker;
}

constexpr std::pair<int, std::string_view> kButtons[] = {
    {button::Ok, "OK"},       {button::Yes, "Yes"},       {button::No, "No"},
    {button::Abort, "Abort"}, {button::Retry, "Retry"},   {button::Ignore, "Ignore"},
    {button::Cancel, "Cancel"},
};

}  // namespace

ModalAnswer AskModal(ModalRequest request) {
  Broker& b = TheBroker();
  PendingModal pending;
  runtime::Change([&] {
    pending = PendingModal{b.nextId++, runtime::CurrentThread(), std::move(request)};
    b.pending.push_back(pending);
  });
  // Told only after queueing, so an observer that looks up or answers the request at once finds
  // it.
  NotifyObservers([&](Observer& o) { o.ModalRequested(pending); });
  const int id = pending.id;
  const std::function<bool()> answered = [&b, id] { return b.answers.contains(id); };
  try {
    runtime::WaitUntil(answered);
  } catch (...) {
    // A wait that ends by exception may leave the request still pending or already answered; both
    // entries go, since no one will collect them.
    runtime::Change([&] {
      std::erase_if(b.pending, [id](const PendingModal& p) { return p.id == id; });
      b.answers.erase(id);
    });
    throw;
  }
  ModalAnswer answer;
  runtime::Change([&] {
    answer = b.answers[id];
    b.answers.erase(id);
  });
  return answer;
}

std::vector<PendingModal> PendingModals() {
  std::vector<PendingModal> out;
  runtime::Change([&] { out.assign(TheBroker().pending.begin(), TheBroker().pending.end()); });
  return out;
}

bool AnswerModal(int id, ModalAnswer answer) {
  bool found = false;
  runtime::Change([&] {
    Broker& b = TheBroker();
    // Removing the pending entry decides who answers: a second answer to the same id removes
    // nothing, returns false and leaves the first one intact.
    const auto n = std::erase_if(b.pending, [id](const PendingModal& p) { return p.id == id; });
    if (n == 0) return;
    b.answers[id] = std::move(answer);
    found = true;
  });
  return found;
}

std::string ButtonName(int value) {
  // Matches single buttons only; a sum such as 3 (OK and Yes) has no name and comes back as "3".
  for (const auto& [v, name] : kButtons)
    if (v == value) return std::string(name);
  return std::to_string(value);
}

std::optional<int> ButtonByName(std::string_view name) {
  for (const auto& [v, n] : kButtons)
    if (n == name) return v;
  return std::nullopt;
}

std::string IconName(Icon icon) {
  static constexpr std::string_view kIcons[] = {"none", "exclamation", "question", "stop", "asterisk"};
  // Indexed by the enum's value, so kIcons must keep the order of Icon: Question is 2 and gives
  // "question".
  return std::string(kIcons[static_cast<int>(icon)]);
}

}  // namespace lrd::ui

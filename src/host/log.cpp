#include "host/log.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/callback.h"
#include "host/per_run.h"

namespace host {

Names NamesOf(LogType) {
  static constexpr std::string_view kNames[] = {"Log", "Warning", "Error", "Assert", "Exception"};
  return kNames;
}

std::string LogLine::Text() const {
  std::string text = Format("[{}] {}", NameOf(type), message);
  if (!trace.empty()) text += Format(" (in {})", trace);
  return text;
}

namespace log {
namespace {

struct Subscription {
  LogType mildest;
  Callback<const LogLine&> listener;
};

struct Log {
  bool enabled = true;
  bool delivering = false;
  std::vector<Subscription> subscriptions;
  CallbackList<std::string_view> notice_listeners;
  std::set<std::pair<FileFault, std::string>> told;
};

}  // namespace

void Subscribe(const Referent& owner, LogType mildest,
               std::function<void(const LogLine&)> listener) {
  PerRun<Log>().subscriptions.push_back({mildest, {owner, std::move(listener)}});
}

void Unsubscribe(const Referent& owner) {
  std::erase_if(PerRun<Log>().subscriptions, [&](const Subscription& subscription) {
    return !subscription.listener || subscription.listener.owner() == &owner;
  });
  PerRun<Log>().notice_listeners.Remove(owner);
}

void SubscribeNotices(const Referent& owner, std::function<void(std::string_view)> listener) {
  PerRun<Log>().notice_listeners.Add(owner, std::move(listener));
}

void SetEnabled(bool enabled) { PerRun<Log>().enabled = enabled; }

bool IsHeard(LogType type) {
  const Log& state = PerRun<Log>();
  return state.enabled &&
         std::ranges::any_of(state.subscriptions, [type](const auto& subscription) {
           return type >= subscription.mildest && subscription.listener;
         });
}

void Write(const LogLine& line) {
  Log& state = PerRun<Log>();
  // What a listener logs or throws is dropped: it would only come back to that listener.
  if (!state.enabled || std::exchange(state.delivering, true)) return;

  const auto snapshot = state.subscriptions;
  for (const auto& [mildest, listener] : snapshot) {
    if (line.type < mildest || !listener) continue;
    Guarded(*listener.owner(), [&line, &deliver = listener] { deliver(line); });
  }
  state.delivering = false;
}

namespace {

// A file that a table names may have a name as long as the table. Of a long name, the start tells
// where the file is and the end which file it is.
std::string NameShown(std::string_view file) {
  constexpr std::size_t kStart = 40;
  constexpr std::size_t kEnd = 80;
  if (PrintedLength(file) <= kStart + kEnd) return Printable(file);
  return Printable(file, kStart) + PrintableEnd(file, kEnd);
}

}  // namespace

void Notice(LogType type, FileFault fault, std::string_view file, std::string_view what) {
  const std::string text = Format("{}: {}", NameShown(file), Printable(what));
  Write({.type = type, .message = text, .told = true});
  Log& state = PerRun<Log>();
  // Told only once somebody hears it.
  if (state.notice_listeners.empty()) return;
  if (state.told.emplace(fault, file).second) state.notice_listeners(text);
}

}  // namespace log
}  // namespace host

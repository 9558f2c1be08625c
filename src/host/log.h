// The engine log. A line that nobody listens to is never formatted.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "host/handle.h"
#include "host/text.h"

namespace host {

// From the mildest to the gravest.
enum class LogType { Log, Warning, Error, Assert, Exception };
Names NamesOf(LogType);

struct LogLine {
  LogType type;
  std::string_view message;
  std::string_view trace;  // For an exception, the class whose hook it escaped from.
  // Its matter reaches the player in a notice, so that the terminal, which hears the notices,
  // passes the line by.
  bool told = false;

  // As the terminal shows it: "[Exception] … (in Class)".
  std::string Text() const;
};

namespace log {

// Calls `listener` with every line of type `mildest` or graver, for as long as `owner` lives.
// Unsubscribe also ends the owner's notice subscription.
void Subscribe(const Referent& owner, LogType mildest,
               std::function<void(const LogLine&)> listener);
void Unsubscribe(const Referent& owner);

void SetEnabled(bool enabled);
bool IsHeard(LogType type);
void Write(const LogLine& line);

template <class... Args>
void Write(LogType type, FormatText<Args...> text, Args&&... args) {
  if (IsHeard(type)) Write({type, Format(text, std::forward<Args>(args)...), ""});
}
template <class... Args>
void Info(FormatText<Args...> text, Args&&... args) {
  Write(LogType::Log, text, std::forward<Args>(args)...);
}
template <class... Args>
void Warning(FormatText<Args...> text, Args&&... args) {
  Write(LogType::Warning, text, std::forward<Args>(args)...);
}
template <class... Args>
void Error(FormatText<Args...> text, Args&&... args) {
  Write(LogType::Error, text, std::forward<Args>(args)...);
}

// The kinds of fault that the player is told of apart: a file that cannot be read or is refused
// unread, a save that is damaged, a save that cannot be written, a directory whose saves are
// written but cannot be synced, a file read with values that the game corrects or passes by, and a
// table that holds too little to play from.
enum class FileFault { Unreadable, Damaged, Unwritable, Unsynced, Findings, Unplayable };

// For what the player must know of a file: a damaged save, one that cannot be written, a packaged
// file that cannot be read or that holds a value the game refuses. "<file>: <what>" is logged as a
// line of `type`, and it also goes to the notice listeners, which hear it even while the log is
// switched off, but only the first time in a run that `file` is named with that `fault` while one
// listens: a fault that recurs at every write is told once, and a later fault of another kind is
// still told. Control characters and bytes that are not UTF-8 are shown as escapes, since the text
// comes from files, and of a file's name longer than 120 characters only the start and the end.
void Notice(LogType type, FileFault fault, std::string_view file, std::string_view what);
template <class... Args>
void Notice(LogType type, FileFault fault, std::string_view file, FormatText<Args...> what,
            Args&&... args) {
  Notice(type, fault, file, std::string_view(Format(what, std::forward<Args>(args)...)));
}

// Calls `listener` with the text of each notice, for as long as `owner` lives.
void SubscribeNotices(const Referent& owner, std::function<void(std::string_view)> listener);

}  // namespace log

// Runs game code on behalf of `owner`. An error that escapes is logged, and the frame goes on.
template <class Function>
void Guarded(const Referent& owner, Function&& function) {
  const std::type_info& type = typeid(owner);
  try {
    function();
  } catch (const std::exception& error) {
    log::Write({LogType::Exception, error.what(), TypeName(type)});
  }
}

}  // namespace host

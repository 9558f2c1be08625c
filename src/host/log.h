// The engine log. A line that nobody listens to is never formatted.
#pragma once

#include <exception>
#include <functional>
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
};

namespace log {

// Calls `listener` with every line of type `mildest` or graver, for as long as `owner` lives.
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

#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Behaviour;

// The one optional argument of a named message or a button binding.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

std::string MessageArgText(const MessageArg& arg);

enum class MessageResult { Handled, Unknown, BadArgument };

// Type-erased view of a class's message table, for the engine's dispatch.
class MessageTableBase {
 public:
  virtual ~MessageTableBase() = default;
  virtual bool Has(std::string_view name) const = 0;
  virtual MessageResult Invoke(Behaviour& target, std::string_view name, const MessageArg& arg) const = 0;
};

// The messages one behaviour class answers: a name and a member function taking nothing,
// an int, a float or a string. An argument of another kind is converted when it can be
// (a string that spells a number, a number for a string parameter); otherwise the call is
// refused as BadArgument.
template <class T>
class MessageTable final : public MessageTableBase {
 public:
  using Handler = std::variant<void (T::*)(), void (T::*)(int), void (T::*)(float),
                               void (T::*)(std::string), void (T::*)(const std::string&)>;
  struct Entry {
    std::string_view name;
    Handler handler;
  };

  MessageTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  bool Has(std::string_view name) const override { return FindEntry(name) != nullptr; }

  MessageResult Invoke(Behaviour& target, std::string_view name, const MessageArg& arg) const override {
    const Entry* entry = FindEntry(name);
    if (!entry) return MessageResult::Unknown;
    T& self = static_cast<T&>(target);  // the table belongs to T, so `target` is a T
    return std::visit([&](auto method) { return Call(self, method, arg); }, entry->handler);
  }

 private:
  const Entry* FindEntry(std::string_view name) const {
    for (const Entry& e : entries_) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }

  static MessageResult Call(T& self, void (T::*method)(), const MessageArg&) {
    (self.*method)();
    return MessageResult::Handled;
  }
  static MessageResult Call(T& self, void (T::*method)(int), const MessageArg& arg) {
    int value = 0;
    if (const int* i = std::get_if<int>(&arg)) {
      value = *i;
    } else if (const float* f = std::get_if<float>(&arg)) {
      // Out of int range (or NaN) the conversion would be undefined: refuse it instead.
      if (!(*f > -2147483648.0f && *f < 2147483648.0f)) return MessageResult::BadArgument;
      value = static_cast<int>(*f);
    } else if (const std::string* s = std::get_if<std::string>(&arg)) {
      auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), value);
      if (ec != std::errc() || end != s->data() + s->size()) return MessageResult::BadArgument;
    } else {
      return MessageResult::BadArgument;
    }
    (self.*method)(value);
    return MessageResult::Handled;
  }
  static MessageResult Call(T& self, void (T::*method)(float), const MessageArg& arg) {
    float value = 0.0f;
    if (const float* f = std::get_if<float>(&arg)) {
      value = *f;
    } else if (const int* i = std::get_if<int>(&arg)) {
      value = static_cast<float>(*i);
    } else if (const std::string* s = std::get_if<std::string>(&arg)) {
      auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), value);
      if (ec != std::errc() || end != s->data() + s->size()) return MessageResult::BadArgument;
    } else {
      return MessageResult::BadArgument;
    }
    (self.*method)(value);
    return MessageResult::Handled;
  }
  static MessageResult Call(T& self, void (T::*method)(std::string), const MessageArg& arg) {
    (self.*method)(MessageArgText(arg));
    return MessageResult::Handled;
  }
  static MessageResult Call(T& self, void (T::*method)(const std::string&), const MessageArg& arg) {
    (self.*method)(MessageArgText(arg));
    return MessageResult::Handled;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine

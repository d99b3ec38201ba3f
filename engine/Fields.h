#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

class Behaviour;

std::string FieldText(int v);
std::string FieldText(float v);
std::string FieldText(double v);
std::string FieldText(bool v);
std::string FieldText(const std::string& v);
std::string FieldText(glm::vec3 v);
std::string FieldText(const glm::quat& v);
std::string FieldText(const Color& v);

// Type-erased view of a class's readable fields, for checks and debugging.
class FieldTableBase {
 public:
  virtual ~FieldTableBase() = default;
  // The field's value as text, or nothing when the class has no such field.
  virtual std::optional<std::string> Read(const Behaviour& target, std::string_view name) const = 0;
  virtual std::vector<std::string_view> Names() const = 0;
};

// The fields one behaviour class lets the outside read by name: data members, class-wide
// (static) values, or a reader function for anything derived.
template <class T>
class FieldTable final : public FieldTableBase {
 public:
  using Reader = std::variant<int T::*, float T::*, double T::*, bool T::*, std::string T::*,
                              glm::vec3 T::*, glm::quat T::*, Color T::*, int*, float*, bool*,
                              std::string*, std::function<std::string(const T&)>>;
  struct Entry {
    std::string_view name;
    Reader reader;
  };

  FieldTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  std::optional<std::string> Read(const Behaviour& target, std::string_view name) const override {
    for (const Entry& e : entries_) {
      if (e.name != name) continue;
      const T& self = static_cast<const T&>(target);  // the table belongs to T
      return std::visit(
          [&](const auto& reader) -> std::string {
            using R = std::decay_t<decltype(reader)>;
            if constexpr (std::is_member_object_pointer_v<R>) {
              return FieldText(self.*reader);
            } else if constexpr (std::is_pointer_v<R>) {
              return FieldText(*reader);
            } else {
              return reader(self);
            }
          },
          e.reader);
    }
    return std::nullopt;
  }

  std::vector<std::string_view> Names() const override {
    std::vector<std::string_view> names;
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine

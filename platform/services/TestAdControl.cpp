#include "platform/services/TestAdControl.h"

#include <functional>
#include <string>

#include "engine/Fields.h"
#include "platform/services/ScriptedAdService.h"

namespace platform {

const engine::MessageTableBase* TestAdControl::Messages() const {
  static const engine::MessageTable<TestAdControl> table{{"Ready", &TestAdControl::Ready},
                                                         {"NotReady", &TestAdControl::NotReady},
                                                         {"Fail", &TestAdControl::Fail},
                                                         {"Finish", &TestAdControl::Finish},
                                                         {"Skip", &TestAdControl::Skip},
                                                         {"Leave", &TestAdControl::Leave}};
  return &table;
}

const engine::FieldTableBase* TestAdControl::Fields() const {
  using T = TestAdControl;
  using Reader = std::function<std::string(const T&)>;
  static const engine::FieldTable<T> table{
      {"mode", Reader([](const T& t) -> std::string {
         if (!t.service) return "null";
         switch (t.service->GetMode()) {
           case ScriptedAdService::Mode::Ready: return "Ready";
           case ScriptedAdService::Mode::NotReady: return "NotReady";
           case ScriptedAdService::Mode::Fail: return "Fail";
         }
         return "null";
       })},
      {"showing", Reader([](const T& t) { return t.service ? t.service->Showing() : std::string("null"); })},
      {"banner", Reader([](const T& t) { return engine::FieldText(t.service && t.service->BannerVisible()); })},
      {"childDirected",
       Reader([](const T& t) { return engine::FieldText(t.service && t.service->LastRequest().childDirected); })}};
  return &table;
}

void TestAdControl::Ready() {
  if (service) service->SetMode(ScriptedAdService::Mode::Ready);
}
void TestAdControl::NotReady() {
  if (service) service->SetMode(ScriptedAdService::Mode::NotReady);
}
void TestAdControl::Fail() {
  if (service) service->SetMode(ScriptedAdService::Mode::Fail);
}
void TestAdControl::Finish() {
  if (service) service->Finish();
}
void TestAdControl::Skip() {
  if (service) service->Skip();
}
void TestAdControl::Leave() {
  if (service) service->Leave();
}

}  // namespace platform

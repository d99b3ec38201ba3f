#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace platform {

class ScriptedAdService;

// Lets a play script drive the test advert provider with named messages, on the object
// "TestAds" that scripted runs keep across scene loads:
//
//   send TestAds Fail        # every load from now on fails
//   send TestAds Finish      # the video on show is watched to the end
//   expect-field TestAds.TestAdControl.showing none
class TestAdControl : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "TestAds";

  std::string_view ClassName() const override { return "TestAdControl"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Ready();
  void NotReady();
  void Fail();
  void Finish();
  void Skip();
  void Leave();

  ScriptedAdService* service = nullptr;
};

}  // namespace platform

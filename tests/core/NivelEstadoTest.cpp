// The level bar beside each status button keeps the need's value in sight.
#include <gtest/gtest.h>

#include "core/NivelEstado.h"
#include "engine/Image.h"
#include "tests/core/CreatureFixture.h"

namespace creature_tests {
namespace {

// The lookup is dereferenced unchecked, so the named button must exist and carry a NivelEstado.
const NivelEstado& Barra(Sala& fx, std::string_view boton) { return *fx.Objeto(boton).GetComponent<NivelEstado>(); }

TEST(NivelEstado, FillsToTheNeedAndWarmsToRedAsItFalls) {
  Sala fx;
  // The needs are stored before the room opens because the creature loads them as it starts.
  fx.prefs.SetInt("Comida", 5);
  fx.prefs.SetInt("Suenio", 100);
  fx.prefs.SetInt("Suciedad", 50);
  fx.Abre("principal");
  fx.Step();
  const engine::Image& hungry = *Barra(fx, "BtnComida").Relleno;
  // 5 of 100 fills 0.05 within the first frames: the opening value shows at once, without the
  // slide a later change gets.
  EXPECT_NEAR(hungry.fillAmount, 0.05f, 1e-5f);
  EXPECT_GT(hungry.color.r, 0.9f);
  EXPECT_LT(hungry.color.g, 0.3f) << "red when low";
  const engine::Image& rested = *Barra(fx, "BtnSuenyo").Relleno;
  EXPECT_EQ(rested.fillAmount, 1.0f);
  EXPECT_GT(rested.color.g, rested.color.r) << "green when full";
  const engine::Image& half = *Barra(fx, "BtnBanyo").Relleno;
  EXPECT_NEAR(half.fillAmount, 0.5f, 1e-5f);
  EXPECT_GT(half.color.r, 0.9f);
  EXPECT_GT(half.color.g, 0.6f) << "warm amber halfway";
  // The bar stays when the percentage has faded.
  fx.StepSeconds(6.0);
  // Six seconds end before the first decay at second 10, so the need is still 5.
  EXPECT_NEAR(hungry.fillAmount, 0.05f, 1e-5f);
}

TEST(NivelEstado, SlidesToANewValue) {
  Sala fx;
  fx.prefs.SetInt("Comida", 10);
  fx.Abre("principal");
  fx.Step();
  // Sent straight to the button, so the creature's own Comida stays at 10.
  fx.engine.SendMessage("BtnComida", "SetInfo", 100);
  fx.Step();
  const float first = Barra(fx, "BtnComida").Relleno->fillAmount;
  // One frame on, the fill has left 0.1 but not jumped to 1.
  EXPECT_GT(first, 0.1f);
  EXPECT_LT(first, 0.5f);
  fx.StepSeconds(2.0);
  // Exact equality: the slide must land on its target, not merely approach it.
  EXPECT_EQ(Barra(fx, "BtnComida").Relleno->fillAmount, 1.0f);
}

}  // namespace
}  // namespace creature_tests

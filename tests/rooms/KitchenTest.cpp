// The kitchen as the player uses it: buying, eating, the tray and the foods on it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Comidas.h"
#include "core/bixoprincipal.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Text.h"
#include "feedback/botonvibra.h"
#include "engine/Image.h"
#include "rooms/AvisoBreve.h"
#include "rooms/bandejacocina.h"
#include "rooms/interfacecocina.h"
#include "rooms/objetoinfla.h"
#include "scenes/content/KitchenContent.h"
#include "tests/rooms/RoomsFixture.h"

namespace {

using rooms_tests::Sala;

// Opens the kitchen with chosen coins, fullness and mood in the preferences, acts through the
// buttons, the pointer or direct calls, and checks what is shown, heard and stored. Purchases turn
// coins into stock; eating turns stock into fullness and mood. Fullness is read from the static
// interfacecocina::Comida while the room is open, whereas coins, stock and mood are read back from
// preferences. The drag tests depend on pointer order: press, a move past the threshold, further
// moves for the tray to catch up, then release.
interfacecocina& Cocina(Sala& fx) { return fx.Del<interfacecocina>("Interface"); }

// Whether the food's buy button shows its price greyed, as one the purse cannot pay.
bool Gris(Sala& fx, std::string_view food) {
  // A button is grey when its background differs from the colour kept in b.color; one without a
  // background reads as not grey.
  for (const interfacecocina::BotonPrecio& b : Cocina(fx).Precios) {
    if (b.comida == food) return b.fondo && b.fondo->color != b.color;
  }
  // A name with no button fails the test but returns false, so the remaining checks still run.
  ADD_FAILURE() << "no button for " << food;
  return false;
}

TEST(KitchenStore, APriceIsPaidWhenTheCoinsReachItAndRefusedBelow) {
  struct Case {
    int coins;
    bool paid;
    int balance;
    const char* says;  // the refusal, how many coins are missing; "" when paid
    bool greyBefore;   // the milk's button before the purchase, and after it
    bool greyAfter;
  };
  // Milk costs 100: the balance just below, at and just above the price, and a damaged one.
  const std::vector<Case> cases = {{98, false, 98, "Te faltan 2 monedas para Leche", true, true},
                                   {99, false, 99, "Te falta 1 moneda para Leche", true, true},
                                   {100, true, 0, "", false, true},
                                   {101, true, 1, "", false, true},
                                   {200, true, 100, "", false, false},
                                   {-50, false, -50, "Te faltan 100 monedas para Leche", true, true}};
  // For the damaged purse the shortfall counts from zero: -50 coins lack 100, not 150, and the
  // refusal leaves the -50 as it was.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.coins);
    Sala fx;
    fx.prefs.SetInt("Monedas", k.coins);
    fx.Abre("cocina");
    EXPECT_EQ(Gris(fx, "Leche"), k.greyBefore);
    Cocina(fx).CompraLeche();
    EXPECT_EQ(fx.prefs.GetInt("Monedas"), k.balance);
    EXPECT_EQ(fx.prefs.GetInt("Leche"), k.paid ? 2 : 1);  // the first visit's free unit, plus one bought
    EXPECT_EQ(fx.Sonados("CompraOk"), k.paid ? 1u : 0u);
    EXPECT_EQ(fx.Sonados("CompraFail"), k.paid ? 0u : 1u);
    EXPECT_EQ(fx.engine.log().Contains("No hay monedas"), !k.paid);
    EXPECT_EQ(fx.Del<AvisoBreve>("AvisoCocina").Muestra(), k.says);
    if (!k.paid) {
      EXPECT_NE(rooms_tests::EnIngles(k.says).find("coin"), std::string::npos) << "read in English too";
    }
    // No frame passes between the purchase and this check, so buying must refresh the grey itself:
    // 200 leaves 100, still the milk's price, and the button stays lit; 101 leaves 1 and greys it.
    EXPECT_EQ(Gris(fx, "Leche"), k.greyAfter);
  }
}

TEST(KitchenStore, EveryPriceThePurseCannotPayIsGreyedAndLightsWhenItCan) {
  Sala fx;
  fx.prefs.SetInt("Monedas", 300);
  fx.Abre("cocina");
  EXPECT_EQ(Cocina(fx).Precios.size(), comidas::kComidas.size());
  // The comparison is strict: cream and donuts cost exactly 300, so with 300 coins they stay lit
  // while cake at 350 is grey.
  for (const comidas::Comida& c : comidas::kComidas) EXPECT_EQ(Gris(fx, c.nombre), c.precio > 300) << c.nombre;
  Cocina(fx).CompraGalletas();  // 250: 50 left, below every price
  for (const comidas::Comida& c : comidas::kComidas) EXPECT_TRUE(Gris(fx, c.nombre)) << c.nombre;
  // A refused food says how far the purse is from it, in the name the player reads.
  fx.Toca(fx.EnPantalla("BotonCompraBurguer"));
  EXPECT_EQ(fx.Del<AvisoBreve>("AvisoCocina").Muestra(), "Te faltan 450 monedas para Hamburguesa");
  fx.StepSeconds(3.1);
  EXPECT_EQ(fx.Del<AvisoBreve>("AvisoCocina").Muestra(), "");
}

TEST(KitchenStore, EveryFoodHasItsPriceAndItsGains) {
  struct Case {
    void (interfacecocina::*compra)();
    std::string food;
    int price, fullness, mood;
  };
  // Chuches has no purchase call in this table, so its row checks the gains alone.
  const std::vector<Case> cases = {{&interfacecocina::CompraLeche, "Leche", 100, 10, 0},
                                   {&interfacecocina::CompraGalletas, "Galletas", 250, 20, 0},
                                   {&interfacecocina::CompraCrema, "Crema", 300, 30, 2},
                                   {&interfacecocina::CompraDonuts, "Donuts", 300, 25, 7},
                                   {&interfacecocina::CompraCake, "Cake", 350, 35, 8},
                                   {&interfacecocina::CompraBurguer, "Burguer", 500, 50, 5},
                                   {&interfacecocina::CompraSandw, "Sandwich", 450, 35, 2},
                                   {nullptr, "Chuches", 0, 10, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.food);
    Sala fx;
    fx.prefs.SetInt("Monedas", 1000);
    // Starting at 10 and 50 keeps the sums clear of the cap: the largest are 10 + 50 = 60 fullness
    // and 50 + 8 = 58 mood.
    fx.prefs.SetInt("Comida", 10);
    fx.prefs.SetInt("Estado", 50);
    fx.Abre("cocina");
    if (k.compra) {
      (Cocina(fx).*k.compra)();
      EXPECT_EQ(fx.prefs.GetInt("Monedas"), 1000 - k.price);
    }
    Cocina(fx).AjustaComida(k.food);
    EXPECT_EQ(interfacecocina::Comida, 10 + k.fullness);
    EXPECT_EQ(fx.prefs.GetInt("Estado"), 50 + k.mood);
  }
}

// Each food of the list reaches the player: its buy button, by its own message, buys that food
// at its price, and it rides the tray with looks of its own.
TEST(KitchenStore, EveryFoodOfTheListHasItsButtonItsTrayPlaceAndItsLooks) {
  for (const comidas::Comida& comida : comidas::kComidas) {
    SCOPED_TRACE(comida.nombre);
    Sala fx;
    fx.prefs.SetInt("Monedas", 1000);
    fx.Abre("cocina");
    // Read after opening, because the first visit may add a free unit; the tap must then raise it
    // by exactly one.
    const int stock = fx.prefs.GetInt(comida.nombre);
    fx.Toca(fx.EnPantalla("Boton" + std::string(comida.compra)));
    EXPECT_EQ(fx.prefs.GetInt("Monedas"), 1000 - comida.precio);
    EXPECT_EQ(fx.prefs.GetInt(comida.nombre), stock + 1);
    const engine::GameObject* item = fx.engine.Find(comida.nombre);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(fx.engine.Find("Bandeja"), nullptr);
    // Comparing the parent's address shows that the food hangs directly from the tray and so moves
    // when it scrolls.
    EXPECT_EQ(item->transform().Parent(), &fx.engine.Find("Bandeja")->transform());
    EXPECT_NE(item->GetComponent<objetoinfla>(), nullptr);
    EXPECT_NE(content::LooksOfFood(comida.nombre), nullptr) << "a food on the tray with nothing to see";
  }
}

TEST(KitchenStore, FullnessAndMoodStopAtAHundredAndTheFullSoundPlaysOnce) {
  Sala fx;
  fx.prefs.SetInt("Comida", 95);
  fx.prefs.SetInt("Estado", 97);
  fx.Abre("cocina");
  interfacecocina& c = Cocina(fx);
  // 95 + 50 and 97 + 5 both pass the limit and are held at 100.
  c.AjustaComida("Burguer");
  EXPECT_EQ(interfacecocina::Comida, 100);
  EXPECT_EQ(c.ComidaInfo->text, "100");
  EXPECT_TRUE(fx.Del<botonvibra>("ComidaInfo").Enabled());
  EXPECT_EQ(fx.Sonados("Comida100"), 1u);
  c.AjustaComida("Cake");
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 100);
  // Showing 100 again while already full must leave the sound count at one.
  c.MuestraComida(100);
  EXPECT_EQ(fx.Sonados("Comida100"), 1u);
  EXPECT_TRUE(fx.Del<botonvibra>("ComidaInfo").Enabled());
}

// A mood never stored is a new creature's (60); one stored below nothing counts as nothing.
TEST(KitchenStore, TheMoodBeforeAFoodsGainIsANewCreaturesOrHeldAtNothing) {
  struct Case {
    const char* food;
    bool stored;
    int mood;
    int expected;
  };
  for (const Case& k : std::vector<Case>{
           {"Leche", false, 0, 60}, {"Donuts", false, 0, 67}, {"Leche", true, -30, 0}, {"Cake", true, -30, 8}}) {
    SCOPED_TRACE(std::string(k.food) + " on " + (k.stored ? std::to_string(k.mood) : "nothing"));
    Sala fx;
    if (k.stored) fx.prefs.SetInt("Estado", k.mood);
    fx.Abre("cocina");
    Cocina(fx).AjustaComida(k.food);
    // The fallback of -1 keeps a mood that was not written from passing for the expected 0. Donuts
    // on a new creature give 60 + 7 = 67; cake on -30 gives 0 + 8 = 8, not -22.
    EXPECT_EQ(fx.prefs.GetInt("Estado", -1), k.expected);
  }
}

TEST(KitchenStore, EachBiteIsStoredSoClosingTheGameKeepsTheMeal) {
  Sala fx;
  fx.prefs.SetInt("Comida", 30);
  // Saving first puts the old 30 in the backend, so a bite that stayed in memory would show up as
  // 30 instead of 30 + 25 = 55.
  fx.prefs.Save();
  fx.Abre("cocina");
  fx.Toca(fx.EnPantalla("Donuts"));
  // What is durable now is what a closed game finds: the bite's fullness, not the old one.
  EXPECT_EQ(fx.backend.Stored().at("Comida"), engine::PrefValue{std::int32_t{55}});
  EXPECT_EQ(fx.backend.Stored().at("Donuts"), engine::PrefValue{std::int32_t{0}});
}

TEST(KitchenStore, TheBackKeyLeavesLikeTheExitButtonAndStoresTheFullness) {
  Sala fx;
  fx.Abre("cocina");
  // Set directly and not stored, so the 42 found below has to come from the exit's own save.
  interfacecocina::Comida = 42;
  fx.Tecla(engine::Key::Escape);
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  EXPECT_EQ(fx.backend.Stored().at("Comida"), engine::PrefValue{std::int32_t{42}});
}

// ---------------------------------------------------------------------------------------
// The tray

TEST(KitchenTray, TenPixelsNeverScrollAndElevenStartADrag) {
  for (const float travel : {10.0f, 11.0f}) {
    SCOPED_TRACE(travel);
    Sala fx;
    fx.Abre("cocina");
    bandejacocina& tray = fx.Del<bandejacocina>("Bandeja");
    fx.Pulsa({300.0f, 40.0f});
    fx.Mueve({300.0f + travel, 40.0f});
    // Dragging starts strictly above 10 px, in the same frame as the move; the tray's position
    // follows later, which is why the same point is sent again below.
    EXPECT_EQ(tray.isDragging, travel > 10.0f);
    fx.Mueve({300.0f + travel, 40.0f}, 2);
    fx.Suelta();
    EXPECT_FLOAT_EQ(tray.transform().Position().x, travel > 10.0f ? travel / 160.0f : 0.0f);
  }
}

TEST(KitchenTray, ADragStopsAtFiveUnitsAndAReleaseKeepsFourPointNine) {
  // To the right, and the same strokes mirrored across the 720 px screen to the left.
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    const auto at = [side](float x) { return glm::vec2(side > 0.0f ? x : 720.0f - x, 40.0f); };
    Sala fx;
    fx.Abre("cocina");
    bandejacocina& tray = fx.Del<bandejacocina>("Bandeja");
    fx.Pulsa(at(10.0f));
    fx.Mueve(at(30.0f));
    fx.Mueve(at(710.0f));  // 700 px: 4.375 units
    // The tray trails the finger by a move, so the point is repeated before its position is read.
    fx.Mueve(at(710.0f));
    EXPECT_FLOAT_EQ(tray.transform().Position().x, side * 4.375f);
    fx.Suelta();
    fx.Pulsa(at(10.0f));
    fx.Mueve(at(30.0f));
    fx.Mueve(at(330.0f));  // 320 px more: 6.375 units in all
    fx.Mueve(at(330.0f));
    EXPECT_FLOAT_EQ(tray.transform().Position().x, side * 5.0f);
    fx.Suelta();
    // scrollPosition counts pixels and the transform units: 4.9 x 160 = 784, slightly inside the
    // limit of 5 units, or 800.
    EXPECT_FLOAT_EQ(tray.scrollPosition.x, side * 4.9f * 160.0f);
    EXPECT_FLOAT_EQ(tray.transform().Position().x, side * 5.0f) << "the release does not move the tray";
    fx.Pulsa(at(300.0f));
    fx.Mueve(at(320.0f));
    fx.Mueve(at(320.0f));
    // The stroke's own 20 px, 0.125 units, do not show yet: this move places the tray from the
    // scroll kept at the release.
    EXPECT_FLOAT_EQ(tray.transform().Position().x, side * 4.9f) << "the next drag brings it back";
    fx.Suelta();
  }
}

TEST(KitchenTray, AScreenWithNoDensityStillScrolls) {
  Sala fx;
  // With a density of 0 the room falls back to 160 dpi, where 80 px make one unit, against the 160
  // px per unit of the tests above.
  fx.engine.input().SetScreen(720, 1280, 0.0f);
  fx.Abre("cocina");
  bandejacocina& tray = fx.Del<bandejacocina>("Bandeja");
  fx.Pulsa({100.0f, 40.0f});
  fx.Mueve({120.0f, 40.0f});
  fx.Mueve({180.0f, 40.0f});
  fx.Mueve({180.0f, 40.0f});
  EXPECT_FLOAT_EQ(tray.transform().Position().x, 1.0f);  // 80 px at 160 dpi
}

// ---------------------------------------------------------------------------------------
// The foods

TEST(KitchenFood, TheFoodInTheMiddleThrobsAndTheOthersKeepTheirSize) {
  Sala fx;
  fx.Abre("cocina");
  objetoinfla& donut = fx.Del<objetoinfla>("Donuts");
  objetoinfla& milk = fx.Del<objetoinfla>("Leche");
  float highest = 0.0f;
  float lowest = 10.0f;
  for (int i = 0; i < 180; ++i) {
    fx.Step();
    highest = std::max(highest, donut.transform().LocalScale().y);
    lowest = std::min(lowest, donut.transform().LocalScale().y);
  }
  EXPECT_NEAR(highest, 1.5f, 0.03f);
  EXPECT_NEAR(lowest, 0.5f, 0.03f);
  // Exact equality is meant: a food out of the middle has its scale left at Origen, with no small
  // throb.
  EXPECT_EQ(milk.transform().LocalScale(), milk.Origen);
}

TEST(KitchenFood, AFoodLeavingTheMiddleSnapsBackToItsSizeThatFrame) {
  Sala fx;
  fx.Abre("cocina");
  objetoinfla& donut = fx.Del<objetoinfla>("Donuts");
  fx.Step(20);
  // Unless the food has visibly grown first, the snap back could not be told from never having
  // throbbed.
  ASSERT_GT(donut.transform().LocalScale().y, donut.Origen.y + 0.2f) << "it throbs in the middle";
  // One food along: the tray moves on the frame after the drag starts.
  fx.Pulsa({240.0f, 40.0f});
  fx.Mueve({260.0f, 40.0f});
  fx.Mueve({480.0f, 40.0f});
  const auto enMedio = [&donut] { return std::abs(donut.transform().Position().x) < 0.2f; };
  // The 240 px stroke is 1.5 units, but the tray has yet to move, so the food still counts as in
  // the middle; the next move carries it out.
  ASSERT_TRUE(enMedio());
  fx.Mueve({480.0f, 40.0f});
  ASSERT_FALSE(enMedio());
  EXPECT_EQ(donut.transform().LocalScale(), donut.Origen);
  fx.Suelta();
}

TEST(KitchenFood, ATapThrowsTheFoodToTheMouthAndItComesBack) {
  Sala fx;
  fx.prefs.SetInt("Comida", 0);
  fx.Abre("cocina");
  objetoinfla& donut = fx.Del<objetoinfla>("Donuts");
  const glm::vec3 home = donut.Posini;
  fx.Toca(fx.EnPantalla("Donuts"));
  // Mueve tells the flight's stage: 1 after the tap, 2 once the food has reached the mouth, 0 back
  // at rest on the tray.
  EXPECT_EQ(donut.Mueve, 1);
  EXPECT_EQ(donut.Stock, 0);
  EXPECT_FALSE(fx.engine.FindIncludingInactive("CanvasInfoDonuts")->ActiveSelf());
  EXPECT_EQ(fx.Sonados("Lanza"), 1u);
  int frames = 0;
  // Both loops share one limit of 600 frames, so a food that gets stuck fails the checks instead
  // of hanging the test.
  while (donut.Mueve != 2 && frames < 600) {
    fx.Step();
    ++frames;
  }
  EXPECT_GT(donut.transform().Position().z, 2.0f);
  EXPECT_TRUE(fx.engine.log().Contains("Nombre:....Donuts , cantidad:....25"));
  const bixoprincipal& creature = fx.Del<bixoprincipal>("criaturacocina");
  EXPECT_EQ(creature.anim->CurrentState(), "A_eat") << "it chews as the food reaches its mouth";
  EXPECT_EQ(fx.Sonados(creature.RuidoMastica->name), 1u);
  while (donut.Mueve != 0 && frames < 600) {
    fx.Step();
    ++frames;
  }
  EXPECT_EQ(donut.transform().LocalPosition(), home);
  EXPECT_TRUE(fx.engine.FindIncludingInactive("CanvasInfoDonuts")->ActiveSelf());
  // No stock left: it no longer throbs and a tap does nothing.
  const glm::vec3 frozen = donut.transform().LocalScale();
  fx.Step(30);
  EXPECT_EQ(donut.transform().LocalScale(), frozen);
  fx.Toca(fx.EnPantalla("Donuts"));
  EXPECT_EQ(donut.Mueve, 0);
  EXPECT_EQ(fx.Errores(), 0u);
}

TEST(KitchenFood, AFullCreatureRefusesAndTheStockStays) {
  Sala fx;
  fx.prefs.SetInt("Comida", 100);
  fx.Abre("cocina");
  objetoinfla& donut = fx.Del<objetoinfla>("Donuts");
  fx.Toca(fx.EnPantalla("Donuts"));
  EXPECT_EQ(donut.Mueve, 0);
  EXPECT_EQ(donut.Stock, 1);
  EXPECT_EQ(fx.Sonados("NoJambre"), 1u);
  EXPECT_EQ(fx.Del<bixoprincipal>("criaturacocina").anim->CurrentState(), "Idle") << "its mouth stays shut";
}

TEST(KitchenFood, ABiteJustAfterAPurchaseKeepsTheUnitBought) {
  Sala fx;
  fx.prefs.SetInt("Monedas", 300);
  fx.Abre("cocina");
  Cocina(fx).CompraDonuts();  // 2 in the store; the tray still shows 1 until its refresh
  fx.Toca(fx.EnPantalla("Donuts"));
  // The bite takes one from the stored 2. Writing back the tray's stale 1 less 1 would leave 0 and
  // lose the purchase.
  EXPECT_EQ(fx.prefs.GetInt("Donuts"), 1);
}

TEST(KitchenFood, APressOnTheBuyButtonsIsNotATapOnTheFood) {
  Sala fx;
  fx.prefs.SetInt("Monedas", 300);
  fx.Abre("cocina");
  fx.Toca(fx.EnPantalla("BotonCompraDonuts"));
  EXPECT_EQ(fx.Del<objetoinfla>("Donuts").Mueve, 0);
  // One free unit plus one bought; a bite let through by the same press would have left 1.
  EXPECT_EQ(fx.prefs.GetInt("Donuts"), 2);
}

}  // namespace

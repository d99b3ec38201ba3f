// The bedroom: the creature sleeps, its rest shows over it and is stored on leaving.
#include <gtest/gtest.h>

#include "core/bixoprincipal.h"
#include "engine/Text.h"
#include "rooms/InterfaceHabitacion.h"
#include "tests/rooms/RoomsFixture.h"

namespace {

using rooms_tests::Sala;

// Sets preferences before the scene opens so the room starts from them, then reads its components
// back. The first test runs once for each way out, the Escape key and the button.
TEST(Bedroom, RestRisesOnTheCreaturesLabelAndTheExitStoresIt) {
  for (bool tecla : {false, true}) {
    SCOPED_TRACE(tecla);
    Sala fx;
    fx.prefs.SetInt("Suenio", 50);
    fx.Abre("habitacion");
    const bixoprincipal& c = fx.Del<bixoprincipal>("criaturahabita");
    ASSERT_NE(c.InfoSuenio, nullptr);
    EXPECT_EQ(c.InfoSuenio->text, "50");
    fx.StepSeconds(10.0);
    EXPECT_EQ(c.InfoSuenio->text, "52");
    if (tecla) {
      fx.Tecla(engine::Key::Escape);
    } else {
      fx.Toca(fx.EnPantalla("BotonVolver"));
    }
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    // Ten seconds add 2 to the 50, and the backend must hold the 52, not just the label.
    EXPECT_EQ(fx.backend.Stored().at("Suenio"), engine::PrefValue{std::int32_t{52}});
  }
}

TEST(Bedroom, MusicFollowsThePlayersSetting) {
  for (int musica : {0, 1}) {
    Sala fx;
    fx.prefs.SetInt("Musica", musica);
    fx.Abre("habitacion");
    // A setting of 0 mutes the source; 1 leaves it sounding.
    EXPECT_EQ(fx.Del<engine::AudioSource>("Musica").mute, musica == 0);
  }
}

}  // namespace

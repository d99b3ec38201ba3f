#include "core/bixoprincipal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "core/AdnComun.h"
#include "core/AdnGuardado.h"
#include "core/ClavesGuardadas.h"
#include "core/Necesidades.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"

namespace {

using adn::Elige;
using adn::NombreDe;
using adn::Nombres;
using adn::SegundosEnteros;


constexpr float kAlturaSalto = 6.46f;  // the jump's apex, a fixed world height
constexpr float kVelocidadSalto = 10.0f;  // units per second, up and down
constexpr float kVelocidadTapa = 30.0f;  // degrees per second while the lid opens
constexpr float kDistanciaRayo = 50.0f;  // how far a press reaches into the room
constexpr float kSegundosDia = 86400.0f;
constexpr int kEdadMaxima = 1000;  // days; an older age restarts at 0

// The whole part of a running value, toward zero. A value that no int can hold (a huge
// number read from the store) saturates instead of being undefined.
int Entero(float value) {
  // NaN is caught first because std::clamp would hand it through unchanged, and converting it to
  // int is undefined.
  if (std::isnan(value)) return 0;
  constexpr float kMayor = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int>(std::clamp(value, -kMayor, kMayor));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Tables

std::span<const engine::SentMessage> bixoprincipal::SentMessages() const {
  static constexpr engine::SentMessage kSent[] = {
      {"BtnEstado", "SetInfo"}, {"BtnComida", "SetInfo"}, {"BtnBanyo", "SetInfo"}, {"BtnSuenyo", "SetInfo"},
      {"BtnSalud", "SetInfo"}};
  return kSent;
}

const engine::MessageTableBase* bixoprincipal::Messages() const {
  // The strings are the names by which messages reach these methods, so changing one cuts off its
  // senders even though everything still compiles. Several entries, such as RecibeMedicina and
  // BanioTotal, are not called from the class's own code.
  static const engine::MessageTable<bixoprincipal> table{
      {"GrabaEnNube", &bixoprincipal::GrabaEnNube},
      {"SubN", &bixoprincipal::SubN},
      {"RecibeMedicina", &bixoprincipal::RecibeMedicina},
      {"RecibeMagia", &bixoprincipal::RecibeMagia},
      {"BanioTotal", &bixoprincipal::BanioTotal},
      {"AbreBocaCome", &bixoprincipal::AbreBocaCome},
      {"Mastica", &bixoprincipal::Mastica},
      {"AnimaSalta", &bixoprincipal::AnimaSalta},
      {"Salta", &bixoprincipal::Salta},
      {"ActuaGato", &bixoprincipal::ActuaGato},
      {"LimpiaPosturas", &bixoprincipal::LimpiaPosturas},
      {"ActualizaBotones", &bixoprincipal::ActualizaBotones},
      {"ActualizaEstados", &bixoprincipal::ActualizaEstados},
      {"CargaEstados", &bixoprincipal::CargaEstados},
      {"LeeAdn", &bixoprincipal::LeeAdn},
      {"FijaAdn", &bixoprincipal::FijaAdn},
  };
  return &table;
}

const engine::FieldTableBase* bixoprincipal::Fields() const {
  using B = bixoprincipal;
  // Hands out a pointer into ADN only for a valid index; the genome rows go through it, so an
  // empty list or a bad Bixoactual reads as "null" instead of running off the vector.
  auto registro = [](const B& b) -> const MiAdn* {
    return b.Bixoactual >= 0 && static_cast<std::size_t>(b.Bixoactual) < b.ADN.size()
               ? &b.ADN[static_cast<std::size_t>(b.Bixoactual)]
               : nullptr;
  };
  // Wraps a reader of one gene with that check. The captures are by value because the static table
  // keeps the lambdas long after this call has returned.
  auto gen = [registro](auto campo) {
    return [registro, campo](const B& b) -> std::string {
      const MiAdn* r = registro(b);
      return r ? campo(*r) : std::string("null");
    };
  };
  static const engine::FieldTable<B> table{
      // Genome.
      {"EscalaAct", &B::EscalaAct},
      {"Bixoactual", &B::Bixoactual},
      {"Aspectos", [](const B& b) { return Nombres(b.Aspectos); }},
      {"Pieles", [](const B& b) { return Nombres(b.Pieles); }},
      {"txOjos", [](const B& b) { return Nombres(b.txOjos); }},
      {"matOjos", [](const B& b) { return NombreDe(b.matOjos); }},
      {"Meshgato", [](const B& b) { return b.Meshgato ? b.Meshgato->gameObject().Name() : std::string("null"); }},
      {"ADN", [](const B& b) { return std::to_string(b.ADN.size()); }},
      {"ADN.ColorOjo", gen([](const MiAdn& r) { return ColorText(r.ColorOjo); })},
      {"ADN.ColorPiel", gen([](const MiAdn& r) { return ColorText(r.ColorPiel); })},
      {"ADN.SepOjos", gen([](const MiAdn& r) { return std::to_string(r.SepOjos); })},
      {"ADN.TamOjo", gen([](const MiAdn& r) { return std::to_string(r.TamOjo); })},
      {"ADN.Aspecto", gen([](const MiAdn& r) { return std::to_string(r.Aspecto); })},
      {"ADN.Forma", gen([](const MiAdn& r) { return std::to_string(r.Forma); })},
      {"ADN.Piel", gen([](const MiAdn& r) { return std::to_string(r.Piel); })},
      {"ADN.Boca", gen([](const MiAdn& r) { return std::to_string(r.Boca); })},
      {"ADN.Nombre", gen([](const MiAdn& r) { return r.Nombre; })},
      // What the genome put on the body.
      {"Meshgato.mesh", [](const B& b) { return b.Meshgato ? NombreDe(b.Meshgato->mesh) : std::string("null"); }},
      {"Meshgato.texture",
       [](const B& b) {
         const engine::Material* m = b.Meshgato ? b.Meshgato->material() : nullptr;
         return m ? NombreDe(m->mainTexture) : std::string("null");
       }},
      {"Meshgato.color",
       [](const B& b) {
         const engine::Material* m = b.Meshgato ? b.Meshgato->material() : nullptr;
         return m ? engine::FieldText(m->color) : std::string("null");
       }},
      {"matOjos.texture", [](const B& b) { return b.matOjos ? NombreDe(b.matOjos->mainTexture) : std::string("null"); }},
      // Needs.
      {"EstadoFlo", &B::EstadoFlo},
      {"Durmiendo", &B::Durmiendo},
      {"Estado", &B::Estado},
      {"Comida", &B::Comida},
      {"Suciedad", &B::Suciedad},
      {"Suenio", &B::Suenio},
      {"Enfermo", &B::Enfermo},
      {"ComidaF", &B::ComidaF},
      {"SuenioF", &B::SuenioF},
      {"SuciedadF", &B::SuciedadF},
      {"DiasVida", &B::DiasVida},
      {"InfoSuenio", [](const B& b) { return b.InfoSuenio ? b.InfoSuenio->gameObject().Name() : std::string("null"); }},
      {"DiasVidaInfo",
       [](const B& b) { return b.DiasVidaInfo ? b.DiasVidaInfo->gameObject().Name() : std::string("null"); }},
      {"BotonesOk", &B::BotonesOk},
      {"textSucio", [](const B& b) { return NombreDe(b.textSucio); }},
      {"textLimpio", [](const B& b) { return NombreDe(b.textLimpio); }},
      {"textEnfermo", [](const B& b) { return NombreDe(b.textEnfermo); }},
      // Behaviour.
      {"PosInicial", &B::PosInicial},
      {"Cabeza", &B::Cabeza},
      {"RuidoToca", [](const B& b) { return NombreDe(b.RuidoToca); }},
      {"Saltando", &B::Saltando},
      {"RuidoSalta", [](const B& b) { return NombreDe(b.RuidoSalta); }},
      {"RuidoAterriza", [](const B& b) { return NombreDe(b.RuidoAterriza); }},
      {"RuidoMastica", [](const B& b) { return NombreDe(b.RuidoMastica); }},
      {"Ronron", [](const B& b) { return NombreDe(b.Ronron); }},
      {"Ruidocierra", [](const B& b) { return NombreDe(b.Ruidocierra); }},
      {"Ruidoabre", [](const B& b) { return NombreDe(b.Ruidoabre); }},
      {"Miau", [](const B& b) { return NombreDe(b.Miau); }},
      {"anim", [](const B& b) { return b.anim ? b.anim->CurrentState() : std::string("null"); }},
      {"Tapa", [](const B& b) { return NombreDe(b.Tapa); }},
      {"TapaRot", &B::TapaRot},
      {"TActuando", &B::TActuando},
      {"Sonando", &B::Sonando},
      {"AbriendoBaul", &B::AbriendoBaul},
      {"Ronroneando", &B::Ronroneando},
      // Derived, for checks: the postures that are on, the lid's angle, where the body is.
      {"Posturas",
       [](const B& b) {
         std::string on;
         if (b.anim) {
           for (std::string_view p : kPosturas) {
             if (b.anim->GetBool(p)) on += (on.empty() ? "" : ", ") + std::string(p);
           }
         }
         return on;
       }},
      {"AnguloTapa", [](const B& b) { return b.Tapa ? engine::FieldText(b.AnguloTapa()) : std::string("null"); }},
      {"Posicion", [](const B& b) { return engine::FieldText(b.transform().Position()); }},
      {"Rotacion", [](const B& b) { return engine::FieldText(b.transform().LocalRotation()); }},
      {"Escala", [](const B& b) { return engine::FieldText(b.transform().LocalScale()); }},
  };
  return &table;
}

// ---------------------------------------------------------------------------------------
// Start

void bixoprincipal::Start() {
  // The pose the creature returns to.
  if (Tapa) TapaRot = Tapa->transform().LocalRotation();
  // Suelta turns the creature back to this rotation, and MueveSalto both measures the fall against
  // PosInicial and lands on it, so both are taken before anything moves the creature.
  Cabeza = transform().LocalRotation();
  PosInicial = transform().Position();

  // Genome.
  Bixoactual = 0;
  ADN.assign(1, MiAdn{});
  // The scale from the scene must be read before FijaAdn, which passes it on as the base and then
  // replaces it with the scale the genome gave.
  EscalaAct = transform().LocalScale();
  LeeAdn();
  FijaAdn(0);

  // Needs.
  LimpiaPosturas();
  // Comes after LimpiaPosturas, so that clearing the postures cannot undo the sleeping one set
  // here.
  Durmiendo = EsSala(kHabitacion);
  if (Durmiendo && anim) anim->SetBool("Duerme", true);
  // The stored needs have to be in place before Recupera, which overwrites some of the running
  // values; loading afterwards would wipe out the catch-up.
  CargaEstados();
  const bool relojFiable = CalculaEdad();
  if (DiasVidaInfo) DiasVidaInfo->text = std::to_string(DiasVida);
  // A wrong clock says nothing about the days away: no catch-up, and the age is not stored.
  if (!relojFiable) return;
  // Recupera compares DiasVida with the age still in the store, so the new age is written only
  // after it. The other way round the difference would be 0 on every start.
  Recupera();
  prefs().SetInt(claves::DiasVida, DiasVida);
}

void bixoprincipal::OnSuspend() {
  if (EsSala(kPrincipal)) GrabaEnNube();
}

bool bixoprincipal::CalculaEdad() {
  const double now = engine().NowUtc();
  std::int32_t nacimiento = prefs().GetInt(claves::Nacimiento);
  // Back from a clock that was far ahead: the birth it replaced is the pet's own again, and
  // the days of that trip are no days away (no catch-up for them).
  if (prefs().HasKey(claves::NacimientoPrevio) && prefs().HasKey(claves::Nacimiento) &&
      now < static_cast<double>(nacimiento) && now >= static_cast<double>(prefs().GetInt(claves::NacimientoPrevio))) {
    nacimiento = prefs().GetInt(claves::NacimientoPrevio);
    const float vuelta = std::floor(static_cast<float>(now - static_cast<double>(nacimiento)) / kSegundosDia);
    log().Write("bixoprincipal: el reloj (" + std::to_string(static_cast<long long>(std::floor(now))) +
                ") ha vuelto; vuelve el nacimiento " + std::to_string(nacimiento));
    prefs().SetInt(claves::Nacimiento, nacimiento);
    prefs().DeleteKey(claves::NacimientoPrevio);
    if (vuelta >= 0.0f && vuelta <= static_cast<float>(kEdadMaxima)) prefs().SetInt(claves::DiasVida, static_cast<int>(vuelta));
  }
  if (prefs().HasKey(claves::Nacimiento) && now < static_cast<double>(nacimiento)) {
    // A clock before the birth is a wrong clock (a phone that booted at 1970), not a new
    // life: the stored birth and age stand, and nothing of them is written.
    DiasVida = std::clamp(prefs().GetInt(claves::DiasVida, 0), 0, kEdadMaxima);
    log().Write("bixoprincipal: el reloj (" + std::to_string(static_cast<long long>(std::floor(now))) +
                ") marca antes del nacimiento (" + std::to_string(nacimiento) + "); se conserva la edad de " +
                std::to_string(DiasVida) + " dias");
    return false;
  }
  // The difference goes through single precision, as the age has always been counted.
  const float diferencia = static_cast<float>(now - static_cast<double>(nacimiento));
  const float dias = std::floor(diferencia / kSegundosDia);
  // Negative (a clock before the birth), too old, or not a number: the age starts again.
  if (!(dias >= 0.0f && dias <= static_cast<float>(kEdadMaxima))) {
    // Far ahead of the age the game last counted (the birth plus the stored age): maybe a
    // clock set years ahead rather than a pet that grew that old. The old birth is kept
    // aside, so a clock that comes back finds the true age. (A birth at or before 1970 is no
    // birth the game stored.)
    const std::int32_t ultimaEdad = std::clamp(prefs().GetInt(claves::DiasVida, 0), 0, kEdadMaxima);
    if (prefs().HasKey(claves::Nacimiento) && nacimiento > 0 && dias > static_cast<float>(kEdadMaxima) &&
        dias - static_cast<float>(ultimaEdad) > static_cast<float>(kEdadMaxima) &&
        !prefs().HasKey(claves::NacimientoPrevio)) {
      prefs().SetInt(claves::NacimientoPrevio, nacimiento);
      log().Write("bixoprincipal: el reloj (" + std::to_string(static_cast<long long>(std::floor(now))) +
                  ") va mas de " + std::to_string(kEdadMaxima) + " dias por delante de la ultima edad contada (" +
                  std::to_string(ultimaEdad) + " dias); el nacimiento " + std::to_string(nacimiento) +
                  " se guarda por si el reloj vuelve");
    }
    DiasVida = 0;
    prefs().SetInt(claves::DiasVida, 0);
    prefs().SetInt(claves::Nacimiento, SegundosEnteros(now, log()));
    return true;
  }
  DiasVida = static_cast<int>(dias);
  return true;
}

// Lowers the needs by how many days passed since the last stored age. The whole numbers keep their
// loaded values until wear or a press refreshes them from the floats.
void bixoprincipal::Recupera() {
  // 64 bits: a damaged stored age cannot overflow the difference.
  const std::int64_t ultima = prefs().GetInt(claves::DiasVida, 0);
  // With 4 stored and an age of 6, d is 2: the first two levels run and leave mood 50, food 20,
  // rest 30 and cleanliness 20. Zero or a negative difference changes nothing.
  const std::int64_t d = static_cast<std::int64_t>(DiasVida) - ultima;
  // Each level overrides the one before; only the running values change.
  if (d >= 1) {
    EstadoFlo = 70.0f;
    SuciedadF = 20.0f;
    ComidaF = 50.0f;
  }
  if (d >= 2) {
    EstadoFlo = 50.0f;
    ComidaF = 20.0f;
    SuenioF = 30.0f;
    SuciedadF = 20.0f;
  }
  // The last level covers any longer absence too, so 3 days and 300 days cost the same.
  if (d >= 3) {
    EstadoFlo = 10.0f;
    ComidaF = 20.0f;
    SuenioF = 10.0f;
    SuciedadF = 10.0f;
  }
}

// ---------------------------------------------------------------------------------------
// Genome

void bixoprincipal::LeeAdn() {
  // A message can ask for the genome at any time, so the slot is made if the list is still empty.
  if (ADN.empty()) ADN.resize(1);
  ADN[0] = adn::LeeAdnGuardado(prefs(), log());
}

void bixoprincipal::FijaAdn(int c) {
  if (c < 0 || static_cast<std::size_t>(c) >= ADN.size()) {
    log().Error("FijaAdn: there is no genome record " + std::to_string(c));
    return;
  }
  const MiAdn& r = ADN[static_cast<std::size_t>(c)];
  adn::MuestraAdn(r, {Aspectos, Pieles, txOjos, matOjos.get(), Meshgato}, transform(), EscalaAct, log());
  // Suelta puts this scale back after each press, so it has to be the one with the genome applied.
  EscalaAct = transform().LocalScale();
}

// ---------------------------------------------------------------------------------------
// Needs

void bixoprincipal::CargaEstados() {
  const Necesidades necesidades(prefs(), log());
  Estado = necesidades.Lee(Necesidad::Estado);
  EstadoFlo = static_cast<float>(Estado);
  Suenio = necesidades.Lee(Necesidad::Suenio);
  Suciedad = necesidades.Lee(Necesidad::Suciedad);
  Comida = necesidades.Lee(Necesidad::Comida);
  Enfermo = necesidades.Lee(Necesidad::Enfermo);
  ComidaF = static_cast<float>(Comida);
  SuenioF = static_cast<float>(Suenio);
  SuciedadF = static_cast<float>(Suciedad);
}

// Update calls this only in one second out of ten, so the rates are about a tenth of what they
// look like: food loses about 0.2 per ten seconds and takes at least 5000 seconds to go from 100
// to 0. The room is checked again because a message can call it directly.
void bixoprincipal::ActualizaEstados() {
  if (!EsSala(kPrincipal)) return;
  const float dt = time().DeltaTime();
  SuenioF -= 0.05f * dt;
  SuciedadF -= 0.1f * dt;
  ComidaF -= 0.2f * dt;
  EstadoFlo -= 0.05f * dt;
  SuenioF = std::max(SuenioF, 0.0f);
  SuciedadF = std::max(SuciedadF, 0.0f);
  ComidaF = std::max(ComidaF, 0.0f);
  EstadoFlo = std::max(EstadoFlo, 0.0f);
  // The whole numbers are refreshed before the tests below use them. Food from 40.0 to just under
  // 41 gives 40 and is sent on each of these frames; at 39 nothing is sent. Zero is a multiple of
  // ten as well.
  Comida = Entero(ComidaF);
  Suenio = Entero(SuenioF);
  Suciedad = Entero(SuciedadF);
  // The mood shows its fall only at the next petting.
  if (Comida % 10 == 0) EnviaInfo("BtnComida", Comida);
  if (Suciedad % 10 == 0) EnviaInfo("BtnBanyo", Suciedad);
  if (Suenio % 10 == 0) EnviaInfo("BtnSuenyo", Suenio);
}

void bixoprincipal::RecibeMedicina() {
  Enfermo = static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(Enfermo) - 50, 0));
  // The dose just taken from the stock is saved with it.
  Necesidades(prefs(), log()).Pon(Necesidad::Enfermo, Enfermo, Guardado::Ahora);
  Suena(RuidoSalta);
  if (EsSala(kPrincipal)) EnviaInfo("BtnSalud", Necesidades::kMaximo - Enfermo);
}

void bixoprincipal::RecibeMagia() {
  EstadoFlo = ComidaF = SuenioF = SuciedadF = 100.0f;
  Estado = Comida = Suciedad = Suenio = 100;
  // Paid for: the next room, and the next start, find the pet as the potion left it.
  Necesidades(prefs(), log())
      .Pon({{Necesidad::Estado, Estado}, {Necesidad::Suenio, Suenio}, {Necesidad::Suciedad, Suciedad},
            {Necesidad::Comida, Comida}},
           Guardado::Ahora);
  ActualizaBotones();
}

void bixoprincipal::BanioTotal() {
  SuciedadF = 100.0f;
  Suciedad = 100;
  const MiAdn r = Bixoactual >= 0 && static_cast<std::size_t>(Bixoactual) < ADN.size()
                      ? ADN[static_cast<std::size_t>(Bixoactual)]
                      : MiAdn{};
  // Odd genes make the bath harder on the creature.
  std::int64_t enfermo = static_cast<std::int64_t>(Enfermo) + 1;
  if (r.SepOjos > 45 || r.SepOjos < -5) ++enfermo;
  if (r.TamOjo > 100 || r.TamOjo < 90) ++enfermo;
  if (r.Aspecto > 100 || r.Aspecto < 87) ++enfermo;
  Enfermo = static_cast<int>(std::min<std::int64_t>(enfermo, 100));
  if (Enfermo == 100) {
    Estado = 10;
    EstadoFlo = 10.0f;
  }
  log().Trace("Lavado total");
  Necesidades(prefs(), log()).Pon({{Necesidad::Suciedad, 100}, {Necesidad::Enfermo, Enfermo}}, Guardado::Ahora);
}

void bixoprincipal::GrabaEnNube() {
  Necesidades(prefs(), log())
      .Pon({{Necesidad::Estado, Estado}, {Necesidad::Suenio, Suenio}, {Necesidad::Suciedad, Suciedad},
            {Necesidad::Comida, Comida}, {Necesidad::Enfermo, Enfermo}},
           Guardado::ConLaSala);
}

void bixoprincipal::ActualizaBotones() {
  if (!EsSala(kPrincipal)) return;
  EnviaInfo("BtnEstado", Estado);
  EnviaInfo("BtnComida", Comida);
  EnviaInfo("BtnBanyo", Suciedad);
  EnviaInfo("BtnSuenyo", Suenio);
  // Health is the other side of sickness, so that a full tile is a well creature.
  EnviaInfo("BtnSalud", Necesidades::kMaximo - Enfermo);
}

// ---------------------------------------------------------------------------------------
// Behaviour

void bixoprincipal::LimpiaPosturas() {
  if (!anim) return;
  for (std::string_view p : kPosturas) anim->SetBool(p, false);
}

void bixoprincipal::ActuaGato() {
  // While an act is going on further calls do nothing, so Acaricia can call this on every held
  // frame and still start only one act per two seconds.
  if (TActuando > 0.0f) return;
  TActuando = 2.0f;
  LimpiaPosturas();
  // The draw comes before the animator check, so the random sequence is the same with or without
  // an animator. Values up to 5 pick a cross-fade and the remaining one turns on a posture.
  const int r = random().Range(0, 7);
  if (!anim) return;
  if (r < 6) {
    anim->CrossFade(kAcciones[r], 0.2f);
  } else {
    anim->SetBool("Trepa", true);
  }
}

void bixoprincipal::Salta() {
  if (EsSala(kCocina) || Enfermo == 100) return;
  // Only marks the jump as rising; MueveSalto does the moving. A call during the fall sends the
  // creature up again from where it is.
  Saltando = 1;
  Suena(RuidoSalta);
}

void bixoprincipal::Mastica() {
  if (anim) anim->CrossFade("A_eat", 0.05f);
  // The pitch belongs to the source and not to the clip, so it also holds for later sounds until
  // something sets it again.
  if (engine::AudioSource* source = Fuente()) source->pitch = 1.5f;
  Suena(RuidoMastica);
}

void bixoprincipal::AbreBocaCome() {
  LimpiaPosturas();
  if (anim) anim->CrossFade("Tumbadito", 0.2f);
}

void bixoprincipal::AnimaSalta() {
  LimpiaPosturas();
  if (anim) anim->CrossFade("A_jump_idle", 0.1f);
}

// Measured from the lid's world rotation, and 0 without a lid. AbreTapa and Suelta compare it with
// 300, so they count on angles that wrap round below 360.
float bixoprincipal::AnguloTapa() const { return Tapa ? engine::QuatToEuler(Tapa->transform().Rotation()).x : 0.0f; }

// ---------------------------------------------------------------------------------------
// Every frame

void bixoprincipal::Update() {
  const float dt = time().DeltaTime();
  if (AbriendoBaul) AbreTapa(dt);
  if (!BotonesOk) {
    ActualizaBotones();
    BotonesOk = true;
  }
  if (TActuando > 0.0f) {
    TActuando -= dt;
    if (TActuando < 0.0f) {
      TActuando = 0.0f;
      log().Trace("YA ");
    }
  }
  if (Ronroneando > 0.0f) Ronroneando = std::max(Ronroneando - dt, 0.0f);
  if (EsSala(kPrincipal) && EnVentanaDesgaste()) {
    ActualizaEstados();
    if (random().Range(0, 20) == 5) {
      // Drawn even without a speaker, so a seed gives the same run either way.
      const float pitch = random().Range(0.9f, 1.1f);
      if (engine::AudioSource* source = Fuente()) source->pitch = pitch;
      Suena(Miau);
      ActuaGato();
    }
  }
  MueveSalto(dt);
  if (Durmiendo) {
    Duerme(dt);
    return;
  }
  // No touches where the bath and the food have the player's hands.
  if (EsSala(kBanio) || EsSala(kCocina)) return;
  // A press that went down on a button or an open panel is the UI's, not a touch in the room.
  if (input().PointerOverUi()) return;
  if (input().PointerHeld()) Pulsa(dt);
  if (input().PointerUp()) Suelta();
}

bool bixoprincipal::EnVentanaDesgaste() const {
  // The first second of every ten, from the tenth on, while the creature is not acting.
  const double t = time().TimeSinceSceneLoad();
  // At 10.4 seconds the floor is 10 and the remainder 0, so the window is open; at 11.0 it has
  // closed. The test against 5 shuts out the first second of the scene, whose remainder is 0 too.
  return std::fmod(std::floor(t), 10.0) == 0.0 && t > 5.0 && TActuando == 0.0f;
}

void bixoprincipal::AbreTapa(float dt) {
  if (!Tapa) {
    AbriendoBaul = false;
    return;
  }
  const float a = AnguloTapa();
  // Turning backwards from 0 wraps to just under 360 and then falls towards 300, so 0 and anything
  // above 300 mean the lid is still opening. From 0 that is 60 degrees, about two seconds at this
  // speed.
  if (a > 300.0f || a == 0.0f) {
    Tapa->transform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), -kVelocidadTapa * dt);
  } else {
    AbriendoBaul = false;
  }
}

void bixoprincipal::MueveSalto(float dt) {
  // Saltando is 0 at rest, 1 going up and 2 coming down.
  if (Saltando == 1) {
    glm::vec3 p = transform().Position();
    p.y += kVelocidadSalto * dt;
    transform().SetPosition(p);
    // The apex may be passed by less than one step. From height 0 at 60 frames per second each
    // step is 0.167, so the turn comes at 6.5, after 39 steps.
    if (p.y > kAlturaSalto) Saltando = 2;
  }
  // Not an else: the frame that passes the apex already takes its first step down.
  if (Saltando == 2) {
    glm::vec3 p = transform().Position();
    if (p.y > PosInicial.y) {
      p.y -= kVelocidadSalto * dt;
      transform().SetPosition(p);
    }
    // At or below the start (also a start above the apex): landed, so a jump always ends.
    if (p.y <= PosInicial.y) {
      // The whole position is restored, which removes the last step's overshoot below the start.
      transform().SetPosition(PosInicial);
      Saltando = 0;
      Suena(RuidoAterriza);
    }
  }
}

void bixoprincipal::Duerme(float dt) {
  // Sleep gives back 0.2 per second, so going from 0 to 100 takes 500 seconds. The other needs
  // stand still meanwhile.
  SuenioF = std::min(SuenioF + 0.2f * dt, 100.0f);
  Suenio = Entero(SuenioF);
  if (InfoSuenio) InfoSuenio->text = std::to_string(Suenio);
}

std::optional<engine::RaycastHit> bixoprincipal::RayoPuntero() const {
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return std::nullopt;  // nothing to press through
  return engine().physics().Raycast(camera->ScreenPointToRay(input().PointerPosition()), kDistanciaRayo);
}

void bixoprincipal::Pulsa(float dt) {
  const std::optional<engine::RaycastHit> hit = RayoPuntero();
  if (!hit) return;
  Comida = Entero(ComidaF);
  Suenio = Entero(SuenioF);
  Suciedad = Entero(SuciedadF);
  const std::string& nombre = hit->gameObject().Name();
  log().Trace(nombre);
  if (nombre == kPrincipal) {
    Acaricia(dt);
  } else {
    MiraHacia(input().PointerPosition());
  }
}

void bixoprincipal::Acaricia(float dt) {
  const bool panza = anim && anim->GetBool("Panza");
  if (panza && Ronroneando == 0.0f) {
    Suena(Ronron);
    Ronroneando = 3.0f;
  }
  const int r = random().Range(0, 300);
  if (r == 8 && !panza) {
    if (anim) anim->SetBool("Panza", true);
    TActuando = 3.0f;
  } else if (!panza) {
    ActuaGato();
  }

  if (Enfermo < 100) {
    EstadoFlo += 2.0f * dt;
    Particulas(true);
  }
  EstadoFlo = std::min(EstadoFlo, 100.0f);
  Estado = Entero(EstadoFlo);
  SuciedadF = std::max(SuciedadF - 1.1f * dt, 0.0f);  // petting soils the creature
  if (Estado % 2 == 0 && Find("BtnEstado")) {
    Necesidades(prefs(), log()).Pon(Necesidad::Estado, Estado, Guardado::ConLaSala);
    ActualizaBotones();
    // Moving on to 91 makes the jump happen once per climb through 90.
    if (Estado == 90 && Enfermo < 100) {
      Estado = 91;
      EstadoFlo = 91.0f;
      Saltando = 1;
    }
  }

  if (!Sonando) {
    Suena(RuidoToca);
    Sonando = true;
  }
}

void bixoprincipal::MiraHacia(glm::vec2 puntero) {
  const int ancho = input().ScreenWidth();
  const int alto = input().ScreenHeight();
  // Whole-number arithmetic: on a screen 1000 high the limit is 800, and a press above that does
  // not turn the creature.
  if (puntero.y > static_cast<float>((4 * alto) / 5)) return;  // the top fifth belongs to the room's buttons
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  // The pointer's distance from the screen centre, reversed and scaled down by 20: on a screen 800
  // wide, x at 600 gives -10.
  const glm::vec3 p((static_cast<float>(ancho / 2) - puntero.x) / 20.0f,
                    (static_cast<float>(alto / 2) - puntero.y) / 20.0f, camera->transform().Position().z / 20.0f);
  transform().LookAt(-camera->WorldToViewportPoint(p));
}

void bixoprincipal::Suelta() {
  if (const std::optional<engine::RaycastHit> hit = RayoPuntero(); hit && Tapa && hit->gameObject().Name() == "Baul") {
    // Above 300 the lid counts as shut or still opening, so a release starts it or lets it go on.
    // At 300 or less it counts as open and snaps back to TapaRot.
    if (AnguloTapa() > 300.0f) {
      // A second release while the lid is moving makes no new sound.
      if (!AbriendoBaul) Suena(Ruidoabre);
      AbriendoBaul = true;
    } else {
      Tapa->transform().SetLocalRotation(TapaRot);
      Suena(Ruidocierra);
      AbriendoBaul = false;
    }
  }
  // In the camera room the creature keeps looking where it was turned.
  if (!EsSala(kRealidad)) transform().SetLocalRotation(Cabeza);
  transform().SetLocalScale(EscalaAct);
  Sonando = false;
  // Ends a posture that petting turned on, since those are bools that would otherwise stay on
  // after the finger lifts.
  LimpiaPosturas();
  Particulas(false);
}

// ---------------------------------------------------------------------------------------
// Helpers

bool bixoprincipal::EsSala(std::string_view nombre) const { return gameObject().Name() == nombre; }

// Looked up on each call and null when the object has no speaker, so callers check it before use.
engine::AudioSource* bixoprincipal::Fuente() const { return gameObject().GetComponent<engine::AudioSource>(); }

void bixoprincipal::Suena(const std::shared_ptr<const engine::AudioClip>& clip) const {
  if (engine::AudioSource* source = Fuente()) source->PlayOneShot(clip);
}

void bixoprincipal::Particulas(bool emitir) const {
  // Without an object of this name, or without a particle system on it, petting simply shows no
  // particles.
  if (engine::GameObject* o = Find("Particulas")) {
    if (auto* particles = o->GetComponent<engine::ParticleSystem>()) particles->SetEmission(emitir);
  }
}

void bixoprincipal::EnviaInfo(std::string_view boton, int valor) const {
  // An absent button is skipped; one that does not answer is no error either.
  SendMessageTo(boton, "SetInfo", valor);
}

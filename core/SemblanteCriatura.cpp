#include "core/SemblanteCriatura.h"

#include <algorithm>
#include <cmath>

#include "core/PoseCriatura.h"
#include "core/bixoprincipal.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Time.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kToque = 0.35f;     // a press shorter than this is a tap, not petting
constexpr float kAplasta = 0.28f;   // seconds of a tap's squash
constexpr float kRisa = 0.7f;       // seconds of a giggle
constexpr float kBostezo = 1.9f;    // seconds of a yawn
constexpr float kTripas = 0.9f;     // seconds of a rumble
constexpr float kBrinco = 0.45f;    // seconds of a little hop

// 0 at `a`, 1 at `b`, straight in between (either way round).
float Rampa(float x, float a, float b) { return std::clamp((x - a) / (b - a), 0.0f, 1.0f); }
// Up and down once over 0..1.
float Arco(float t) { return std::sin(kPi * std::clamp(t, 0.0f, 1.0f)); }

}  // namespace

const engine::FieldTableBase* SemblanteCriatura::Fields() const {
  using S = SemblanteCriatura;
  static const engine::FieldTable<S> table{
      {"Sucio", &S::Sucio},
      {"Enfermizo", &S::Enfermizo},
      {"Sueno", &S::Sueno},
      {"Hambre", &S::Hambre},
      {"Alegria", &S::Alegria},
      {"Caricia", &S::Caricia},
      {"Acariciado", &S::Acariciado},
      {"MatSuciedad.alpha",
       [](const S& s) { return s.MatSuciedad ? engine::FieldText(s.MatSuciedad->color.a) : std::string("null"); }},
      {"MatEnfermo.alpha",
       [](const S& s) { return s.MatEnfermo ? engine::FieldText(s.MatEnfermo->color.a) : std::string("null"); }},
  };
  return &table;
}

// Cleanliness 60 and above shows no dirt; by 10 the skin is as dirty as it gets.
float SemblanteCriatura::SucioDe(float limpieza) { return Rampa(limpieza, 60.0f, 10.0f); }
// Sickness shows from the first point of it.
float SemblanteCriatura::EnfermizoDe(float enfermo) { return Rampa(enfermo, 0.0f, 100.0f); }
// Rest below 45 starts to show; by 10 the eyes are as heavy as they get awake.
float SemblanteCriatura::SuenoDe(float descanso) { return Rampa(descanso, 45.0f, 10.0f); }
float SemblanteCriatura::HambreDe(float comida) { return Rampa(comida, 40.0f, 10.0f); }
// A mood above 70 starts to show as a grin; by 95 it hops.
float SemblanteCriatura::AlegriaDe(float animo) { return Rampa(animo, 70.0f, 95.0f); }

void SemblanteCriatura::Start() {
  // Each creature keeps its own rhythm, the same every run.
  for (char c : gameObject().Name()) semilla_ = semilla_ * 31u + static_cast<std::uint8_t>(c);
  Mira(0.0f);
  Siente(0.0f);
}

void SemblanteCriatura::Update() {
  const float dt = time().DeltaTime();
  reloj_ += dt;
  Mira(dt);
  Siente(dt);
}

// What the needs are, as amounts; and the skin that shows them.
void SemblanteCriatura::Mira(float) {
  if (!Criatura) return;
  const bixoprincipal& c = *Criatura;
  // The running values: they move every frame, the whole ones only now and then.
  Sucio = SucioDe(c.SuciedadF);
  Enfermizo = EnfermizoDe(static_cast<float>(bixoprincipal::Enfermo));
  Sueno = SuenoDe(c.SuenioF);
  Hambre = HambreDe(c.ComidaF);
  // Sickness and hunger take the joy out of a good mood.
  Alegria = AlegriaDe(c.EstadoFlo) * (1.0f - Enfermizo) * (1.0f - 0.6f * Hambre);
  if (MatSuciedad) MatSuciedad->color.a = OpacidadSuciedad * Sucio;
  if (MatEnfermo) MatEnfermo->color.a = OpacidadEnfermo * Enfermizo;
  // The layers ride on the skin only while they show: a clean, healthy creature costs no
  // extra drawing. The skin itself stays in the first slot, where the genome put it.
  for (engine::MeshRenderer* r : {Piel, Parpados}) {
    if (!r || r->materials.empty()) continue;
    r->materials.resize(1);
    if (MatEnfermo && MatEnfermo->color.a > 0.005f) r->materials.push_back(MatEnfermo);
    if (MatSuciedad && MatSuciedad->color.a > 0.005f) r->materials.push_back(MatSuciedad);
  }
}

// The face and the body's mood, and the sounds that go with them.
void SemblanteCriatura::Siente(float dt) {
  if (!Criatura || !Pose) return;
  const bixoprincipal& c = *Criatura;
  PoseCriatura::Gesto g;
  // The ears, fins and feet take the sick tint too, as the skin's layer does not reach them.
  g.tinte = {0.55f, 0.8f, 0.4f, 0.6f * Enfermizo};
  // Asleep in the bedroom: the sleeping posture says the rest.
  if (c.Durmiendo) {
    Pose->Animo = g;
    return;
  }

  // A press on the creature: the creature's own touch flag is up from the press's first
  // frame on the creature until the finger lifts.
  const bool antes = Acariciado;
  Acariciado = c.Sonando;
  if (Acariciado && !antes) {
    pulsado_ = 0.0f;
    aplasta_ = kAplasta;
  }
  if (Acariciado) pulsado_ += dt;
  if (!Acariciado && antes && pulsado_ < kToque) {
    risa_ = kRisa;
    Suena(RuidoRisa);
  }
  // The petted face fades in once the press is more than a tap.
  const bool mimado = Acariciado && pulsado_ >= kToque;
  Caricia = std::clamp(Caricia + (mimado ? 6.0f : -4.0f) * dt, 0.0f, 1.0f);

  const bool ocupado = c.TActuando > 0.0f || c.Saltando != 0 || Acariciado || risa_ > 0.0f;

  // Tired: heavy lids, drooping ears, a slump; now and then a yawn.
  g.parpado = 0.6f * Sueno;
  g.orejas -= 14.0f * Sueno;
  g.giro.x += 5.0f * Sueno;
  // Sick: eyes and ears droop further, the head hangs to one side, a shiver.
  g.parpado = std::max(g.parpado, 0.45f * Enfermizo);
  g.orejas -= 22.0f * Enfermizo;
  g.giro.z += 6.0f * Enfermizo + 1.2f * Enfermizo * std::sin(2.0f * kPi * 9.0f * reloj_);
  g.escala *= glm::vec3(1.0f + 0.04f * Enfermizo, 1.0f - 0.06f * Enfermizo, 1.0f + 0.04f * Enfermizo);
  // Hungry: paws on the tummy, leaning over it.
  g.aletas += glm::vec2(25.0f, 55.0f) * Hambre;
  g.giro.x += 7.0f * Hambre;
  // Happy: a grin, perked ears.
  g.sonrisa = Alegria > 0.3f ? 1.0f : 0.0f;
  g.orejas += 10.0f * Alegria;

  if (bostezo_ > 0.0f) {
    bostezo_ = std::max(bostezo_ - dt, 0.0f);
    const float k = Arco(1.0f - bostezo_ / kBostezo);
    g.boca = std::max(g.boca, k > 0.3f ? 1.0f : 0.0f);
    g.parpado = std::max(g.parpado, k);
    g.escala.y *= 1.0f + 0.08f * k;
    g.aletas.x += 70.0f * k;
    g.giro.x -= 10.0f * k;
  } else if ((proximoBostezo_ -= dt) <= 0.0f) {
    proximoBostezo_ = 6.0f + 6.0f * Azar();
    if (Sueno > 0.3f && !ocupado) {
      bostezo_ = kBostezo;
      Suena(RuidoBostezo);
    }
  }

  if (tripas_ > 0.0f) {
    tripas_ = std::max(tripas_ - dt, 0.0f);
    const float k = Arco(1.0f - tripas_ / kTripas);
    const float tiembla = 0.035f * k * std::sin(2.0f * kPi * 16.0f * reloj_);
    g.escala *= glm::vec3(1.0f + tiembla, 1.0f - tiembla, 1.0f + tiembla);
    g.boca = std::max(g.boca, k > 0.4f ? 1.0f : 0.0f);
    g.giro.x += 8.0f * k;
  } else if ((proximasTripas_ -= dt) <= 0.0f) {
    proximasTripas_ = 7.0f + 6.0f * Azar();
    if (Hambre > 0.3f && !ocupado) {
      tripas_ = kTripas;
      Suena(RuidoTripas);
    }
  }

  if (brinco_ > 0.0f) {
    brinco_ = std::max(brinco_ - dt, 0.0f);
    const float t = 1.0f - brinco_ / kBrinco;
    const float alto = Arco(Rampa(t, 0.2f, 0.85f));
    const float apoyo = Arco(Rampa(t, 0.0f, 0.2f)) + Arco(Rampa(t, 0.85f, 1.0f));
    g.desplaza.y += 0.07f * alto;
    g.escala *= glm::vec3(1.0f + 0.1f * apoyo - 0.04f * alto, 1.0f - 0.14f * apoyo + 0.1f * alto,
                          1.0f + 0.1f * apoyo - 0.04f * alto);
    g.aletas.x += 50.0f * alto;
  } else if ((proximoBrinco_ -= dt) <= 0.0f) {
    proximoBrinco_ = 1.6f + 1.6f * Azar();
    if (Alegria > 0.5f && !ocupado) brinco_ = kBrinco;
  }

  // A tap: squashed flat for a moment. A giggle: eyes shut, mouth open, a wiggle.
  if (aplasta_ > 0.0f) {
    aplasta_ = std::max(aplasta_ - dt, 0.0f);
    const float k = Arco(1.0f - aplasta_ / kAplasta);
    g.escala *= glm::vec3(1.0f + 0.16f * k, 1.0f - 0.22f * k, 1.0f + 0.16f * k);
  }
  if (risa_ > 0.0f) {
    risa_ = std::max(risa_ - dt, 0.0f);
    const float k = Arco(1.0f - risa_ / kRisa);
    g.parpado = std::max(g.parpado, k);
    g.boca = std::max(g.boca, k > 0.25f ? 1.0f : 0.0f);
    g.giro.z += 7.0f * k * std::sin(2.0f * kPi * 7.0f * reloj_);
    g.orejas += 10.0f * k;
  }

  // Petted: happy closed eyes and an open smile win over any other face.
  if (Caricia > 0.0f) {
    g.parpado = g.parpado + (1.0f - g.parpado) * Caricia;
    g.sonrisa = Caricia > 0.3f ? 1.0f : g.sonrisa;
    g.boca = Caricia > 0.3f ? 0.0f : g.boca;
    g.orejas += 12.0f * Caricia;
  }
  Pose->Animo = g;
}

float SemblanteCriatura::Azar() {
  semilla_ = semilla_ * 1664525u + 1013904223u;
  return static_cast<float>(semilla_ >> 8) / 16777216.0f;
}

void SemblanteCriatura::Suena(const std::shared_ptr<const engine::AudioClip>& clip) const {
  if (!clip) return;
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

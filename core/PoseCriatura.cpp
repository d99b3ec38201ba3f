#include "core/PoseCriatura.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Time.h"

namespace {

using Pose = PoseCriatura::Pose;

constexpr float kPi = 3.14159265358979f;
constexpr float kDesvanece = 4.0f;  // a posture fades in or out in a quarter of a second
constexpr float kAterrizaje = 0.3f;  // seconds of the landing squash
constexpr float kParpadeo = 0.18f;   // seconds of a blink

float Suave(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
float Entra(float t, float a, float b) { return Suave(a, b, t); }
float Sale(float t, float a, float b) { return 1.0f - Suave(a, b, t); }
// Up from a to the top at m, down again by b.
float Campana(float t, float a, float m, float b) { return t < m ? Suave(a, m, t) : 1.0f - Suave(m, b, t); }
float Onda(float s, float hz, float fase = 0.0f) { return std::sin(2.0f * kPi * (hz * s + fase)); }
float Fraccion(float x) { return x - std::floor(x); }

// ---------------------------------------------------------------------------------------
// The states: t is the normalized time (0..1 for an action), s the seconds since it began.

Pose Quieto(float, float s) {
  Pose p;
  p.giro.z = 2.5f * Onda(s, 0.35f);
  p.giro.x = 1.5f * Onda(s, 0.22f, 0.3f);
  p.aletaD.x = 6.0f * Onda(s, 0.35f, 0.25f);
  p.aletaI.x = 6.0f * Onda(s, 0.35f, 0.75f);
  // Now and then the ears twitch.
  p.orejas = 10.0f * std::pow(std::max(0.0f, Onda(s, 0.13f)), 12.0f);
  return p;
}

Pose Brinco(float t, float) {
  Pose p;
  const float agacha = Campana(t, 0.0f, 0.15f, 0.25f);
  const float vuelo = t > 0.22f && t < 0.78f ? std::sin(kPi * (t - 0.22f) / 0.56f) : 0.0f;
  const float estira = t > 0.22f && t < 0.78f ? std::abs(std::cos(kPi * (t - 0.22f) / 0.56f)) : 0.0f;
  const float aire = Entra(t, 0.2f, 0.35f) * Sale(t, 0.7f, 0.82f);
  const float aterriza = Campana(t, 0.74f, 0.83f, 1.0f);
  p.desplaza.y = 0.17f * vuelo;
  const float ancho = 1.0f + 0.14f * agacha + 0.16f * aterriza - 0.06f * estira * aire;
  p.escala = {ancho, 1.0f - 0.2f * agacha - 0.22f * aterriza + 0.14f * estira * aire, ancho};
  p.aletaD.x = p.aletaI.x = -10.0f * agacha + 70.0f * aire;
  p.orejas = -15.0f * agacha + 12.0f * aire;
  p.sonrisa = aire;
  return p;
}

Pose Golpe(float t, float) {
  Pose p;
  const float carga = Campana(t, 0.0f, 0.25f, 0.36f);
  const float pega = Entra(t, 0.3f, 0.4f) * Sale(t, 0.62f, 0.85f);
  p.giro.y = 18.0f * carga - 22.0f * pega;
  p.giro.x = -6.0f * carga + 8.0f * pega;
  p.desplaza.z = 0.03f * pega;
  p.aletaD = {20.0f * carga + 70.0f * pega, -40.0f * carga + 45.0f * pega};
  p.aletaI = {10.0f * pega, 20.0f * pega};
  p.escala = {1.0f + 0.05f * carga, 1.0f - 0.05f * carga + 0.04f * pega, 1.0f};
  p.largoD = 1.0f + 0.35f * pega;
  p.boca = pega;
  return p;
}

Pose Tumbado(float t, float s) {
  Pose p;
  const float k = Entra(t, 0.0f, 0.3f);
  p.escala = {1.0f + 0.12f * k, 1.0f - 0.26f * k, 1.0f + 0.12f * k};
  p.giro.x = 14.0f * k;
  p.giro.z = 3.0f * k * Onda(s, 0.4f);
  p.aletaD = p.aletaI = {50.0f * k, 30.0f * k};
  p.pieD = p.pieI = {0.015f * k, 0.0f, 0.04f * k};
  p.orejas = -12.0f * k;
  return p;
}

Pose Pide(float t, float s) {
  Pose p;
  const float k = Entra(t, 0.0f, 0.2f);
  const float sube = Onda(s, 2.5f);
  p.escala = {1.0f - 0.04f * k, 1.0f + 0.1f * k, 1.0f - 0.04f * k};
  p.giro.x = -9.0f * k;
  p.aletaD = p.aletaI = {80.0f * k + 12.0f * sube * k, 55.0f * k};
  p.desplaza.y = 0.012f * k * (0.5f + 0.5f * sube);
  p.orejas = 10.0f * k;
  p.boca = 0.8f * k;
  return p;
}

Pose Juega(float t, float s) {
  Pose p;
  const float k = Entra(t, 0.0f, 0.12f) * Sale(t, 0.88f, 1.0f);
  const float w = Onda(s, 3.0f);
  p.giro.z = 12.0f * k * w;
  p.giro.y = 14.0f * k * Onda(s, 1.5f);
  p.desplaza = {0.015f * k * w, 0.03f * k * std::abs(w), 0.0f};
  p.escala.y = 1.0f + 0.05f * k * std::abs(w);
  p.aletaD.x = 40.0f * k + 30.0f * k * Onda(s, 6.0f);
  p.aletaI.x = 40.0f * k - 30.0f * k * Onda(s, 6.0f);
  p.sonrisa = k;
  p.orejas = 8.0f * k * w;
  return p;
}

Pose Cuelga(float t, float s) {
  Pose p;
  const float k = Entra(t, 0.0f, 0.2f) * Sale(t, 0.8f, 1.0f);
  p.escala = {1.0f - 0.1f * k, 1.0f + 0.22f * k, 1.0f - 0.1f * k};
  p.desplaza.y = 0.02f * k;
  p.aletaD = p.aletaI = {150.0f * k, 10.0f * k};
  p.giro.z = 4.0f * k * Onda(s, 0.5f);
  p.parpado = k;  // a stretch with a yawn, eyes shut
  p.boca = k;
  p.orejas = 12.0f * k;
  return p;
}

Pose Mastica(float, float s) {
  Pose p;
  const float c = 0.5f + 0.5f * Onda(s, 4.5f);
  p.escala = {1.0f + 0.04f * c, 1.0f - 0.06f * c, 1.0f + 0.03f * c};
  p.giro.x = 6.0f + 3.0f * c;
  p.aletaD = p.aletaI = {35.0f, 45.0f};
  p.boca = c;
  return p;
}

Pose Muelle(float t, float) {
  Pose p;
  const float h = std::sin(kPi * std::clamp(t, 0.0f, 1.0f));
  const float apoyo = 1.0f - Suave(0.0f, 0.18f, t) + Suave(0.82f, 1.0f, t);
  p.desplaza.y = 0.08f * h;
  p.escala = {1.0f - 0.03f * h + 0.1f * apoyo, 1.0f + 0.08f * h - 0.16f * apoyo, 1.0f - 0.03f * h + 0.1f * apoyo};
  p.aletaD.x = p.aletaI.x = 30.0f + 40.0f * h;
  p.sonrisa = 1.0f;
  p.orejas = 10.0f * h;
  return p;
}

// The bath's flinch as the sponge is picked up: it shrinks, eyes screwed shut, fins up.
Pose Respingo(float t, float) {
  Pose p;
  const float k = std::sin(kPi * std::clamp(t, 0.0f, 1.0f));
  p.escala = {1.0f + 0.08f * k, 1.0f - 0.12f * k, 1.0f + 0.08f * k};
  p.aletaD = p.aletaI = {70.0f * k, 40.0f * k};
  p.orejas = -18.0f * k;
  p.parpado = k;
  return p;
}

using PoseEstado = Pose (*)(float t, float s);
struct EntradaEstado {
  std::string_view nombre;
  PoseEstado pose;
};
// The loop the creature idles in and every action of its state machine.
constexpr EntradaEstado kEstados[] = {{"Idle", Quieto},         {"A_Salta", Brinco}, {"A_punch_M", Golpe},
                               {"Tumbadito", Tumbado},   {"D_chodai", Pide},  {"A_play", Juega},
                               {"A_hang", Cuelga},       {"A_eat", Mastica},  {"A_jump_idle", Muelle},
                               {"RWide_Hurt", Respingo}};

// ---------------------------------------------------------------------------------------
// The postures behind the bools, by seconds s.

Pose Anda(float s) {
  Pose p;
  const float w = Onda(s, 1.8f);
  p.giro.z = 6.0f * w;
  p.desplaza.y = 0.012f * std::abs(w);
  p.pieD = {0.0f, 0.025f * std::max(0.0f, w), 0.02f * w};
  p.pieI = {0.0f, 0.025f * std::max(0.0f, -w), -0.02f * w};
  p.aletaD.y = 20.0f * w;
  p.aletaI.y = -20.0f * w;
  return p;
}

Pose Trota(float s) {
  Pose p = Anda(s * 1.7f);
  p.desplaza.y = 0.03f * std::abs(Onda(s * 1.7f, 1.8f));
  p.giro.x = 6.0f;
  p.orejas = -6.0f;
  return p;
}

Pose Sentado(float s) {
  Pose p;
  p.escala = {1.05f, 0.9f, 1.05f};
  p.giro.x = -5.0f;
  p.giro.z = 2.0f * Onda(s, 0.3f);
  p.pieD = p.pieI = {0.0f, 0.012f, 0.06f};
  p.aletaD = p.aletaI = {5.0f, 35.0f};
  return p;
}

Pose Salta(float) {
  Pose p;
  p.escala = {0.92f, 1.12f, 0.92f};
  p.aletaD.x = p.aletaI.x = 60.0f;
  p.orejas = 10.0f;
  p.sonrisa = 1.0f;
  return p;
}

Pose Cae(float s) {
  Pose p;
  p.escala = {0.95f, 1.06f, 0.95f};
  p.aletaD.x = 80.0f + 20.0f * Onda(s, 7.0f);
  p.aletaI.x = 80.0f - 20.0f * Onda(s, 7.0f);
  p.boca = 1.0f;
  p.orejas = 15.0f;
  return p;
}

Pose DePie(float s) {
  Pose p;
  p.escala = {0.93f, 1.14f, 0.93f};
  p.aletaD.x = p.aletaI.x = -8.0f + 3.0f * Onda(s, 0.4f);
  p.orejas = 8.0f;
  return p;
}

Pose Llora(float s) {
  Pose p;
  p.escala = {1.03f, 0.92f, 1.03f};
  p.giro = {12.0f, 0.0f, 2.5f * Onda(s, 6.0f)};
  p.aletaD = p.aletaI = {55.0f, 70.0f};
  p.parpado = 1.0f;
  p.orejas = -25.0f;
  p.boca = 1.0f;
  return p;
}

Pose Duerme(float) {
  Pose p;
  p.escala = {1.12f, 0.8f, 1.1f};
  p.giro = {12.0f, 0.0f, 8.0f};
  p.aletaD = p.aletaI = {-4.0f, 40.0f};
  p.pieD = p.pieI = {0.0f, 0.0f, -0.02f};
  p.orejas = -20.0f;
  p.parpado = 1.0f;
  return p;
}

Pose Trepa(float s) {
  Pose p;
  const float a = Onda(s, 1.4f);
  p.escala = {0.95f, 1.1f, 0.95f};
  p.aletaD = {120.0f + 35.0f * a, 15.0f};
  p.aletaI = {120.0f - 35.0f * a, 15.0f};
  p.pieD.y = 0.03f * std::max(0.0f, -a);
  p.pieI.y = 0.03f * std::max(0.0f, a);
  p.giro.z = 5.0f * a;
  p.desplaza.y = 0.02f * (0.5f + 0.5f * a);
  p.orejas = 5.0f;
  return p;
}

Pose Panza(float s) {
  Pose p;
  const float mece = Onda(s, 1.1f);
  const float patalea = Onda(s, 3.0f);
  const float saluda = Onda(s, 2.5f);
  // Rolled onto its back, belly up to the petting hand, paws in the air, rocking.
  p.giro = {-38.0f, 0.0f, 24.0f + 12.0f * mece};
  p.escala = {1.06f, 0.94f, 1.06f};
  p.aletaD = {75.0f + 25.0f * saluda, 25.0f};
  p.aletaI = {75.0f - 25.0f * saluda, 25.0f};
  p.pieD = {0.015f, 0.06f + 0.03f * patalea, 0.06f};
  p.pieI = {0.015f, 0.06f - 0.03f * patalea, 0.06f};
  p.parpado = 1.0f;
  p.sonrisa = 1.0f;
  p.orejas = -10.0f;
  return p;
}

Pose Habla(float s) {
  Pose p;
  p.boca = 0.5f + 0.5f * Onda(s, 3.5f);
  p.giro = {4.0f * Onda(s, 1.75f), 0.0f, 3.0f * Onda(s, 1.2f)};
  p.desplaza.y = 0.006f * p.boca;
  p.aletaD.x = 30.0f + 15.0f * Onda(s, 1.75f);
  p.aletaI.x = 10.0f;
  p.orejas = 6.0f;
  return p;
}

Pose JuegaPostura(float s) { return Juega(0.5f, s); }
Pose ComePostura(float s) { return Mastica(0.0f, s); }
Pose Golpea(float s) { return Golpe(Fraccion(s / 1.2f), s); }
Pose Suplica(float s) { return Pide(1.0f, s); }
Pose TumbaditoPostura(float s) { return Tumbado(1.0f, s); }

// Scrubbed in the bath: eyes shut with pleasure, a grin, swaying.
Pose SeLame(float s) {
  Pose p = Sentado(s);
  p.giro.z = 6.0f * Onda(s, 1.2f);
  p.parpado = 0.85f;
  p.sonrisa = 1.0f;
  p.orejas = 6.0f;
  return p;
}

using PosePostura = Pose (*)(float s);
struct EntradaPostura {
  std::string_view nombre;
  PosePostura pose;
};
// Every posture bool; when several are on, the later ones win.
constexpr EntradaPostura kPosturas[] = {{"Anda", Anda},         {"Trota", Trota},       {"Sentado", Sentado},
                                 {"DePie", DePie},       {"Salta", Salta},       {"Cae", Cae},
                                 {"Juega", JuegaPostura}, {"Come", ComePostura}, {"Habla", Habla},
                                 {"Punch", Golpea},      {"Suplica", Suplica},   {"Trepa", Trepa},
                                 {"LLora", Llora},       {"Tumbadito", TumbaditoPostura},
                                 {"Panza", Panza},       {"Duerme", Duerme},
                                 {"SeLame", SeLame}};

glm::vec3 Espejo(glm::vec3 euler) { return {euler.x, -euler.y, -euler.z}; }

std::string NombreMalla(const engine::MeshRenderer* r) { return r && r->mesh ? r->mesh->name : std::string("null"); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Tables

const engine::MessageTableBase* PoseCriatura::Messages() const {
  static const engine::MessageTable<PoseCriatura> table{{"Posa", &PoseCriatura::Posa}};
  return &table;
}

const engine::FieldTableBase* PoseCriatura::Fields() const {
  using P = PoseCriatura;
  static const engine::FieldTable<P> table{
      {"Estado", &P::Estado},
      {"Respiro", &P::Respiro},
      {"Parpadeo", &P::Parpadeo},
      {"Forma", [](const P& p) { return p.forma_ && p.forma_->cuerpo ? p.forma_->cuerpo->name : std::string("null"); }},
      {"Parpado", [](const P& p) { return engine::FieldText(p.Actual.parpado); }},
      {"Boca", [](const P& p) {
         const engine::Material* m = p.Boca ? p.Boca->material() : nullptr;
         return m && m->mainTexture ? m->mainTexture->name : std::string("null");
       }},
      {"Ojos", [](const P& p) { return NombreMalla(p.Ojos); }},
      {"Cuerpo.posicion",
       [](const P& p) { return p.Cuerpo ? engine::FieldText(p.Cuerpo->transform().LocalPosition()) : std::string("null"); }},
      {"Cuerpo.giro",
       [](const P& p) { return p.Cuerpo ? engine::FieldText(p.Cuerpo->transform().LocalRotation()) : std::string("null"); }},
      {"Cuerpo.escala",
       [](const P& p) { return p.Cuerpo ? engine::FieldText(p.Cuerpo->transform().LocalScale()) : std::string("null"); }},
  };
  return &table;
}

std::optional<Pose> PoseCriatura::PoseDeEstado(std::string_view estado, float t, float s) {
  for (const EntradaEstado& e : kEstados) {
    if (e.nombre == estado) return e.pose(t, s);
  }
  return std::nullopt;
}

std::optional<Pose> PoseCriatura::PoseDePostura(std::string_view postura, float s) {
  for (const EntradaPostura& p : kPosturas) {
    if (p.nombre == postura) return p.pose(s);
  }
  return std::nullopt;
}

Pose PoseCriatura::Mezcla(const Pose& a, const Pose& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](auto x, auto y) { return x + (y - x) * t; };
  Pose p;
  p.desplaza = mix(a.desplaza, b.desplaza);
  p.giro = mix(a.giro, b.giro);
  p.escala = mix(a.escala, b.escala);
  p.aletaD = mix(a.aletaD, b.aletaD);
  p.aletaI = mix(a.aletaI, b.aletaI);
  p.largoD = mix(a.largoD, b.largoD);
  p.largoI = mix(a.largoI, b.largoI);
  p.pieD = mix(a.pieD, b.pieD);
  p.pieI = mix(a.pieI, b.pieI);
  p.orejas = mix(a.orejas, b.orejas);
  p.parpado = mix(a.parpado, b.parpado);
  p.boca = mix(a.boca, b.boca);
  p.sonrisa = mix(a.sonrisa, b.sonrisa);
  return p;
}

void PoseCriatura::Posa(std::string nombre) {
  if (anim && anim->HasState(nombre)) {
    anim->CrossFade(nombre, 0.2f);
  } else if (anim && anim->HasBool(nombre)) {
    anim->SetBool(nombre, true);
  } else {
    log().Write("PoseCriatura: there is no state or posture \"" + nombre + "\" to pose");
  }
}

// ---------------------------------------------------------------------------------------
// Every frame

void PoseCriatura::Start() {
  yAnterior_ = transform().Position().y;
  if (anim) {
    ultimo_ = anim->CurrentState();
    ultimoT_ = anim->NormalizedTime();
  }
  // The bedroom starts asleep: the posture is there from the first frame, not faded in.
  if (anim) {
    for (const auto& [nombre, on] : anim->Bools()) pesos_[nombre] = on ? 1.0f : 0.0f;
  }
  // Posed already when a freshly loaded room is first drawn.
  Avanza(0.0f);
}

void PoseCriatura::Update() { Avanza(time().DeltaTime()); }

void PoseCriatura::Avanza(float dt) {
  reloj_ += dt;
  if (Cuerpo) {
    for (const FormaCuerpo& f : Formas) {
      if (f.cuerpo == Cuerpo->mesh && &f != forma_) AplicaForma(f);
    }
  }
  Pose pose = PoseDelAnimador(dt);
  AplicaGesto(pose, Animo);
  const auto sueno = pesos_.find("Duerme");
  Respira(pose, dt, sueno != pesos_.end() ? sueno->second : 0.0f);
  Salto(pose, dt);
  Parpadea(pose, dt);
  Actual = pose;
  Aplica(pose);
}

Pose PoseCriatura::PoseDelAnimador(float dt) {
  if (!anim) {
    Estado = "";
    return Quieto(0.0f, reloj_);
  }
  const std::string& actual = anim->CurrentState();
  const float t = anim->NormalizedTime();
  // A new state, or the same one started again by a fresh cross-fade.
  if (actual != ultimo_ || t + 1e-4f < ultimoT_) {
    tAnterior_ = anim->PreviousState() == ultimo_ ? std::min(ultimoT_, 1.0f) : 1.0f;
    relojEstado_ = 0.0f;
  } else {
    relojEstado_ += dt;
  }
  ultimo_ = actual;
  ultimoT_ = t;
  Estado = actual;

  auto poseDe = [this](const std::string& estado, float tiempo, float segundos) {
    if (std::optional<Pose> p = PoseDeEstado(estado, tiempo, segundos)) return *p;
    if (!estado.empty() && std::find(sinPose_.begin(), sinPose_.end(), estado) == sinPose_.end()) {
      sinPose_.push_back(estado);
      log().Write("PoseCriatura: the state \"" + estado + "\" has no pose; the creature idles in it");
    }
    return Quieto(tiempo, segundos);
  };
  Pose pose = poseDe(actual, t, relojEstado_);
  const float peso = anim->BlendWeight();
  if (peso < 1.0f && !anim->PreviousState().empty()) {
    pose = Mezcla(poseDe(anim->PreviousState(), tAnterior_, reloj_), pose, peso);
  }

  const std::map<std::string, bool, std::less<>>& bools = anim->Bools();
  for (const EntradaPostura& p : kPosturas) {
    const auto on = bools.find(p.nombre);
    if (on == bools.end()) continue;
    float& w = pesos_[std::string(p.nombre)];
    w = std::clamp(w + (on->second ? 1.0f : -1.0f) * kDesvanece * dt, 0.0f, 1.0f);
    if (w > 0.0f) pose = Mezcla(pose, p.pose(reloj_), w);
  }
  return pose;
}

void PoseCriatura::AplicaGesto(Pose& pose, const Gesto& g) {
  pose.parpado = std::max(pose.parpado, g.parpado);
  pose.sonrisa = std::max(pose.sonrisa, g.sonrisa);
  pose.boca = std::max(pose.boca, g.boca);
  pose.orejas += g.orejas;
  pose.giro += g.giro;
  pose.desplaza += g.desplaza;
  pose.escala *= g.escala;
  pose.aletaD += g.aletas;
  pose.aletaI += g.aletas;
}

void PoseCriatura::Respira(Pose& pose, float dt, float dormido) {
  const float periodo = Respiro + (Respiro * 0.45f) * dormido;
  respiro_ = Fraccion(respiro_ + (periodo > 0.0f ? dt / periodo : 0.0f));
  const float hondo = 0.022f + 0.025f * dormido;
  const float b = std::sin(2.0f * kPi * respiro_);
  pose.escala.y *= 1.0f + hondo * b;
  pose.escala.x *= 1.0f - 0.5f * hondo * b;
  pose.escala.z *= 1.0f - 0.5f * hondo * b;
}

void PoseCriatura::Salto(Pose& pose, float dt) {
  const float y = transform().Position().y;
  const float vy = dt > 0.0f ? (y - yAnterior_) / dt : 0.0f;
  yAnterior_ = y;
  // A fall that stops short is a landing.
  if (vyAnterior_ < -3.0f && std::abs(vy) < 0.5f) aterrizaje_ = kAterrizaje;
  vyAnterior_ = vy;
  const float objetivo = std::clamp(std::abs(vy) / 10.0f, 0.0f, 1.0f);
  aire_ += (objetivo - aire_) * std::clamp(dt * 12.0f, 0.0f, 1.0f);
  pose.escala.y *= 1.0f + 0.14f * aire_;
  pose.escala.x *= 1.0f - 0.07f * aire_;
  pose.escala.z *= 1.0f - 0.07f * aire_;
  pose.aletaD.x += 60.0f * aire_;
  pose.aletaI.x += 60.0f * aire_;
  pose.orejas += 10.0f * aire_;
  if (aterrizaje_ > 0.0f) {
    aterrizaje_ = std::max(aterrizaje_ - dt, 0.0f);
    const float q = std::sin(kPi * (1.0f - aterrizaje_ / kAterrizaje));
    pose.escala.y *= 1.0f - 0.2f * q;
    pose.escala.x *= 1.0f + 0.12f * q;
    pose.escala.z *= 1.0f + 0.12f * q;
  }
}

void PoseCriatura::Parpadea(Pose& pose, float dt) {
  if (parpadeo_ > 0.0f) {
    parpadeo_ = std::max(parpadeo_ - dt, 0.0f);
    pose.parpado = std::max(pose.parpado, std::sin(kPi * (1.0f - parpadeo_ / kParpadeo)));
    return;
  }
  proximoParpadeo_ -= dt;
  if (proximoParpadeo_ > 0.0f) return;
  semilla_ = semilla_ * 1664525u + 1013904223u;
  const float azar = static_cast<float>(semilla_ >> 8) / 16777216.0f;
  proximoParpadeo_ = Parpadeo * (0.6f + 0.8f * azar);
  // Eyes that are already shut do not blink.
  if (pose.parpado < 0.9f) parpadeo_ = kParpadeo;
}

void PoseCriatura::AplicaForma(const FormaCuerpo& forma) {
  forma_ = &forma;
  auto malla = [](engine::MeshRenderer* r, const std::shared_ptr<engine::Mesh>& m) {
    if (r) r->mesh = m;
  };
  malla(Ojos, forma.ojos);
  malla(Boca, forma.boca);
  malla(Mejillas, forma.mejillas);
  malla(OrejaD, forma.oreja);
  malla(OrejaI, forma.oreja);
  malla(OrejaDentroD, forma.orejaInterior);
  malla(OrejaDentroI, forma.orejaInterior);
  malla(AletaD, forma.aleta);
  malla(AletaI, forma.aleta);
  malla(PieD, forma.pie);
  malla(PieI, forma.pie);
  // The left side is the right one seen in a mirror.
  for (engine::MeshRenderer* izquierda : {OrejaI, PieI}) {
    if (izquierda) izquierda->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  }
}

void PoseCriatura::Aplica(const Pose& pose) {
  if (!Cuerpo || !forma_) return;
  const FormaCuerpo& f = *forma_;
  // The plain parts follow the skin colour the genome gave the body.
  if (const engine::Material* piel = Cuerpo->material(); piel && MaterialPartes) {
    const glm::vec4& t = Animo.tinte;
    auto canal = [&](float c, float hacia) { return (c + (hacia - c) * std::clamp(t.w, 0.0f, 1.0f)) * TonoPartes; };
    MaterialPartes->color = {canal(piel->color.r, t.x), canal(piel->color.g, t.y), canal(piel->color.b, t.z), piel->color.a};
  }
  // The body turns and squashes about the point between its feet, and is lifted if a tilt
  // would push it through the floor.
  const glm::vec3 pie(0.0f, f.base, 0.0f);
  const glm::quat giro = engine::EulerToQuat(pose.giro);
  glm::mat3 escala(1.0f);
  escala[0][0] = pose.escala.x;
  escala[1][1] = pose.escala.y;
  escala[2][2] = pose.escala.z;
  const glm::mat3 lineal = glm::mat3_cast(giro) * escala;
  glm::vec3 posicion = pie + pose.desplaza - lineal * pie;
  const glm::vec3 centro = lineal * f.centro + posicion;
  const glm::vec3 fila(lineal[0][1] * f.radios.x, lineal[1][1] * f.radios.y, lineal[2][1] * f.radios.z);
  const float bajo = centro.y - glm::length(fila);
  const float suelo = f.base + std::max(pose.desplaza.y, 0.0f);
  if (bajo < suelo - 0.03f) posicion.y += suelo - 0.03f - bajo;
  engine::Transform& cuerpo = Cuerpo->transform();
  cuerpo.SetLocalPosition(posicion);
  cuerpo.SetLocalRotation(giro);
  cuerpo.SetLocalScale(pose.escala);

  if (OrejaD) OrejaD->transform().SetLocalPosition(f.posOreja);
  if (OrejaI) OrejaI->transform().SetLocalPosition({-f.posOreja.x, f.posOreja.y, f.posOreja.z});
  const glm::vec3 oreja = f.giroOreja + glm::vec3(0.0f, 0.0f, pose.orejas);
  if (OrejaD) OrejaD->transform().SetLocalEulerAngles(oreja);
  if (OrejaI) OrejaI->transform().SetLocalEulerAngles(Espejo(oreja));

  // A raised fin's root slides up and out along the side, as a shoulder would, so that a
  // paw held high clears the body.
  auto hombro = [&f](float alza) {
    const float k = std::clamp(alza / 150.0f, 0.0f, 1.0f);
    return f.posAleta + glm::vec3(0.02f * k, 0.1f * k, 0.0f);
  };
  if (AletaD) {
    AletaD->transform().SetLocalPosition(hombro(pose.aletaD.x));
    AletaD->transform().SetLocalEulerAngles(f.giroAleta + glm::vec3(0.0f, -pose.aletaD.y, pose.aletaD.x));
    AletaD->transform().SetLocalScale({pose.largoD, 1.0f, 1.0f});
  }
  if (AletaI) {
    const glm::vec3 raiz = hombro(pose.aletaI.x);
    AletaI->transform().SetLocalPosition({-raiz.x, raiz.y, raiz.z});
    AletaI->transform().SetLocalEulerAngles(Espejo(f.giroAleta + glm::vec3(0.0f, -pose.aletaI.y, pose.aletaI.x)));
    AletaI->transform().SetLocalScale({-pose.largoI, 1.0f, 1.0f});
  }
  if (PieD) PieD->transform().SetLocalPosition(f.posPie + pose.pieD);
  if (PieI) PieI->transform().SetLocalPosition({-f.posPie.x - pose.pieI.x, f.posPie.y + pose.pieI.y, f.posPie.z + pose.pieI.z});

  // The eyelids close in steps; open, there is none.
  const std::size_t pasos = f.parpados.size();
  const auto paso = static_cast<std::size_t>(std::lround(std::clamp(pose.parpado, 0.0f, 1.0f) * static_cast<float>(pasos)));
  if (Parpados) Parpados->mesh = paso > 0 && paso <= pasos ? f.parpados[paso - 1] : nullptr;
  if (Pestanas) Pestanas->mesh = paso > 0 && paso <= f.pestanas.size() ? f.pestanas[paso - 1] : nullptr;

  if (engine::Material* boca = Boca ? Boca->material() : nullptr) {
    const auto& textura = pose.boca > 0.5f && BocaAbierta ? BocaAbierta
                          : pose.sonrisa > 0.5f && BocaRisa ? BocaRisa
                                                             : BocaNormal;
    if (textura) boca->mainTexture = textura;
  }
}

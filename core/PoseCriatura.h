#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormaCuerpo.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class MeshRenderer;
struct Material;
struct Texture;
}  // namespace engine

// Poses the creature's body and parts from its state machine, every frame after the
// creature's own behaviour: each state and posture has a procedural pose (squash and
// stretch, a tilt, fins, feet, ears, eyelids, mouth), cross-faded as the state machine
// cross-fades; on top of it the creature breathes, blinks, stretches as it jumps and
// squashes as it lands. It moves only the body node and the parts under it: the creature
// object's own position, rotation and scale stay its behaviour's.
class PoseCriatura : public engine::Behaviour {
 public:
  // A pose of the body and its parts, relative to standing still; lengths in body units.
  struct Pose {
    glm::vec3 desplaza{0.0f};  // the body moved
    glm::vec3 giro{0.0f};      // the body turned about its feet, Euler degrees
    glm::vec3 escala{1.0f};    // squash and stretch about the feet
    glm::vec2 aletaD{0.0f};    // right fin raised (x) and swung forward (y), degrees
    glm::vec2 aletaI{0.0f};    // left fin, the same in a mirror
    float largoD = 1.0f;       // fins stretched (a punch) or tucked
    float largoI = 1.0f;
    glm::vec3 pieD{0.0f};      // feet moved (x outwards)
    glm::vec3 pieI{0.0f};
    float orejas = 0.0f;       // ears perked (positive) or drooping (negative), degrees
    float parpado = 0.0f;      // eyelids: 0 open .. 1 shut
    float boca = 0.0f;         // above 0.5 the mouth is open
    float sonrisa = 0.0f;      // above 0.5 the mouth grins
  };

  // How the creature feels, laid over whatever the state machine poses (set every frame by
  // SemblanteCriatura from the needs): eyelids and mouth at least this far, the rest added.
  struct Gesto {
    float parpado = 0.0f;        // eyelids at least this shut
    float sonrisa = 0.0f;        // at least this much of a grin
    float boca = 0.0f;           // mouth at least this open
    float orejas = 0.0f;         // added to the ears, degrees
    glm::vec3 giro{0.0f};        // added to the body's turn
    glm::vec3 desplaza{0.0f};    // added to where the body is
    glm::vec3 escala{1.0f};      // multiplies the squash and stretch
    glm::vec2 aletas{0.0f};      // added to both fins (raised, forward)
    glm::vec4 tinte{0.0f};       // ears, fins and feet blended towards this colour by its alpha
  };

  std::string_view ClassName() const override { return "PoseCriatura"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // The pose of a state of the state machine at normalized time t, `s` seconds after it
  // began; nothing for a state without a pose.
  static std::optional<Pose> PoseDeEstado(std::string_view estado, float t, float s);
  // The posture a bool of the state machine stands for, `s` seconds into it.
  static std::optional<Pose> PoseDePostura(std::string_view postura, float s);
  // Pose a blended towards b by t in 0..1.
  static Pose Mezcla(const Pose& a, const Pose& b, float t);

  // For play scripts and screenshots: cross-fades the state machine to this state, or turns
  // this posture bool on; anything else is one log line.
  void Posa(std::string nombre);

  // Wired in the scene.
  engine::Animator* anim = nullptr;
  engine::MeshRenderer* Cuerpo = nullptr;  // the body, on the node that is posed
  engine::MeshRenderer* Ojos = nullptr;
  engine::MeshRenderer* Parpados = nullptr;
  engine::MeshRenderer* Pestanas = nullptr;
  engine::MeshRenderer* Boca = nullptr;
  engine::MeshRenderer* Mejillas = nullptr;
  engine::MeshRenderer* OrejaD = nullptr;
  engine::MeshRenderer* OrejaI = nullptr;
  engine::MeshRenderer* OrejaDentroD = nullptr;
  engine::MeshRenderer* OrejaDentroI = nullptr;
  engine::MeshRenderer* AletaD = nullptr;
  engine::MeshRenderer* AletaI = nullptr;
  engine::MeshRenderer* PieD = nullptr;
  engine::MeshRenderer* PieI = nullptr;
  std::shared_ptr<engine::Material> MaterialPartes{};  // ears, fins and feet: takes the body's colour
  float TonoPartes = 0.93f;  // how much darker than the body they are
  std::vector<FormaCuerpo> Formas{};  // how the parts sit on each body mesh
  std::shared_ptr<engine::Texture> BocaNormal{};   // the mouth at rest
  std::shared_ptr<engine::Texture> BocaAbierta{};  // open: chewing, talking, calling
  std::shared_ptr<engine::Texture> BocaRisa{};     // a grin: playing, rolling on the back
  float Respiro = 3.2f;   // seconds per breath while awake
  float Parpadeo = 3.6f;  // seconds between blinks, on average

  Gesto Animo{};  // the mood on top of the pose; neutral unless something sets it

  // What it shows (set here).
  Pose Actual{};  // the pose of the last frame, breathing and jumping included
  std::string Estado{};  // the state it posed

 private:
  void Avanza(float dt);
  void AplicaForma(const FormaCuerpo& forma);
  Pose PoseDelAnimador(float dt);
  void Respira(Pose& pose, float dt, float dormido);
  void Salto(Pose& pose, float dt);
  void Parpadea(Pose& pose, float dt);
  void Aplica(const Pose& pose);
  static void AplicaGesto(Pose& pose, const Gesto& gesto);
  const FormaCuerpo* forma_ = nullptr;
  float reloj_ = 0.0f;        // seconds since the start
  float relojEstado_ = 0.0f;  // seconds in the current state
  float ultimoT_ = 0.0f;      // the state's normalized time last frame
  std::string ultimo_{};      // the state posed last frame
  float tAnterior_ = 1.0f;    // where the state cross-faded from was left
  std::map<std::string, float, std::less<>> pesos_{};  // how far each posture has faded in
  float respiro_ = 0.0f;      // breathing phase, in breaths
  float yAnterior_ = 0.0f;
  float vyAnterior_ = 0.0f;
  float aire_ = 0.0f;         // 0 on the ground .. 1 flying fast
  float aterrizaje_ = 0.0f;   // seconds left of the landing squash
  float proximoParpadeo_ = 2.0f;
  float parpadeo_ = 0.0f;     // seconds left of the current blink
  std::uint32_t semilla_ = 0x9e3779b9u;  // blinks' own generator: never the game's random draws
  std::vector<std::string> sinPose_{};  // states already reported as having no pose
};

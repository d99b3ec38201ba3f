#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MiAdn.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
struct Material;
struct Mesh;
struct Texture;
}  // namespace engine

// The player's creature inside a minigame: a light avatar dressed from the stored genome that
// breathes, blinks every five seconds, swings its fins every ten, follows the finger with its
// eyes while the screen is held, and flies off upwards on `Despegar`. It finds its parts by
// name: "OjoDer", "OjoIzq", "Boca", "AletaDer", "AletaIzq", "PieDer", "PieIzq".
class animabixojuego : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "animabixojuego"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  void LeeAdn();  // fills ADN[0] from the store
  void FijaAdn(int c);  // dresses the avatar in record c, always from the start pose
  void Respira();
  void AbreAleta();
  void CierraOjos();
  void AbreOjos();
  void AletaUp();  // both fins up at once, unless already up
  void AletaDn();  // both fins back to rest
  void Despegar();  // flies off upwards

  glm::vec3 EscalaAct{1.0f};  // the avatar's local scale at start
  glm::vec3 EscalaActOjo{1.0f};  // "OjoDer"'s local scale at start, used for both eyes
  glm::vec3 EscalaActBoca{1.0f};
  glm::vec3 PosOjoDer{0.0f};
  glm::vec3 PosOjoIzq{0.0f};
  bool InvEscala = false;  // breathing: set = shrinking
  bool InvAleta = true;  // fins at rest, waiting for the next ten-second mark
  glm::quat Ojo1{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat Ojo2{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat Aleta1{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat Aleta2{1.0f, 0.0f, 0.0f, 0.0f};
  engine::MeshRenderer* MatOjoDer = nullptr;  // wired: its colour is the eye colour
  engine::MeshRenderer* MatOjoIzq = nullptr;  // wired
  engine::MeshRenderer* MatPiel = nullptr;  // wired: the body, tinted and textured by the skin
  std::vector<std::shared_ptr<engine::Mesh>> Aspectos{};  // wired: body meshes, by Forma
  std::vector<std::shared_ptr<engine::Texture>> Pieles{};  // wired: skins, by Piel
  std::vector<std::shared_ptr<engine::Texture>> txOjos{};  // wired: eyes, by SepOjos
  std::shared_ptr<engine::Material> matOjos{};  // wired: the eye material
  std::vector<std::shared_ptr<engine::Texture>> Bocas{};  // wired: mouths, by Boca
  engine::GameObject* ParpadoDer = nullptr;  // wired: active = eye closed
  engine::GameObject* ParpadoIzq = nullptr;
  float TCerrado = 0.0f;  // running time the blink began; 0 = none
  bool Despega = false;  // flying off
  std::vector<MiAdn> ADN{};  // record 0: the stored genome

 private:
  engine::Transform* Parte(std::string_view nombre) const;
  void Tine(std::string_view nombre, const engine::Color& color) const;
  void MiraDedo();
};

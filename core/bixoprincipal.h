#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/MiAdn.h"
#include "core/Salas.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Physics.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class MeshRenderer;
class Text;
struct AudioClip;
struct Material;
struct Mesh;
struct Texture;
}  // namespace engine

// The creature in every room: its looks (genome), its five needs and how it behaves. The
// name of its object chooses the room's rules: decay, petting and status buttons in the
// main room, sleep in the bedroom, no touches in the kitchen and the bathroom.
class bixoprincipal : public engine::Behaviour {
 public:
  // The creature's object name in the rooms with rules of their own, from the room registry.
  static constexpr std::string_view kPrincipal = salas::SalaDe("principal").criatura;
  static constexpr std::string_view kCocina = salas::SalaDe("cocina").criatura;
  static constexpr std::string_view kBanio = salas::SalaDe("bathroom").criatura;
  static constexpr std::string_view kHabitacion = salas::SalaDe("habitacion").criatura;
  static constexpr std::string_view kRealidad = salas::SalaDe("realidad").criatura;

  // The bools of the state machine, in the order LimpiaPosturas clears them.
  static constexpr std::string_view kPosturas[] = {"Anda", "Sentado", "Salta", "Cae", "Juega", "Trota",
                                                   "Come", "DePie", "LLora", "Duerme", "Punch", "Suplica",
                                                   "Trepa", "Panza", "Tumbadito", "Habla"};
  // The states a random action cross-fades to, by the draw 0..5 (6 climbs instead).
  static constexpr std::string_view kAcciones[] = {"A_Salta", "A_punch_M", "Tumbadito",
                                                   "D_chodai", "A_play", "A_hang"};

  // The keys the genome's looks are stored under: with none of them in the store, LeeAdn
  // shows the plain default creature.
  static constexpr std::string_view kClavesAdn[] = {"ColorOjo",   "ColorPiel",  "ColorPielr", "ColorPielg",
                                                    "ColorPielb", "ColorPiela", "SepOjos",    "TamOjos",
                                                    "Aspecto",    "Forma",      "Piel",       "Boca"};

  std::string_view ClassName() const override { return "bixoprincipal"; }
  const engine::MessageTableBase* Messages() const override;
  std::span<const engine::SentMessage> SentMessages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  // The main room's creature stores its needs when the game quits or goes out of sight.
  void OnSuspend() override;

  // Genome.
  void LeeAdn();  // fills ADN[0] from the store (the default record when it holds no genome)
  void FijaAdn(int c);  // shows ADN[c] on the body: mesh, skin, colour, eyes, width

  // Needs.
  void CargaEstados();  // loads the five needs from the store
  void ActualizaEstados();  // one decay step (main room only)
  void RecibeMedicina();  // sickness - 50, not below 0; stored
  void RecibeMagia();  // the potion: mood, fullness, rest and cleanliness to 100, not stored
  void BanioTotal();  // full wash: clean, a little sicker, stored and flushed
  void GrabaEnNube();  // writes the five needs to the store (the sender flushes)
  void ActualizaBotones();  // sends the whole needs, and the health, to the status buttons (main room)
  // Sends a copy of the record and the needs in memory to the backup endpoint, when its
  // address is set; the reply is only logged.
  void SubN();

  // Behaviour.
  void LimpiaPosturas();  // clears the 16 posture bools
  void ActuaGato();  // a random action, unless one is running
  void Salta();  // starts a jump with its sound (not in the kitchen, not when fully sick)
  void Mastica();  // chewing: animation, higher pitch, sound
  void AbreBocaCome();  // opens the mouth for food
  void AnimaSalta();  // the jump game's hop animation

  // Genome fields (wired in the scene unless noted).
  glm::vec3 EscalaAct{1.0f};  // local scale after the genome; restored on release (set here)
  int Bixoactual = 0;  // index of the record in use (set here)
  std::vector<std::shared_ptr<engine::Mesh>> Aspectos{};  // body meshes, by Forma
  std::vector<std::shared_ptr<engine::Texture>> Pieles{};  // skin textures, by Piel
  std::vector<std::shared_ptr<engine::Texture>> txOjos{};  // eye textures, by SepOjos
  std::shared_ptr<engine::Material> matOjos{};  // the eye material whose texture is set
  engine::MeshRenderer* Meshgato = nullptr;  // the body
  std::vector<MiAdn> ADN{};  // the records; one (set here)

  // Needs: the running float values are the authority, the whole values are refreshed
  // from them by truncation at fixed moments.
  float EstadoFlo = 0.0f;
  bool Durmiendo = false;  // bedroom: rest recovers instead of the room rules
  int Estado = 0;  // published mood, shown and saved
  int Comida = 0;
  int Suciedad = 0;
  static inline int Suenio = 0;  // class-wide rest; the bedroom stores it when left
  static inline int Enfermo = 0;  // class-wide sickness; the shop reads it
  float ComidaF = 0.0f;
  float SuenioF = 0.0f;
  float SuciedadF = 0.0f;
  static inline int DiasVida = 0;  // class-wide age in whole days
  engine::Text* InfoSuenio = nullptr;  // bedroom: shows rest while sleeping
  engine::Text* DiasVidaInfo = nullptr;  // shows the age in days
  bool BotonesOk = false;  // the status buttons have had their first values
  std::shared_ptr<engine::Texture> textSucio{};  // dirty, clean and sick skins, for the room's art
  std::shared_ptr<engine::Texture> textLimpio{};
  std::shared_ptr<engine::Texture> textEnfermo{};

  // Behaviour fields.
  glm::vec3 PosInicial{0.0f};  // world position at start: a jump lands here
  glm::quat Cabeza{1.0f, 0.0f, 0.0f, 0.0f};  // local rotation at start, restored on release
  std::shared_ptr<const engine::AudioClip> RuidoToca{};  // once per press on the creature
  int Saltando = 0;  // 0 on the ground, 1 rising, 2 falling
  std::shared_ptr<const engine::AudioClip> RuidoSalta{};
  std::shared_ptr<const engine::AudioClip> RuidoAterriza{};
  std::shared_ptr<const engine::AudioClip> RuidoMastica{};
  std::shared_ptr<const engine::AudioClip> Ronron{};
  std::shared_ptr<const engine::AudioClip> Ruidocierra{};
  std::shared_ptr<const engine::AudioClip> Ruidoabre{};
  std::shared_ptr<const engine::AudioClip> Miau{};
  engine::Animator* anim = nullptr;
  float EsperaNube = 10.0f;  // seconds a web backup may take before it is given up
  engine::GameObject* Tapa = nullptr;  // the toy chest's lid, optional
  glm::quat TapaRot{1.0f, 0.0f, 0.0f, 0.0f};  // the lid's closed local rotation
  float TActuando = 0.0f;  // acting timer: no new action and no decay while above 0
  bool Sonando = false;  // the touch sound has played in this press
  bool AbriendoBaul = false;  // the lid is opening
  float Ronroneando = 0.0f;  // purr timer: no new purr while above 0

  // The lid's angle: the x Euler angle of its world rotation, in [0, 360).
  float AnguloTapa() const;

 private:
  bool EsSala(std::string_view nombre) const;
  engine::Sequence SubeNube(std::string peticion);
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip) const;
  engine::AudioSource* Fuente() const;
  void Particulas(bool emitir) const;
  void EnviaInfo(std::string_view boton, int valor) const;
  // The age from the birth time; false when the clock is before the birth (a wrong clock).
  bool CalculaEdad();
  void Recupera();
  bool EnVentanaDesgaste() const;

  void AbreTapa(float dt);
  void MueveSalto(float dt);
  void Duerme(float dt);
  std::optional<engine::RaycastHit> RayoPuntero() const;
  void Pulsa(float dt);
  void Acaricia(float dt);
  void MiraHacia(glm::vec2 puntero);
  void Suelta();
};

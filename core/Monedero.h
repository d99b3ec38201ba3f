#pragma once

#include <functional>

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

// The player's coins as the saved game holds them ("Monedas"), and the one place that writes
// them. The purse never goes below 0 and never wraps past the int maximum: a payout to a full
// purse keeps it full. Payouts and purchases are saved at once, so no coin earned or spent is
// lost to a crash or a closed tab.
class Monedero {
 public:
  Monedero(engine::PrefStore& store, engine::Log& log) : store_(store), log_(log) {}

  // The stored coins, `porDefecto` when none are stored; a damaged negative purse holds 0.
  int Saldo(int porDefecto = 0) const;
  // Whether `precio` coins can be paid (a negative price never can).
  bool Alcanza(int precio) const;
  // A purchase: refused, with nothing changed, for a negative price (a wiring fault, logged)
  // or too few coins; otherwise `entrega` hands over what was bought, the coins are taken,
  // and both are saved together, so a crash keeps either both or neither.
  bool Paga(int precio, const std::function<void()>& entrega = {});
  // A payout (a won game, a watched video): added, held at the int maximum, and saved. A
  // negative payout is a fault of the caller: logged and ignored. The new balance.
  int Cobra(int cantidad);
  // Sets the purse outright: the first run's purse, a special creature's. Stored; the caller
  // saves with the rest of its change.
  void Pon(int monedas);

 private:
  engine::PrefStore& store_;
  engine::Log& log_;
};

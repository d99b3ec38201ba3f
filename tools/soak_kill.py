#!/usr/bin/env python3
"""Kills the game again and again while it saves and changes rooms, and checks that no save
it had finished is lost and that the store always holds one whole save.

Each run streams a play script to the headless game: set the counter and the keys that go
with it, save, mark the save as finished (a log line, flushed), change room, a few frames;
now and then a pause long enough for the journal to be folded into the store. The run is
killed with SIGKILL at a random moment; then the store is read and compared with the last
finished save. Not part of CI: it takes minutes.

  tools/soak_kill.py [--game build/zuduvo] [--kills 1000] [--seed 1]
"""
import argparse
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOMS = ["principal", "cocina", "bathroom", "habitacion", "principal", "Intro", "seleccionaCriatura"]
MARK = "screenshot: no renderer in this run"


def script(start, count):
    lines = []
    for i in range(start, start + count):
        lines += [f"set-pref Contador int {i}", f"set-pref Estado int {i % 101}",
                  f"set-pref SoakNombre string Soak {i}", "save", "screenshot /dev/null",
                  f"load-scene {ROOMS[i % len(ROOMS)]}", "frames 3"]
        if i % 40 == 0:
            lines.append("wait 4")  # saves pause: the journal is folded into the store
    return "\n".join(lines) + "\n"


def read_store(path):
    """The counter and whether the keys that go with it agree, as a fresh start reads them."""
    if not os.path.exists(path):
        return None, True
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5)
    try:
        if not db.execute("SELECT 1 FROM sqlite_schema WHERE name = 'prefs'").fetchone():
            return None, True  # killed while the very first start made the file
        rows = dict(db.execute("SELECT key, value FROM prefs WHERE key IN ('Contador', 'Estado', 'SoakNombre')"))
    finally:
        db.close()
    if "Contador" not in rows:
        return None, len(rows) == 0
    n = rows["Contador"]
    whole = rows.get("Estado") == n % 101 and rows.get("SoakNombre") == f"Soak {n}"
    return n, whole


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(os.path.dirname(__file__), "..", "build", "zuduvo"))
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    data = tempfile.mkdtemp(prefix="zuduvo-soak-")
    store = os.path.join(data, "prefs.sqlite3")
    play = os.path.join(tempfile.mkdtemp(prefix="zuduvo-soak-script-"), "soak.zs")
    finished = None  # the last save the game reported finished
    lost = torn = damaged = 0
    saves = 0
    began = time.time()
    for kill in range(1, args.kills + 1):
        start = (finished or 0) + 1
        # A file, not a pipe: the game must never wait for its script while its output fills.
        with open(play, "w") as out:
            out.write(script(start, 3000))
        game = subprocess.Popen(["stdbuf", "-oL", args.game, "--headless", "--data-dir", data, "--script", play],
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                text=True, bufsize=1)
        deadline = time.time() + rng.uniform(0.02, 0.6)
        marks = 0
        os.set_blocking(game.stdout.fileno(), False)
        while time.time() < deadline and game.poll() is None:
            line = game.stdout.readline()
            if not line:
                time.sleep(0.002)
                continue
            if MARK in line:
                marks += 1
            if "moved aside" in line or "salvaged" in line:
                damaged += 1
        game.send_signal(signal.SIGKILL)
        game.wait()
        rest = game.stdout.read() or ""
        marks += rest.count(MARK)  # lines already written before the kill
        if marks:
            finished = start + marks - 1
            saves += marks
        n, whole = read_store(store)
        if finished is not None and (n is None or n < finished):
            lost += 1
            print(f"kill {kill}: lost saves: store holds {n}, the game had finished {finished}")
        if not whole:
            torn += 1
            print(f"kill {kill}: the store does not hold one whole save (counter {n})")
        if n is not None:
            finished = max(finished or 0, n)
        if kill % 100 == 0:
            print(flush=True, end="")
            print(f"{kill} kills, {saves} finished saves, {lost} lost, {torn} torn ({time.time() - began:.0f} s)", flush=True)
    print(f"{args.kills} kills across saves and room changes: {saves} finished saves, "
          f"{lost} kills lost a finished save, {torn} left a torn store, {damaged} stores found damaged")
    print(f"data folder: {data}")
    return 0 if lost == 0 and torn == 0 and damaged == 0 else 1


if __name__ == "__main__":
    sys.exit(main())

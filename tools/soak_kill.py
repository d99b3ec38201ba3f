#!/usr/bin/env python3
"""Kills the game again and again while it saves and changes rooms, and checks that no save
it had finished is lost and that the store always holds one whole save.

Each run streams a play script to the headless game: set the counter and the keys that go
with it, save, mark the save as finished (a log line, flushed), change room, a few frames;
now and then a pause long enough for the journal to be folded into the store. The run is
killed with SIGKILL at a random moment; then the store is read and compared with the last
finished save. Not part of CI: it takes minutes.

With --mode salvage each run starts from a damaged store that holds the pet (a trigger no store
of ours has, and its last rows still in the journal) and is killed during the salvage; with
--mode restore each run restores a backup copy and is killed during the restore. After each kill
one more start runs to the end, and the pet must be there, whole.

  tools/soak_kill.py [--game build/zuduvo] [--kills 1000] [--seed 1] [--mode saves|salvage|restore]
"""
import argparse
import collections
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


PET = {"Nombre": "Pip", "Nacimiento": 1690000000, "Monedas": 250}


def write_damaged_store(path):
    for suffix in ("", "-wal", "-shm", "-journal"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)
    db = sqlite3.connect(path, isolation_level=None)
    db.execute("PRAGMA user_version=4242")
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)")
    db.execute("INSERT INTO prefs VALUES('Nombre', 'string', 'Pip'), ('Nacimiento', 'int', 1690000000)")
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("PRAGMA writable_schema=ON")
    db.execute("BEGIN")
    db.execute("INSERT INTO prefs VALUES('Monedas', 'int', 250)")
    db.execute("CREATE TRIGGER sqlite_t AFTER UPDATE ON prefs BEGIN UPDATE prefs SET value = 0 WHERE key = 'Monedas'; END")
    db.execute("COMMIT")
    # Left as a killed run leaves it: the last rows only in the journal.
    os.system(f"cp {path}-wal {path}-wal.keep")
    db.close()
    os.replace(path + "-wal.keep", path + "-wal")


def pet_rows(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5)
    try:
        return dict(db.execute("SELECT key, value FROM prefs WHERE key IN ('Nombre', 'Nacimiento', 'Monedas')"))
    except sqlite3.DatabaseError:
        return {}
    finally:
        db.close()


def kill_state(data, mode):
    """Where in the salvage or the restore a kill landed, from the files it left."""
    names = os.listdir(data)
    if mode == "salvage":
        if any(".salvaged-" in n for n in names):
            return "salvage cut short"
        if "prefs.sqlite3.notice" in names:
            return "salvaged, notice not yet shown"
        return "before the salvage began" if not any(".damaged-" in n for n in names) else "after the salvage"
    if any(n.endswith(".restoring") for n in names):
        return "restore cut short"
    if any("before-restore" in n for n in names):
        return "restored or its safety copy made"
    return "before the restore began"


def kill_during(args, rng, mode):
    """Kills the game during a salvage or a restore; one more start must find the pet whole."""
    data = tempfile.mkdtemp(prefix=f"zuduvo-soak-{mode}-")
    store = os.path.join(data, "prefs.sqlite3")
    play = os.path.join(data, "..", os.path.basename(data) + ".zs")
    with open(play, "w") as out:
        out.write("frames 2\n")
    game_args = [args.game, "--headless", "--data-dir", data]
    lost = 0
    states = collections.Counter()
    began = time.time()
    for kill in range(1, args.kills + 1):
        for name in os.listdir(data):
            os.remove(os.path.join(data, name))
        if mode == "salvage":
            write_damaged_store(store)
            run = game_args + ["--script", play]
            allowed = [PET]
        else:
            for name, coins in (("Antiguo", 1), ("Actual", 2)):
                script = f"set-pref Nombre string {name}\nset-pref Monedas int {coins}\nsave\n"
                with open(play + ".prep", "w") as out:
                    out.write(script)
                subprocess.run(game_args + ["--script", play + ".prep"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, check=True)
            run = [args.game, "--data-dir", data, "--restore-backup", "1"]
            allowed = [{"Nombre": "Antiguo", "Monedas": 1}, {"Nombre": "Actual", "Monedas": 2}]
        game = subprocess.Popen(run, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, 0.08))
        game.send_signal(signal.SIGKILL)
        game.wait()
        states[kill_state(data, mode)] += 1
        subprocess.run(game_args + ["--script", play], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        rows = pet_rows(store)
        if not any(all(rows.get(k) == v for k, v in want.items()) for want in allowed):
            lost += 1
            print(f"kill {kill}: the pet is not whole after the next start: {rows}")
        if kill % 100 == 0:
            print(f"{kill} kills during {mode}, {lost} pets lost ({time.time() - began:.0f} s)", flush=True)
    print(f"{args.kills} kills during {mode}: {lost} pets lost; where the kills landed: " +
          ", ".join(f"{state} {count}" for state, count in sorted(states.items())))
    print(f"data folder: {data}")
    return 0 if lost == 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(os.path.dirname(__file__), "..", "build", "zuduvo"))
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--mode", choices=["saves", "salvage", "restore"], default="saves")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    if args.mode != "saves":
        return kill_during(args, rng, args.mode)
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

#!/usr/bin/env python3
"""Kills the real game while it saves, again and again, and checks that every save slot still holds a
matching pair: a world and the picture of that same world (or neither).

A slot's picture names the document it shows: a PNG text chunk "MapDocument" holds the 64-bit
FNV-1a hash of the document's text, in hex. After each kill the game is started once more (its start
settles an interrupted save), then every slot is checked from the outside: the document in the
settings database, the picture file, and no side file left behind.

    tools/kill_trial.py                       # both trials, 200 random kills
    tools/kill_trial.py --random 500          # random moments only
    tools/kill_trial.py --random 0            # only the kills at each file system call (needs strace)
    tools/kill_trial.py --exe build-asan/ombric --keep /tmp/trial

random:  one data folder for the whole trial, as a player's; a long script paints and saves into
         the six slots in turn (overwriting after the first round) and the game is killed (SIGKILL)
         at a random moment of it, then run on from where the folder is.
syscall: a short script of three saves from a fresh folder, killed by strace at the nth call of
         each of write, pwrite64, fsync, fdatasync, rename and unlink, for every n the script makes.
Exit code 0 when every check passed.
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

SLOTS = 6
TAG_KEYWORD = b"MapDocument"
SYSCALLS = ["write", "pwrite64", "fsync", "fdatasync", "rename", "unlink"]
START_ONLY = "wait 2.5\n"


def fnv1a64(data):
    h = 0xcbf29ce484222325
    for b in data:
        h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def png_tag(data):
    """The MapDocument text of a PNG, or None; raises ValueError for bytes that are no whole PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    if data[-12:] != b"\0\0\0\0IEND\xaeB`\x82":
        raise ValueError("cut short (no end chunk)")
    at = 8
    while at + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind in (b"IDAT", b"IEND"):
            break
        if kind == b"tEXt":
            key, _, text = data[at + 8:at + 8 + length].partition(b"\0")
            if key == TAG_KEYWORD:
                return text.decode("latin-1")
        at += 12 + length
    return None


def documents(data_dir):
    db = os.path.join(data_dir, "settings.db")
    if not os.path.exists(db):
        return {}
    con = sqlite3.connect(db)
    try:
        rows = con.execute("SELECT key, value FROM settings WHERE key LIKE 'UserMapData_%'").fetchall()
    finally:
        con.close()
    out = {}
    for key, value in rows:
        slot = key[len("UserMapData_"):]
        if slot.isdigit() and isinstance(value, str):
            out[int(slot)] = value
    return out


def side_files(data_dir):
    folder = os.path.join(data_dir, "UserImages")
    if not os.path.isdir(folder):
        return []
    return sorted(n for n in os.listdir(folder) if n.endswith(".new") or n.endswith(".part"))


def check(data_dir):
    """Every problem with the slots of a data folder, as lines."""
    problems = []
    docs = documents(data_dir)
    folder = os.path.join(data_dir, "UserImages")
    for name in side_files(data_dir):
        problems.append("side file left: " + name)
    for slot in range(SLOTS):
        doc = docs.get(slot, "")
        picture = os.path.join(folder, "Map %d.png" % slot)
        if not os.path.exists(picture):
            if doc:
                problems.append("slot %d: a world without its picture" % slot)
            continue
        if not doc:
            problems.append("slot %d: a picture without a world" % slot)
            continue
        with open(picture, "rb") as f:
            data = f.read()
        try:
            tag = png_tag(data)
        except ValueError as e:
            problems.append("slot %d: picture unreadable: %s" % (slot, e))
            continue
        if tag != fnv1a64(doc.encode("utf-8")):
            problems.append("slot %d: the picture shows another world (tag %s, document %s)" %
                            (slot, tag, fnv1a64(doc.encode("utf-8"))))
    return problems


def run(cmd, timeout=120):
    return subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout).returncode


def game(exe, data_dir, script):
    return [exe, "--headless", "--data-dir", data_dir, "--script", script]


def write_script(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def long_script(rounds):
    """Paints and saves into the six slots in turn; the first round fills them, the rest overwrite."""
    kinds = ["Brick", "Stone", "Sand", "Wood", "Steel", "Glass"]
    lines = ["wait 2", "press bt_ombricdust", "wait 0.3"]
    for i in range(rounds):
        x = -1.6 + (i % 9) * 0.35
        y = -0.8 + (i % 5) * 0.45
        lines += ["select " + kinds[i % len(kinds)], "down %.2f %.2f" % (x, y), "drag %.2f %.2f 3" % (x + 0.3, y),
                  "up", "save %d" % (i % SLOTS)]
        if i % 11 == 10:
            lines.append("clear")
    lines.append("wait 0.5")
    return lines


def random_trial(exe, work, kills, seed):
    rng = random.Random(seed)
    script = os.path.join(work, "long.txt")
    write_script(script, long_script(36))
    start = os.path.join(work, "start.txt")
    write_script(start, [START_ONLY.strip()])
    data = os.path.join(work, "random")
    os.makedirs(data, exist_ok=True)
    t0 = time.monotonic()
    rc = run(game(exe, os.path.join(work, "timing"), script))
    length = time.monotonic() - t0
    if rc != 0:
        print("kill_trial: the script does not run (exit %d)" % rc, file=sys.stderr)
        return False
    print("random: the script runs %.2f s; %d kills at random moments of it" % (length, kills))
    stats = {"kills": 0, "ended first": 0, "side file found": 0, "slots changed": 0}
    failures = 0
    before = documents(data)
    for k in range(kills):
        p = subprocess.Popen(game(exe, data, script), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, 0.95 * length))
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
            stats["kills"] += 1
        else:
            stats["ended first"] += 1
        p.wait()
        if side_files(data):
            stats["side file found"] += 1
        if run(game(exe, data, start)) != 0:
            print("kill %d: the game does not start again" % k)
            failures += 1
            continue
        after = documents(data)
        stats["slots changed"] += sum(1 for s in range(SLOTS) if after.get(s, "") != before.get(s, ""))
        before = after
        problems = check(data)
        if problems:
            failures += 1
            print("kill %d: %s" % (k, "; ".join(problems)))
    print("random: " + ", ".join("%s %d" % kv for kv in stats.items()) + ", inconsistent %d" % failures)
    return failures == 0


def syscall_trial(exe, work):
    if not shutil.which("strace"):
        print("syscall: skipped (no strace)")
        return True
    script = os.path.join(work, "three.txt")
    write_script(script, ["wait 2", "press bt_ombricdust", "wait 0.3",
                          "select Brick", "down -1 0", "drag 1 0 10", "up", "save 1",
                          "select Stone", "down -1 1.5", "drag 1 1.5 10", "up", "save 1",
                          "save 2", "wait 1.5"])
    start = os.path.join(work, "start.txt")
    write_script(start, [START_ONLY.strip()])
    # How often the script makes each call, from one traced run.
    trace = os.path.join(work, "trace.txt")
    data = tempfile.mkdtemp(dir=work)
    run(["strace", "-f", "-qq", "-o", trace, "-e", "trace=" + ",".join(SYSCALLS)] + game(exe, data, script))
    counts = {s: 0 for s in SYSCALLS}
    with open(trace) as f:
        for line in f:
            name = line.split(None, 1)[1].split("(", 1)[0] if " " in line else ""
            if name in counts and "resumed>" not in line:
                counts[name] += 1
    total = sum(counts.values())
    print("syscall: the script makes " + ", ".join("%d %s" % (counts[s], s) for s in SYSCALLS) +
          "; one kill at each of the %d" % total)
    killed = failures = 0
    for name in SYSCALLS:
        for n in range(1, counts[name] + 1):
            data = tempfile.mkdtemp(dir=work)
            rc = run(["strace", "-f", "-qq", "-o", os.devnull, "-e", "trace=" + name,
                      "-e", "inject=%s:signal=SIGKILL:when=%d" % (name, n)] + game(exe, data, script))
            killed += rc in (-signal.SIGKILL, 128 + signal.SIGKILL)
            if run(game(exe, data, start)) != 0:
                print("%s #%d: the game does not start again" % (name, n))
                failures += 1
            else:
                problems = check(data)
                if problems:
                    failures += 1
                    print("%s #%d: %s" % (name, n, "; ".join(problems)))
            shutil.rmtree(data, ignore_errors=True)
    print("syscall: %d runs, %d killed, inconsistent %d" % (total, killed, failures))
    return failures == 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default=os.path.join(here, "..", "build", "ombric"))
    parser.add_argument("--random", type=int, default=200, help="kills at random moments (0: none)")
    parser.add_argument("--no-syscall", action="store_true", help="skip the kills at each file system call")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="work in this folder and keep it")
    args = parser.parse_args()
    exe = os.path.abspath(args.exe)
    if not os.access(exe, os.X_OK):
        parser.error("no program at " + exe + "; build it first")
    work = args.keep or tempfile.mkdtemp(prefix="ombric-kill-")
    os.makedirs(work, exist_ok=True)
    try:
        ok = True
        if args.random > 0:
            ok = random_trial(exe, work, args.random, args.seed) and ok
        if not args.no_syscall:
            ok = syscall_trial(exe, work) and ok
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    print("kill_trial: " + ("every slot held a matching pair" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

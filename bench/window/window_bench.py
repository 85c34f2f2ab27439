#!/usr/bin/env python3
"""Measures the game in a real window on a private Xvfb server (Mesa llvmpipe).

    bench/window/window_bench.py [--build build] [--runs N] [first-frame] [menu] [theme] [mission]

first-frame  launch to the first buffer swap, cold (empty Mesa shader cache) and warm
menu         launch to the menu being asked for and to its first frame; the longest frame while
             it builds; CPU cores and CPU per frame on the still menu (sampled from /proc
             between 13 s and 17 s)
theme        the longest frame and the frames over 50 ms from the Play tap to the mission
mission      frame pacing in a mission: median frame, share of frames over 18 ms

Every figure is the median of --runs launches (min and max beside it). The swap times and the
frame starts (a still screen is not presented every frame) come from swap_clock.so, preloaded
into the game; nothing in the game is changed for the benchmark.
Xvfb is started and stopped here by its pid.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TICK = os.sysconf("SC_CLK_TCK")


def build_shim(tmp):
    so = os.path.join(tmp, "swap_clock.so")
    subprocess.run(["g++", "-O2", "-shared", "-fPIC", "-o", so,
                    os.path.join(HERE, "swap_clock.cpp"), "-ldl", "-lstb"], check=True)
    return so


def start_xvfb():
    for n in range(90, 400):
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return proc, f":{n}"
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        proc.kill()
        proc.wait()
    sys.exit("window_bench: no Xvfb display could be started")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime, all threads


class Run:
    """One launch of the game; swap times in seconds after the launch."""

    def __init__(self, swaps, frames, launch, samples, lines):
        self.swaps = [(s[0] - launch) / 1e9 for s in swaps]
        self.frames = [(f - launch) / 1e9 for f in frames]  # frame starts, drawn or not
        self.swap_cpu = [s[1] / 1e9 for s in swaps]
        self.swap_main_cpu = [s[2] / 1e9 for s in swaps if len(s) > 2]  # the main thread's
        self.samples = samples
        self.lines = [((t - launch) / 1e9, text) for t, text in lines]  # stderr, time stamped
        self.log = "".join(text for _, text in lines)

    def line_time(self, needle):
        """Seconds after launch when the first stderr line holding `needle` arrived, or None."""
        return next((t for t, text in self.lines if needle in text), None)

    def frames_between(self, a, b):
        """Frame intervals (seconds) of the swaps that land in [a, b)."""
        s = [t for t in self.swaps if a <= t < b]
        return [y - x for x, y in zip(s, s[1:])]


def launch(env, args, build, tmp, cache_dir, sample_at=()):
    log_path = os.path.join(tmp, "swaps.txt")
    frame_path = os.path.join(tmp, "frames.txt")
    data = tempfile.mkdtemp(dir=tmp)
    e = dict(env, PRIMAL_SWAP_LOG=log_path, PRIMAL_FRAME_LOG=frame_path,
             MESA_SHADER_CACHE_DIR=cache_dir)
    cmd = [os.path.join(build, "primal-scope"), "--data-dir", data, "--seed", "7",
           "--pref-int", "IsGotWelcomeGift=1"] + args
    t0 = time.time_ns()
    proc = subprocess.Popen(cmd, env=e, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    lines = []

    def read_log():
        for line in proc.stderr:
            lines.append((time.time_ns(), line))

    reader = threading.Thread(target=read_log)
    reader.start()
    samples = []
    for at in sample_at:
        delay = t0 / 1e9 + at - time.time()
        if delay > 0:
            time.sleep(delay)
        if proc.poll() is None:
            samples.append((time.time_ns() - t0) / 1e9)
            samples.append(cpu_seconds(proc.pid))
    proc.wait()
    reader.join()
    swaps = []
    if os.path.exists(log_path):
        with open(log_path) as f:
            swaps = [tuple(map(int, line.split())) for line in f if line.strip()]
        os.remove(log_path)
    frames = []
    if os.path.exists(frame_path):
        with open(frame_path) as f:
            frames = [int(line) for line in f if line.strip()]
        os.remove(frame_path)
    shutil.rmtree(data, ignore_errors=True)
    return Run(swaps, frames, t0, samples, lines)


def summary(name, values, unit, digits=0):
    if not values:
        print(f"{name}: no data")
        return
    fmt = f"{{:.{digits}f}}"
    med = fmt.format(statistics.median(values))
    print(f"{name}: {med} {unit} (min {fmt.format(min(values))}, max {fmt.format(max(values))},"
          f" {len(values)} runs)")


def first_frame(env, o, tmp):
    cold, warm, cold_cpu, warm_cpu = [], [], [], []
    warm_cache = tempfile.mkdtemp(dir=tmp)
    launch(env, ["--seconds", "1"], o.build, tmp, warm_cache)  # fills the warm cache
    for _ in range(o.runs):
        for cache, wall, cpu in ((tempfile.mkdtemp(dir=tmp), cold, cold_cpu),
                                 (warm_cache, warm, warm_cpu)):
            r = launch(env, ["--seconds", "1"], o.build, tmp, cache)
            if r.swaps:
                wall.append(r.swaps[0] * 1000)
            if r.swap_main_cpu:
                cpu.append(r.swap_main_cpu[0] * 1000)
    summary("first frame, cold shader cache", cold, "ms")
    summary("first frame, warm shader cache", warm, "ms")
    # The main thread's CPU time to its first swap moves less with the machine's load.
    summary("first frame, cold: main-thread CPU", cold_cpu, "ms")
    summary("first frame, warm: main-thread CPU", warm_cpu, "ms")


def menu(env, o, tmp):
    requested, shown, longest, cores, per_frame, fps = [], [], [], [], [], []
    cache = tempfile.mkdtemp(dir=tmp)
    for _ in range(o.runs):
        r = launch(env, ["--seconds", "18"], o.build, tmp, cache, sample_at=(13.0, 17.0))
        # The menu is asked for in the frame that logs it and built at that frame's end; the
        # next frame draws it, and its swap shows it. The longest frame of the 1.5 s from the
        # ask holds the build and the menu's first uploads. Frames are told by their starts,
        # as a still screen's frames are not all presented.
        asked = r.line_time("OpenMenuScene")
        if asked is not None:
            requested.append(asked)
            built = next((t for t in r.frames if t > asked), None)
            after = [t for t in r.swaps if built is not None and t >= built]
            if after:
                shown.append(after[0])
            gaps = [y - x for x, y in zip(r.frames, r.frames[1:]) if asked <= y < asked + 1.5]
            if gaps:
                longest.append(max(gaps) * 1000)
        if len(r.samples) == 4:
            (t1, c1, t2, c2) = r.samples
            cores.append((c2 - c1) / (t2 - t1))
            n = len([t for t in r.swaps if t1 <= t < t2])
            fps.append(n / (t2 - t1))
            if n:
                per_frame.append((c2 - c1) / n * 1000)
    summary("menu asked for after launch", requested, "s", 2)
    summary("menu shown after launch", shown, "s", 2)
    summary("longest frame while the menu builds", longest, "ms")
    summary("still menu: CPU cores busy", cores, "cores", 2)
    summary("still menu: frames drawn per second", fps, "fps", 1)
    summary("still menu: CPU per drawn frame (all threads)", per_frame, "ms", 1)


def theme(env, o, tmp):
    longest, over50, spans = [], [], []
    cache = tempfile.mkdtemp(dir=tmp)
    # The shipped menu-ad picture opens over the menu at every start: close it first, or the
    # Play tap lands on the ad.
    # The mission page slides in: its Play button is on screen a good second after the tap.
    taps = ["--tap", "Menuadclosebutton@9", "--tap", "Menuplaybutton@10", "--tap",
            "Missionbutton1@11.5", "--tap", "Playbutton@13"]
    for _ in range(o.runs):
        r = launch(env, ["--seconds", "21"] + taps, o.build, tmp, cache)
        if r.line_time("Loadinganim: loading") is None:
            print("theme load: no theme was loaded in this run (a tap missed)")
            continue
        # The Play tap lands 13 s of game time in; game time runs behind wall time by the
        # frames longer than 0.1 s, so look from 13 s of wall time on. Frames by their starts:
        # a loading screen that did not change is not presented.
        times = [t for t in (r.frames or r.swaps) if t >= 13.0]
        frames = [y - x for x, y in zip(times, times[1:])][:240]
        if frames:
            longest.append(max(frames) * 1000)
            over50.append(len([f for f in frames if f > 0.05]))
    summary("theme load: longest frame", longest, "ms")
    summary("theme load: frames over 50 ms", over50, "frames")


def mission(env, o, tmp):
    medians, late = [], []
    cache = tempfile.mkdtemp(dir=tmp)
    for _ in range(o.runs):
        r = launch(env, ["--mission", "1", "--seconds", "14"], o.build, tmp, cache)
        frames = r.frames_between(6.0, 1e9)
        if frames:
            medians.append(statistics.median(frames) * 1000)
            late.append(100.0 * len([f for f in frames if f > 0.018]) / len(frames))
    summary("mission: median frame", medians, "ms", 1)
    summary("mission: frames over 18 ms", late, "%", 1)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", default="build")
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("what", nargs="*", default=["first-frame", "menu", "theme", "mission"])
    o = p.parse_args()
    tmp = tempfile.mkdtemp(prefix="window_bench.")
    xvfb, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
                   LD_PRELOAD=build_shim(tmp))
        env.pop("SDL_VIDEODRIVER", None)
        for what in o.what:
            {"first-frame": first_frame, "menu": menu, "theme": theme, "mission": mission}[what](
                env, o, tmp)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()

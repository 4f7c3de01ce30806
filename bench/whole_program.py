"""Start-up time, processor load and memory of the real program, in a real window. Run by tools/measure.sh."""

import ctypes
import os
import signal
import statistics
import sys
import tempfile
import time
from pathlib import Path

from desktop import FRAME_LINE, LOGIN_BUTTON, Program, drive, xdotool

LAUNCHES = 9
SETTLING_SECONDS = 4


def processor_seconds(program):
    """By the process's own clock, which also counts the threads that have ended."""
    clock = ctypes.c_int()
    if ctypes.CDLL(None).clock_getcpuclockid(program.process.pid, ctypes.byref(clock)) != 0:
        raise ProcessLookupError("the program has ended")
    return time.clock_gettime(clock.value)


def megabytes(program):
    lines = Path(f"/proc/{program.process.pid}/smaps").read_text().splitlines()
    return sum(int(line.split()[1]) for line in lines if line.startswith("Pss:")) / 1024


def launch(*command):
    """The seconds to the first frame: elapsed, and on a processor."""
    start = time.monotonic()
    with Program(*command, reports_frames=True) as program:
        program.await_line(FRAME_LINE)
        return time.monotonic() - start, processor_seconds(program)


def report_launch(game, floor):
    launch(*game)  # Fills Qt's cache of compiled templates, as a player's first start does.
    runs = [(launch(*game), launch(*floor)) for _ in range(LAUNCHES)]
    for index, clock in enumerate(["elapsed", "processor"]):
        ours, bare = (statistics.median(run[which][index] for run in runs) for which in (0, 1))
        print(f"Launch to first frame, {clock}: {ours * 1000:.0f} ms, bare window {bare * 1000:.0f} ms, "
              f"{ours / bare:.2f} times (goal: 2)")


def report_load(program, what, seconds, goal):
    time.sleep(SETTLING_SECONDS)
    before = processor_seconds(program)
    time.sleep(seconds)
    share = (processor_seconds(program) - before) / seconds
    print(f"{what}: {share:.1%} of one core, {megabytes(program):.0f} MB (goal: {goal})")


def main(programs):
    print(f"Load on this machine: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    with tempfile.TemporaryDirectory() as data:
        game = [programs / "xianyun", "--data-dir", data]
        drive(programs / "session-driver", data, 'send REGIST {"acc":"test","name":"林远"}')
        report_launch(game, [programs / "bare-window"])

        with Program(*game) as program:
            report_load(program, "Login page at rest", 15, "0.2%")
            program.click(LOGIN_BUTTON)
            program.await_line("Battle_")
            report_load(program, "Hub, battles playing", 60, "2%, 80 MB")
            xdotool("windowunmap", program.window())
            report_load(program, "Hub, minimised", 60, "0.2%")
            program.stop(signal.SIGTERM)


if __name__ == "__main__":
    main(Path(sys.argv[1]))

"""Runs programs in a real X window, for the desktop tests and the measurements."""

import os
import queue
import signal
import subprocess
import threading
import time

CANVAS = (1080, 1920)
LOGIN_BUTTON = (540, 1680)
PATIENCE = 60  # Seconds; only a failure waits this long.

# Qt reports each frame that it draws when asked to.
FRAME_RULE = "qt.scenegraph.time.renderloop=true"
FRAME_LINE = "Frame rendered"


def environment(**extra):
    return dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy", **extra)


def ignoring(*signals):
    """For `preexec_fn`: starts a program with the signals ignored, as `nohup` or a shell's background job does."""
    def ignore():
        for number in signals:
            signal.signal(number, signal.SIG_IGN)
    return ignore


def xdotool(*arguments, display=None):
    """Runs xdotool on the display of the environment, or on `display`."""
    done = subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True,
                          timeout=PATIENCE, env=dict(os.environ, DISPLAY=display) if display else None)
    return done.stdout


class Program:
    """A running program with one window. It is killed on leaving the `with` block. `variables` are added to its
    environment, and it starts with the signals `ignores` ignored."""

    def __init__(self, *command, reports_frames=False, ignores=(), **variables):
        if reports_frames:
            variables["QT_LOGGING_RULES"] = FRAME_RULE
        self._display = variables.get("DISPLAY")
        self.process = subprocess.Popen(command, env=environment(**variables), stderr=subprocess.PIPE, text=True,
                                        preexec_fn=ignoring(*ignores) if ignores else None)
        self.log = []
        self._lines = queue.SimpleQueue()
        self._reader = threading.Thread(target=self._read)
        self._reader.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop(signal.SIGKILL)
        self.process.stderr.close()

    def _read(self):
        for line in self.process.stderr:
            self.log.append(line)
            self._lines.put(line)
        self._lines.put(None)

    def await_line(self, text):
        deadline = time.monotonic() + PATIENCE
        try:
            while line := self._lines.get(timeout=max(0, deadline - time.monotonic())):
                if text in line:
                    return
        except queue.Empty:
            pass
        raise AssertionError(f"no line with {text!r} in the log:\n{''.join(self.log)}")

    def window(self):
        return xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid, display=self._display).split()[0]

    def click(self, point):
        """Clicks a point of the canvas, measured from its top left."""
        window = self.window()
        shape = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window,
                                                         display=self._display).split())
        size = int(shape["WIDTH"]), int(shape["HEIGHT"])
        scale = min(pixels / units for pixels, units in zip(size, CANVAS))
        at = (round(pixels / 2 + (unit - units / 2) * scale) for pixels, unit, units in zip(size, point, CANVAS))
        xdotool("mousemove", "--window", window, *at, "click", 1, display=self._display)

    def wait(self):
        """Waits for the program to end by itself and returns the exit status."""
        status = self.process.wait(PATIENCE)
        self._reader.join()
        return status

    def stop(self, how):
        """Sends a signal and returns the exit status."""
        self.process.send_signal(how)
        status = self.process.wait(PATIENCE)
        self._reader.join()
        return status


def drive(driver, data, *commands):
    """Runs commands through a driver program and returns what it printed."""
    done = subprocess.run([driver, "--data-dir", data], input="\n".join(commands), check=True,
                          capture_output=True, text=True, timeout=PATIENCE)
    return done.stdout

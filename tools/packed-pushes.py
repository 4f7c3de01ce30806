#!/usr/bin/env python3
"""Feeds the chat page scene pushes that fill the largest frame with empty entries, from a server on loopback,
and prints what each costs the program: how long it stays busy, its peak memory beyond what it held at rest,
and how soon SIGTERM ends it while such pushes arrive.

    tools/packed-pushes.py build/release/bin/xianyun-scenes
"""

import os
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

LARGEST_PAYLOAD = 6_553_500
# The code of each message, and one empty entry of its list.
PUSHES = {
    "chat lines": (1001, b"\x0a\x00"),
    "rank roles": (1002, b"\x0a\x00"),
    "all data": (1000, b"\x12\x00"),
    "random targets": (7, b"\x12\x00"),
}


def frame(code, payload):
    return struct.pack("<ii", len(payload) + 4, code) + payload


def packed(code, entry):
    return frame(code, entry * (LARGEST_PAYLOAD // len(entry)))


def chat_line(text, stamp):
    """A push of one line, from the name 回声."""
    name, msg = "回声".encode(), text.encode()
    line = b"\x0a" + bytes([len(name)]) + name + b"\x12" + bytes([len(msg)]) + msg + b"\x18" + bytes([stamp])
    return frame(1001, b"\x0a" + bytes([len(line)]) + line)


class Program:
    """The scene, linked to a server of this script, with its log read as it comes."""

    def __init__(self, scenes, data):
        server = socket.create_server(("127.0.0.1", 0))
        server.settimeout(30)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen(
            [scenes, "ChatPage", "--port", str(server.getsockname()[1]), "--data-dir", data],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.link, _ = server.accept()
        server.close()
        self.heard = set()
        self.lock = threading.Lock()
        threading.Thread(target=self.read_log, daemon=True).start()
        threading.Thread(target=self.drain, daemon=True).start()
        self.marks = 0
        self.send_and_await(b"")

    def read_log(self):
        for line in self.process.stderr:
            if b"mark-" in line:
                with self.lock:
                    self.heard.update(word for word in line.split(b'"') if word.startswith(b"mark-"))

    def drain(self):
        """Reads the heartbeats until the link ends."""
        try:
            while self.link.recv(4096):
                pass
        except OSError:
            pass

    def megabytes(self, key):
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
        raise KeyError(key)

    def send_and_await(self, frames, until=lambda: False, limit=120.0):
        """Sends the frames and a line after them; returns the seconds until the line shows in the log or
        `until` holds."""
        self.marks += 1
        mark = f"mark-{self.marks}"
        sender = threading.Thread(target=self.link.sendall, args=(frames + chat_line(mark, self.marks),), daemon=True)
        start = time.monotonic()
        sender.start()
        while time.monotonic() - start < limit:
            with self.lock:
                if mark.encode() in self.heard:
                    break
            if until():
                break
            time.sleep(0.02)
        return time.monotonic() - start


    def end(self):
        """Asks the program to end; returns the seconds it took, or None after 30 s."""
        asked = time.monotonic()
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
            return time.monotonic() - asked
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None
        finally:
            self.link.close()


def main(scenes):
    """Each push goes to a program of its own, so that no push finds memory that another has left."""
    with tempfile.TemporaryDirectory() as data:
        for what, (code, entry) in PUSHES.items():
            program = Program(scenes, data)
            time.sleep(2)
            Path(f"/proc/{program.process.pid}/clear_refs").write_text("5")  # the peak starts from here
            rest = program.megabytes("VmRSS")
            seconds = program.send_and_await(packed(code, entry))
            peak = program.megabytes("VmHWM") - rest
            program.end()
            print(f"{what}: {seconds:.2f} s to the next line, peak {peak:.0f} MB beyond {rest:.0f} MB at rest")

        # SIGTERM as soon as decoding shows in the memory, or else once the push has been dealt with.
        program = Program(scenes, data)
        time.sleep(2)
        rest = program.megabytes("VmRSS")
        program.send_and_await(packed(*PUSHES["chat lines"]), lambda: program.megabytes("VmRSS") > rest + 32)
        seconds = program.end()
        print("SIGTERM during chat lines: " + (f"ended after {seconds:.2f} s" if seconds else "running after 30 s"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/release/bin/xianyun-scenes")

"""The programs as a desktop user meets them. Needs a display: desktop_test.py PROGRAM_FOLDER"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from desktop import FRAME_LINE, LOGIN_BUTTON, PATIENCE, Program, drive, environment, xdotool

PROGRAMS = Path(sys.argv.pop(1))
GAME = PROGRAMS / "xianyun"
SCENES = PROGRAMS / "xianyun-scenes"


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def start(self):
        program = self.enterContext(Program(GAME, "--data-dir", self.data, reports_frames=True))
        program.await_line(FRAME_LINE)
        return program

    def run_to_end(self, *command, **variables):
        return subprocess.run(command, env=environment(**variables), capture_output=True, text=True,
                              timeout=PATIENCE)

    def assert_refuses(self, reason, *command, **variables):
        done = self.run_to_end(*command, **variables)
        self.assertEqual(done.returncode, 1)
        self.assertRegex(done.stderr, rf"\A{Path(command[0]).name}: .*{reason}.*\n\Z")

    def assert_refuses_in_a_window(self, reason, *command, picture):
        """The player, who may have no terminal, reads why in a window, and the program ends once it is closed."""
        with Program(*command) as program:
            window = program.window()
            self.assertEqual(xdotool("getwindowname", window).strip(), "闲云录")
            if shots := os.environ.get("XIANYUN_SHOTS"):
                subprocess.run(["import", "-window", window, f"{shots}/{picture}.png"], check=True, timeout=PATIENCE)
            shape = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
            screen = map(int, xdotool("getdisplaygeometry").split())
            for start, extent, room in zip(("X", "Y"), ("WIDTH", "HEIGHT"), screen):
                self.assertGreaterEqual(int(shape[start]), 0)
                self.assertLessEqual(int(shape[start]) + int(shape[extent]), room)
            # The button lies across the middle, near the bottom.
            xdotool("mousemove", "--window", window, int(shape["WIDTH"]) // 2, int(shape["HEIGHT"]) - 60, "click", 1)
            self.assertEqual(program.wait(), 1)
        self.assertRegex("".join(program.log), rf"\A{Path(command[0]).name}: .*{reason}.*\n\Z")

    def test_a_resized_window_takes_a_click(self):
        game = self.start()
        self.assertEqual(xdotool("getwindowname", game.window()).strip(), "闲云录")
        xdotool("windowsize", "--sync", game.window(), 900, 600)
        game.click(LOGIN_BUTTON)
        game.await_line("角色不存在")
        self.assertEqual(game.stop(signal.SIGINT), 0)

    def test_a_second_copy_is_refused_until_the_first_is_gone(self):
        first = self.start()
        self.assert_refuses_in_a_window("another copy", GAME, "--data-dir", self.data, picture="refused-held")
        first.stop(signal.SIGKILL)
        self.assertEqual(self.start().stop(signal.SIGTERM), 0)

    def test_a_failed_start_says_why_in_one_line_and_in_a_window_once_there_is_a_screen(self):
        (self.folder / "file").touch()
        (self.folder / "bin").mkdir()
        without_assets = shutil.copy(GAME, self.folder / "bin")

        self.assert_refuses("--dance", GAME, "--dance")
        self.assert_refuses("needs a folder", GAME, "--data-dir")
        self.assert_refuses("display", GAME, "--data-dir", self.data, DISPLAY="")
        self.assert_refuses_in_a_window("data folder", GAME, "--data-dir", self.folder / "file" / "data",
                                        picture="refused-folder")
        self.assert_refuses_in_a_window("Settings.json", without_assets, "--data-dir", self.data,
                                        picture="refused-assets")

    def test_a_refusal_that_quotes_a_deep_folder_fits_the_screen(self):
        (self.folder / "file").touch()
        deep = str(self.folder / "file")
        while len(deep) < 3870:
            deep += f"/a-folder-with-a-rather-long-name-{len(deep)}"
        self.assert_refuses_in_a_window("data folder", GAME, "--data-dir", deep[:3870], picture="refused-deep-folder")

    def test_a_refusal_window_that_fails_leaves_the_reason_on_standard_error(self):
        # A module of the same name as Qt's, found first, whose window is no QML.
        broken = self.folder / "qml" / "QtQuick" / "Window"
        broken.mkdir(parents=True)
        (broken / "qmldir").write_text("module QtQuick.Window\nWindow 6.0 Broken.qml\n")
        (broken / "Broken.qml").write_text("not QML\n")
        (self.folder / "file").touch()

        done = self.run_to_end(GAME, "--data-dir", self.folder / "file" / "data",
                               QML_IMPORT_PATH=str(self.folder / "qml"))
        self.assertEqual(done.returncode, 1)
        self.assertRegex(done.stderr, r"\A\[error\] The refusal window could not be shown: cannot draw the window: .*\n"
                                      r"(.*\n)*xianyun: cannot use the data folder .*\n\Z")

    def test_a_file_of_the_data_folder_that_is_no_file_is_refused_in_a_window_at_once(self):
        layouts = [
            ("PlayerData.bytes", os.mkfifo, "refused-pipe"),
            ("PlayerData.bytes", lambda name: os.symlink("/dev/zero", name), "refused-device"),
            ("Preferences.json", os.mkfifo, "refused-preferences"),
        ]
        for name, lay_out, picture in layouts:
            with self.subTest(picture):
                shutil.rmtree(self.data, ignore_errors=True)
                self.data.mkdir()
                lay_out(self.data / name)
                self.assert_refuses_in_a_window(name, GAME, "--data-dir", self.data, picture=picture)

    def test_a_quit_signal_ends_a_start_that_waits(self):
        """A display that takes the connection and never answers holds the start; a signal still ends it."""
        for how in signal.SIGTERM, signal.SIGINT, signal.SIGHUP:
            with self.subTest(how.name), socket.create_server(("127.0.0.1", 0)) as server:
                server.settimeout(PATIENCE)
                display = f"127.0.0.1:{server.getsockname()[1] - 6000}"
                game = subprocess.Popen([GAME, "--data-dir", self.data], env=environment(DISPLAY=display),
                                        stderr=subprocess.DEVNULL)
                try:
                    connection, _ = server.accept()
                    with connection:
                        game.send_signal(how)
                        self.assertEqual(game.wait(PATIENCE), -how)
                finally:
                    game.kill()
                    game.wait()

    def test_help_and_version_need_no_display(self):
        for option, answer in [("--help", "--data-dir DIR"), ("--version", r"^xianyun \d+\.\d+")]:
            done = self.run_to_end(GAME, option, DISPLAY="")
            self.assertEqual(done.returncode, 0)
            self.assertRegex(done.stdout, answer)

    def test_scenes_are_listed_without_a_display_and_a_wrong_request_is_refused(self):
        done = self.run_to_end(SCENES, "--list", DISPLAY="")
        self.assertEqual(done.returncode, 0)
        self.assertLessEqual({"MainPage", "ChatApp", "ServerApp"}, {line.split()[0] for line in done.stdout.splitlines()})

        self.assert_refuses("--list", SCENES)
        self.assert_refuses("Nowhere", SCENES, "Nowhere")
        self.assert_refuses("ChatTest", SCENES, "GM", "ChatTest")
        self.assert_refuses("--port", SCENES, "ServerApp", "--port", "70000")

        scratch = self.folder / "scratch"
        scratch.mkdir()
        self.assert_refuses("display", SCENES, "GM", DISPLAY="", TMPDIR=str(scratch))
        self.assertEqual(list(scratch.iterdir()), [])

    def test_a_scene_takes_a_key_and_leaves_a_save_only_where_it_is_told_to(self):
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        for options in [], ["--data-dir", self.data]:
            with Program("env", f"XDG_DATA_HOME={elsewhere}", f"TMPDIR={elsewhere}", SCENES, *options,
                         "DataManagerTest", reports_frames=True) as scene:
                scene.await_line(FRAME_LINE)
                xdotool("windowfocus", "--sync", scene.window(), "key", "r")
                scene.await_line("角色:test1")
                self.assertEqual(scene.stop(signal.SIGTERM), 0)
        self.assertEqual(list(elsewhere.rglob("PlayerData.bytes")), [])
        self.assertTrue((self.data / "PlayerData.bytes").exists())

    def test_the_screen_driver_answers_every_command(self):
        picture = self.folder / "a shot.png"
        script = [
            ("pages", {"pages": ["LoginPage"]}, True),
            ("tap LoginPage/content/btnLogin", None, True),
            ("tap LoginPage/content/btnLogin", None, False),
            ("type CreatePage/content/inputName <b>林 远", None, True),
            ("text CreatePage/content/inputName", {"text": "<b>林 远"}, True),
            ("type CreatePage/content/inputName 林远", None, True),
            ("tap CreatePage/content/btnConfirm", None, True),
            ("wait 2", None, True),
            ("pages", {"pages": ["MainPage2"]}, True),
            ("text CreatePage/content/inputName", None, False),
            (f"shot {picture}", None, True),
        ]
        answers = map(json.loads, drive(PROGRAMS / "screen-driver", self.data, *(s[0] for s in script)).splitlines())
        for command, printed, is_ok in script:
            if printed:
                self.assertEqual(next(answers), printed, command)
            self.assertEqual(next(answers)["ok"], is_ok, command)
        self.assertTrue(picture.read_bytes().startswith(b"\x89PNG"))


if __name__ == "__main__":
    unittest.main()

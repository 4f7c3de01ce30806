"""The programs as a desktop user meets them. Needs a display: desktop_test.py PROGRAM_FOLDER"""

import contextlib
import json
import os
import re
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from desktop import FRAME_LINE, LOGIN_BUTTON, PATIENCE, Program, drive, environment, ignoring, xdotool

PROGRAMS = Path(sys.argv.pop(1))
GAME = PROGRAMS / "xianyun"
SCENES = PROGRAMS / "xianyun-scenes"
DRIVER = PROGRAMS / "screen-driver"
# Seconds that an orderly exit may take from its first quit signal, as the game bounds it, and the slack that a
# busy machine may add to them.
EXIT_BOUND = 5
SLACK = 3
# The refusal window writes the lines that its advice is laid out in when asked to, and then how many lines Qt
# draws of it.
ADVICE_RULE = "xianyun.refusal.debug"
ADVICE_LOG = "[info] Qt: advice "
# The advice on an error that brings none of its own, and on a data folder that cannot be used.
ANY_TROUBLE = "游戏在启动时遇到了问题，原因写在下面。"
UNUSABLE_FOLDER = "存放存档的数据文件夹无法使用。请确认它是一个可以写入的文件夹。"


def status_after(process, seconds):
    """The exit status of a process that ends within the seconds, or None."""
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        return None


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def start(self):
        program = self.enterContext(Program(GAME, "--data-dir", self.data, reports_frames=True))
        program.await_line(FRAME_LINE)
        return program

    @contextlib.contextmanager
    def held_start(self, ignores=()):
        """The game, held in its start by a display that takes the connection and never answers."""
        with socket.create_server(("127.0.0.1", 0)) as server:
            server.settimeout(PATIENCE)
            display = f"127.0.0.1:{server.getsockname()[1] - 6000}"
            game = subprocess.Popen([GAME, "--data-dir", self.data], env=environment(DISPLAY=display),
                                    stderr=subprocess.DEVNULL, preexec_fn=ignoring(*ignores) if ignores else None)
            try:
                connection, _ = server.accept()
                with connection:
                    yield game
            finally:
                game.kill()
                game.wait()

    @contextlib.contextmanager
    def display_of_its_own(self):
        """An X server of the test's own, yielding its display and the server."""
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        try:
            with open(read) as told:
                number = told.readline().strip()
            self.assertTrue(number, "the X server did not start")
            yield f":{number}", server
        finally:
            server.send_signal(signal.SIGCONT)
            server.kill()
            server.wait()

    def run_to_end(self, *command, **variables):
        return subprocess.run(command, env=environment(**variables), capture_output=True, text=True,
                              timeout=PATIENCE)

    def assert_refuses(self, reason, *command, status=1, **variables):
        """A command line that does not fit ends with 2, and a start that fails with 1."""
        done = self.run_to_end(*command, **variables)
        self.assertEqual(done.returncode, status)
        self.assertRegex(done.stderr, rf"\A{Path(command[0]).name}: .*{reason}.*\n\Z")

    def assert_refuses_in_a_window(self, reason, *command, advice, picture, **variables):
        """The player, who may have no terminal, reads why in a window, and the program ends once it is closed. A
        terminal has the reason while the window is still open."""
        with Program(*command, QT_LOGGING_RULES=f"{ADVICE_RULE}=true", **variables) as program:
            window = program.window()
            self.assertEqual(xdotool("getwindowname", window).strip(), "闲云录")
            program.await_line(f"{Path(command[0]).name}: ")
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
        told = [line for line in program.log if line.startswith(ADVICE_LOG)]
        lines = [line.removeprefix(f"{ADVICE_LOG}line: ").removesuffix("\n") for line in told[:-1]]
        self.assert_broken_at_pauses(lines, advice)
        # A small screen may cut the advice short, but Qt breaks no line of it again.
        drawn = re.fullmatch(rf"{re.escape(ADVICE_LOG)}laid out in (\d+) lines\n", told[-1])
        self.assertLessEqual(int(drawn[1]), len(lines), "Qt broke a line inside a piece")
        log = "".join(line for line in program.log if line not in told)
        self.assertRegex(log, rf"\A{Path(command[0]).name}: .*{reason}.*\n\Z")

    def assert_broken_at_pauses(self, lines, advice):
        """The window's lines make up the advice, and break only after a space, which the break replaces, after a
        comma or a full stop, or where the advice breaks its line itself."""
        rest = advice
        for line in lines[:-1]:
            self.assertTrue(rest.startswith(line), f"{line!r} is not the next line of {advice!r}")
            rest = rest[len(line):]
            if rest.startswith((" ", "\n")):
                rest = rest[1:]
            else:
                self.assertIn(line[-1:], ",，。", f"{line!r} breaks inside a piece of {advice!r}")
        self.assertEqual(lines[-1:], [rest])

    def test_a_resized_window_takes_a_click(self):
        game = self.start()
        self.assertEqual(xdotool("getwindowname", game.window()).strip(), "闲云录")
        xdotool("windowsize", "--sync", game.window(), 900, 600)
        game.click(LOGIN_BUTTON)
        game.await_line("角色不存在")
        self.assertEqual(game.stop(signal.SIGINT), 0)

    def test_the_start_names_the_data_folder_and_says_when_it_made_it(self):
        """A typo in --data-dir starts a new game in a new folder; the log says so."""
        for is_new in True, False:
            with self.subTest(is_new=is_new):
                game = self.start()
                self.assertEqual(game.stop(signal.SIGTERM), 0)
                made = "; it did not exist, and has been made" if is_new else ""
                told = [line for line in game.log if "data folder" in line]
                self.assertEqual(told, [f"[info] The data folder is {self.data}{made}\n"])

    def test_a_second_copy_is_refused_until_the_first_is_gone(self):
        first = self.start()
        self.assert_refuses_in_a_window("another copy", GAME, "--data-dir", self.data,
                                        advice="另一个闲云录正在使用这份存档。请先关掉那个窗口，再打开游戏。", picture="refused-held")
        first.stop(signal.SIGKILL)
        self.assertEqual(self.start().stop(signal.SIGTERM), 0)

    def test_a_failed_start_says_why_in_one_line_and_in_a_window_once_there_is_a_screen(self):
        (self.folder / "file").touch()
        (self.folder / "bin").mkdir()
        without_assets = shutil.copy(GAME, self.folder / "bin")

        self.assert_refuses("--dance", GAME, "--dance", status=2)
        self.assert_refuses("needs a folder", GAME, "--data-dir", status=2)
        self.assert_refuses("display", GAME, "--data-dir", self.data, DISPLAY="")
        self.assert_refuses_in_a_window("data folder", GAME, "--data-dir", self.folder / "file" / "data", advice=UNUSABLE_FOLDER,
                                        picture="refused-folder")
        self.assert_refuses_in_a_window("Settings.json", without_assets, "--data-dir", self.data, advice=ANY_TROUBLE,
                                        picture="refused-assets")

    def test_a_scratch_folder_that_cannot_be_made_is_refused_in_a_window(self):
        self.assert_refuses_in_a_window("temp_directory_path", SCENES, "GM", advice=ANY_TROUBLE, picture="refused-scratch",
                                        TMPDIR=str(self.folder / "nowhere"))

    def test_a_refusal_that_quotes_a_deep_folder_fits_the_screen(self):
        (self.folder / "file").touch()
        deep = str(self.folder / "file")
        while len(deep) < 3870:
            deep += f"/a-folder-with-a-rather-long-name-{len(deep)}"
        self.assert_refuses_in_a_window("data folder", GAME, "--data-dir", deep[:3870], advice=UNUSABLE_FOLDER,
                                        picture="refused-deep-folder")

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
        self.assertRegex(done.stderr, r"\Axianyun: cannot use the data folder .*\n"
                                      r"\[error\] The refusal window could not be shown: cannot draw the window: .*\n")
        self.assertEqual(done.stderr.count("xianyun: "), 1)

    def test_a_file_of_the_data_folder_that_is_no_file_is_refused_in_a_window_at_once(self):
        def bind_socket(name):
            with socket.socket(socket.AF_UNIX) as listener:
                listener.bind(str(name))

        # The sentence says where the data folder is.
        save = f"数据文件夹 {self.data} 里的存档 PlayerData.bytes "
        preferences = f"数据文件夹 {self.data} 里的设置文件 Preferences.json "
        unreadable = "，不是游戏能读的文件。请把它移开，再打开游戏。"
        layouts = [
            ("PlayerData.bytes", os.mkfifo, "named pipe", f"{save}是一个管道{unreadable}", "refused-pipe"),
            ("PlayerData.bytes", lambda name: os.symlink("/dev/zero", name), "device",
             f"{save}是一个链接，它指向的是一个设备文件，不是游戏能读的文件。请把这个链接移开，再打开游戏。", "refused-device"),
            ("PlayerData.bytes", os.mkdir, "folder", f"{save}是一个文件夹{unreadable}", "refused-folder-save"),
            ("Preferences.json", os.mkfifo, "named pipe", f"{preferences}是一个管道{unreadable}", "refused-preferences"),
            ("Preferences.json", bind_socket, "socket", f"{preferences}是一个套接字{unreadable}", "refused-socket"),
            # The start stops at the preferences, but the save would stop the next: both are named, the save first.
            ("Preferences.json", lambda name: (os.mkfifo(name), os.symlink("PlayerData.bytes", self.data / "PlayerData.bytes")),
             "named pipe", f"{save}是一个链接，它绕成了一个圈，指不到任何文件。请把这个链接移开。"
                           f"\n那里的设置文件 Preferences.json 是一个管道{unreadable}",
             "refused-preferences-beside-a-looping-save"),
        ]
        for name, lay_out, kind, advice, picture in layouts:
            with self.subTest(picture):
                shutil.rmtree(self.data, ignore_errors=True)
                self.data.mkdir()
                lay_out(self.data / name)
                # The detail names what stands there, and no system text after it, and each file on a line.
                reason = f"{name}: it is a {kind}$"
                if picture.endswith("looping-save"):
                    reason = f"PlayerData.bytes: Too many levels of symbolic links\nxianyun: cannot read .*/{reason}"
                self.assert_refuses_in_a_window(reason, GAME, "--data-dir", self.data, advice=advice, picture=picture)

    def test_a_quit_signal_ends_a_start_that_waits(self):
        """A display that takes the connection and never answers holds the start; a signal still ends it."""
        for how in signal.SIGTERM, signal.SIGINT, signal.SIGHUP:
            with self.subTest(how.name), self.held_start() as game:
                game.send_signal(how)
                self.assertEqual(game.wait(PATIENCE), -how)

    def test_a_quit_signal_ignored_at_the_start_stays_ignored(self):
        """Under nohup, or as a shell's background job, the game starts with SIGHUP or SIGINT ignored: neither may
        end it, while its start waits or once it plays. SIGTERM still does."""
        ignored = signal.SIGHUP, signal.SIGINT
        with self.held_start(ignores=ignored) as game:
            for how in ignored:
                game.send_signal(how)
            self.assertIsNone(status_after(game, 1), "the held start ended")
            game.send_signal(signal.SIGTERM)
            self.assertEqual(game.wait(PATIENCE), -signal.SIGTERM)

        with Program(GAME, "--data-dir", self.data, reports_frames=True, ignores=ignored) as game:
            game.await_line(FRAME_LINE)
            for how in ignored:
                game.process.send_signal(how)
            self.assertIsNone(status_after(game.process, 1), "the game ended")
            self.assertEqual(game.stop(signal.SIGTERM), 0)

    def test_a_display_that_stops_answering_holds_the_exit_only_for_a_bound(self):
        """Once a quit signal is taken, the exit ends within the bound, or at once on a second signal, as the
        signal would, even when the display freezes as the window goes; the save stays whole."""
        drive(DRIVER, self.data, "tap LoginPage/content/btnLogin", "type CreatePage/content/inputName 林远",
              "tap CreatePage/content/btnConfirm", "wait 2")
        (self.folder / "file").touch()
        cases = [
            ("the game", [GAME, "--data-dir", self.data], 1, EXIT_BOUND + SLACK),
            ("the game, signalled twice", [GAME, "--data-dir", self.data], 2, SLACK),
            ("the refusal window", [GAME, "--data-dir", self.folder / "file" / "data"], 1, EXIT_BOUND + SLACK),
        ]
        for name, command, signals, within in cases:
            with self.subTest(name), self.display_of_its_own() as (display, server), \
                    Program(*command, reports_frames=True, DISPLAY=display) as program:
                program.await_line(FRAME_LINE)
                server.send_signal(signal.SIGSTOP)
                for _ in range(signals):
                    # A second signal that came before the first was read would merge with it.
                    time.sleep(0.5)
                    program.process.send_signal(signal.SIGTERM)
                self.assertEqual(status_after(program.process, within), -signal.SIGTERM, "the exit went on")
        signed_in = drive(DRIVER, self.data, "tap LoginPage/content/btnLogin", "wait 2", "pages").splitlines()
        self.assertEqual(json.loads(signed_in[-2]), {"pages": ["MainPage2"]})

    def test_a_display_that_goes_away_ends_the_game_after_its_last_save(self):
        """When its X server goes, as at a logout that takes it down, Qt ends the game at once with status 1; the last
        save, which needs no display, is made first, within the bound."""
        drive(DRIVER, self.data, "tap LoginPage/content/btnLogin", "type CreatePage/content/inputName 林远",
              "tap CreatePage/content/btnConfirm", "wait 2")
        save = self.data / "PlayerData.bytes"
        before = save.read_bytes()
        with self.display_of_its_own() as (display, server), \
                Program(GAME, "--data-dir", self.data, reports_frames=True, ignores=(signal.SIGXFSZ,),
                        DISPLAY=display, QML_DISABLE_DISK_CACHE="1") as game:
            game.await_line(FRAME_LINE)
            # The sign-in's save fails, as on a full disk, so that its change is still to be written; the next try
            # is a second away, and the disk has room again. Qt's cache of compiled templates, which crashes on
            # files that it cannot write whole, is left out.
            unlimited = resource.getrlimit(resource.RLIMIT_FSIZE)
            resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (len(before) // 2, unlimited[1]))
            game.click(LOGIN_BUTTON)
            game.await_line("File too large")
            resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, unlimited)
            server.terminate()
            self.assertEqual(status_after(game.process, EXIT_BOUND + SLACK), 1, "the game went on")
        self.assertTrue(save.read_bytes() != before, "the sign-in's change was lost")
        signed_in = drive(DRIVER, self.data, "tap LoginPage/content/btnLogin", "wait 2", "pages").splitlines()
        self.assertEqual(json.loads(signed_in[-2]), {"pages": ["MainPage2"]})

    def test_help_and_version_need_no_display(self):
        answers = [
            ("--help", "--data-dir DIR"),
            # A typo in the folder starts a new game; the help says so.
            ("--help", r"a DIR that does not exist is made, and starts a new game"),
            ("--version", r"^xianyun \d+\.\d+"),
        ]
        for option, answer in answers:
            done = self.run_to_end(GAME, option, DISPLAY="")
            self.assertEqual(done.returncode, 0)
            self.assertRegex(done.stdout, answer)

    def test_scenes_are_listed_without_a_display_and_a_wrong_request_is_refused(self):
        done = self.run_to_end(SCENES, "--list", DISPLAY="")
        self.assertEqual(done.returncode, 0)
        self.assertLessEqual({"MainPage", "ChatApp", "ServerApp"}, {line.split()[0] for line in done.stdout.splitlines()})

        self.assert_refuses("--list", SCENES, status=2)
        self.assert_refuses("Nowhere", SCENES, "Nowhere", status=2)
        self.assert_refuses("ChatTest", SCENES, "GM", "ChatTest", status=2)
        self.assert_refuses("--port", SCENES, "ServerApp", "--port", "70000", status=2)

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

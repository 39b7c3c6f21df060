#!/usr/bin/python3
# Uses Tarvix as a blind reader does: the Orca screen reader runs first, then
# the program starts, and only keys are pressed (through the X server, as a
# keyboard would). Prints what Orca says at each step, read from Orca's debug
# log: start-up, Tab through the main window, the Active View box, the
# category tree and Return on a category, a hadith page read aloud, the menus,
# a search and its results, and Escape in each secondary window. It also
# counts the accessibility events the program sends while it starts.
#
#   scripts/orca-walk.py [PROGRAM] [--orca-after] [--transcript FILE]
#
# PROGRAM defaults to build/dist/tarvix. --orca-after starts Orca once the
# program is up (to hear the later steps of a program that drowns Orca at
# start-up). --transcript also writes the transcript to FILE; the whole Orca
# log is kept beside it (FILE.orca.log).
#
# Needs: orca xdotool openbox xvfb xauth dbus at-spi2-core python3-pyatspi
#   (sudo apt-get install orca xdotool openbox; scripts/setup installs the
#   rest). The window manager gives the focus back to the main window when a
#   window closes, as a desktop does.
# No sound is needed: Orca's log records every utterance ("SPEECH OUTPUT").
# Takes about three minutes.
import os, re, shutil, signal, subprocess, sys, tempfile, time
from datetime import datetime

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

if os.environ.get("TARVIX_ORCA_WALK_INNER") != "1":
    for tool in ("orca", "xdotool", "openbox", "xvfb-run", "dbus-run-session"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: sudo apt-get install orca xdotool openbox xvfb xauth dbus")
    args = sys.argv[1:]
    program = next((a for a in args if not a.startswith("--") and
                    (args.index(a) == 0 or args[args.index(a) - 1] != "--transcript")), None)
    program = os.path.abspath(program or os.path.join(ROOT, "build", "dist", "tarvix"))
    rest = [a for a in args if os.path.abspath(a) != program]
    env = dict(os.environ, TARVIX_ORCA_WALK_INNER="1")
    for key in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "QT_QPA_PLATFORM"):
        env.pop(key, None)
    number = next(n for n in range(160, 1000)
                  if not os.path.exists(f"/tmp/.X{n}-lock")
                  and not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    sys.exit(subprocess.call(
        ["xvfb-run", "-n", str(number), "-s", "-screen 0 1280x1024x24", "dbus-run-session", "--",
         "/usr/bin/python3", os.path.abspath(__file__), program] + rest, env=env))

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
ORCA_AFTER = "--orca-after" in sys.argv
TRANSCRIPT = sys.argv[sys.argv.index("--transcript") + 1] if "--transcript" in sys.argv else None


def pump(seconds):
    ctx = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)


class Watch:
    """What the program tells the accessibility bus: where the focus is, and
    how many events it sent."""

    def __init__(self):
        self.focus = ("", "")
        self.focused = None
        self.events = 0
        self.kinds = {}
        self.counting = False
        kinds = ("object:", "window:", "focus:")
        pyatspi.Registry.registerEventListener(self.on_event, *kinds)

    def on_event(self, event):
        try:
            app = event.host_application
            if not (app and "tarvix" in (app.name or "").lower()):
                return
        except Exception:
            return
        if self.counting:
            self.events += 1
            kind = event.type
            if kind.startswith("object:property-change") or kind.startswith("object:state-changed"):
                try:
                    kind += " (" + event.source.getRoleName() + ")"
                except Exception:
                    pass
            self.kinds[kind] = self.kinds.get(kind, 0) + 1
        if event.type.startswith("focus:") or (
                event.type.startswith("object:state-changed:focused") and event.detail1):
            self.focused = event.source
        if self.focused is not None and event.source == self.focused:
            try:
                self.focus = (event.source.getRoleName(), event.source.name or "")
            except Exception:
                pass


def key(*keys):
    subprocess.call(["xdotool", "key", "--delay", "60"] + list(keys))


def type_text(text):
    subprocess.call(["xdotool", "type", "--delay", "60", text])


STEPS = []  # (wall-clock time, title, where the focus went)
WATCH = None


def step(title, *keys, wait=1.5):
    STEPS.append([datetime.now(), title, ""])
    if keys:
        key(*keys)
    pump(wait)
    role, name = WATCH.focus if WATCH else ("", "")
    STEPS[-1][2] = f"{role} {name!r}" if role else ""


def tab_to(watch, test, title, limit=25):
    """Tab until the focus is on what test accepts; each Tab is a step."""
    for n in range(limit):
        if test(*watch.focus):
            return True
        step(f"{title}: Tab", "Tab", wait=1.0)
    return test(*watch.focus)


def start_orca(work, log):
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    orca = subprocess.Popen(["orca", "--replace", "--debug-file", log, "-u", prefs, "-d", "braille"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pump(6)
    return orca


def main():
    work = tempfile.mkdtemp(prefix="tarvix-orca-")
    log = os.path.join(work, "orca.log")
    home = os.path.join(work, "home")
    os.makedirs(home)
    # What a desktop with a screen reader on says on the accessibility bus.
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        subprocess.call(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                         "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                         "string:org.a11y.Status", f"string:{prop}", "variant:boolean:true"],
                        stdout=subprocess.DEVNULL)
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    pump(1)
    orca = None
    if not ORCA_AFTER:
        orca = start_orca(work, log)
    global WATCH
    watch = WATCH = Watch()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"))
    watch.counting = True
    launched = datetime.now()
    STEPS.append([launched, "start-up (program launched)", ""])
    program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    # Up when the main window has the focus, and quiet for a while.
    end = time.time() + 60
    while time.time() < end and not watch.focus[0]:
        pump(0.2)
    up = datetime.now()
    pump(8)
    watch.counting = False
    counted, kinds = watch.events, dict(watch.kinds)
    if ORCA_AFTER:
        orca = start_orca(work, log)
        # Orca finds the focus itself once a key is pressed; Shift+Tab, Tab
        # puts it back where it was.
        step("Orca started: Shift+Tab, Tab", "shift+Tab", "Tab", wait=2)

    try:
        walk(watch)
    finally:
        step("quit: File menu, Exit", "alt+f", "x", wait=2)
        if program.poll() is None:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        wm.terminate()
        if orca and orca.poll() is None:
            orca.send_signal(signal.SIGTERM)
            try:
                orca.wait(10)
            except subprocess.TimeoutExpired:
                orca.kill()
    report(log, launched, up, counted, kinds)
    shutil.rmtree(work, ignore_errors=True)


def in_tree(role, name):
    return role in ("tree", "tree item", "table cell", "tree table") or name == "Hadith Categories"


def walk(watch):
    # The tips window that opens with the program.
    step("tips window of the start: Escape", "Escape", wait=2)
    for n in range(1, 13):
        step(f"main window: Tab ({n})", "Tab", wait=1.0)
    # The Active View box: another collection, then the focus leaves and comes back.
    tab_to(watch, lambda r, n: r == "combo box", "to the Active View box")
    for n in range(8):
        if "FENWIR" in watch.focus[1]:
            break
        step("Active View box: Down (the next collection)", "Down", wait=2.5)
    step("Active View box: Shift+Tab, Tab (focus back on the box)", "shift+Tab", "Tab", wait=1.5)
    # The category tree: into it, down a few items, Return on a category.
    tab_to(watch, in_tree, "to the category tree")
    for n in range(1, 4):
        step(f"category tree: Down ({n})", "Down", wait=1.0)
    step("category tree: Right (open the branch)", "Right", wait=1.0)
    step("category tree: Down", "Down", wait=1.0)
    step("category tree: Return (open the category's page)", "Return", wait=3)
    # The page read aloud from its start.
    tab_to(watch, lambda r, n: r in ("document frame", "link"), "to the page")
    step("page: Control+Home", "ctrl+Home", wait=1.0)
    step("page: read aloud (KP_Add, Say All)", "KP_Add", wait=10)
    step("page: Control (stop reading)", "ctrl", wait=1.0)
    # Menus.
    step("File menu: Alt+F", "alt+f", wait=1.5)
    for n in range(1, 4):
        step(f"File menu: Down ({n})", "Down", wait=1.0)
    step("File menu: Escape, Escape", "Escape", "Escape", wait=1.5)
    step("Tools menu: Alt+T", "alt+t", wait=1.5)
    for n in range(1, 3):
        step(f"Tools menu: Down ({n})", "Down", wait=1.0)
    step("Tools menu: Escape, Escape", "Escape", "Escape", wait=1.5)
    # A search: the word, Return, then the results list.
    step("search window: Alt+T, S", "alt+t", "s", wait=2.5)
    step("search window: type 'Allah'", wait=0)
    type_text("Allah")
    pump(1.0)
    step("search window: Return (search)", "Return", wait=6)
    tab_to(watch, lambda r, n: r in ("list", "list item", "table cell") and "Hadith Categories" != n,
           "search window: to the results", limit=15)
    step("results: Down", "Down", wait=1.0)
    step("results: Home", "Home", wait=1.0)
    step("search window: Escape", "Escape", wait=2)
    # Secondary windows: open, then Escape back to the main window.
    for title, keys in (("bookmarks (Ctrl+B)", ["ctrl+b"]), ("glossary (Ctrl+G)", ["ctrl+g"]),
                        ("tips (Ctrl+T)", ["ctrl+t"]), ("preferences (Alt+O, P)", ["alt+o", "p"]),
                        ("about (Alt+A, A)", ["alt+a", "a"])):
        step(f"{title}: open", *keys, wait=2.5)
        step(f"{title}: Escape", "Escape", wait=2)


SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?:\s*\{[^{}]*\})?\s*$")


def report(log, launched, up, counted, kinds):
    day = launched.date()
    spoken, deluge = [], 0
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = SPEECH.match(line)
                if m:
                    at = datetime.combine(day, datetime.strptime(m.group(1), "%H:%M:%S.%f").time())
                    spoken.append((at, m.group(2).strip()))
                elif "DELUGE! Queue size is" in line:
                    deluge = max(deluge, int(line.rsplit(" ", 1)[1]))
    except FileNotFoundError:
        pass
    out = []
    out.append(f"program: {PROGRAM}")
    out.append(f"Orca {'started after the program was up' if ORCA_AFTER else 'running before the program started'}")
    out.append(f"accessibility events the program sent in its first "
               f"{(up - launched).total_seconds() + 8:.0f} s: {counted}")
    for kind, n in sorted(kinds.items(), key=lambda x: -x[1])[:8]:
        out.append(f"    {n:6}  {kind}")
    out.append(f"largest Orca event queue: {deluge}" + ("  (DELUGE)" if deluge > 100 else ""))
    if not ORCA_AFTER:
        first = next((at for at, text in spoken if at >= launched), None)
        out.append("first speech after launch: " +
                   (f"{(first - launched).total_seconds():.1f} s" if first else "none"))
    bounds = STEPS + [(datetime.max, "", "")]
    for i, (at, title, focus) in enumerate(STEPS):
        said = [text for t, text in spoken if at <= t < bounds[i + 1][0]]
        if title.startswith("start-up"):
            said = [f"[+{(t - at).total_seconds():4.1f} s] {text}" for t, text in spoken
                    if at <= t < bounds[i + 1][0]]
        out.append(f"== {title}" + (f"   [focus: {focus}]" if focus else ""))
        out.extend(f"     {s}" for s in said) if said else out.append("     (nothing)")
    text = "\n".join(out) + "\n"
    sys.stdout.write(text)
    if TRANSCRIPT:
        with open(TRANSCRIPT, "w", encoding="utf-8") as f:
            f.write(text)
        shutil.copy(log, TRANSCRIPT + ".orca.log")


main()

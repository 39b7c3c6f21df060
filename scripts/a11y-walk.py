#!/usr/bin/python3
# Reads every Tarvix window over the AT-SPI accessibility bus, as a screen
# reader meets it, and counts the interactive controls and those without a
# spoken name (a name, or a label relation). Then it tabs onto a link of the
# main window's page and reports what the screen reader is told.
#
#   scripts/a11y-walk.py [PROGRAM]      (default: build/dist/tarvix)
#
# It starts a virtual display and a private session bus itself; the program
# opens each window through its test driver (TARVIX_TEST_ACTIONS). Exit status
# 1 when a control has no spoken name, the link is not announced as a link or
# a page's text reaches the bus with marker characters. TARVIX_A11Y_WALK_DEBUG=1
# lists every control read.
import os, shutil, subprocess, sys, tempfile, time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

if os.environ.get("TARVIX_A11Y_WALK_INNER") != "1":
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                              else os.path.join(ROOT, "build", "dist", "tarvix"))
    env = dict(os.environ, TARVIX_A11Y_WALK_INNER="1")
    # A display number no other server holds (xvfb-run -a looks at lock files only).
    number = next(n for n in range(140, 1000)
                  if not os.path.exists(f"/tmp/.X{n}-lock")
                  and not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    sys.exit(subprocess.call(
        ["xvfb-run", "-n", str(number), "-s", "-screen 0 1280x1024x24", "dbus-run-session", "--",
         "/usr/bin/python3", os.path.abspath(__file__), program], env=env))

import pyatspi
from gi.repository import GLib

# Windows in the order they are opened; a window with steps is read at each.
WINDOWS = [("main", 1), ("search", 1), ("search report", 1), ("bookmarks", 1),
           ("preferences", 1), ("glossary", 1), ("language assistant", 6), ("about", 1),
           ("message box", 1), ("tips", 1), ("news", 1), ("remote audio", 1),
           ("collection information", 1), ("verify", 1), ("damaged collections", 1),
           ("missing fonts", 1)]

INTERACTIVE = {"push button", "check box", "radio button", "combo box", "text", "spin button",
               "list", "tree", "tree table", "table", "link", "menu item", "menu",
               "document frame", "document text", "page tab list", "slider", "toggle button"}


def walk(acc, out, depth=0):
    try:
        role = acc.getRoleName()
        states = acc.getState()
    except Exception:
        return
    # Menus are read while closed, when they show nothing.
    in_menu = role in ("menu item", "menu", "popup menu")
    if not states.contains(pyatspi.STATE_SHOWING) and depth > 1 and not in_menu:
        return
    if role in INTERACTIVE and (states.contains(pyatspi.STATE_SHOWING) or in_menu):
        named = bool((acc.name or "").strip())
        if not named:
            named = any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                        for r in acc.getRelationSet())
        out.append((role, acc.name, named))
    if role in ("list", "tree", "tree table", "table", "combo box", "link"):
        return
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), out, depth + 1)


def pump(seconds):
    ctx = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)


def wait_file(path, program, seconds=60):
    end = time.time() + seconds
    while not os.path.exists(path):
        if program.poll() is not None:
            sys.exit(f"the program ended ({program.returncode}) waiting for {path}")
        if time.time() > end:
            sys.exit(f"timed out waiting for {path}")
        pump(0.05)
    time.sleep(0.05)
    with open(path, encoding="utf-8") as f:
        return f.read().strip()


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for a in desktop:
            if a and a.name and "tarvix" in a.name.lower():
                return a
        pump(0.2)
    sys.exit("the program never appeared on the accessibility bus")


def find_window(app, title):
    # The bus may take a moment to learn of a window that just opened.
    for _ in range(50):
        showing = [w for w in app if w and (w.name or "").strip() == title
                   and w.getState().contains(pyatspi.STATE_SHOWING)]
        if showing:
            return showing[-1]
        pump(0.1)
    if os.environ.get("TARVIX_A11Y_WALK_DEBUG"):
        for w in app:
            print("   on the bus:", w.name, w.getRoleName(), w.getState().getStates())
    return None


def main():
    program_path = sys.argv[1]
    work = tempfile.mkdtemp(prefix="tarvix-a11y-")
    lines = []
    for name, steps in WINDOWS:
        key = name.replace(" ", "-")
        lines.append(f"show {name}")
        for step in range(1, steps + 1):
            lines += [f"touch {work}/{key}.{step}.ready", f"wait-file {work}/{key}.{step}.done"]
            if step < steps:
                lines.append("press btnNext")
        if name == "main":
            # Tab from the start of the page onto its first links.
            lines += ["focus Browser", f"touch {work}/link.ready", f"wait-file {work}/link.go",
                      "key Tab", f"touch {work}/link.pressed",
                      f"wait-file {work}/link.done",
                      # A page with pictures and tables, loaded while a reader listens.
                      "link MDOC_HADITH_SCIENCE", f"touch {work}/page.loaded",
                      f"wait-file {work}/page.done"]
        else:
            lines.append(f"close {name}")
    lines.append("quit")
    actions = os.path.join(work, "actions")
    with open(actions, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

    home = os.path.join(work, "home")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               TARVIX_TEST_ACTIONS=actions, TARVIX_TEST_ACTIONS_ON_DISPLAY="1",
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"))
    # A display just started may refuse the first connection now and then.
    for attempt in range(5):
        program = subprocess.Popen([program_path], env=env)
        try:
            if program.wait(timeout=3) == 0:
                break
        except subprocess.TimeoutExpired:
            break
        time.sleep(1)
    faults = 0
    try:
        app = find_app()
        print(f"{'Window':34} {'Interactive controls':>20} {'Without a name':>15}  Role")
        for name, steps in WINDOWS:
            key = name.replace(" ", "-")
            for step in range(1, steps + 1):
                title = wait_file(f"{work}/{key}.{step}.ready", program)
                win = find_window(app, title)
                label = name if steps == 1 else f"{name} (step {step})"
                if win is None:
                    print(f"{label:34} not found on the bus (title {title!r})")
                    faults += 1
                else:
                    out = []
                    walk(win, out)
                    if os.environ.get("TARVIX_A11Y_WALK_DEBUG"):
                        for role, control, _ in out:
                            print(f"    {role:14} {control!r}")
                    unnamed = [f"{r} {n!r}" for r, n, ok in out if not ok]
                    faults += len(unnamed)
                    print(f"{label:34} {len(out):>20} {len(unnamed):>15}  {win.getRoleName()}"
                          f" {title!r}" + (f"  {unnamed}" if unnamed else ""))
                open(f"{work}/{key}.{step}.done", "w").close()
                if name == "main":
                    faults += check_link(program, work, win)
        program.wait(timeout=60)
    finally:
        if program.poll() is None:
            program.kill()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if faults else 0)


def find_role(acc, role):
    try:
        if acc.getRoleName() == role:
            return acc
        for i in range(acc.childCount):
            found = find_role(acc.getChildAtIndex(i), role)
            if found:
                return found
    except Exception:
        pass
    return None


def check_link(program, work, win):
    wait_file(f"{work}/link.ready", program)
    heard = []
    changed = []

    def on_event(event):
        try:
            src = event.source
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return
            if event.type.startswith("object:text-changed"):
                changed.append((event.type, event.detail1, event.detail2, str(event.any_data)))
                return
            heard.append((event.type, src.getRoleName(), src.name, event.detail1))
        except Exception:
            pass

    kinds = ("focus:", "object:state-changed:focused", "object:text-caret-moved",
             "object:text-selection-changed", "object:text-changed")
    pyatspi.Registry.registerEventListener(on_event, *kinds)
    pump(0.5)
    open(f"{work}/link.go", "w").close()
    wait_file(f"{work}/link.pressed", program)
    pump(1.0)
    faults = 0
    print("Tab onto the page's links, as announced:")
    for kind, role, name, detail in heard:
        print(f"  {kind:34} {role:14} {name!r} {detail}")
    links = [h for h in heard if h[0] == "focus:" and h[1] == "link" and (h[2] or "").strip()]
    if not links:
        print("  no link was announced")
        faults += 1
    else:
        # The page's own text interface puts the selection on the same words.
        text = find_role(win, "document frame").queryText()
        start, end = text.getSelection(0)
        selected = text.getText(start, end)
        print(f"  page selection {start}-{end} {selected!r}, caret {text.caretOffset}")
        if selected.strip() != links[-1][2].strip():
            print("  the page's selection is not the announced link")
            faults += 1
    open(f"{work}/link.done", "w").close()

    wait_file(f"{work}/page.loaded", program)
    pump(1.0)
    pyatspi.Registry.deregisterEventListener(on_event, *kinds)
    # Text a page load announces, and the new page: no markers or place holders.
    bad = {"\ufffc", "\ufdd0", "\ufdd1", "\u2029", "\u200b"}
    print("A new page loaded, as announced:")
    for kind, at, length, data in changed:
        marks = sorted(f"U+{ord(c):04X}" for c in set(data) & bad)
        print(f"  {kind:34} at {at} length {length}: {data[:40]!r}... {marks or ''}")
        faults += bool(marks)
    page = find_role(win, "document frame")
    text = page.queryText()
    spoken = text.getText(0, text.characterCount)
    marks = sorted(f"U+{ord(c):04X}" for c in set(spoken) & bad)
    print(f"  {page.name!r}: {text.characterCount} characters, {marks or 'no markers'}")
    faults += bool(marks)
    open(f"{work}/page.done", "w").close()
    return faults


main()

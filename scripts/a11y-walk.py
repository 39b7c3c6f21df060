#!/usr/bin/python3
# Reads Tarvix's windows over the AT-SPI accessibility bus and counts the
# interactive controls and those without a spoken name (a name, or a label
# relation). Run inside a session bus with the program started:
#   scripts/a11y-measure
import sys, time
import pyatspi

INTERACTIVE = {"push button", "check box", "radio button", "combo box", "text", "spin button",
               "list", "tree", "tree table", "table", "link", "menu item", "menu", "document frame",
               "page tab list", "slider"}

def walk(acc, out, depth=0):
    try:
        role = acc.getRoleName()
        states = acc.getState()
    except Exception:
        return
    if not states.contains(pyatspi.STATE_SHOWING) and depth > 1 and role != "menu item":
        return
    if role in INTERACTIVE and states.contains(pyatspi.STATE_SHOWING):
        named = bool((acc.name or "").strip())
        if not named:
            named = any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                        for r in acc.getRelationSet())
        out.append((role, acc.name, named))
    if role in ("list", "tree", "tree table", "table", "combo box", "menu item"):
        return
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), out, depth + 1)

desktop = pyatspi.Registry.getDesktop(0)
for _ in range(50):
    apps = [a for a in desktop if a and a.name and "tarvix" in a.name.lower()]
    if apps:
        break
    time.sleep(0.2)
for app in apps:
    for win in app:
        out = []
        walk(win, out)
        unnamed = [f"{r} '{n}'" for r, n, ok in out if not ok]
        print(f"{win.name!r:40} role={win.getRoleName():8} interactive={len(out):3} "
              f"unnamed={len(unnamed)} {unnamed}")

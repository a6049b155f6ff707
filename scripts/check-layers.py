#!/usr/bin/env python3
"""Checks the layering of the source tree and that every source file is listed in its folder's
CMakeLists.txt. Prints each fault and exits 1 when there is one; prints a summary and exits 0 when
there is none.

Layers: engine -> framework -> game -> app. A file may include project headers of its own area and
of the areas below it only. Inside framework/ and game/, the folders are layered in the order that
the list under "## Folders, lowest first" of that area's README.md gives: a folder may include
itself and the folders listed before it. tests/ and bench/ may include anything.

Usage: check-layers.py [REPO_ROOT]
"""
import os
import re
import sys

AREAS = ["engine", "framework", "game", "app"]
LAYERED_AREAS = ["framework", "game"]
SOURCE_ENDINGS = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
FOLDER_ITEM = re.compile(r"^\s*[-*]\s*`([a-z0-9_]+)/?`")


def folder_order(root, area):
    """The area's folders, lowest first, as its README.md lists them."""
    path = os.path.join(root, area, "README.md")
    order, inside = [], False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                inside = line.strip().lower().startswith("## folders, lowest first")
                continue
            m = FOLDER_ITEM.match(line) if inside else None
            if m:
                order.append(m.group(1))
    if not order:
        raise SystemExit(f"{path}: no '## Folders, lowest first' list")
    return order


def source_files(root, top):
    for folder, dirs, files in os.walk(os.path.join(root, top)):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.join(folder, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def check_includes(root, faults):
    orders = {area: folder_order(root, area) for area in LAYERED_AREAS}
    for area in AREAS:
        order = orders.get(area)
        for path in source_files(root, area):
            rel = os.path.relpath(path, root)
            parts = rel.split(os.sep)
            folder = parts[1] if order is not None and len(parts) > 2 else None
            if folder is not None and folder not in order:
                faults.append(f"{rel}: {area} folder '{folder}' is not in {area}/README.md's list")
                folder = None
            for number, target in includes(path):
                top = target.split("/")[0]
                if top not in AREAS:
                    continue
                if AREAS.index(top) > AREAS.index(area):
                    faults.append(f"{rel}:{number}: includes \"{target}\" from the higher layer '{top}'")
                    continue
                if top == area and folder is not None:
                    other = target.split("/")[1] if target.count("/") >= 2 else None
                    if other in order and order.index(other) > order.index(folder):
                        faults.append(f"{rel}:{number}: {area}/{folder} includes \"{target}\" "
                                      f"from {area}/{other}, which lies above it")


def listed_names(cmake_path):
    with open(cmake_path, encoding="utf-8") as f:
        text = re.sub(r"#.*", "", f.read())
    return set(re.findall(r"[A-Za-z0-9_.+-]+\.(?:h|cpp)\b", text))


def check_lists(root, faults):
    for top in AREAS + ["tests", "bench"]:
        seen = {}
        for path in source_files(root, top):
            seen.setdefault(os.path.dirname(path), []).append(os.path.basename(path))
        for folder, names in sorted(seen.items()):
            cmake = os.path.join(folder, "CMakeLists.txt")
            rel = os.path.relpath(folder, root)
            if not os.path.exists(cmake):
                faults.append(f"{rel}: has sources but no CMakeLists.txt listing them")
                continue
            listed = listed_names(cmake)
            for name in names:
                if name not in listed:
                    faults.append(f"{rel}/{name}: not listed in {rel}/CMakeLists.txt")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    check_includes(root, faults)
    check_lists(root, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layering: {len(faults)} fault(s)")
        return 1
    print("layering: includes point down the layers and every source file is listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

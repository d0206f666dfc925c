#!/usr/bin/env python3
"""Checks the floors of src/: each folder includes only itself and the folders
below it in the README's layout table, and no files include each other in a
loop. Prints every offending include and exits 1 when there is one.

    python3 tools/check_layers.py [REPOSITORY_ROOT]
"""
import os
import re
import sys

# From the bottom floor up: a folder may include itself and the folders before it.
FLOORS = ["engine", "core", "interface", "ship", "weapons", "lab", "enemies", "stages",
          "galaxy_map", "title", "pilots", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    src = os.path.join(root, "src")
    rank = {f: i for i, f in enumerate(FLOORS)}
    graph = {}
    problems = []
    for base, _dirs, names in os.walk(src):
        for n in sorted(names):
            if not n.endswith((".cpp", ".hpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(base, n), src).replace(os.sep, "/")
            folder = path.split("/")[0]
            if folder not in rank:
                problems.append("src/%s: the folder %s is not a floor of tools/check_layers.py" % (path, folder))
                continue
            edges = graph.setdefault(path, [])
            with open(os.path.join(src, path), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if not os.path.exists(os.path.join(src, target)):
                        local = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, "/")
                        if os.path.exists(os.path.join(src, local)):
                            target = local
                        else:
                            continue  # a system or generated header
                    edges.append(target)
                    to = target.split("/")[0]
                    if to in rank and rank[to] > rank[folder]:
                        problems.append("src/%s:%d includes %s, a floor above %s/" % (path, number, target, folder))

    # Include loops: a depth-first walk that reports each loop once.
    state = {}
    stack = []

    def walk(node):
        state[node] = 1
        stack.append(node)
        for nxt in graph.get(node, []):
            if state.get(nxt) == 1:
                loop = stack[stack.index(nxt):] + [nxt]
                problems.append("include loop: " + " -> ".join("src/" + p for p in loop))
            elif nxt not in state:
                walk(nxt)
        stack.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in state:
            walk(node)

    for p in problems:
        print(p)
    if problems:
        return 1
    print("check_layers: %d files, every include stays on its floor or below, no include loop" % len(graph))
    return 0


if __name__ == "__main__":
    sys.exit(main())

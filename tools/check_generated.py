#!/usr/bin/env python3
"""Checks that the files under resources/ written by the tools/make_*.py
generators are what those generators write today, and that
tools/generated_files.txt names every one of them with its generator.

It copies tools/ and resources/ into a temporary folder, runs every generator
there (in name order, from that folder's root, as a developer would from the
repository's root), and compares. A file that differs was edited by hand or
its generator changed without a re-run: fold the edit into the generator and
run it again.

    python3 tools/check_generated.py            # check (exit 1 on a mismatch)
    python3 tools/check_generated.py --write    # rewrite tools/generated_files.txt
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
MANIFEST = os.path.join(ROOT, "tools", "generated_files.txt")
HEADER = ("# Files under resources/ that a generator in tools/ writes, one per line: the generator, a\n"
          "# tab, then the file. Edit the generator and run it (python3 tools/NAME.py from the repository root),\n"
          "# never the file. tools/check_generated.py checks this list and the files (a ctest check).\n")


def generators():
    return sorted(n for n in os.listdir(os.path.join(ROOT, "tools"))
                  if n.startswith("make_") and n.endswith(".py"))


def files_under(folder):
    out = {}
    for base, _dirs, names in os.walk(folder):
        for n in names:
            full = os.path.join(base, n)
            out[os.path.relpath(full, folder)] = full
    return out


def run_all(work):
    """Runs every generator in `work`; returns {resource path: generator}."""
    written = {}
    res = os.path.join(work, "resources")
    for gen in generators():
        before = {p: os.stat(f).st_mtime_ns for p, f in files_under(res).items()}
        stamp = max(before.values(), default=0)
        r = subprocess.run([sys.executable, os.path.join("tools", gen)], cwd=work,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if r.returncode != 0:
            sys.exit("check_generated: %s failed:\n%s" % (gen, r.stderr))
        for p, f in files_under(res).items():
            m = os.stat(f).st_mtime_ns
            if p not in before or m != before[p] or m > stamp:
                written["resources/" + p.replace(os.sep, "/")] = gen
    return written


def read_manifest():
    entries = {}
    if os.path.exists(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#"):
                    gen, _, path = line.partition("\t")
                    entries[path] = gen.strip()
    return entries


def main():
    write = "--write" in sys.argv[1:]
    work = tempfile.mkdtemp(prefix="astro_generated_")
    try:
        shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(work, "tools"))
        shutil.copytree(os.path.join(ROOT, "resources"), os.path.join(work, "resources"))
        written = run_all(work)
        problems = []
        for path, gen in sorted(written.items()):
            ours = os.path.join(ROOT, path)
            theirs = os.path.join(work, path)
            if not os.path.exists(ours):
                problems.append("%s is written by tools/%s but is not in the repository" % (path, gen))
            elif not filecmp.cmp(ours, theirs, shallow=False):
                problems.append("%s differs from what tools/%s writes (edit the generator, then run it)" % (path, gen))
        if write:
            with open(MANIFEST, "w", encoding="utf-8") as f:
                f.write(HEADER)
                for path, gen in sorted(written.items(), key=lambda e: (e[1], e[0])):
                    f.write("%s\t%s\n" % (gen, path))
            print("check_generated: wrote %s (%d files)" % (os.path.relpath(MANIFEST, ROOT), len(written)))
        else:
            listed = read_manifest()
            for path, gen in sorted(written.items()):
                if listed.get(path) != gen:
                    problems.append("tools/generated_files.txt does not list %s as written by %s "
                                    "(run python3 tools/check_generated.py --write)" % (path, gen))
            for path in sorted(set(listed) - set(written)):
                problems.append("tools/generated_files.txt lists %s, which no generator writes" % path)
        for p in problems:
            print(p)
        if problems:
            return 1
        print("check_generated: %d generated files match their %d generators" % (len(written), len(generators())))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

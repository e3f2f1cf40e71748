#!/usr/bin/env python3
"""Fails when two test programs take the same loopback host number.

Tests that serve on a fixed port (the receiver's 8443) each take addresses 127.<net>.0.<host>
of their own through ReceiverSim::loopbackAddress(<host>); two programs with one host number
meet on one address when CTest runs them side by side.
Usage: check-test-addresses.py <source root> [folder ...]   (default folders: tests bench)
"""
import pathlib
import re
import sys

CALL = re.compile(r"loopbackAddress\(\s*(\d+)\s*\)")


def owners(root, folders):
    found = {}
    for folder in folders:
        for path in sorted((root / folder).rglob("*.cpp")):
            for number in set(CALL.findall(path.read_text(errors="replace"))):
                found.setdefault(int(number), set()).add(str(path.relative_to(root)))
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    folders = sys.argv[2:] or ["tests", "bench"]
    shared = {n: files for n, files in owners(root, folders).items() if len(files) > 1}
    for number, files in sorted(shared.items()):
        print(f"loopback host {number} is taken by {len(files)} programs: {', '.join(sorted(files))}")
    if not shared:
        print("every test program has loopback host numbers of its own")
    return 1 if shared else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Usage: tools/include-by-prefix.py [--check] [file or folder ...]   (default: the whole tree)
Rewrites includes of the project's library headers into their prefixed form (<obrtc/call.h>);
running it again changes nothing. --check only lists the lines it would change (exit code 1).

Flat names that several libraries have ("connection.h") go to the including file's own library
(tests/<lib>/ and bench/<lib>/ count as <lib>); where that does not decide, the line is left as
it is and reported, to be written by hand. tools/projectheaders.py says how names are formed.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import projectheaders  # noqa: E402


def files_of(root, arguments):
    if not arguments:
        yield from projectheaders.walk(root)
        return
    for argument in arguments:
        path = os.path.relpath(os.path.abspath(argument), root).replace(os.sep, "/")
        if path.startswith(".."):
            print(f"{argument}: outside the source tree, left alone", file=sys.stderr)
        elif os.path.isdir(os.path.join(root, path)):
            for rel in projectheaders.walk(root):
                if path == "." or rel.startswith(path + "/"):
                    yield rel
        elif path.endswith(projectheaders.SOURCE_SUFFIXES):
            yield path


def rewrite(headers, rel):
    """The file's new text (None when nothing changes) and its unresolved lines."""
    with open(os.path.join(headers.root, rel), encoding="utf-8", newline="") as f:
        lines = f.readlines()
    changed, unresolved = False, []
    for number, line in enumerate(lines):
        match = projectheaders.INCLUDE.match(line)
        if not match:
            continue
        lead, quote, name, _ = match.groups()
        path, prefixed = headers.resolve(rel, quote, name)
        if path is None:
            continue
        if path == "?":
            unresolved.append(f"{rel}:{number + 1}: {name}: several headers fit: {', '.join(prefixed)}")
            continue
        new = f"{lead}<{headers.by_path[path]}>"
        if line[:match.end()] != new:
            lines[number] = new + line[match.end():]
            changed = True
    return ("".join(lines) if changed else None), unresolved


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="change nothing; exit code 1 if a file would change")
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    headers = projectheaders.Headers(root)
    changed, problems = [], []
    for rel in files_of(root, args.paths):
        text, unresolved = rewrite(headers, rel)
        problems += unresolved
        if text is None:
            continue
        changed.append(rel)
        if not args.check:
            with open(os.path.join(root, rel), "w", encoding="utf-8", newline="") as f:
                f.write(text)
    for rel in changed:
        print(("would change " if args.check else "changed ") + rel)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems or (args.check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that the project's layers point one way.

  check-layers.py --graph <file> [--source <folder>]

--graph names the list of link edges between the project's targets that the configure step
writes (one "target dependency" pair a line). The check fails when
  - the targets' link edges form a cycle;
and, with --source, when a file of the tree
  - includes a GStreamer, gloox, X11/xcb, PulseAudio, udev or netlink header outside the one
    folder that wraps that library (tests/, bench/ and tools/ may include them);
  - includes a library header by anything but its prefixed name (<obrtc/call.h>, see
    tools/projectheaders.py; tools/include-by-prefix.py rewrites such lines);
  - includes a header of a higher layer. The layers are those of layers.txt at the top of the
    project, lowest first. A folder includes headers of its own folder and of lower layers only;
  - a QML or JavaScript file of the interface (qml/ with its feature folders, CustomComponents/)
    compares a state (a name ending in status, state, type, tool, error, reason or result) with a
    number, in an equality test or as a case label of a switch on it, instead of with the
    enumeration the C++ type registers in QML (Connection.Connected, not 3).
Each fault is printed as one line; the exit code is 1 when there is any.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import projectheaders  # noqa: E402

# Folder -> layer. Folders of one layer do not include each other.
LAYERS = projectheaders.read_layers()
EXEMPT = {"tests", "bench", "tools"}

# Header prefixes of a wrapped library -> the folders that may include them.
FOREIGN = [
    (re.compile(r"^gst/"), {"obrtc"}, "GStreamer"),
    (re.compile(r"^gloox/"), {"xmpp"}, "gloox"),
    (re.compile(r"^(X11|xcb)/"), {"platform"}, "X11"),
    (re.compile(r"^pulse/"), {"platform"}, "PulseAudio"),
    (re.compile(r"^libudev\.h$"), {"platform"}, "udev"),
    (re.compile(r"^linux/(rt)?netlink\.h$"), {"platform"}, "netlink"),
]


# The interface's folders and the names that hold states.
QML_TOPS = ("qml", "CustomComponents")
QML_SUFFIXES = (".qml", ".js")
STATE_NAME = re.compile(r"(?i)(status|state|type|tool|error|reason|result)_*$")
# A member chain such as `Client.connection.status` or `panel.state_`.
OPERAND = r"[A-Za-z_$][\w$]*(?:\s*\??\.\s*[A-Za-z_$][\w$]*)*"
NUMBER = r"-?\d+(?:\.\d+)?"
EQUALITY = r"(?:===|!==|==|!=)"
LEFT_NUMBER = re.compile(rf"({OPERAND})\s*{EQUALITY}\s*({NUMBER})(?![\w.])")
RIGHT_NUMBER = re.compile(rf"(?<![\w.])({NUMBER})\s*{EQUALITY}\s*({OPERAND})")
SWITCH = re.compile(rf"\bswitch\s*\(\s*({OPERAND})\s*\)")
CASE_NUMBER = re.compile(rf"\bcase\s+({NUMBER})\s*:")
STRING_OR_COMMENT = re.compile(r"//.*$|\"(?:\\.|[^\"\\])*\"|'(?:\\.|[^'\\])*'|`(?:\\.|[^`\\])*`")


def _state(operand):
    return STATE_NAME.search(re.split(r"[.?\s]+", operand)[-1]) is not None


def check_qml(root):
    """Numeric comparisons of states in the interface's QML and JavaScript files."""
    faults = []
    for top in QML_TOPS:
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if not name.endswith(QML_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                subject = None
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        # Texts and comments say what they like; block comments are not expected.
                        code = STRING_OR_COMMENT.sub('""', line)
                        found = [(m.group(1), m.group(2)) for m in LEFT_NUMBER.finditer(code)]
                        found += [(m.group(2), m.group(1)) for m in RIGHT_NUMBER.finditer(code)]
                        for operand, value in found:
                            if _state(operand):
                                faults.append(f"{rel}:{number}: {' '.join(operand.split())} compared with {value}; "
                                              "compare with the enumeration registered in QML")
                        switch = SWITCH.search(code)
                        if switch:
                            subject = switch.group(1)
                        for case in CASE_NUMBER.finditer(code):
                            if subject is not None and _state(subject):
                                faults.append(f"{rel}:{number}: case {case.group(1)} of a switch on "
                                              f"{' '.join(subject.split())}; use the enumeration registered in QML")
    return faults


def read_graph(path):
    edges = defaultdict(set)
    nodes = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            nodes.add(parts[0])
            if len(parts) == 2:
                nodes.add(parts[1])
                edges[parts[0]].add(parts[1])
    return nodes, edges


def cycles(nodes, edges):
    """Strongly connected components with more than one target, or a target linking itself."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(start):
        # Iterative Tarjan: (node, iterator over its successors).
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(edges.get(nxt, ())))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1 or node in edges.get(node, ()):
                    found.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return found


def check_sources(root):
    faults = []
    headers = projectheaders.Headers(root)
    for rel in projectheaders.walk(root):
        top = rel.split("/", 1)[0]
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = projectheaders.INCLUDE.match(line)
                if not match:
                    continue
                _, quote, name, _ = match.groups()
                where = f"{rel}:{number}: {name}"
                if top not in EXEMPT:
                    for pattern, allowed, library in FOREIGN:
                        if pattern.search(name) and top not in allowed:
                            faults.append(f"{where}: {library} header outside {', '.join(sorted(allowed))}/")
                path, prefixed = headers.resolve(rel, quote, name)
                if path is None:
                    continue
                if path == "?":
                    faults.append(f"{where}: flat include of a library header; write one of "
                                  + ", ".join(f"<{headers.by_path[p]}>" for p in prefixed))
                    continue
                if not prefixed or quote != "<":
                    faults.append(f"{where}: flat include of a library header; write <{headers.by_path[path]}>")
                owner = headers.library_of(headers.by_path[path])
                if top in LAYERS and owner in LAYERS and owner != top and LAYERS[owner] >= LAYERS[top]:
                    faults.append(f"{where}: {top}/ includes a header of {owner}/, which is not below it")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--graph", required=True)
    parser.add_argument("--source")
    args = parser.parse_args()

    nodes, edges = read_graph(args.graph)
    faults = [f"link cycle: {' <-> '.join(c)}" for c in cycles(nodes, edges)]
    if args.source:
        faults += check_sources(args.source)
        faults += check_qml(args.source)
    for fault in faults:
        print(fault)
    print(f"{len(nodes)} targets, {sum(len(v) for v in edges.values())} link edges; "
          f"{len(faults)} fault{'s' if len(faults) != 1 else ''}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

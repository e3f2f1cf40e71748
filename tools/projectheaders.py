"""The headers of the project's libraries and the names they are included by.

A library's headers are included by their path from the source root, the library's folder first:
    obrtc/src/call.h             -> <obrtc/call.h>
    net/http/networkaccessmanager.h -> <net/http/networkaccessmanager.h>
    analytics/include/snowplow/emitter.h -> <analytics/snowplow/emitter.h>
A "src" or "include" folder right under a library's folder is left out of the name. The build
gives each library an include folder holding its headers under these names (cmake/Project.cmake,
ob_include_folder); tools/include-by-prefix.py and tools/check-layers.py read them from here.
"""

import os
import re

# The file naming the library folders by layer, lowest first (one line a layer).
LAYERS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "layers.txt")


def read_layers(path=LAYERS_FILE):
    """Library folder -> its layer (0 the lowest), in the order of the layer file."""
    layers = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            number = len(set(layers.values()))
            for folder in line.split():
                layers[folder] = number
    return layers


# The library folders, lowest layer first.
LIBRARY_FOLDERS = tuple(read_layers())
# Folders inside a library's folder that are left out of its headers' names.
HIDDEN_FOLDERS = ("src", "include")
SKIPPED = {"build", "node_modules"}
HEADER_SUFFIXES = (".h", ".hpp")
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp")

INCLUDE = re.compile(r'^(\s*#\s*include\s*)([<"])([^>"]+)([>"])')


def include_name(rel):
    """The name a library header (path from the source root, "/"-separated) is included by."""
    parts = rel.split("/")
    if len(parts) > 2 and parts[1] in HIDDEN_FOLDERS:
        del parts[1]
    return "/".join(parts)


def walk(root, tops=None):
    """Yields the paths (from root, "/"-separated) of the tree's C and C++ files."""
    for top in sorted(os.listdir(root)):
        if top.startswith(".") or top in SKIPPED or not os.path.isdir(os.path.join(root, top)):
            continue
        # A build folder made in the tree (the sanitizer and stress scripts' build-*/) holds
        # generated code only.
        if os.path.exists(os.path.join(root, top, "CMakeCache.txt")):
            continue
        if tops is not None and top not in tops:
            continue
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d not in SKIPPED)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


class Headers:
    """The library headers of a source tree."""

    def __init__(self, root):
        self.root = root
        self.by_path = {}          # path from the root -> include name
        self.by_name = {}          # include name -> path from the root
        self.by_suffix = {}        # every "/"-bounded tail of a path -> paths
        for rel in walk(root, LIBRARY_FOLDERS):
            if not rel.endswith(HEADER_SUFFIXES):
                continue
            name = include_name(rel)
            self.by_path[rel] = name
            self.by_name[name] = rel
            parts = rel.split("/")
            for i in range(len(parts)):
                self.by_suffix.setdefault("/".join(parts[i:]), set()).add(rel)

    def library_of(self, name):
        """The library folder of an include name."""
        return name.split("/", 1)[0]

    def resolve(self, including, quote, name):
        """The library header an include line of file `including` (path from the root) means.

        Returns (path, prefixed): prefixed is True when the line already uses the include name.
        Returns (None, False) for anything that is not a library header (system, Qt, a test's
        own helper) and ("?", candidates) when a flat name fits several headers equally well.
        """
        if name in self.by_name:
            return self.by_name[name], True
        here = os.path.dirname(including)
        if quote == '"':
            local = os.path.normpath(os.path.join(here, name)).replace(os.sep, "/")
            if os.path.isfile(os.path.join(self.root, local)):
                return (local, False) if local in self.by_path else (None, False)
        candidates = self.by_suffix.get(os.path.normpath(name).replace(os.sep, "/").lstrip("./"), set())
        if not candidates:
            return None, False
        if len(candidates) == 1:
            return next(iter(candidates)), False
        # A name several libraries have: the one of the including file's library (tests/<lib>/
        # and bench/<lib>/ count as <lib>), else the one nearest to the including file.
        parts = including.split("/")
        home = parts[1] if parts[0] in ("tests", "bench") and len(parts) > 2 else parts[0]
        own = {c for c in candidates if c.split("/", 1)[0] == home}
        if len(own) == 1:
            return next(iter(own)), False
        near = [c for c in (own or candidates) if os.path.dirname(c) == here]
        if len(near) == 1:
            return near[0], False
        return "?", sorted(own or candidates)

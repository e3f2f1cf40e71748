#!/usr/bin/env python3
"""Checks the interface's translation catalogues.

Every catalogue in translations/ must hold every text of the interface (tools/update-translations.sh
is run over a scratch copy, so a text added to the QML without updating the catalogues counts as
missing), with a finished, non-empty translation that keeps the text's placeholders (%1, %2 ...)
and leading or trailing spaces. The English catalogue gives every text exactly as written in the
sources.

    tools/check-translations.py [catalogue.ts ...]     (default: every catalogue)
Exit status 1 and one line per fault when anything is wrong.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLACEHOLDER = re.compile(r"%L?\d+")


def faults_of(path: Path, name: str):
    faults = []
    tree = ET.parse(path)
    lang = tree.getroot().get("language", "")
    expected = name.removeprefix("clientdesktopbase_").removesuffix(".ts").replace("-", "_").lower()
    if lang.lower() != expected and lang.lower().split("_")[0] != expected:
        faults.append(f"{name}: language attribute '{lang}' does not match the file name")
    english = lang.lower().split("_")[0] == "en"
    for context in tree.getroot().iter("context"):
        ctx = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            tr = message.find("translation")
            where = f"{name}: [{ctx}] \"{source}\""
            kind = tr.get("type") if tr is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            text = (tr.text or "") if tr is not None else ""
            if kind == "unfinished" or kind == "missing":
                faults.append(f"{where}: not translated" if not text else f"{where}: unfinished")
                continue
            if not text.strip():
                faults.append(f"{where}: empty translation")
                continue
            if english and text != source:
                faults.append(f"{where}: differs from the source text in \"{text}\"")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                faults.append(f"{where}: placeholders differ in \"{text}\"")
            for side, test in (("leading", str.startswith), ("trailing", str.endswith)):
                if test(source, " ") != test(text, " "):
                    faults.append(f"{where}: {side} space differs in \"{text}\"")
    return faults


def main(argv):
    catalogues = [Path(a).resolve() for a in argv[1:]] or sorted((ROOT / "translations").glob("*.ts"))
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in catalogues:
            copy = Path(scratch) / path.name
            shutil.copy(path, copy)
            copies.append(copy)
        subprocess.run([str(ROOT / "tools" / "update-translations.sh"), *map(str, copies)], check=True)
        for copy in copies:
            faults += faults_of(copy, copy.name)
    for fault in faults:
        print(fault)
    print(f"{len(catalogues)} catalogues, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

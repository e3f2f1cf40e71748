#!/usr/bin/env python3
"""Writes the seed corpus of the frame parser: well-formed frames and the
malformed ones a hostile peer could send."""
import os
import struct
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
ID = b"0f8fad5b-d9cb-469f-a165-70867728950e"


def chunk(total, sent, size, id_=ID, name=b"report.pdf", ext=b"pdf", last=0, cancelled=0,
          lengths=None, data=None):
    data = data if data is not None else bytes(range(256)) * (size // 256) + bytes(size % 256)
    id_len, name_len, ext_len, chunk_len = lengths or (len(id_), len(name), len(ext), len(data))
    head = struct.pack("<iIIIIIIBB", 1, total, sent, chunk_len, id_len, name_len, ext_len, last, cancelled)
    return head + id_ + name + ext + data


seeds = {
    "text": struct.pack("<ii", 2, 5) + b"hello",
    "raw": struct.pack("<ii", 3, 4) + b"\x07\x00\x00\x00",
    "raw-empty": struct.pack("<ii", 3, 0),
    "file-first": chunk(40000, 16303, 16303),
    "file-last": chunk(100, 100, 100, last=1),
    "file-empty": chunk(0, 0, 0, last=1),
    "file-cancelled": chunk(100, 0, 0, cancelled=1),
    # Malformed.
    "short-header": struct.pack("<iII", 1, 10, 10),
    "short-payload-header": struct.pack("<i", 3),
    "text-length-beyond-frame": struct.pack("<ii", 2, 1000) + b"abc",
    "raw-negative-length": struct.pack("<ii", 3, -8) + b"abcdefgh",
    "file-length-beyond-frame": chunk(100, 100, 10, lengths=(36, 10, 3, 5000)),
    "file-huge-lengths": chunk(100, 100, 10, lengths=(0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff)),
    "file-name-over-budget": chunk(10, 10, 10, name=b"n" * 16310, ext=b"e" * 10),
    "file-separator-extension": chunk(10, 10, 10, name=b"x./../../etc/passwd", ext=b"/../../etc/passwd"),
    "file-backslash-extension": chunk(10, 10, 10, name=b"x.a\\..\\b", ext=b"a\\..\\b"),
    "file-sent-beyond-total": chunk(10, 20, 10),
    "file-bad-id": chunk(10, 10, 10, id_=b"../../../../../../../../../../../../."),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)

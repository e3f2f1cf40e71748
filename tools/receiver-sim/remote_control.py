"""The receiver's side of remote control for the receiver simulator.

decode() reads a remote-control packet (data-channel application message of kind 7) as the
receiver would: the 30-byte little-endian header (kind, event, video width and height, key
code, released, payload length) and the payload by event: points (pairs of unsigned 64-bit x, y)
for clicks, moves and drags, UTF-8 text for keys, one byte for soft keys.
"""

import struct

KIND_REMOTE_CONTROL = 7
HEADER = struct.Struct("<iBQQiBi")  # 30 bytes
EVENTS = {1: "Click", 2: "DoubleClick", 3: "RightClick", 6: "Keyboard", 9: "WheelUp", 10: "WheelDown",
          11: "DragStart", 13: "DragEnd", 14: "Move", 17: "SoftKey"}
POINT_EVENTS = {1, 2, 3, 11, 13, 14}


def is_packet(payload):
    return len(payload) >= 4 and struct.unpack_from("<i", payload, 0)[0] == KIND_REMOTE_CONTROL


def decode(payload):
    """The packet's fields, or {"error": ...} when it is not a whole packet."""
    if len(payload) < HEADER.size:
        return {"error": "short header", "size": len(payload)}
    kind, event, width, height, key, released, length = HEADER.unpack_from(payload, 0)
    data = payload[HEADER.size:]
    if length != len(data):
        return {"error": "length %d, payload %d bytes" % (length, len(data))}
    packet = {"event": EVENTS.get(event, "unknown %d" % event), "width": width, "height": height,
              "keyCode": key, "released": released, "length": length, "payload": data.hex()}
    if event in POINT_EVENTS:
        if length % 16:
            packet["error"] = "points of %d bytes" % length
        else:
            values = struct.unpack("<%dQ" % (length // 8), data)
            packet["points"] = [[values[i], values[i + 1]] for i in range(0, len(values), 2)]
    elif event == 6:
        packet["text"] = data.decode("utf-8", "replace")
    elif event == 17 and length == 1:
        packet["softKey"] = data[0]
    return packet

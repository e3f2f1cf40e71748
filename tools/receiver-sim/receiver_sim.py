#!/usr/bin/python3
"""Receiver simulator for the signalling tests.

Serves the receiver's side of the signalling channel: a TLS WebSocket on a loopback address
(binary frames, one compact JSON message each). It answers each received subject by a scenario,
writes a time-stamped transcript (one JSON object a line) of everything it receives, and takes
commands on standard input (one JSON object a line) to push frames, close or abort.

Usage:
  receiver_sim.py --host 127.0.0.2 --port 8443 --cert-dir DIR --transcript FILE
                  [--scenario FILE] [--mode serve|stall]

Once listening it prints "READY <host> <port> <sha256 of its certificate>" on standard output.
With --mode stall it accepts TCP connections and never starts TLS.

Scenario (JSON object):
  "meetingId", "flavour":  what "local-subscription" is checked against (absent: anything goes)
  "capabilities":          top-level keys of "result-capabilities"
  "limitations":           top-level keys of "connected_to_quillon"
  "node":                  keys merged into the client's own node in "connected_to_quillon"
                           (a signed-in client becomes the active moderator only through a
                           later "set-teacher", as after the confirmation on the main display)
  "participants":          further participant nodes listed in "connected_to_quillon"
  "grid":                  true: the receiver keeps a grid ("presentation-mode" is granted and
                           echoed; "presentation" invite, kick, maximize and minimize change the
                           grid, which is sent back as a "user-list")
  "subjects":              subject -> action or list of actions, replacing the built-in answer
  "on_open":               actions run when a client connects
  "silentAfterJoin":       true: once "connected_to_quillon" is sent the receiver answers nothing
                           more (no built-in answer, no scenario answer, no WebRTC peer): a
                           receiver that took the join and then stays silent
  "resetOnPresent":        N: N ms after granting the client's first "active-display-change" that
                           activates it (the client presents), the socket is reset (aborted) once
  "refuse":                N: every "connect" is answered by "connection-refused" with reason N
  "echoRequester":         true: the "active-display" that grants an "active-display-change" carries
                           the requester's uid as its "source", as the receiver relays the request
Actions: {"reply": {...}}, {"delay_ms": N} (before the rest of the action), {"drop": true},
{"abort": true}, {"close": code}, {"text": "..."}, {"hex": "..."},
{"parts": [["text", count], ...]} (the texts repeated and joined, sent as one binary frame);
beside the frame keys, "repeat": N sends N frames ("$i" in the frame replaced by 0..N-1) and
"fragments": N sends the one message in N fragments.
In a reply, the strings "$from", "$source", "$uid" and "$node" stand for the received message's
"from", "source", "localSubscription"."uid" and "body"."node".

With "webrtc": true the simulator is also a WebRTC peer (webrtc_peer.py, aiortc): it answers
"call-up" addressed to it with "accept-call", offers with answers, adds the client's candidates,
accepts offered files, grants "active-display-change" ("active-display-response" then
"active-display"), and records "rtc-state", "dc-open", "dc-raw", "track", "video-frame", "video-frames",
"file-received" and "file-sent" entries. "webrtcAutoAccept": false leaves "call-up" unanswered.
With "webrtcRelay": true the call's messages are not answered here but handed on to another
WebRTC peer (a benchmark's browser page), which connects to a plain WebSocket on 127.0.0.1 whose
port the READY line gives as a fifth word: each call message the client sends (its subjects those
of the WebRTC peer above, "track-uuid" and the file subjects) goes to the peer's latest connection
as a text message, and each message with a subject from it goes to the client as the receiver's
(addressed to the client that last sent a call message). Both ways are also printed on standard
output as lines "CALL <wall clock in ms> <json>" (from the client) and "PEER <wall clock in ms>
<json>" (from the peer). "active-display-change" is granted as with "webrtc".
With "mediaList": true it keeps the meeting's shared-media list (media_list.py).
With "screenOnRemoteControl": true the peer sends the receiver's screen (a moving bar, 640 x 360)
on the running call from each "begin-remote-control" on, by an offer of its own after announcing
it as "screen" by "track-uuid", and stops it at "end-remote-control" (again by an offer); it
records "rtc-screen" (with the mid of the section when known) and, for each answer to its offers,
"rtc-answered".

Commands: {"cmd": "send", <one action's frame keys: reply/json, text, hex, parts>},
{"cmd": "close", "code": N}, {"cmd": "abort"}, {"cmd": "quit"},
and for the WebRTC peer (the latest call): {"cmd": "dc-raw", "hex": payload} (an application
payload in a raw frame), {"cmd": "dc-frame", "hex": frame} (a frame as it stands),
{"cmd": "touchback", "records": [...]} (the receiver's input records, see
webrtc_peer.touchback_payloads, each in a raw frame),
{"cmd": "offer-file", "name": N, "hex": data[, "stallAfter": bytes][, "fileId": id]} (or "size": bytes
instead of "hex", for a file of that many pattern bytes; with "stallAfter" the peer goes
quiet once that many bytes are sent, recording "file-stalled"; with "pauseAfter" it waits there, recording
"file-paused", until {"cmd": "resume-file", "fileId": id}), {"cmd": "rtc-kill"} (the peer dies as a killed
process would: its sockets close without a word, no "hang-up"; from then on the receiver's WebRTC
side stays dead and later WebRTC messages are only recorded as "rtc-dead"), {"cmd": "rtc-screen", "on": bool}
[, "trackId": name][, "reuse": true] (starts or stops a screen as with "screenOnRemoteControl", announced
as "screen" or the given name, e.g. "screenAD" for a presenter's screen the receiver forwards; with
"reuse" a new screen goes on the section the last one went on, from a new ssrc, its pictures
starting once the offer naming it is answered),
{"cmd": "rtc-broken-offer"} (an offer on the running call that no WebRTC engine takes: it names an
encryption key in a "k=" line, which DTLS-SRTP forbids), {"cmd": "dc-close"} (the peer closes its
data channel, the call going on), {"cmd": "hang-up"},
{"cmd": "call-up", "to": uid} (the receiver calls the client).
Remote-control packets arriving on the data channel are also recorded decoded, as "rc-packet"
entries, under "packet" (remote_control.py).
"""

import argparse
import asyncio
import errno
import json
import os
import ssl
import subprocess
import sys
import time
import uuid

import websockets

webrtc_peer = None  # imported on first use: aiortc is slow to load

RECEIVER_UID = "admin-receiver"
# The subjects of a call's messages ("webrtcRelay").
CALL_SUBJECTS = {"call-up", "accept-call", "negotiating", "hang-up", "track-uuid", "send-file", "accept-file",
                 "reject-file", "cancel-send-file", "cancel-receive-file"}


def ensure_certificate(cert_dir):
    cert = os.path.join(cert_dir, "cert.pem")
    key = os.path.join(cert_dir, "key.pem")
    if not (os.path.exists(cert) and os.path.exists(key)):
        os.makedirs(cert_dir, exist_ok=True)
        subprocess.run(
            ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
             "-nodes", "-days", "30", "-subj", "/CN=Receiver Simulator", "-keyout", key, "-out", cert],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    der = ssl.PEM_cert_to_DER_cert(open(cert).read())
    import hashlib
    return cert, key, hashlib.sha256(der).hexdigest()


class Simulator:
    def __init__(self, args):
        self.args = args
        self.scenario = {}
        if args.scenario:
            with open(args.scenario) as f:
                self.scenario = json.load(f)
        self.transcript = open(args.transcript, "a", buffering=1)
        self.start = time.monotonic()
        self.clients = set()
        self.peers = {}  # callId -> CallPeer
        self.last_peer = None
        self.dead_peers = []  # killed peers, held until the simulator stops
        self.webrtc_dead = False
        self.webrtc = bool(self.scenario.get("webrtc"))
        self.relay = bool(self.scenario.get("webrtcRelay"))
        self.relay_peer = None  # the relay peer's latest connection
        self.relay_client = None  # the client that last sent a call message, and its uid
        self.relay_uid = ""
        self.grid = []  # the receiver's grid: {"client-uid", "position", "maximized"}
        self.silent = False  # set once the join was taken with "silentAfterJoin"
        self.reset_done = False
        self.media = None
        if self.scenario.get("mediaList"):
            import media_list
            self.media = media_list.MediaList(self)
        if self.webrtc:
            global webrtc_peer
            import webrtc_peer as module
            webrtc_peer = module
            webrtc_peer.restrict_ice_to(args.host)

    def record(self, event, **fields):
        entry = {"t": round((time.monotonic() - self.start) * 1000, 1), "event": event}
        entry.update(fields)
        self.transcript.write(json.dumps(entry, separators=(",", ":")) + "\n")

    # ---- answers ----

    def builtin_actions(self, message):
        subject = message.get("subject")
        if subject == "local-subscription":
            sub = message.get("localSubscription") or {}
            state = "ok"
            if "meetingId" in self.scenario and sub.get("channel") != self.scenario["meetingId"]:
                state = "wrong_meeting_id"
            elif "flavour" in self.scenario and sub.get("flavour") != self.scenario["flavour"]:
                state = "wrong_flavour"
            return [{"reply": {"subject": "local-subscription", "localSubscription": {"state": state}}}]
        if subject == "get-capabilities":
            reply = {"subject": "result-capabilities", "from": RECEIVER_UID, "to": "$from"}
            reply.update(self.scenario.get("capabilities", {}))
            return [{"reply": reply}]
        if subject == "connect":
            node = dict((message.get("body") or {}).get("node") or {})
            node.pop("teacher-credentials", None)
            node["connection-status"] = 2
            node.update(self.scenario.get("node", {}))
            receiver = {"uid": RECEIVER_UID, "name": "Receiver", "deviceType": "desktop", "deviceOS": "linux",
                        "receiver": True, "connection-status": 2}
            reply = {"subject": "connected_to_quillon", "from": RECEIVER_UID, "to": "$from",
                     "meeting-unique-id": "sim-meeting"}
            reply.update(self.scenario.get("limitations", {}))
            reply["body"] = {"nodes": [receiver, node] + list(self.scenario.get("participants", []))}
            return [{"reply": reply}]
        if self.scenario.get("grid") and subject == "presentation-mode":
            on = bool((message.get("body") or {}).get("success"))
            if not on:
                self.grid = []
            return [{"reply": {"subject": "presentation-mode", "from": RECEIVER_UID, "to": "all",
                               "body": {"success": on}}}]
        if self.scenario.get("grid") and subject == "presentation":
            return self.grid_actions(message)
        if subject == "active-display-change" and (self.webrtc or self.relay):
            # The receiver grants every change and announces the new presenter to everyone.
            target = message.get("target", "") if message.get("activate") else ""
            source = "$source" if self.scenario.get("echoRequester") else RECEIVER_UID
            return [{"reply": {"subject": "active-display-response", "from": RECEIVER_UID, "to": "$from",
                               "source": RECEIVER_UID, "body": {"success": True}}},
                    {"reply": {"subject": "active-display", "from": RECEIVER_UID, "source": source,
                               "to": "all", "target": target}}]
        return []

    def grid_actions(self, message):
        body = message.get("body") or {}
        word = body.get("message")
        uid = message.get("source", "")
        entry = next((e for e in self.grid if e["client-uid"] == uid), None)
        if word == "invite" and entry is None:
            self.grid.append({"client-uid": uid, "position": len(self.grid), "maximized": False})
        elif word == "kick" and entry is not None:
            self.grid.remove(entry)
        elif word in ("maximize", "minimize") and entry is not None:
            for other in self.grid:
                other["maximized"] = False
            entry["maximized"] = word == "maximize"
        else:
            return []
        for position, e in enumerate(self.grid):
            e["position"] = position
        subject = "result-presentation" if word in ("maximize", "minimize") else "presentation"
        return [{"reply": {"subject": subject, "from": RECEIVER_UID, "to": "all",
                           "body": {"message": word if subject == "result-presentation" else "user-list",
                                    "presentationId": body.get("presentationId", ""),
                                    "users": [dict(e) for e in self.grid]}}}]

    def actions_for(self, message):
        subjects = self.scenario.get("subjects", {})
        subject = message.get("subject")
        if self.silent:
            return []
        if subject == "connect" and "refuse" in self.scenario:
            return [{"reply": {"subject": "connection-refused", "from": RECEIVER_UID, "to": "$from",
                               "body": {"reason": self.scenario["refuse"]}}}]
        if subject == "connect" and self.scenario.get("silentAfterJoin"):
            self.silent = True
        if (subject == "active-display-change" and message.get("activate") and "resetOnPresent" in self.scenario
                and not self.reset_done):
            self.reset_done = True
            actions = self.builtin_actions(message)
            return actions + [{"delay_ms": self.scenario["resetOnPresent"], "abort": True}]
        if isinstance(subject, str) and subject in subjects:
            actions = subjects[subject]
            return actions if isinstance(actions, list) else [actions]
        return self.builtin_actions(message)

    @staticmethod
    def substitute(value, message):
        if isinstance(value, dict):
            return {k: Simulator.substitute(v, message) for k, v in value.items()}
        if isinstance(value, list):
            return [Simulator.substitute(v, message) for v in value]
        if value == "$from":
            return message.get("from", "")
        if value == "$source":
            return message.get("source", "")
        if value == "$uid":
            return (message.get("localSubscription") or {}).get("uid", "")
        if value == "$node":
            return (message.get("body") or {}).get("node", {})
        return value

    @staticmethod
    def frame_of(action, message):
        if "reply" in action or "json" in action:
            body = Simulator.substitute(action.get("reply", action.get("json")), message)
            return json.dumps(body, separators=(",", ":")).encode()
        if "text" in action:
            return action["text"]
        if "hex" in action:
            return bytes.fromhex(action["hex"])
        if "parts" in action:
            return "".join(text * count for text, count in action["parts"]).encode()
        return None

    @staticmethod
    async def send_frames(ws, frame, action):
        """Sends the frame, or with "repeat" N that many frames ("$i" in the frame replaced by
        the index, so that a flood can carry distinct values), or with "fragments" N the one frame
        as one message cut into N fragments."""
        repeat = action.get("repeat")
        fragments = action.get("fragments")
        if repeat:
            mark = "$i" if isinstance(frame, str) else b"$i"
            numbered = mark in frame
            for i in range(repeat):
                index = str(i) if isinstance(frame, str) else str(i).encode()
                await ws.send(frame.replace(mark, index) if numbered else frame)
                if i % 256 == 255:
                    await asyncio.sleep(0)
            return
        if fragments:
            size = max(1, -(-len(frame) // fragments))
            await ws.send(frame[i:i + size] for i in range(0, len(frame), size))
            return
        await ws.send(frame)

    async def run_action(self, ws, action, message):
        if action.get("delay_ms"):
            await asyncio.sleep(action["delay_ms"] / 1000.0)
        if action.get("drop"):
            return
        if action.get("abort"):
            ws.transport.abort()
            return
        if "close" in action:
            await ws.close(code=action["close"])
            return
        frame = self.frame_of(action, message)
        if frame is not None:
            await self.send_frames(ws, frame, action)

    # ---- the WebRTC peer ----

    async def send_json(self, ws, message):
        await ws.send(json.dumps(message, separators=(",", ":")).encode())

    def for_me(self, message):
        return message.get("dest") == RECEIVER_UID or message.get("to") == RECEIVER_UID

    async def handle_webrtc(self, ws, message):
        subject = message.get("subject")
        call_id = message.get("callId", "")
        peer = self.peers.get(call_id)
        if self.webrtc_dead:
            self.record("rtc-dead", subject=subject, callId=call_id)
            return
        try:
            if subject == "call-up" and self.for_me(message):
                if peer is not None:
                    await peer.close()
                peer = webrtc_peer.CallPeer(self, ws, message.get("source", ""), call_id)
                self.peers[call_id] = peer
                self.last_peer = peer
                if self.scenario.get("webrtcAutoAccept", True):
                    await peer.accept()
            elif subject == "accept-call" and peer is not None:
                await peer.offer()
            elif subject == "negotiating" and peer is not None and self.for_me(message):
                await peer.on_negotiating(message)
            elif subject == "hang-up" and peer is not None:
                await peer.close()
                self.peers.pop(call_id, None)
            elif subject == "send-file" and peer is not None:
                await peer.send("accept-file", fileId=message.get("fileId"))
            elif subject == "accept-file" and peer is not None:
                peer.send_file(message.get("fileId"))
            elif (subject in ("begin-remote-control", "end-remote-control") and self.scenario.get("screenOnRemoteControl")
                  and self.last_peer is not None):
                await self.last_peer.send_screen(subject == "begin-remote-control")
        except Exception as error:  # a broken peer is part of the transcript, not a crash
            self.record("rtc-error", subject=subject, error=repr(error))

    async def webrtc_command(self, ws, command):
        cmd = command.get("cmd")
        peer = self.last_peer
        if cmd == "call-up":
            call_id = str(uuid.uuid4())
            peer = webrtc_peer.CallPeer(self, ws, command.get("to", ""), call_id)
            self.peers[call_id] = peer
            self.last_peer = peer
            await peer.call_up()
            return
        if peer is None:
            self.record("rtc-no-peer", cmd=cmd)
            return
        if cmd == "dc-raw":
            peer.send_raw(bytes.fromhex(command.get("hex", "")))
        elif cmd == "touchback":
            for record in command.get("records", []):
                for payload in webrtc_peer.touchback_payloads(record):
                    peer.send_raw(payload)
        elif cmd == "dc-frame":
            peer.send_frame(bytes.fromhex(command.get("hex", "")))
        elif cmd == "offer-file":
            data = bytes.fromhex(command.get("hex", ""))
            if not data and command.get("size"):
                # A large file without its bytes in the command: a repeated pattern of that size.
                pattern = bytes(range(256))
                size = int(command["size"])
                data = (pattern * (size // len(pattern) + 1))[:size]
            await peer.offer_file(command.get("name", "file.bin"), data, command.get("stallAfter"),
                                  command.get("fileId"), command.get("pauseAfter"))
        elif cmd == "resume-file":
            peer.resume_file(command.get("fileId"))
        elif cmd == "rtc-kill":
            peer.vanish()
            self.dead_peers.append(peer)
            self.peers.pop(peer.call_id, None)
            self.last_peer = None
            self.webrtc_dead = True
        elif cmd == "dc-close":
            if peer.channel is not None:
                peer.channel.close()
        elif cmd == "rtc-screen":
            await peer.send_screen(bool(command.get("on", True)), command.get("trackId", "screen"),
                                   bool(command.get("reuse", False)))
        elif cmd == "rtc-broken-offer":
            await peer.broken_offer()
        elif cmd == "hang-up":
            await peer.send("hang-up")
            await peer.close()
            self.peers.pop(peer.call_id, None)
            self.last_peer = None

    # ---- the relay to another peer ----

    async def relay_to_peer(self, ws, message):
        text = json.dumps(message, separators=(",", ":"))
        self.relay_client = ws
        self.relay_uid = message.get("source", self.relay_uid)
        if self.relay_peer is not None:
            try:
                await self.relay_peer.send(text)
            except websockets.ConnectionClosed:
                pass
        print("CALL %.1f %s" % (time.time() * 1000, text), flush=True)

    async def relay_handler(self, ws, path=None):
        self.relay_peer = ws
        async for text in ws:
            try:
                message = json.loads(text)
            except ValueError:
                continue
            if not isinstance(message, dict) or "subject" not in message:
                continue
            message.update({"source": RECEIVER_UID, "from": RECEIVER_UID, "dest": self.relay_uid,
                            "to": self.relay_uid})
            if self.relay_client is not None:
                try:
                    await self.send_json(self.relay_client, message)
                except websockets.ConnectionClosed:
                    pass
            print("PEER %.1f %s" % (time.time() * 1000, json.dumps(message, separators=(",", ":"))), flush=True)

    # ---- serving ----

    async def handler(self, ws, path=None):
        self.clients.add(ws)
        self.record("open", peer="%s:%d" % ws.remote_address[:2])
        try:
            for action in self.scenario.get("on_open", []):
                await self.run_action(ws, action, {})
            async for frame in ws:
                if isinstance(frame, str):
                    self.record("text", data=frame)
                    continue
                try:
                    message = json.loads(frame.decode("utf-8"))
                except (UnicodeDecodeError, ValueError):
                    self.record("binary", hex=frame.hex())
                    continue
                self.record("message", data=message, raw=frame.decode("utf-8"))
                if isinstance(message, dict) and self.webrtc and not self.silent:
                    asyncio.ensure_future(self.handle_webrtc(ws, message))
                if isinstance(message, dict) and self.relay and message.get("subject") in CALL_SUBJECTS:
                    await self.relay_to_peer(ws, message)
                if isinstance(message, dict) and self.media is not None:
                    asyncio.ensure_future(self.media.on_message(ws, message))
                if isinstance(message, dict):
                    for action in self.actions_for(message):
                        asyncio.ensure_future(self.run_action(ws, action, message))
        except websockets.ConnectionClosed:
            pass
        finally:
            self.clients.discard(ws)
            self.record("close", code=ws.close_code)

    async def commands(self):
        loop = asyncio.get_running_loop()
        # Commands carry whole files in hex: no line limit to speak of.
        reader = asyncio.StreamReader(limit=1 << 30)
        await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
        while True:
            line = await reader.readline()
            if not line:
                return
            line = line.strip()
            if not line:
                continue
            command = json.loads(line)
            cmd = command.get("cmd")
            if cmd == "quit":
                return
            if self.media is not None and cmd in ("media-offer", "media-list"):
                await self.media.command(command)
                self.record("command", cmd=cmd)
                continue
            for ws in list(self.clients):
                if cmd == "send":
                    frame = self.frame_of(command, {})
                    if frame is not None:
                        try:
                            await self.send_frames(ws, frame, command)
                        except websockets.ConnectionClosed:
                            pass  # the client closed on the way, as a client facing a flood may
                elif cmd == "close":
                    await ws.close(code=command.get("code", 1000))
                elif cmd == "abort":
                    ws.transport.abort()
                elif self.webrtc:
                    await self.webrtc_command(ws, command)
            self.record("command", cmd=cmd)

    async def listen(self, cert, key):
        if self.args.mode == "stall":
            self.held = []

            async def hold(reader, writer):
                self.held.append(writer)
                self.record("tcp-open")
                await reader.read()

            return await asyncio.start_server(hold, self.args.host, self.args.port, reuse_address=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        return await websockets.serve(self.handler, self.args.host, self.args.port, ssl=context,
                                      max_size=None, reuse_address=True, ping_interval=None)

    async def serve(self):
        cert, key, fingerprint = ensure_certificate(self.args.cert_dir)
        # The address may still be held for a moment by a simulator that is just stopping.
        deadline = time.monotonic() + 5
        while True:
            try:
                server = await self.listen(cert, key)
                break
            except OSError as error:
                if error.errno != errno.EADDRINUSE or time.monotonic() > deadline:
                    raise
                await asyncio.sleep(0.1)
        ready = "READY %s %d %s" % (self.args.host, self.args.port, fingerprint)
        relay_server = None
        if self.relay:
            relay_server = await websockets.serve(self.relay_handler, "127.0.0.1", 0, max_size=None,
                                                  ping_interval=None)
            ready += " %d" % relay_server.sockets[0].getsockname()[1]
        print(ready, flush=True)
        await self.commands()
        server.close()
        if relay_server is not None:
            relay_server.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", default="127.0.0.2")
    parser.add_argument("--port", type=int, default=8443)
    parser.add_argument("--cert-dir", required=True)
    parser.add_argument("--transcript", required=True)
    parser.add_argument("--scenario")
    parser.add_argument("--mode", choices=["serve", "stall"], default="serve")
    args = parser.parse_args()
    try:
        asyncio.run(Simulator(args).serve())
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

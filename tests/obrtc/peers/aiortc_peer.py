#!/usr/bin/python3
"""An answering WebRTC peer of an independent stack for the call tests.

Speaks the call messages as JSON lines: they arrive on stdin and leave on
stdout. A "call-up" makes a new peer connection (replacing any earlier one)
and is answered with "accept-call"; offers are answered, candidates applied.
Besides the call messages it writes events: {"event": "datachannel"},
{"event": "message", "data": ...} and, twice a second, {"event": "frames",
"tracks": [{"id", "kind", "count", "recent", "width", "height"}]} for every received
track. A data-channel message is echoed back.

As a receiver sending its own screen does, the peer offers on the running call: "add-screen"
puts a painted 640 x 360 track on a video section it never sent on (one the client
presents on), announces it by "track-uuid" as "screen" and offers; aiortc numbers the formats of
every offer anew from its own table. {"event": "negotiated", "sending": true} follows the answer.
"""
import asyncio
import json
import os
import sys

from aiortc import RTCPeerConnection, RTCSessionDescription
from aiortc.mediastreams import MediaStreamError
from aiortc.sdp import candidate_from_sdp


# The receiver simulator's painted screen (a bright bar moving over a dark ground, 640 x 360).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "receiver-sim"))
from webrtc_peer import ScreenTrack  # noqa: E402


class Answerer:
    def __init__(self):
        self.pc = None
        self.call_id = None
        self.mids = []
        self.tracks = {}
        self.generation = 0

    def send(self, message):
        sys.stdout.write(json.dumps(message) + "\n")
        sys.stdout.flush()

    async def new_connection(self, call_id):
        if self.pc:
            await self.pc.close()
        self.generation += 1
        self.call_id = call_id
        self.mids = []
        self.tracks = {}
        pc = RTCPeerConnection()
        self.pc = pc
        generation = self.generation

        @pc.on("datachannel")
        def on_datachannel(channel):
            self.send({"event": "datachannel", "label": channel.label})

            @channel.on("message")
            def on_message(data):
                text = data if isinstance(data, str) else data.hex()
                self.send({"event": "message", "data": text})
                channel.send(data)

        @pc.on("track")
        def on_track(track):
            entry = {"id": track.id, "kind": track.kind, "count": 0, "width": 0, "height": 0,
                     "ended": False, "recent": 0, "reported": 0}
            self.tracks[track.id] = entry
            self.send({"event": "track", "id": track.id, "kind": track.kind})
            asyncio.ensure_future(self.consume(track, entry))

        @pc.on("connectionstatechange")
        async def on_state():
            if generation == self.generation:
                self.send({"event": "state", "state": pc.connectionState})

    async def add_screen(self):
        # As libwebrtc's addTrack: a video section that never sent takes the track.
        unused = [t for t in self.pc.getTransceivers()
                  if t.kind == "video" and t.sender.track is None and not t.stopped]
        if not unused:
            raise RuntimeError("no video section to send the screen on")
        transceiver = unused[0]
        track = ScreenTrack()
        transceiver.sender.replaceTrack(track)
        transceiver.direction = "sendrecv" if transceiver.direction in ("recvonly", "sendrecv") else "sendonly"
        self.send({"subject": "track-uuid", "callId": self.call_id, "trackId": "screen", "uuid": track.id,
                   "mediaStreamId": transceiver.sender._stream_id})
        await self.pc.setLocalDescription(await self.pc.createOffer())
        self.send({"subject": "negotiating", "callId": self.call_id, "type": "offer",
                   "sdp": self.pc.localDescription.sdp})

    async def consume(self, track, entry):
        try:
            while True:
                frame = await track.recv()
                entry["count"] += 1
                if track.kind == "video":
                    entry["width"] = frame.width
                    entry["height"] = frame.height
        except MediaStreamError:
            entry["ended"] = True

    async def handle(self, message):
        subject = message.get("subject")
        if message.get("command") == "add-screen" and self.pc:
            await self.add_screen()
        elif subject == "call-up":
            await self.new_connection(message.get("callId"))
            self.send({"subject": "accept-call", "callId": self.call_id})
        elif subject == "hang-up":
            if self.pc:
                await self.pc.close()
        elif subject == "negotiating" and self.pc:
            kind = message.get("type")
            if kind == "offer":
                sdp = message["sdp"]
                self.mids = [line[6:].strip() for line in sdp.splitlines() if line.startswith("a=mid:")]
                await self.pc.setRemoteDescription(RTCSessionDescription(sdp=sdp, type="offer"))
                answer = await self.pc.createAnswer()
                await self.pc.setLocalDescription(answer)
                self.send({"subject": "negotiating", "callId": self.call_id, "type": "answer",
                           "sdp": self.pc.localDescription.sdp})
            elif kind == "answer":
                await self.pc.setRemoteDescription(RTCSessionDescription(sdp=message["sdp"], type="answer"))
                self.send({"event": "negotiated", "sending": True})
            elif kind == "candidate":
                text = message.get("candidate") or ""
                if not text:
                    return
                candidate = candidate_from_sdp(text.split(":", 1)[1] if text.startswith("candidate:") else text)
                mid = message.get("id")
                index = message.get("label", 0)
                if mid not in self.mids and 0 <= index < len(self.mids):
                    mid = self.mids[index]
                candidate.sdpMid = mid
                candidate.sdpMLineIndex = index
                await self.pc.addIceCandidate(candidate)

    async def report(self):
        while True:
            await asyncio.sleep(0.5)
            # A track whose sender stopped does not end here: "recent" tells
            # the frames of the last half second.
            for entry in self.tracks.values():
                entry["recent"] = entry["count"] - entry["reported"]
                entry["reported"] = entry["count"]
            self.send({"event": "frames", "tracks": list(self.tracks.values())})


async def main():
    answerer = Answerer()
    loop = asyncio.get_event_loop()
    reporter = asyncio.ensure_future(answerer.report())
    while True:
        line = await loop.run_in_executor(None, sys.stdin.readline)
        if not line:
            break
        try:
            message = json.loads(line)
        except ValueError:
            continue
        try:
            await answerer.handle(message)
        except Exception as error:  # reported, the peer goes on
            answerer.send({"event": "error", "text": repr(error)})
    reporter.cancel()
    if answerer.pc:
        await answerer.pc.close()


if __name__ == "__main__":
    asyncio.run(main())

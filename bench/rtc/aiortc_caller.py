#!/usr/bin/python3
"""The reference caller of the call set-up bench: a small client of another
WebRTC stack (aiortc) making the same handshake as our call does.

Call messages leave on stdout and arrive on stdin as JSON lines; the bench
relays them to the answering peer. For each of ROUNDS calls (argument 1,
default 5): "call-up", then on "accept-call" an offer with one data channel
(aiortc sends it with its candidates in it once gathering ends), the answer
and the answering side's trickled candidates applied. Reports
{"event": "caller-setup", "connected": ms, "open": ms} per call, from the
"call-up" sent to the connection being connected and to the data channel open,
with "steps": the times of the handshake's steps (ms from "call-up" sent), then
{"event": "caller-done"}.
"""
import asyncio
import json
import sys
import time
import uuid

from aiortc import RTCPeerConnection, RTCSessionDescription
from aiortc.sdp import candidate_from_sdp


def send(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


async def one_call(messages):
    call_id = "{%s}" % uuid.uuid4()
    start = time.monotonic()
    send({"subject": "call-up", "callId": call_id})
    pc = RTCPeerConnection()
    channel = pc.createDataChannel("dataChannel")
    connected = asyncio.get_running_loop().create_future()
    opened = asyncio.get_running_loop().create_future()

    @pc.on("connectionstatechange")
    def on_state():
        if pc.connectionState == "connected" and not connected.done():
            connected.set_result(time.monotonic())

    @channel.on("open")
    def on_open():
        if not opened.done():
            opened.set_result(time.monotonic())

    both = asyncio.gather(connected, opened)
    steps = {}

    def note(step):
        steps.setdefault(step, (time.monotonic() - start) * 1000)

    mids = []
    while not both.done():
        getter = asyncio.ensure_future(messages.get())
        await asyncio.wait({getter, both}, timeout=20, return_when=asyncio.FIRST_COMPLETED)
        if not getter.done():
            getter.cancel()
            if not both.done():
                raise RuntimeError("the call did not connect")
            break
        message = getter.result()
        if message.get("callId") not in (None, call_id):
            continue
        subject = message.get("subject")
        kind = message.get("type")
        if subject == "accept-call":
            note("accept-call received")
            await pc.setLocalDescription(await pc.createOffer())
            sdp = pc.localDescription.sdp
            mids = [line[6:].strip() for line in sdp.splitlines() if line.startswith("a=mid:")]
            send({"subject": "negotiating", "callId": call_id, "type": "offer", "sdp": sdp})
            note("offer sent")
        elif subject == "negotiating" and kind == "answer":
            note("answer received")
            await pc.setRemoteDescription(RTCSessionDescription(sdp=message["sdp"], type="answer"))
        elif subject == "negotiating" and kind == "candidate" and message.get("candidate"):
            note("first candidate received")
            text = message["candidate"]
            candidate = candidate_from_sdp(text.split(":", 1)[1] if text.startswith("candidate:") else text)
            candidate.sdpMid = message.get("id") or (mids[0] if mids else "0")
            candidate.sdpMLineIndex = message.get("label", 0)
            await pc.addIceCandidate(candidate)
    send({"event": "caller-setup", "connected": (connected.result() - start) * 1000,
          "open": (opened.result() - start) * 1000, "steps": steps})
    send({"subject": "hang-up", "callId": call_id})
    await pc.close()


async def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    messages = asyncio.Queue()
    loop = asyncio.get_running_loop()

    async def read():
        while True:
            line = await loop.run_in_executor(None, sys.stdin.readline)
            if not line:
                return
            try:
                await messages.put(json.loads(line))
            except ValueError:
                continue

    reader = asyncio.ensure_future(read())
    for _ in range(rounds):
        await one_call(messages)
        # Late candidates of the call just ended are dropped by their call id.
        await asyncio.sleep(0.3)
    send({"event": "caller-done"})
    reader.cancel()


if __name__ == "__main__":
    asyncio.run(main())

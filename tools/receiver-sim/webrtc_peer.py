"""The receiver's side of a WebRTC call for the receiver simulator, over aiortc.

One CallPeer per call. It answers the client's "call-up" with "accept-call" and its offers with
answers, calls the client itself on command, records what arrives (connection states, tracks,
the first decoded video frame with its average colour, then every fifth frame with the count
and its colour, the first audio frame, then for every quarter second of sound its level and its
strongest frequency, data-channel frames) in the simulator's transcript, and sends data-channel
frames and file offers on command. ICE stays on the simulator's own loopback address.
"""

import asyncio
import os
import struct
import time
import uuid

import aioice.ice
import av
import numpy
from aiortc import RTCConfiguration, RTCPeerConnection, RTCSessionDescription, VideoStreamTrack
from aiortc.sdp import candidate_from_sdp
from aiortc.utils import random32

import remote_control

RECEIVER_UID = "admin-receiver"
FRAME_FILE, FRAME_TEXT, FRAME_RAW = 1, 2, 3


def restrict_ice_to(host):
    """Gather host candidates on the simulator's loopback address only."""
    aioice.ice.get_host_addresses = lambda use_ipv4, use_ipv6: [host]


_stun_request = aioice.ice.StunProtocol.request


async def _request_with_retries(self, request, addr, integrity_key=None, retransmissions=None):
    """aioice sends each consent check (its only request made with no retransmission) once and
    counts it missed when no answer is read within half a second; six missed in a row end the
    call. This simulator's event loop, decoding the client's video, falls seconds behind on a
    loaded machine and then reads the answers too late, check after check: its calls failed
    about 30 s after they started. A check is retried as every other request is (seven tries
    over about a minute): a client that stops answering still ends the call."""
    if retransmissions == 0:
        retransmissions = None
    return await _stun_request(self, request, addr, integrity_key=integrity_key, retransmissions=retransmissions)


aioice.ice.StunProtocol.request = _request_with_retries


async def _send_nothing(*args, **kwargs):
    pass


def touchback_payloads(record):
    """The data-channel payloads of one touch-back record as the receiver sends them: "mouse"
    (button, buttons, x, y), "wheel" (angleX, angleY, x, y), "key" (action 1 press / 2 release,
    key, unicode), "text" (a press and a release per UTF-16 code unit, as Unicode), "touch"
    (id, pressed, x, y, width, height, pressure). "accepted" defaults to true; "cut": N drops
    the last N bytes."""
    kind = record.get("kind")
    accepted = 1 if record.get("accepted", True) else 0
    mods = record.get("modifiers", 0)
    if kind == "mouse":
        payloads = [struct.pack("<iBxxxiiBxxxiii", 1, accepted, record.get("button", 0), record.get("buttons", 0),
                                0, mods, record.get("x", 0), record.get("y", 0))]
    elif kind == "wheel":
        payloads = [struct.pack("<iBxxxiiiiiiii", 2, accepted, record.get("angleX", 0), record.get("angleY", 0), 0,
                                mods, 0, 0, record.get("x", 0), record.get("y", 0))]
    elif kind == "key":
        payloads = [struct.pack("<iiIIBxxx", 6, record.get("action", 1), record.get("key", 0), mods,
                                1 if record.get("unicode") else 0)]
    elif kind == "text":
        units = struct.unpack("<%dH" % (len(record.get("text", "").encode("utf-16-le")) // 2),
                              record.get("text", "").encode("utf-16-le"))
        payloads = [struct.pack("<iiIIBxxx", 6, action, unit, 0, 1) for unit in units for action in (1, 2)]
    elif kind == "touch":
        payloads = [struct.pack("<iBBxxiddddd", 8, accepted, 1 if record.get("pressed", True) else 0,
                                record.get("id", 0), record.get("pressure", 0.5), record.get("width", 10.0),
                                record.get("height", 10.0), record.get("x", 0.0), record.get("y", 0.0)) + bytes(72)]
    else:
        raise ValueError("unknown touch-back record %r" % kind)
    cut = record.get("cut", 0)
    return [p[:len(p) - cut] for p in payloads] if cut else payloads


class ScreenTrack(VideoStreamTrack):
    """The receiver's screen: 640 x 360, a bright bar moving over a dark blue ground."""

    WIDTH, HEIGHT = 640, 360

    def __init__(self):
        super().__init__()
        self.x = 0

    async def recv(self):
        pts, time_base = await self.next_timestamp()
        picture = numpy.empty((self.HEIGHT, self.WIDTH, 3), numpy.uint8)
        picture[:, :] = (32, 64, 96)
        picture[100:260, self.x:self.x + 80] = (240, 208, 32)
        self.x = (self.x + 8) % self.WIDTH
        frame = av.VideoFrame.from_ndarray(picture, format="rgb24")
        frame.pts = pts
        frame.time_base = time_base
        return frame


class CallPeer:
    def __init__(self, sim, ws, client_uid, call_id):
        self.sim = sim
        self.ws = ws
        self.client_uid = client_uid
        self.call_id = call_id
        self.pc = RTCPeerConnection(RTCConfiguration(iceServers=[]))
        self.channel = None
        self.files = {}  # offered file id -> bytes
        self.stalls = {}  # offered file id -> bytes after which the peer stops sending
        self.pauses = {}  # offered file id -> bytes after which the peer waits for "resume-file"
        self.paused = {}  # paused file id -> the offset it resumes from
        self.incoming = {}  # received file id -> bytearray
        self.first_frame_recorded = set()
        self.screen = None  # the sender of the receiver's own screen, while it is sent
        self.sent_on = []  # the transceivers that have sent a screen
        self.pc.on("connectionstatechange", self.on_state)
        self.pc.on("datachannel", self.on_datachannel)
        self.pc.on("track", self.on_track)

    # ---- signalling ----

    def envelope(self, subject, **keys):
        message = {"subject": subject, "callId": self.call_id, "source": RECEIVER_UID, "from": RECEIVER_UID,
                   "dest": self.client_uid, "to": self.client_uid}
        message.update(keys)
        return message

    async def send(self, subject, **keys):
        await self.sim.send_json(self.ws, self.envelope(subject, **keys))

    async def accept(self):
        await self.send("accept-call")

    async def call_up(self):
        # The receiver calls: it opens the data channel and offers once the client accepts.
        await self.send("call-up")

    async def offer(self):
        self.attach_channel(self.pc.createDataChannel("dataChannel"))
        await self.pc.setLocalDescription(await self.pc.createOffer())
        await self.send("negotiating", type="offer", sdp=self.pc.localDescription.sdp)

    async def renegotiate(self):
        """Offers the running call again (the receiver changed what it sends)."""
        await self.pc.setLocalDescription(await self.pc.createOffer())
        await self.send("negotiating", type="offer", sdp=self.pc.localDescription.sdp)

    async def broken_offer(self):
        """Offers the running call again with an encryption key ("k=") in the description, which
        DTLS-SRTP forbids: the client cannot take the offer."""
        await self.pc.setLocalDescription(await self.pc.createOffer())
        sdp = self.pc.localDescription.sdp.replace("\r\nt=0 0\r\n", "\r\nt=0 0\r\nk=clear:secret\r\n", 1)
        await self.send("negotiating", type="offer", sdp=sdp)

    def bundle(self, sender):
        """A transceiver that aiortc adds gets an ICE and DTLS transport of its own, whose
        credentials and fingerprint its next offer names inside the running bundle, which no
        receiver does (and the client refuses): it is put on the bundle's transport instead."""
        transceiver = next((t for t in self.pc.getTransceivers() if t.sender is sender), None)
        if transceiver is None or transceiver.mid is not None or transceiver._bundled:
            return
        bundled = self.pc.sctp.transport if self.pc.sctp is not None else next(
            (t._transport for t in self.pc.getTransceivers() if t.mid is not None), None)
        if bundled is None:
            return
        own = transceiver._transport
        transceiver.sender.setTransport(bundled)
        transceiver.receiver.setTransport(bundled)
        transceiver._transport = bundled
        transceiver._bundled = True
        # The unused transport would hold the connection's state at "new".
        self.pc._RTCPeerConnection__dtlsTransports.discard(own)
        self.pc._RTCPeerConnection__iceTransports.discard(own.transport)

    async def send_screen(self, on, track_id="screen", reuse=False):
        """Starts or stops sending a screen on the running call, by an offer of its own, as a
        receiver granting remote control does ("screen", its own screen) or as it forwards the
        presenter's screen ("screenAD"): a new screen is announced first by "track-uuid" under
        that name. A video transceiver that never sent (one of the client's sections) takes it
        when there is one, else a new one; with reuse, the section the last screen went on takes
        it (see reuse_section)."""
        # A transceiver added while an offer of its own waits for its answer would be lost when
        # that answer comes (aiortc): a change waits for the exchange under way to end.
        while self.pc.signalingState != "stable" and self.pc.connectionState not in ("closed", "failed"):
            await asyncio.sleep(0.05)
        if on and self.screen is None and reuse and self.sent_on and not self.sent_on[-1].stopped:
            await self.reuse_section(track_id)
            return
        if on and self.screen is None:
            track = ScreenTrack()
            # As libwebrtc's addTrack: a video transceiver that never sent takes the track,
            # else a new one does (a transceiver that sent before is not taken up again).
            unused = [t for t in self.pc.getTransceivers()
                      if t.kind == "video" and t.sender.track is None and not t.stopped and t not in self.sent_on]
            if unused:
                transceiver = unused[0]
                transceiver.sender.replaceTrack(track)
                transceiver.direction = "sendrecv" if transceiver.direction in ("recvonly", "sendrecv") else "sendonly"
            else:
                transceiver = self.pc.addTransceiver(track, direction="sendrecv")
                self.bundle(transceiver.sender)
            self.sent_on.append(transceiver)
            self.screen = transceiver.sender
            await self.send("track-uuid", trackId=track_id, uuid=track.id, mediaStreamId=self.screen._stream_id)
            self.sim.record("rtc-screen", on=True, uuid=track.id, trackId=track_id, mid=transceiver.mid)
        elif not on and self.screen is not None:
            sender, self.screen = self.screen, None
            mid = None
            for transceiver in self.pc.getTransceivers():
                if transceiver.sender is sender:
                    transceiver.direction = "recvonly" if transceiver.direction == "sendrecv" else "inactive"
                    mid = transceiver.mid
            sender.replaceTrack(None)
            self.sim.record("rtc-screen", on=False, mid=mid)
        else:
            return
        await self.renegotiate()

    async def reuse_section(self, track_id):
        """Sends a new screen on the section the last one went on, from a stream of its own (a
        new ssrc), as a receiver that forwards another participant's picture there does: the
        offer names the new stream under the section's mid and stream id, and the pictures start
        once that offer is answered."""
        transceiver = self.sent_on[-1]
        sender = transceiver.sender
        track = ScreenTrack()
        sender._ssrc = random32()
        sender._track_id = track.id
        # Feedback on the new stream (picture loss, retransmission requests) reaches the sender.
        sender.transport._rtp_router.register_sender(sender, sender._ssrc)
        transceiver.direction = "sendrecv" if transceiver.direction in ("recvonly", "sendrecv") else "sendonly"
        self.screen = sender
        await self.send("track-uuid", trackId=track_id, uuid=track.id, mediaStreamId=sender._stream_id)
        self.sim.record("rtc-screen", on=True, uuid=track.id, trackId=track_id, mid=transceiver.mid)
        await self.renegotiate()
        while self.pc.signalingState != "stable" and self.pc.connectionState not in ("closed", "failed"):
            await asyncio.sleep(0.05)
        if self.screen is sender:
            sender.replaceTrack(track)

    async def on_negotiating(self, message):
        kind = message.get("type")
        if kind == "offer":
            await self.pc.setRemoteDescription(RTCSessionDescription(sdp=message.get("sdp", ""), type="offer"))
            await self.pc.setLocalDescription(await self.pc.createAnswer())
            await self.send("negotiating", type="answer", sdp=self.pc.localDescription.sdp)
        elif kind == "answer":
            await self.pc.setRemoteDescription(RTCSessionDescription(sdp=message.get("sdp", ""), type="answer"))
            self.sim.record("rtc-answered")
        elif kind == "candidate":
            line = message.get("candidate", "")
            if line.startswith("candidate:"):
                line = line[len("candidate:"):]
            if not line:
                return
            candidate = candidate_from_sdp(line)
            if not candidate.ip.startswith("127."):
                return  # loopback only
            candidate.sdpMid = message.get("id")
            candidate.sdpMLineIndex = message.get("label", 0)
            await self.pc.addIceCandidate(candidate)

    async def close(self):
        await self.pc.close()

    def vanish(self):
        """Dies as a killed process would: the sockets close without a word (no SCTP abort,
        no DTLS close, no "hang-up"); nothing the client sends is answered any more."""
        for transport in list(self.pc._RTCPeerConnection__iceTransports):
            connection = transport._connection
            for protocol in list(connection._protocols):
                # What the dead peer's own timers would still send goes nowhere.
                protocol.send_stun = lambda *args, **kwargs: None
                protocol.send_data = _send_nothing
                if protocol.transport is not None:
                    protocol.transport.abort()

    # ---- events ----

    def on_state(self):
        self.sim.record("rtc-state", state=self.pc.connectionState, callId=self.call_id)

    def on_datachannel(self, channel):
        self.attach_channel(channel)

    def attach_channel(self, channel):
        self.channel = channel
        channel.on("open", lambda: self.sim.record("dc-open", label=channel.label))
        channel.on("message", self.on_dc_message)
        if channel.readyState == "open":
            self.sim.record("dc-open", label=channel.label)

    def on_dc_message(self, data):
        if isinstance(data, str):
            self.sim.record("dc-text", data=data)
            return
        if len(data) >= 8:
            kind, length = struct.unpack_from("<ii", data, 0)
            if kind == FRAME_RAW:
                payload = data[8:8 + length]
                self.sim.record("dc-raw", hex=payload.hex())
                if remote_control.is_packet(payload):
                    self.sim.record("rc-packet", packet=remote_control.decode(payload))
                return
            if kind == FRAME_FILE and len(data) >= 30:
                self.on_file_chunk(data)
                return
        self.sim.record("dc-binary", hex=data.hex())

    def on_file_chunk(self, data):
        total, sent, chunk, id_len, name_len, ext_len = struct.unpack_from("<IIIIII", data, 4)
        last, cancelled = data[28], data[29]
        at = 30
        file_id = data[at:at + id_len].decode(); at += id_len
        name = data[at:at + name_len].decode(); at += name_len + ext_len
        buf = self.incoming.setdefault(file_id, bytearray())
        buf += data[at:at + chunk]
        if last or cancelled:
            self.sim.record("file-received", fileId=file_id, name=name, size=len(buf), cancelled=bool(cancelled))
            if getattr(self.sim, "media", None) is not None:
                self.sim.media.on_file_received(file_id, self.incoming.pop(file_id), bool(cancelled))

    def on_track(self, track):
        self.sim.record("track", kind=track.kind, id=track.id)
        asyncio.ensure_future(self.consume(track))

    async def consume(self, track):
        frames = 0
        heard = []
        while True:
            try:
                frame = await track.recv()
            except Exception:
                self.sim.record("track-ended", kind=track.kind, id=track.id, frames=frames)
                return
            frames += 1
            if track.kind == "video" and track.id not in self.first_frame_recorded:
                self.first_frame_recorded.add(track.id)
                self.sim.record("video-frame", id=track.id, width=frame.width, height=frame.height,
                                rgb=self.mean_colour(frame), wall=time.time())
            elif track.kind == "video" and frames % 5 == 0:
                # Every fifth frame: how many so far and what they show.
                self.sim.record("video-frames", id=track.id, frames=frames, width=frame.width,
                                height=frame.height, rgb=self.mean_colour(frame))
            elif track.kind == "audio":
                if frames == 1:
                    self.sim.record("audio-frame", id=track.id)
                heard.append(self.mono(frame))
                if sum(len(part) for part in heard) >= frame.sample_rate // 4:
                    self.sim.record("audio-level", id=track.id, **self.level(numpy.concatenate(heard), frame.sample_rate))
                    heard = []

    @staticmethod
    def mono(frame):
        samples = frame.to_ndarray().astype(numpy.float64)
        channels = len(frame.layout.channels)
        if frame.format.is_planar:
            samples = samples.reshape(channels, -1).mean(axis=0)
        else:
            samples = samples.reshape(-1, channels).mean(axis=1)
        if frame.format.name.startswith("s16"):
            samples /= 32768.0
        return samples

    @staticmethod
    def level(samples, rate):
        """The sound's RMS (1.0 full scale) and its strongest frequency in Hz."""
        rms = float(numpy.sqrt(numpy.mean(samples * samples)))
        spectrum = numpy.abs(numpy.fft.rfft(samples * numpy.hanning(len(samples))))
        spectrum[0] = 0
        tone = float(numpy.argmax(spectrum)) * rate / len(samples)
        return {"rms": round(rms, 4), "tone": round(tone)}

    @staticmethod
    def mean_colour(frame):
        rgb = frame.to_ndarray(format="rgb24")
        return [round(float(v), 1) for v in rgb.reshape(-1, 3).mean(axis=0)]

    # ---- commands ----

    def send_frame(self, data):
        if self.channel is None or self.channel.readyState != "open":
            self.sim.record("dc-not-open")
            return
        self.channel.send(data)

    def send_raw(self, payload):
        self.send_frame(struct.pack("<ii", FRAME_RAW, len(payload)) + payload)

    async def offer_file(self, name, data, stall_after=None, file_id=None, pause_after=None):
        file_id = file_id or str(uuid.uuid4())
        self.files[file_id] = (name, data)
        if stall_after is not None:
            self.stalls[file_id] = stall_after
        if pause_after is not None:
            self.pauses[file_id] = pause_after
        await self.send("send-file", fileId=file_id)
        return file_id

    def resume_file(self, file_id):
        if file_id in self.paused:
            self.send_file(file_id, self.paused.pop(file_id))

    def send_file(self, file_id, offset=0):
        name, data = self.files.get(file_id, (None, None))
        if name is None:
            return
        ext = name.rsplit(".", 1)[1] if "." in name else ""
        raw_id, raw_name, raw_ext = file_id.encode(), name.encode(), ext.encode()
        budget = 16316 - len(raw_name) - len(raw_ext)
        stall_after = self.stalls.get(file_id)
        while True:
            if stall_after is not None and offset >= stall_after:
                # The sender goes quiet mid-file: no further chunk, no cancel.
                self.sim.record("file-stalled", fileId=file_id, sent=offset)
                return
            if self.pauses.get(file_id) is not None and offset >= self.pauses[file_id]:
                # The sender waits for "resume-file" before the rest.
                del self.pauses[file_id]
                self.paused[file_id] = offset
                self.sim.record("file-paused", fileId=file_id, sent=offset)
                return
            chunk = data[offset:offset + budget]
            offset += len(chunk)
            last = 1 if offset >= len(data) else 0
            header = struct.pack("<iIIIIIIBB", FRAME_FILE, len(data), offset, len(chunk), len(raw_id),
                                 len(raw_name), len(raw_ext), last, 0)
            self.send_frame(header + raw_id + raw_name + raw_ext + chunk)
            if last:
                break
        self.sim.record("file-sent", fileId=file_id, size=len(data))

"""The receiver's shared-media list for the simulator (scenario key "mediaList": true).

Keeps the meeting's list as a receiver does and answers the media-list subjects:
  "addMedia"   a link is listed at once (status 3); a file is confirmed with "mediaAdded" and
               listed once its data has arrived over the data channel (then status 3); the list is
               broadcast after each change, so an upload in progress is left out of it
  "playMedia", "pauseMedia", "stopMedia"   status 4, 5, 3
  "removeMedia", "cancelMedia"             the item (or the pending upload) is dropped
  "downloadMedia"                          the item's data is offered over the call under the
                                           item's id
  "stepForwardMedia", "stepBackMedia"      recorded only (the transcript has every message)
Each received file is recorded as "media-stored" with its size and SHA-256.

Commands: {"cmd": "media-offer", "media": {...}, "hex": data} lists an item shared by another
participant, with its data; {"cmd": "media-list"} broadcasts the list now.
"""

import hashlib
import json

RECEIVER_UID = "admin-receiver"
COMMANDS = ("media-offer", "media-list")
STATUS_READY, STATUS_PLAYING, STATUS_PAUSED = 3, 4, 5


def _norm(file_id):
    return (file_id or "").strip("{}").lower()


class MediaList:
    def __init__(self, sim):
        self.sim = sim
        self.items = {}  # id -> item JSON, in listing order
        self.pending = {}  # id -> announced file item whose data is on its way
        self.data = {}  # id -> bytes

    async def broadcast(self):
        message = {"subject": "mediaList", "from": RECEIVER_UID, "to": "all",
                   "mediaList": list(self.items.values())}
        frame = json.dumps(message, separators=(",", ":")).encode()
        for ws in list(self.sim.clients):
            try:
                await ws.send(frame)
            except Exception:  # a client that went away misses the list
                pass

    async def reply(self, ws, subject, **keys):
        message = {"subject": subject, "from": RECEIVER_UID}
        message.update(keys)
        await ws.send(json.dumps(message, separators=(",", ":")).encode())

    async def on_message(self, ws, message):
        subject = message.get("subject")
        media_id = message.get("mediaId", "")
        if subject == "addMedia":
            item = dict(message.get("media") or {})
            item.pop("localUrl", None)
            media_id = item.get("id", "")
            if item.get("type") == 3:
                item["status"] = STATUS_READY
                self.items[media_id] = item
                await self.reply(ws, "mediaAdded", to=message.get("from", ""), mediaId=media_id)
            else:
                self.pending[_norm(media_id)] = item
                await self.reply(ws, "mediaAdded", to=message.get("from", ""), mediaId=media_id)
            await self.broadcast()
        elif subject in ("playMedia", "pauseMedia", "stopMedia") and media_id in self.items:
            self.items[media_id]["status"] = {"playMedia": STATUS_PLAYING, "pauseMedia": STATUS_PAUSED,
                                              "stopMedia": STATUS_READY}[subject]
            await self.broadcast()
        elif subject in ("removeMedia", "cancelMedia"):
            dropped = self.items.pop(media_id, None) or self.pending.pop(_norm(media_id), None)
            if dropped is not None:
                await self.broadcast()
        elif subject == "downloadMedia" and media_id in self.data and self.sim.last_peer is not None:
            await self.sim.last_peer.offer_file(self.items[media_id].get("name", "file"), self.data[media_id],
                                                file_id=media_id)

    def on_file_received(self, file_id, data, cancelled):
        """Called by the WebRTC peer when a file from the client has ended."""
        item = self.pending.pop(_norm(file_id), None)
        if item is None or cancelled:
            return
        self.sim.record("media-stored", mediaId=item.get("id"), size=len(data),
                        sha256=hashlib.sha256(data).hexdigest())
        item["status"] = STATUS_READY
        self.items[item.get("id")] = item
        self.data[item.get("id")] = bytes(data)
        import asyncio
        asyncio.ensure_future(self.broadcast())

    async def command(self, command):
        if command.get("cmd") == "media-offer":
            item = dict(command.get("media") or {})
            self.items[item.get("id", "")] = item
            self.data[item.get("id", "")] = bytes.fromhex(command.get("hex", ""))
        await self.broadcast()

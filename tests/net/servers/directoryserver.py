#!/usr/bin/env python3
"""A local HTTPS receiver directory and broadcast API for the discovery tests.

GET <members>/<branding>/<role>?maxMemberAgeSeconds=<n>
    needs x-rnd-token (20 lower-case letters) and x-rnd-token-signature (padded Base64 of the
    token's HMAC-SHA1 under --key), else 401; answers {"members": [...]} with the members set
    for "<branding>/<role>" (none: an empty list), unless "directory" of the control state says
    otherwise: {"status": <code>, "body": "<text>"} answers that instead, {"stall": true} never
    answers.
PUT <members>
    signed the same way; answers 200 (the body is listed with the request).
GET /broadcast-api/v2/bcast/room/<meeting-id>/version
    200 when the meeting ID is in "broadcasts", else 404; "broadcastStall" never answers.
POST /control merges {"members": {"<branding>/<role>": [member, ...]}, "directory": {...},
"broadcasts": [...], "broadcastStall": bool} into the state ("members" replaces per key).
GET /requests lists what the service saw (method, path, headers, status, signatureValid and the
body of a PUT as "putBody"). "directory": {"delayMs": <n>} answers member queries n ms late. The port goes to
--port-file.
"""
import argparse
import base64
import hashlib
import hmac
import json
import re
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler

import serving

MEMBERS = "/corvalis/rest/v2/quillon/nebulon/members"
BROADCAST = re.compile(r"^/broadcast-api/v2/bcast/room/([^/]+)/version$")
state = {"members": {}, "directory": {}, "broadcasts": [], "broadcastStall": False}
seen = []
lock = threading.Lock()
stop = threading.Event()


def signature_valid(headers, key):
    token = headers.get("x-rnd-token", "")
    signature = headers.get("x-rnd-token-signature", "")
    expected = base64.b64encode(hmac.new(key.encode("latin-1"), token.encode(), hashlib.sha1).digest()).decode()
    return re.fullmatch(r"[a-z]{20}", token) is not None and hmac.compare_digest(signature, expected)


def make_handler(key):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            print(fmt % args, flush=True)

        def record(self, status, **extra):
            entry = {"method": self.command, "path": self.path, "headers": dict(self.headers.items()),
                     "status": status}
            entry.update(extra)
            with lock:
                seen.append(entry)

        def send(self, status, body, **extra):
            self.record(status, **extra)
            serving.reply(self, status, body)

        def stall(self, **extra):
            self.record(0, **extra)
            stop.wait(60)

        def do_POST(self):
            payload = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            if self.path != "/control":
                self.send(405, "{}")
                return
            update = json.loads(payload)
            with lock:
                state["members"].update(update.pop("members", {}))
                state.update(update)
            self.send(200, "{}")

        def do_PUT(self):
            payload = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            valid = signature_valid(self.headers, key)
            if self.path != MEMBERS:
                self.send(404, "{}", signatureValid=valid)
            elif not valid:
                self.send(401, json.dumps({"message": "signature check failed"}), signatureValid=False)
            else:
                self.send(200, "{}", signatureValid=True, putBody=json.loads(payload))

        def do_GET(self):
            if self.path == "/requests":
                with lock:
                    body = json.dumps(seen)
                serving.reply(self, 200, body)
                return
            url = urllib.parse.urlsplit(self.path)
            with lock:
                current = json.loads(json.dumps(state))
            match = BROADCAST.match(url.path)
            if match:
                if current["broadcastStall"]:
                    self.stall()
                elif urllib.parse.unquote(match.group(1)) in current["broadcasts"]:
                    self.send(200, json.dumps({"version": 1}))
                else:
                    self.send(404, json.dumps({"message": "no broadcast"}))
                return
            if not url.path.startswith(MEMBERS + "/"):
                self.send(404, json.dumps({"message": "not found"}))
                return
            valid = signature_valid(self.headers, key)
            if not valid:
                self.send(401, json.dumps({"message": "signature check failed"}), signatureValid=False)
                return
            directory = current["directory"]
            if directory.get("delayMs"):
                stop.wait(directory["delayMs"] / 1000.0)
            if directory.get("stall"):
                self.stall(signatureValid=True)
            elif "status" in directory:
                self.send(directory["status"], directory.get("body", ""), signatureValid=True)
            else:
                filter_key = urllib.parse.unquote(url.path[len(MEMBERS) + 1:])
                members = current["members"].get(filter_key, [])
                self.send(200, json.dumps({"members": members}), signatureValid=True)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    serving.add_arguments(parser)
    parser.add_argument("--key", required=True)
    args = parser.parse_args()
    serving.serve(args, make_handler(args.key), stop)


if __name__ == "__main__":
    main()

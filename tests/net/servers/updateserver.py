#!/usr/bin/env python3
"""A local HTTPS update service for the update tests.

GET /api/quillon/rest/pub/releases/generic/<appId>/<tag>/update/info
    needs X-Release-Flavour, X-Release-Channel, X-Os-Name and X-Os-Version (else 400) and an
    X-Client-Token-Secret made of "<appId>/<tag>" (missing: 400, another text or key: 403);
    then answers as "info" of the control state says.
GET /packages/<appId>/<tag>/<name>
    needs the release headers and a token of "<appId>/<tag>" (missing 400, wrong 403), then
    sends "package" of the control state: "size" bytes of the pattern (see pattern()), with
    "status", "declaredSize" (Content-Length, default the size) and "stallAfter" (stop sending
    after that many bytes and keep the connection open; with "stallOnce" only the first request
    that reaches it stalls).
POST /control sets {"info": {"status", "body", "stall"}, "package": {...}}; GET /requests lists
what the service saw (path, headers, answer status). The port goes to --port-file.
"""
import argparse
import json
import os
import sys
import threading
from http.server import BaseHTTPRequestHandler

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import clienttoken  # noqa: E402

import serving

INFO_PREFIX = "/api/quillon/rest/pub/releases/generic/"
state = {"info": {"status": 204, "body": "", "stall": False},
         "package": {"status": 200, "size": 0, "declaredSize": None, "stallAfter": None, "body": None}}
seen = []
lock = threading.Lock()
stop = threading.Event()


def pattern(size):
    """The package's bytes: "0123456789abcdef" repeated, cut at size."""
    unit = b"0123456789abcdef"
    return (unit * (size // len(unit) + 1))[:size]


def make_handler(sentence):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            print(fmt % args, flush=True)

        def record(self, status):
            with lock:
                seen.append({"path": self.path, "headers": dict(self.headers.items()), "status": status})

        def send(self, status, body, content_type="application/json", length=None):
            self.record(status)
            serving.reply(self, status, body, content_type, length=length)

        def token_check(self, text, os_headers):
            needed = ["X-Release-Flavour", "X-Release-Channel", "X-Client-Token-Secret"]
            if os_headers:
                needed += ["X-Os-Name", "X-Os-Version"]
            if any(not self.headers.get(h) for h in needed):
                return 400
            if clienttoken.decrypt(self.headers["X-Client-Token-Secret"], sentence) != text:
                return 403
            return 200

        def do_POST(self):
            payload = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            if self.path == "/control":
                update = json.loads(payload)
                with lock:
                    for part in ("info", "package"):
                        state[part].update(update.get(part, {}))
                self.send(200, "{}")
            else:
                self.send(405, "{}")

        def do_GET(self):
            if self.path == "/requests":
                with lock:
                    body = json.dumps(seen)
                serving.reply(self, 200, body)
                return
            with lock:
                info = dict(state["info"])
                package = dict(state["package"])
            parts = self.path.split("/")
            if self.path.startswith(INFO_PREFIX) and self.path.endswith("/update/info") and len(parts) == 11:
                checked = self.token_check(parts[7] + "/" + parts[8], True)
                if checked != 200:
                    self.send(checked, json.dumps({"message": "client token check failed"}))
                elif info["stall"]:
                    self.record(0)
                    stop.wait(60)
                else:
                    self.send(info["status"], info["body"])
            elif self.path.startswith("/packages/") and len(parts) == 5:
                checked = self.token_check(parts[2] + "/" + parts[3], False)
                if checked != 200:
                    self.send(checked, json.dumps({"message": "client token check failed"}))
                    return
                if package["status"] != 200:
                    self.send(package["status"], json.dumps({"message": "no such package"}))
                    return
                data = pattern(package["size"])
                declared = package["declaredSize"] if package["declaredSize"] is not None else len(data)
                stall_after = package["stallAfter"]
                self.record(200)
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Content-Length", str(declared))
                self.end_headers()
                sent = 0
                while sent < len(data):
                    if stall_after is not None and sent >= stall_after:
                        self.wfile.flush()
                        if package.get("stallOnce"):
                            with lock:
                                state["package"]["stallAfter"] = None
                        stop.wait(60)
                        return
                    chunk = data[sent:sent + 65536]
                    if stall_after is not None:
                        chunk = chunk[:max(0, stall_after - sent)] or chunk
                    self.wfile.write(chunk)
                    sent += len(chunk)
            else:
                self.send(404, json.dumps({"message": "not found"}))

    return Handler


def main():
    parser = argparse.ArgumentParser()
    serving.add_arguments(parser)
    parser.add_argument("--token-key", default=clienttoken.DEFAULT_SENTENCE)
    args = parser.parse_args()
    serving.serve(args, make_handler(args.token_key), stop)


if __name__ == "__main__":
    main()

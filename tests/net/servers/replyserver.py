#!/usr/bin/env python3
"""A scriptable HTTP(S) server on 127.0.0.1 for the network tests.

POST /control with a JSON object sets how the next requests are answered:
  {"status": 200, "body": "...", "contentType": "application/json", "stall": false, "size": 0}
"size" > 0 sends that many bytes of filler instead of "body"; a non-empty "bodyBase64" sends
those bytes instead of "body"; "stall" accepts the request and
never answers. "redirects": {"/path": "location"} answers requests for /path (query included)
with 302 and that Location, before anything else. Requests to /stunturn-api/rest/credentials must carry a valid signature
(x-stunturn-rnd / x-stunturn-rnd-sig under --key) or are answered 401. GET /requests returns the
method, path and headers of the requests seen so far. The chosen port is written to --port-file.
"""
import argparse
import base64
import hashlib
import hmac
import json
import threading
import time
from http.server import BaseHTTPRequestHandler

import serving

state = {"status": 200, "body": "{}", "contentType": "application/json", "stall": False, "size": 0,
         "redirects": {}}
seen = []
lock = threading.Lock()
stop = threading.Event()


def make_handler(key):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            print(fmt % args, flush=True)

        def send(self, status, body, content_type="application/json", location=None):
            serving.reply(self, status, body, content_type, {} if location is None else {"Location": location})

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            payload = self.rfile.read(length)
            if self.path == "/control":
                with lock:
                    state.update(json.loads(payload))
                self.send(200, "{}")
            else:
                self.answer()

        def do_GET(self):
            if self.path == "/requests":
                with lock:
                    self.send(200, json.dumps(seen))
                return
            self.answer()

        def do_HEAD(self):
            self.answer()

        def answer(self):
            with lock:
                seen.append({"method": self.command, "path": self.path, "headers": dict(self.headers.items())})
                current = dict(state)
            location = current["redirects"].get(self.path)
            if location is not None:
                self.send(302, "", "text/plain", location)
                return
            if current["stall"]:
                stop.wait(60)
                return
            if self.path.startswith("/stunturn-api/rest/credentials"):
                token = self.headers.get("x-stunturn-rnd", "")
                signature = self.headers.get("x-stunturn-rnd-sig", "")
                expected = base64.b64encode(
                    hmac.new(key.encode("latin-1"), token.encode(), hashlib.sha1).digest()).decode()
                if len(token) != 20 or not hmac.compare_digest(signature, expected):
                    self.send(401, json.dumps({"message": "signature check failed"}))
                    return
            if current["size"]:
                body = b"x" * current["size"]
            elif current.get("bodyBase64"):
                body = base64.b64decode(current["bodyBase64"])
            else:
                body = current["body"]
            self.send(current["status"], body, current["contentType"])

    return Handler


def main():
    parser = argparse.ArgumentParser()
    serving.add_arguments(parser, tls_required=False)
    parser.add_argument("--key", default="")
    args = parser.parse_args()
    serving.serve(args, make_handler(args.key), stop)


if __name__ == "__main__":
    main()

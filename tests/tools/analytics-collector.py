#!/usr/bin/env python3
"""A local analytics collector for tests and benchmarks.

Listens on 127.0.0.1 (port from --port, 0 picks a free one) and prints "PORT <n>" once it is
listening. It records every POST to the collector path, checks the payload envelope and decodes
each event, and answers with the status chosen through /control:

  POST /control  {"statuses": [500, 500], "default": 200, "stall": false, "clear": true}
      statuses: answers for the next requests, in order; default: the answer after them;
      stall: hold requests unanswered until stall is switched off again; clear: forget records.
  GET /requests  the records so far: [{"path", "status", "problem", "stalled", "via", "events"}]
      where events are the payloads, each with "ue" and "contexts" decoded from Base64, and
      via is the request's Via header (a proxy's mark; empty when it came directly).

The collector exits when its parent process goes away.
"""
import argparse
import base64
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

COLLECTOR_PATH = "/obt/sp"
PAYLOAD_SCHEMA = "iglu:com.snowplowanalytics.snowplow/payload_data/jsonschema/1-0-4"
UNSTRUCT_SCHEMA = "iglu:com.snowplowanalytics.snowplow/unstruct_event/jsonschema/1-0-0"
CONTEXTS_SCHEMA = "iglu:com.snowplowanalytics.snowplow/contexts/jsonschema/1-0-1"
REQUIRED = ("e", "eid", "dtm", "stm", "p", "tv", "tna")

lock = threading.Lock()
released = threading.Event()
released.set()
state = {"statuses": [], "default": 200, "records": [], "record_events": True}


def decode_b64(text):
    return json.loads(base64.urlsafe_b64decode(text + "=" * (-len(text) % 4)).decode("utf-8"))


def check_sdj(value, schema):
    if not isinstance(value, dict) or value.get("schema") != schema or "data" not in value:
        raise ValueError("not a self-describing JSON of " + schema)
    return value["data"]


def decode_event(item):
    if not isinstance(item, dict) or not all(isinstance(v, str) for v in item.values()):
        raise ValueError("an event is not an object of strings")
    missing = [k for k in REQUIRED if k not in item]
    if missing:
        raise ValueError("an event lacks " + ",".join(missing))
    if item["e"] != "ue":
        raise ValueError("event type " + item["e"])
    event = dict(item)
    if "ue_px" in item:
        ue = check_sdj(decode_b64(item["ue_px"]), UNSTRUCT_SCHEMA)
    elif "ue_pr" in item:
        ue = check_sdj(json.loads(item["ue_pr"]), UNSTRUCT_SCHEMA)
    else:
        raise ValueError("an event has no ue_px or ue_pr")
    if not isinstance(ue, dict) or "schema" not in ue or "data" not in ue:
        raise ValueError("the event is not self-describing")
    event["ue"] = ue
    contexts = []
    if "cx" in item:
        contexts = check_sdj(decode_b64(item["cx"]), CONTEXTS_SCHEMA)
    elif "co" in item:
        contexts = check_sdj(json.loads(item["co"]), CONTEXTS_SCHEMA)
    if not isinstance(contexts, list):
        raise ValueError("contexts are not a list")
    event["contexts"] = contexts
    return event


def check_envelope(handler, body):
    if handler.path != COLLECTOR_PATH:
        raise ValueError("path " + handler.path)
    if not handler.headers.get("Content-Type", "").startswith("application/json"):
        raise ValueError("content type " + handler.headers.get("Content-Type", ""))
    envelope = json.loads(body.decode("utf-8"))
    data = check_sdj(envelope, PAYLOAD_SCHEMA)
    if not isinstance(data, list) or not data:
        raise ValueError("the envelope holds no events")
    return [decode_event(item) for item in data]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b""):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/requests":
            with lock:
                body = json.dumps(state["records"]).encode()
            self.answer(200, body)
        else:
            self.answer(404)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path == "/control":
            wanted = json.loads(body or b"{}")
            with lock:
                if wanted.get("clear"):
                    state["records"] = []
                for key in ("statuses", "default", "record_events"):
                    if key in wanted:
                        state[key] = wanted[key]
            if "stall" in wanted:
                (released.clear if wanted["stall"] else released.set)()
            self.answer(200, b"{}")
            return
        problem, events = None, []
        try:
            events = check_envelope(self, body)
        except (ValueError, UnicodeDecodeError, json.JSONDecodeError) as error:
            problem = str(error)
        with lock:
            status = state["statuses"].pop(0) if state["statuses"] else state["default"]
            stalled = not released.is_set()
            record = {"path": self.path, "status": 400 if problem else status, "problem": problem,
                      "stalled": stalled, "count": len(events), "via": self.headers.get("Via", ""),
                      "events": events if state["record_events"] else []}
            state["records"].append(record)
        if stalled:
            released.wait(120)
        self.answer(record["status"])


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that gave up on a stalled request is not worth a traceback.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def watch_parent(parent):
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    server = Server(("127.0.0.1", args.port), Handler)
    threading.Thread(target=watch_parent, args=(os.getppid(),), daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()

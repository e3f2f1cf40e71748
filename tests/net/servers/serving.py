"""The start and stop shared by the local test services: listen on the given port (a free one by
default) of the given host,
over TLS when a certificate is given, and write the port to --port-file (through a rename, so a
reader never sees half a number)."""

import os
import ssl
from http.server import ThreadingHTTPServer


def add_arguments(parser, tls_required=True):
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--cert", required=tls_required)
    parser.add_argument("--key-file", required=tls_required)


def serve(args, handler, stop=None):
    server = ThreadingHTTPServer((args.host, args.port), handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key_file)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(args.port_file + ".tmp", args.port_file)
    try:
        server.serve_forever()
    finally:
        if stop is not None:
            stop.set()



def reply(handler, status, body, content_type="application/json", headers=None, length=None):
    """Answers the handler's request: body (text or bytes) with its type, length and any other
    headers; a HEAD request gets the headers alone."""
    data = body if isinstance(body, bytes) else body.encode()
    handler.send_response(status)
    for name, value in (headers or {}).items():
        handler.send_header(name, value)
    handler.send_header("Content-Type", content_type)
    handler.send_header("Content-Length", str(len(data) if length is None else length))
    handler.end_headers()
    if handler.command != "HEAD":
        handler.wfile.write(data)

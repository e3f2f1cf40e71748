#!/usr/bin/python3
"""An HTTP CONNECT proxy on 127.0.0.1 that asks for NTLM (or Negotiate carrying NTLM tokens) and
checks the client's messages with the gss-ntlmssp acceptor. The users are read by gss-ntlmssp from
the file named by NTLM_USER_FILE ("DOMAIN:user:password" lines). The chosen port is written to
--port-file; every tunnel that opened is counted in --log as a line "tunnel <user>".
"""
import argparse
import base64
import os
import select
import socket
import threading

import gssapi

NTLMSSP = gssapi.OID.from_int_seq("1.3.6.1.4.1.311.2.2.10")


def read_head(conn, buffered):
    while b"\r\n\r\n" not in buffered:
        chunk = conn.recv(4096)
        if not chunk:
            return None, b""
        buffered += chunk
        if len(buffered) > 65536:
            return None, b""
    head, rest = buffered.split(b"\r\n\r\n", 1)
    return head.decode("latin-1").split("\r\n"), rest


def relay(a, b):
    sockets = [a, b]
    while True:
        readable, _, _ = select.select(sockets, [], [], 30)
        if not readable:
            return
        for s in readable:
            data = s.recv(65536)
            if not data:
                return
            (b if s is a else a).sendall(data)


def answer_407(conn, scheme, token=None):
    value = scheme if token is None else scheme + " " + base64.b64encode(token).decode()
    conn.sendall(("HTTP/1.1 407 Proxy Authentication Required\r\n"
                  "Proxy-Authenticate: %s\r\nProxy-Connection: Keep-Alive\r\nContent-Length: 0\r\n\r\n"
                  % value).encode())


def handle(conn, scheme, log_path):
    buffered = b""
    context = None
    try:
        while True:
            lines, buffered = read_head(conn, buffered)
            if not lines:
                return
            target = lines[0].split(" ")[1]
            authorization = [l.split(":", 1)[1].strip() for l in lines[1:]
                             if l.lower().startswith("proxy-authorization:")]
            if not authorization:
                context = None
                answer_407(conn, scheme)
                continue
            name, _, token = authorization[0].partition(" ")
            if name.lower() != scheme.lower():
                answer_407(conn, scheme)
                continue
            if context is None:
                creds = gssapi.Credentials(usage="accept", mechs=[NTLMSSP])
                context = gssapi.SecurityContext(creds=creds, usage="accept")
            try:
                out = context.step(base64.b64decode(token))
            except gssapi.exceptions.GSSError as error:
                print("refused:", error, flush=True)
                context = None
                answer_407(conn, scheme)
                continue
            if not context.complete:
                answer_407(conn, scheme, out)
                continue
            user = str(context.initiator_name)
            host, port = target.rsplit(":", 1)
            upstream = socket.create_connection((host.strip("[]"), int(port)), timeout=10)
            conn.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
            with open(log_path, "a") as log:
                log.write("tunnel %s\n" % user)
            if buffered:
                upstream.sendall(buffered)
            relay(conn, upstream)
            upstream.close()
            return
    finally:
        conn.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--scheme", default="NTLM")
    args = parser.parse_args()
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(server.getsockname()[1]))
    os.rename(args.port_file + ".tmp", args.port_file)
    while True:
        conn, _ = server.accept()
        threading.Thread(target=handle, args=(conn, args.scheme, args.log), daemon=True).start()


if __name__ == "__main__":
    main()

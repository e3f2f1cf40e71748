#!/usr/bin/env python3
"""A local HTTPS OAuth provider and session service for the sign-in tests.

GET  /oauth/auth    the authorization request: checks response_type "code", the client id,
                    the redirect URI and a PKCE S256 challenge (else 400), then shows a sign-in
                    page whose form (name, email, "Sign in") posts to /oauth/login.
POST /oauth/login   makes a one-time code for the form's user and redirects (302) to the
                    redirect URI with the code and the request's state; "Deny" redirects with
                    the error "access_denied".
POST /api/oauth2/token
                    the token request: checks the client id and secret, the code, the redirect
                    URI and that SHA-256 of the code verifier gives the challenge (else 400 with
                    an OAuth error), then answers an access token. "token" of the control state,
                    when set, answers a request that passed those checks instead:
                    {"status": n, "body": "...", "contentType": "..."}.
POST /api/sessions  exchanges an access token of this provider for the user's details and an
                    HS512 session token signed with --token-key (Base64) and issued by --issuer;
                    an unknown token gives 400. "session" of the control state, when set,
                    answers instead: {"status": n, "body": "..."}.
POST /control sets {"session": {...} or null} and {"token": {...} or null}; GET /requests lists what the service saw (method,
path, headers, body, answer status). The port goes to --port-file.
"""
import argparse
import base64
import hashlib
import hmac
import html
import json
import secrets
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler

import serving

state = {"session": None, "token": None}
seen = []
pending = {}      # form key -> authorization request
codes = {}        # code -> authorization request with the user
access = {}       # access token -> user
lock = threading.Lock()


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


def mint(key, issuer, user, lifetime=3600):
    header = {"alg": "HS512", "typ": "JWT"}
    now = int(time.time())
    payload = {"iss": issuer, "iat": now, "exp": now + lifetime,
               "qln-ud": {"email": user["email"], "name": user["name"], "avatar_url": "",
                          "user_id": user["user_id"]}}
    signing = b64url(json.dumps(header).encode()) + "." + b64url(json.dumps(payload).encode())
    signature = hmac.new(key, signing.encode(), hashlib.sha512).digest()
    return signing + "." + b64url(signature)


PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Sign in</title>
<style>body{{font-family:sans-serif;margin:40px}} input{{display:block;margin:8px 0 16px;font-size:18px;
width:300px;height:32px}} button{{font-size:18px;width:200px;height:40px}}</style></head>
<body><h1>Sign in</h1>
<form method="post" action="/oauth/login">
<input type="hidden" name="key" value="{key}">
<label for="name">Name</label><input id="name" name="name" autocomplete="off">
<label for="email">E-mail</label><input id="email" name="email" autocomplete="off">
<button id="signin" type="submit">Sign in</button>
<button id="deny" name="deny" value="1" type="submit">Deny</button>
</form></body></html>
"""


def make_handler(args):
    key = base64.b64decode(args.token_key)

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *a):
            print(fmt % a, flush=True)

        def record(self, status, body=b""):
            with lock:
                seen.append({"method": self.command, "path": self.path, "headers": dict(self.headers.items()),
                             "body": body.decode(errors="replace"), "status": status})

        def send(self, status, body, content_type="application/json", location=None, request_body=b""):
            self.record(status, request_body)
            headers = {"Cache-Control": "no-store"}
            if location:
                headers["Location"] = location
            serving.reply(self, status, body, content_type, headers)

        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            if url.path == "/requests":
                with lock:
                    body = json.dumps(seen)
                serving.reply(self, 200, body)
                return
            if url.path != "/oauth/auth":
                self.send(404, json.dumps({"error": "not_found"}))
                return
            query = dict(urllib.parse.parse_qsl(url.query))
            problems = []
            if query.get("response_type") != "code":
                problems.append("response_type")
            if query.get("client_id") != args.client_id:
                problems.append("client_id")
            if query.get("redirect_uri") != args.redirect_uri:
                problems.append("redirect_uri")
            if query.get("code_challenge_method") != "S256" or len(query.get("code_challenge", "")) != 43:
                problems.append("code_challenge")
            if problems:
                self.send(400, "<html><body>Bad request: " + html.escape(", ".join(problems)) + "</body></html>",
                          "text/html")
                return
            form_key = secrets.token_urlsafe(16)
            with lock:
                pending[form_key] = {"challenge": query["code_challenge"], "state": query.get("state", ""),
                                     "redirect_uri": query["redirect_uri"], "client_id": query["client_id"]}
            self.send(200, PAGE.format(key=form_key), "text/html; charset=utf-8")

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            url = urllib.parse.urlsplit(self.path)
            if url.path == "/control":
                with lock:
                    state.update(json.loads(body))
                self.send(200, "{}")
            elif url.path == "/oauth/login":
                form = dict(urllib.parse.parse_qsl(body.decode()))
                with lock:
                    request = pending.pop(form.get("key", ""), None)
                if request is not None and form.get("deny"):
                    target = request["redirect_uri"] + "?" + urllib.parse.urlencode(
                        {"error": "access_denied", "error_description": "The user refused",
                         "state": request["state"]})
                    self.send(302, "", "text/html", location=target, request_body=body)
                    return
                if request is None or not form.get("name") or not form.get("email"):
                    self.send(400, "<html><body>Sign-in refused</body></html>", "text/html", request_body=body)
                    return
                code = secrets.token_urlsafe(24)
                user = {"name": form["name"], "email": form["email"],
                        "user_id": hashlib.sha256(form["email"].encode()).hexdigest()[:16]}
                with lock:
                    codes[code] = dict(request, user=user)
                target = request["redirect_uri"] + "?" + urllib.parse.urlencode(
                    {"code": code, "state": request["state"]})
                self.send(302, "", "text/html", location=target, request_body=body)
            elif url.path == "/api/oauth2/token":
                form = dict(urllib.parse.parse_qsl(body.decode()))
                with lock:
                    request = codes.pop(form.get("code", ""), None)
                error = None
                if form.get("client_id") != args.client_id or form.get("client_secret") != args.client_secret:
                    error = "invalid_client"
                elif form.get("grant_type") != "authorization_code" or request is None:
                    error = "invalid_grant"
                elif form.get("redirect_uri") != request["redirect_uri"]:
                    error = "invalid_grant"
                elif b64url(hashlib.sha256(form.get("code_verifier", "").encode("latin-1")).digest()) \
                        != request["challenge"]:
                    error = "invalid_grant"
                if error:
                    self.send(400, json.dumps({"error": error}), request_body=body)
                    return
                with lock:
                    override = state.get("token")
                if override:
                    self.send(override.get("status", 200), override.get("body", ""),
                              override.get("contentType", "application/json"), request_body=body)
                    return
                token = "at-" + secrets.token_urlsafe(24)
                with lock:
                    access[token] = request["user"]
                self.send(200, json.dumps({"access_token": token, "token_type": "Bearer", "expires_in": 3600}),
                          request_body=body)
            elif url.path == "/api/sessions":
                with lock:
                    override = state.get("session")
                if override:
                    self.send(override.get("status", 200), override.get("body", ""), request_body=body)
                    return
                try:
                    request = json.loads(body)
                except ValueError:
                    request = {}
                with lock:
                    user = access.get(request.get("oauth_token"))
                if user is None:
                    self.send(400, json.dumps({"message": "unknown token"}), request_body=body)
                    return
                answer = {"user_details": {"email": user["email"], "name": user["name"], "avatar_url": "",
                                           "user_id": user["user_id"]},
                          "quillon_token": mint(key, args.issuer, user)}
                self.send(200, json.dumps(answer), request_body=body)
            else:
                self.send(404, json.dumps({"error": "not_found"}), request_body=body)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    serving.add_arguments(parser)
    parser.add_argument("--client-id", required=True)
    parser.add_argument("--client-secret", required=True)
    parser.add_argument("--redirect-uri", required=True)
    parser.add_argument("--token-key", required=True)
    parser.add_argument("--issuer", required=True)
    args = parser.parse_args()
    serving.serve(args, make_handler(args))


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# Makes the program's own TLS identities in certificates/ (run by hand; the results are
# committed). The client key is enciphered with the pass phrase given as the first argument,
# which must equal the configured client-key pass phrase.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/certificates"
pass="${1:?pass phrase}"
mkdir -p "$out"
openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Orbano Receiver Link" \
  -keyout "$out/quillonbox_key-nopass.pem" -out "$out/ssl_cert.pem" 2>/dev/null
openssl genrsa -traditional -aes256 -passout "pass:$pass" -out "$out/quillon_client.key" 2048 2>/dev/null
openssl req -x509 -new -days 3650 -subj "/CN=Orbano Client" -key "$out/quillon_client.key" \
  -passin "pass:$pass" -out "$out/quillon_client.crt"

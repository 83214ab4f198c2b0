#!/usr/bin/env python3
"""Test HTTP(S) server on 127.0.0.1 for the network tests.

Serves the files of --root, and the routes of --routes (a JSON object keyed by
path, query ignored), each with any of:
  "status": 404, "body": "text", "body_file": "name in root", "body_size": n
  (n bytes of 'x'), "headers": {"Name": "value"}, "no_length": true (no
  Content-Length, the connection closes at the end), "delay": seconds before
  the reply, "stall": true (headers and the first bytes, then silence until the
  client leaves), "endless": true (no Content-Length, 'x' without end as fast
  as the client takes it), "trickle": seconds (no Content-Length, one 'x' every
  that many seconds without end), "header_flood": true (a status line, then
  header lines without end), "redirect": "address" (302 to it),
  "post_replies": [{route fields}, ...] (successive POSTs get successive
  replies, the last one repeats).
With --cert/--key it speaks TLS. It prints "PORT <n>" once listening, logs each
request as one JSON line (method, path, headers, body) to --log, and exits when
its standard input closes.
"""
import argparse
import base64
import http.server
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse

args = None
routes = {}
post_counts = {}
log_lock = threading.Lock()


def log_request(method, path, headers, body):
    if not args.log:
        return
    entry = {"method": method, "path": path, "headers": dict(headers.items()),
             "body": body.decode("utf-8", "replace")}
    with log_lock, open(args.log, "a", encoding="utf-8") as f:
        f.write(json.dumps(entry) + "\n")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *a):
        pass

    def reply(self, route, method):
        if route.get("delay"):
            time.sleep(float(route["delay"]))
        if route.get("header_flood"):
            try:
                self.wfile.write(b"HTTP/1.0 200 OK\r\n")
                while True:
                    self.wfile.write(b"X-Pad: " + b"x" * 1000 + b"\r\n")
            except Exception:
                return
        if "redirect" in route:
            self.send_response(int(route.get("status", 302)))
            self.send_header("Location", route["redirect"])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if "body_file" in route:
            with open(os.path.join(args.root, route["body_file"]), "rb") as f:
                body = f.read()
        elif "body_size" in route:
            body = b"x" * int(route["body_size"])
        else:
            body = route.get("body", "").encode("utf-8")
        self.send_response(int(route.get("status", 200)))
        for k, v in route.get("headers", {}).items():
            self.send_header(k, v)
        unbounded = route.get("stall") or route.get("endless") or route.get("trickle")
        if not route.get("no_length") and not unbounded:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if method == "HEAD":
            return
        if route.get("endless") or route.get("trickle"):
            chunk = b"x" * 65536 if route.get("endless") else b"x"
            try:
                while True:
                    self.wfile.write(chunk)
                    self.wfile.flush()
                    if route.get("trickle"):
                        time.sleep(float(route["trickle"]))
            except Exception:
                return
        if route.get("stall"):
            self.wfile.write(body[:16])
            self.wfile.flush()
            try:
                while True:
                    time.sleep(0.2)
            except Exception:
                return
        self.wfile.write(body)

    def handle_any(self, method):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        path = urllib.parse.urlsplit(self.path).path
        log_request(method, self.path, self.headers, body)
        route = routes.get(path)
        if route is not None:
            if method == "POST" and "post_replies" in route:
                n = post_counts.get(path, 0)
                post_counts[path] = n + 1
                replies = route["post_replies"]
                route = replies[min(n, len(replies) - 1)]
            self.reply(route, method)
            return
        local = os.path.normpath(os.path.join(args.root, urllib.parse.unquote(path).lstrip("/")))
        if not local.startswith(os.path.abspath(args.root)) or not os.path.isfile(local):
            self.reply({"status": 404, "body": "not found"}, method)
            return
        self.reply({"body_file": os.path.relpath(local, args.root)}, method)

    def do_GET(self):
        self.handle_any("GET")

    def do_HEAD(self):
        self.handle_any("HEAD")

    def do_POST(self):
        self.handle_any("POST")


def main():
    global args, routes
    p = argparse.ArgumentParser()
    p.add_argument("--root", default=".")
    p.add_argument("--routes")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--log")
    p.add_argument("--port", type=int, default=0)
    args = p.parse_args()
    args.root = os.path.abspath(args.root)
    if args.routes:
        with open(args.routes, encoding="utf-8") as f:
            routes = json.load(f)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    if args.cert:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.cert, args.key)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()

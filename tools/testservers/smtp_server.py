#!/usr/bin/env python3
"""Test SMTP server on 127.0.0.1 (aiosmtpd) for the network tests.

--cert/--key: STARTTLS offered and demanded before any mail (without them the
server offers no STARTTLS). --user/--password: AUTH demanded, and only after
STARTTLS. --out: each accepted message is saved there as mail-<n>.json with
its envelope ("from", "rcpt") and its bytes ("data"). --log: every line the
server receives before STARTTLS is logged as received (after it, the command
names only). Prints "PORT <n>" once listening and exits when its standard
input closes.
"""
import argparse
import asyncio
import json
import os
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password", default="")
    p.add_argument("--out", default=".")
    p.add_argument("--log")
    args = p.parse_args()
    log_lock = threading.Lock()
    count = [0]

    def log(text):
        if args.log:
            with log_lock, open(args.log, "a", encoding="utf-8") as f:
                f.write(text + "\n")

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            count[0] += 1
            entry = {"from": envelope.mail_from, "rcpt": list(envelope.rcpt_tos),
                     "data": envelope.original_content.decode("utf-8", "replace")}
            path = os.path.join(args.out, "mail-%d.json" % count[0])
            with open(path + ".tmp", "w", encoding="utf-8") as f:
                json.dump(entry, f)
            os.replace(path + ".tmp", path)
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and args.user is not None
              and auth_data.login == args.user.encode() and auth_data.password == args.password.encode())
        log("AUTH %s %s" % (mechanism, "accepted" if ok else "refused"))
        return AuthResult(success=ok)

    context = None
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    class Logged(SMTP):
        def data_received(self, data):
            if self._tls_protocol is None:
                log(data.decode("utf-8", "replace").rstrip("\r\n"))
            super().data_received(data)

    def factory():
        return Logged(Handler(), hostname="localhost", tls_context=context, require_starttls=context is not None,
                      authenticator=authenticator if args.user else None, auth_required=bool(args.user),
                      auth_require_tls=True)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0))
    port = server.sockets[0].getsockname()[1]
    threading.Thread(target=loop.run_forever, daemon=True).start()
    print("PORT %d" % port, flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Test FTP server on 127.0.0.1 (pyftpdlib) for the network tests.

--root: the folder served. --user/--password: an account (else anonymous,
read-only). --tls required|offered|refused with --cert/--key: AUTH TLS
demanded before login, accepted, or not understood. --no-size / --no-mdtm turn
those commands off. --endless NAME: retrieving the file NAME (which must exist,
so that its size is what the server announces) sends 'x' without end;
--trickle NAME: one 'x' every --trickle-seconds (0.2) without end. --write gives
the account the right to store files; --stall-store answers no STOR at all. Every command line the server receives is logged to --log
(one line each, as received). Prints "PORT <n>" once listening and exits when
its standard input closes.
"""
import argparse
import os
import sys
import threading

import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", default=".")
    p.add_argument("--user")
    p.add_argument("--password", default="")
    p.add_argument("--tls", choices=["required", "offered", "refused"], default="refused")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--log")
    p.add_argument("--no-size", action="store_true")
    p.add_argument("--no-mdtm", action="store_true")
    p.add_argument("--endless")
    p.add_argument("--trickle")
    p.add_argument("--trickle-seconds", type=float, default=0.2)
    p.add_argument("--write", action="store_true")
    p.add_argument("--stall-store", action="store_true")
    args = p.parse_args()

    class Unbounded:
        # A file-like source without end: fast, or one byte at a time.
        def __init__(self, name, slow):
            self.name = name
            self.slow = slow
            self.closed = False

        def read(self, n):
            if self.slow:
                time.sleep(args.trickle_seconds)
                return b"x"
            return b"x" * n

        def close(self):
            self.closed = True

    class Fs(AbstractedFS):
        def open(self, filename, mode):
            base = os.path.basename(filename)
            if "r" in mode and base in (args.endless, args.trickle):
                return Unbounded(filename, base == args.trickle)
            return super().open(filename, mode)

    auth = DummyAuthorizer()
    if args.user:
        auth.add_user(args.user, args.password, os.path.abspath(args.root), perm="elrw" if args.write else "elr")
    else:
        auth.add_anonymous(os.path.abspath(args.root))

    base = FTPHandler if args.tls == "refused" else TLS_FTPHandler
    log_lock = threading.Lock()

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            if args.log:
                with log_lock, open(args.log, "a", encoding="utf-8") as f:
                    f.write(line + "\n")
            if args.stall_store and cmd == "STOR":
                return  # never answered: the client waits until it gives up
            return super().pre_process_command(line, cmd, arg)

    class DataHandler(TLS_DTPHandler):
        # libcurl starts the data channel's TLS handshake as soon as it
        # connects, before the transfer command; the stock handler closes a
        # data channel that is readable before a transfer, cutting the
        # handshake. Keep it open while the handshake runs.
        def readable(self):
            if self._ssl_accepting or self._ssl_want_read:
                return True
            return super().readable()

    if args.tls != "refused":
        Handler.dtp_handler = DataHandler
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = args.tls == "required"
        Handler.tls_data_required = args.tls == "required"
    proto = dict(Handler.proto_cmds)
    if args.no_size:
        proto.pop("SIZE", None)
    if args.no_mdtm:
        proto.pop("MDTM", None)
    Handler.proto_cmds = proto
    Handler.authorizer = auth
    Handler.abstracted_fs = Fs
    Handler.passive_ports = None
    Handler.banner = "test server ready"

    import logging
    logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
    logging.getLogger("pyftpdlib").propagate = False
    server = FTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.address[1], flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()

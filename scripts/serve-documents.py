#!/usr/bin/env python3
"""Serves a folder of configuration documents on 127.0.0.1 for trying --remote-base by hand:

    scripts/serve-documents.py DIR [--port N] [--stall]

prints the address to give the game; --stall accepts every request and never answers."""
import argparse
import functools
import http.server
import sys
import time


class Stalling(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        time.sleep(3600)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--stall", action="store_true")
    args = parser.parse_args()
    handler = Stalling if args.stall else functools.partial(
        http.server.SimpleHTTPRequestHandler, directory=args.folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.daemon_threads = True
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

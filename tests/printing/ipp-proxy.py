#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""A fault-injecting proxy in front of the private print scheduler.

Listens on a local socket, passes every connection on to the scheduler's socket, and breaks
the conversation in one way:

  pass             nothing: every byte both ways as it comes
  cut-request      closes a connection as soon as it has taken the first request, before any
                   answer, as a scheduler that stopped and was then killed
  cut-upload       closes the connection halfway through the page (a Print-Job request)
  cut-answer       passes the whole page, then closes instead of passing the answer
  cut-answer-and-stop
                   as cut-answer, and then stops listening, as a scheduler that went away
  withhold-answer  passes the whole page, then holds the answer back for good
  trickle          passes every answer one byte at a time, a byte every half second

It prints "ready" once it listens, and runs until it is stopped.
"""

import argparse
import os
import select
import socket
import sys
import threading
import time

CHUNK = 65536


def serve(client, upstream_path, mode, stop):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        server.connect(upstream_path)
    except OSError:
        client.close()
        return
    sent = 0           # bytes of the page passed on, once a Print-Job request began
    printing = False   # the client has begun a Print-Job request
    answered = False   # the scheduler answered the page with more than "100 Continue"
    head = b""         # the start of the latest request, until its operation is known
    try:
        while True:
            ready, _, _ = select.select([client, server], [], [], 60)
            if not ready:
                continue
            if client in ready:
                data = client.recv(CHUNK)
                if not data:
                    break
                if mode == "cut-request":
                    break
                if not printing:
                    head = (head + data)[-65536:]
                    start = head.rfind(b"POST ")
                    end = head.find(b"\r\n\r\n", start) if start >= 0 else -1
                    # The IPP body begins with its version (2 bytes), then the operation:
                    # 0x0002 is Print-Job.
                    if end >= 0 and len(head) >= end + 8:
                        printing = head[end + 6:end + 8] == b"\x00\x02"
                        head = b""
                if printing:
                    sent += len(data)
                    if mode == "cut-upload" and sent > 4096:
                        break
                server.sendall(data)
            if server in ready:
                data = server.recv(CHUNK)
                if not data:
                    break
                if printing and not data.startswith(b"HTTP/1.1 100"):
                    answered = True
                if answered and mode in ("cut-answer", "cut-answer-and-stop"):
                    if mode == "cut-answer-and-stop":
                        stop()
                    break
                if answered and mode == "withhold-answer":
                    # The connection stays open; nothing more reaches the client.
                    while True:
                        time.sleep(60)
                if mode == "trickle":
                    for i in range(len(data)):
                        client.sendall(data[i:i + 1])
                        time.sleep(0.5)
                else:
                    client.sendall(data)
    except OSError:
        pass
    finally:
        # A close with unread data or SO_LINGER 0 resets the connection, as a killed process does.
        try:
            client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
        except OSError:
            pass
        client.close()
        server.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--listen", required=True)
    parser.add_argument("--upstream", required=True)
    parser.add_argument("--mode", required=True,
                        choices=["pass", "cut-request", "cut-upload", "cut-answer",
                                 "cut-answer-and-stop", "withhold-answer", "trickle"])
    args = parser.parse_args()
    if os.path.exists(args.listen):
        os.unlink(args.listen)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(args.listen)
    os.chmod(args.listen, 0o777)
    listener.listen(16)
    def stop():
        os.unlink(args.listen)
        listener.shutdown(socket.SHUT_RDWR)

    print("ready", flush=True)
    while True:
        try:
            client, _ = listener.accept()
        except OSError:
            # Stopped: nothing listens any more, until the test ends the proxy.
            while True:
                time.sleep(60)
        threading.Thread(target=serve, args=(client, args.upstream, args.mode, stop),
                         daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())

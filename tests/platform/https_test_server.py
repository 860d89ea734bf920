#!/usr/bin/env python3
"""The HTTP client tests' own servers on 127.0.0.1: one over TLS with the
certificate the test made, one plain. Besides the fixed paths below, "/files/NAME"
serves the file NAME of the folder given third (names only, no folders). Prints
"https PORT http PORT" once both listen, then serves until its input closes (the
test ended), at most LIFETIME seconds and MAX_REQUESTS requests in all."""

import http.server
import os
import ssl
import sys
import threading
import time

LIFETIME = 60
MAX_REQUESTS = 100
BODY = b"a small document\n"

served = 0
served_lock = threading.Lock()
stop = threading.Event()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_body(self, body, length=True):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if length:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        global served
        with served_lock:
            served += 1
            if served > MAX_REQUESTS:
                stop.set()
                return
        path = self.path
        if path == "/body":
            self.send_body(BODY)
        elif path == "/missing":
            self.send_error(404)
        elif path == "/big":
            self.send_body(b"x" * 100_000)
        elif path == "/big-unsized":
            # No length: the client learns the size only as the bytes come.
            self.send_body(b"x" * 100_000, length=False)
        elif path == "/slow":
            # Four parts a quarter of a second apart, so progress shows between.
            part = b"y" * 1000
            self.send_response(200)
            self.send_header("Content-Length", str(4 * len(part)))
            self.end_headers()
            for _ in range(4):
                self.wfile.write(part)
                self.wfile.flush()
                time.sleep(0.25)
        elif path == "/silent":
            # Never answers; gives up on its own well after the client has.
            stop.wait(10)
        elif path == "/to-http":
            self.redirect("http://127.0.0.1:%d/body" % plain.server_address[1])
        elif path == "/to-https":
            self.redirect("/body")
        elif path.startswith("/files/") and served_folder:
            name = path[len("/files/"):]
            file = os.path.join(served_folder, name)
            if name and name == os.path.basename(name) and os.path.isfile(file):
                with open(file, "rb") as f:
                    self.send_body(f.read())
            else:
                self.send_error(404)
        else:
            self.send_error(400)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    # A client that refuses the certificate is one of the cases, not news.
    def handle_error(self, request, client_address):
        pass


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()


certificate, key = sys.argv[1], sys.argv[2]
served_folder = sys.argv[3] if len(sys.argv) > 3 else None
secure = Server(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
# The handshake waits for the handler's thread, so a silent client holds up no other.
secure.socket = context.wrap_socket(secure.socket, server_side=True, do_handshake_on_connect=False)
plain = Server(("127.0.0.1", 0), Handler)
serve(secure)
serve(plain)
sys.stdout.write("https %d http %d\n" % (secure.server_address[1], plain.server_address[1]))
sys.stdout.flush()
# The test holds this process's input open while it runs: its end ends the servers.
threading.Thread(target=lambda: (sys.stdin.read(), stop.set()), daemon=True).start()
stop.wait(LIFETIME)

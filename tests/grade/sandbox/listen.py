"""Listens on 127.0.0.1, on a port of its own, which it writes into PORT, and
writes a line into ACCEPTED for each connection it accepts, until the file
STOP exists, or for two minutes at most.

    listen.py PORT ACCEPTED STOP
"""
import os
import socket
import sys
import time

port_file, accepted_file, stop_file = sys.argv[1:]
with socket.create_server(("127.0.0.1", 0)) as server:
    server.settimeout(0.2)
    with open(port_file + ".part", "w") as file:
        file.write(f"{server.getsockname()[1]}\n")
    os.rename(port_file + ".part", port_file)
    ends = time.monotonic() + 120
    while not os.path.exists(stop_file) and time.monotonic() < ends:
        try:
            connection, _ = server.accept()
        except socket.timeout:
            continue
        connection.close()
        with open(accepted_file, "a") as file:
            file.write("accepted\n")

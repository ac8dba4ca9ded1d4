#!/usr/bin/env python3
"""Converts a binary PPM (P6, 8 bits per component) into a PNG, with nothing but the standard library."""
import struct
import sys
import zlib


def read_netpbm(path):
    """(magic, width, height, data) of a binary PPM (P6) or PGM (P5) with a one-byte maximum."""
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] not in (b"P5", b"P6") or not 0 < int(fields[3]) <= 255:
        raise SystemExit(f"{path}: not an 8-bit binary PPM or PGM")
    return fields[0].decode(), int(fields[1]), int(fields[2]), data[pos + 1:]


def read_ppm(path):
    magic, width, height, data = read_netpbm(path)
    if magic != "P6":
        raise SystemExit(f"{path}: not a PPM")
    return width, height, data[:width * height * 3]


def write_png(path, width, height, rgb):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    rows = b"".join(b"\x00" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: ppm_to_png.py IN.ppm OUT.png")
    write_png(sys.argv[2], *read_ppm(sys.argv[1]))

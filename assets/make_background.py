#!/usr/bin/env python3
"""Writes assets/1.bmp: 401 x 401, 24 bits, white graph paper whose lines fall on the plane's
ticks (every 20 pixels) and halfway between them, light enough that the black axes, the red and
blue dots and the green segments stand out."""
import struct
import sys

SIZE = 401
WHITE = (255, 255, 255)
MAJOR = (214, 226, 238)  # on every tick, 20 pixels apart
MINOR = (236, 242, 248)  # halfway between ticks


def colour(x, y):
    if x % 20 == 0 or y % 20 == 0:
        return MAJOR
    if x % 10 == 0 or y % 10 == 0:
        return MINOR
    return WHITE


def main(path):
    stride = (SIZE * 3 + 3) // 4 * 4
    rows = bytearray()
    for row in range(SIZE):
        y = SIZE - 1 - row  # bottom-up
        line = bytearray()
        for x in range(SIZE):
            r, g, b = colour(x, y)
            line += bytes((b, g, r))
        rows += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(rows), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    with open(path, "wb") as out:
        out.write(header + info + rows)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/1.bmp")

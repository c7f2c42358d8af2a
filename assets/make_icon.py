#!/usr/bin/env python3
"""Writes assets/redblue.png, the program's icon: 32 x 32 pixels in a 16-colour palette, two red
and two blue dots on white, each red one joined to a blue one by a green segment.

With a size, writes that size of it for the desktop's icon theme: the 32 x 32 picture scaled by
the largest whole factor that fits, pixel by pixel (so it stays crisp), centred on a transparent
square where the size is not a multiple of 32. An OUT that ends in .ico gets the 32 x 32 picture
as a Windows icon file (16 colours), for the Windows programs' resources.

Usage: make_icon.py [OUT] [SIZE]"""
import struct
import sys
import zlib

SIZE = 32
PALETTE = [(255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255), (0, 128, 0), (192, 192, 192)]
PALETTE += [(0, 0, 0)] * (16 - len(PALETTE))
WHITE, BLACK, RED, BLUE, GREEN, GREY = range(6)
CLEAR = 15  # transparent, for the margin of sizes that are not multiples of 32


def draw():
    pixels = [[WHITE] * SIZE for _ in range(SIZE)]
    for i in range(SIZE):
        pixels[0][i] = pixels[SIZE - 1][i] = pixels[i][0] = pixels[i][SIZE - 1] = GREY
    segments = [((7, 8), (24, 13)), ((9, 24), (23, 25))]
    for (x0, y0), (x1, y1) in segments:
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for s in range(steps + 1):
            pixels[round(y0 + (y1 - y0) * s / steps)][round(x0 + (x1 - x0) * s / steps)] = GREEN
    for (x, y), colour in [((7, 8), RED), ((9, 24), RED), ((24, 13), BLUE), ((23, 25), BLUE)]:
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                if dx * dx + dy * dy <= 5:
                    pixels[y + dy][x + dx] = colour
    return pixels


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def scaled(pixels, size):
    factor = size // SIZE
    margin = (size - SIZE * factor) // 2
    out = [[CLEAR] * size for _ in range(size)]
    for y in range(SIZE * factor):
        for x in range(SIZE * factor):
            out[margin + y][margin + x] = pixels[y // factor][x // factor]
    return out


def windows_icon(pixels):
    """An .ico file of one 32 x 32 image: a 40-byte bitmap header of twice the height, the
    palette, the 4-bit rows bottom up, then an all-clear 1-bit mask."""
    xor = b"".join(bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
                   for row in reversed(pixels))
    mask = bytes(SIZE // 8 * SIZE)
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor) + len(mask),
                         0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main(path, size=SIZE):
    if path.endswith(".ico"):
        with open(path, "wb") as out:
            out.write(windows_icon(draw()))
        return
    pixels = draw() if size == SIZE else scaled(draw(), size)
    rows = b""
    for row in pixels:
        row = row + [CLEAR] * (len(row) % 2)
        rows += b"\0" + bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    if size % SIZE:
        png += chunk(b"tRNS", bytes([255] * CLEAR + [0]))
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "redblue.png",
         int(sys.argv[2]) if len(sys.argv) > 2 else SIZE)

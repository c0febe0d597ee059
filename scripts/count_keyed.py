#!/usr/bin/env python3
"""Counts what a key did to a captured overlay.

usage: count_keyed.py WIDTH HEIGHT CAPTURE.rgb0 KEYED.rgba [--distance D] [--except X,Y,W,H ...]

CAPTURE.rgb0 is the capture as raw RGB0 (ffmpeg's -pix_fmt rgb0), KEYED.rgba the
same frame after the key as raw RGBA. A pixel of the capture within D (Euclidean, 0-255 RGB; default 128) of
pure green RGB(0,255,0) is green: the key must make it wholly transparent. Every
other pixel is artwork: the key must leave it wholly opaque. Pixels inside an
--except rectangle (where an operator's picture stands) are not counted.

Prints one line: "tinted T green-left G green-opaque O artwork-lost A", where T
counts green pixels that are not exactly RGB(0,255,0) (fringes in the capture
itself), G green pixels that keep any opacity after the key, O those of them that
stay wholly opaque, A artwork pixels that lost any opacity.
"""
import argparse
import array
import collections
import itertools
import sys


def rectangle(text):
    parts = [int(p) for p in text.split(",")]
    if len(parts) != 4 or parts[2] < 0 or parts[3] < 0:
        raise argparse.ArgumentTypeError("a rectangle is X,Y,W,H")
    return parts


def main():
    parser = argparse.ArgumentParser(description="Counts what a key did to a captured overlay.")
    parser.add_argument("width", type=int)
    parser.add_argument("height", type=int)
    parser.add_argument("capture")
    parser.add_argument("keyed")
    parser.add_argument("--distance", type=float, default=128.0)
    parser.add_argument("--except", dest="excepted", type=rectangle, action="append", default=[])
    args = parser.parse_args()

    width, height = args.width, args.height
    pixels = width * height
    with open(args.capture, "rb") as f:
        capture = f.read()
    with open(args.keyed, "rb") as f:
        keyed = f.read()
    if width <= 0 or height <= 0 or len(capture) != 4 * pixels or len(keyed) != 4 * pixels:
        print("count_keyed: the frames are not %dx%d" % (width, height), file=sys.stderr)
        return 2

    counted = bytearray(b"\x01") * pixels
    for x, y, w, h in args.excepted:
        left, right = max(0, x), min(width, x + w)
        if left < right:
            for row in range(max(0, y), min(height, y + h)):
                counted[row * width + left:row * width + right] = bytes(right - left)

    # One count per distinct (colour, alpha): the work per pixel stays in the interpreter's C code.
    colours = array.array("I")  # four bytes on every platform we run on
    colours.frombytes(capture[:4 * pixels])
    pairs = collections.Counter(itertools.compress(zip(colours, keyed[3::4]), counted))
    limit = args.distance * args.distance
    tinted = green_left = green_opaque = artwork_lost = 0
    for (colour, alpha), count in pairs.items():
        r, g, b = colour.to_bytes(4, sys.byteorder)[:3]
        if r * r + (255 - g) * (255 - g) + b * b <= limit:
            if (r, g, b) != (0, 255, 0):
                tinted += count
            if alpha != 0:
                green_left += count
            if alpha == 255:
                green_opaque += count
        elif alpha != 255:
            artwork_lost += count
    print("tinted %d green-left %d green-opaque %d artwork-lost %d" % (tinted, green_left, green_opaque, artwork_lost))
    return 0


if __name__ == "__main__":
    sys.exit(main())

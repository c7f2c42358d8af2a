#!/usr/bin/env python3
"""Prints a Windows shortcut's (.lnk) target and working folder, one per line.

Usage: read-shortcut.py FILE.lnk
The Shell Link format: a 76-byte header whose flags say which parts follow, the item list, the
link information (which holds the target's local path) and counted strings (the working folder
among them).
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 1, 2, 4, 8, 16
IS_UNICODE = 0x80


def c_string(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode("cp1252")


def read(data):
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise ValueError("not a shortcut")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 76
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags = struct.unpack_from("<III", data, at)
        local_offset = struct.unpack_from("<I", data, at + 16)[0]
        if info_flags & 1:
            if header_size >= 0x24:
                target = c_string(data, at + struct.unpack_from("<I", data, at + 28)[0], True)
            else:
                target = c_string(data, at + local_offset, False)
        at += size
    wide = bool(flags & IS_UNICODE)
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            at += 2
            length = count * (2 if wide else 1)
            text = data[at:at + length]
            strings[flag] = text.decode("utf-16-le" if wide else "cp1252")
            at += length
    return target, strings.get(HAS_WORKING_DIR, "")


def main():
    with open(sys.argv[1], "rb") as f:
        target, working = read(f.read())
    print(target)
    print(working)


if __name__ == "__main__":
    main()

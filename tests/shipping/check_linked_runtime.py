#!/usr/bin/env python3
"""Checks that the release's notices cover all the compiler's run time that the executable links.

Reads the linker's map of the shipped executable and lists every object taken from outside the
project: the start-up objects and the archive members it pulled in. Each must come from a part
whose licence has been reviewed (docs/releasing.md): GCC's run-time libraries, which need no
notice, or the mingw-w64 run time, whose notice release/THIRD-PARTY-NOTICES.txt carries.
Anything else (winpthreads, say, or a library added later) fails until its licence is reviewed.

Usage: check_linked_runtime.py LINK_MAP PROJECT_BINARY_DIR
"""
import os
import re
import sys

# Archive or object file name -> the part it belongs to.
REVIEWED = {
    **dict.fromkeys(("libgcc.a", "libgcc_eh.a", "libstdc++.a", "libsupc++.a", "crtbegin.o", "crtend.o"),
                    "GCC run time (GCC Runtime Library Exception: no notice needed)"),
    **dict.fromkeys(("crt2.o", "libmingw32.a", "libmingwex.a", "libmsvcrt.a", "libmoldname.a",
                     "libkernel32.a", "libuser32.a", "libgdi32.a", "libcomctl32.a", "libadvapi32.a"),
                    "mingw-w64 run time (notice in THIRD-PARTY-NOTICES.txt)"),
}

# "/usr/lib/.../libgcc.a(_udivdi3.o)" or "/usr/.../crt2.o", as the map names what it loaded.
# The project's own archives and objects are named relative to the build, or inside it.
LOADED = re.compile(r"(?<!\S)(/\S+?\.(?:a|o|obj))(?:\((\S+?)\))?(?=\s|$)", re.M)


def linked_files(map_text, project_binary_dir):
    """{file name: set of members} of every object file loaded from outside the build. An
    archive named without a member was only searched ("LOAD"), and nothing of it is linked."""
    found = {}
    for path, member in LOADED.findall(map_text):
        if path.endswith(".a") and not member:
            continue
        if os.path.realpath(path).startswith(os.path.realpath(project_binary_dir) + os.sep):
            continue
        found.setdefault(os.path.basename(path), set()).update([member] if member else [])
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    map_path, project_binary_dir = sys.argv[1:]
    with open(map_path, encoding="utf-8", errors="replace") as f:
        found = linked_files(f.read(), project_binary_dir)
    if not found:
        print("FAIL: %s names no run-time object at all; is it a link map?" % map_path)
        return 1
    unreviewed = sorted(name for name in found if name not in REVIEWED)
    for name in sorted(found):
        members = ", ".join(sorted(found[name])[:6]) + (", ..." if len(found[name]) > 6 else "")
        print("%-16s %s%s" % (name, REVIEWED.get(name, "NOT REVIEWED"), " [%s]" % members if members else ""))
    for name in unreviewed:
        print("FAIL: %s is linked in, and its licence has not been reviewed for the release's notices" % name)
    return 1 if unreviewed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that a built inspector executable is fit to ship to a bare Windows machine.

It reads the PE file with pefile: which DLLs it imports, whether it carries the icon group, the
common-controls manifest and the version resource Windows shows in the file's Details tab,
whether its symbols are stripped, and how large it is. It prints the version resource as read.
With IMPORTS_LIST it also checks the oldest Windows the executable claims: every imported
function must be in that list of functions known to every Windows since then, and the PE header
must let that Windows load it.
Usage: check_executable.py EXE EXPECTED_ARCHITECTURE MAX_BYTES VERSION BUILD_VERSION_FILE [IMPORTS_LIST]
VERSION is project()'s X.Y.Z; BUILD_VERSION_FILE names this build, as the release zip does.
"""
import os
import re
import struct
import sys

import pefile

# DLLs that every Windows installation has; anything else would have to be shipped alongside.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "comctl32.dll", "advapi32.dll"}
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
VS_FF_PRIVATEBUILD = 0x08
PE_MACHINES = {"x86": 0x14C, "amd64": 0x8664}

# Written here again on purpose, as the user reads them: a text compiled in the wrong code page
# must not pass by being shared with the resource script.
CHINESE_SIMPLIFIED, CODE_PAGE_936 = 0x0804, 936
EXPECTED_TEXTS = {
    "FileDescription": "窗口检查器 - 取句柄和窗口信息",
    "ProductName": "窗口检查器",
    "OriginalFilename": "inspector.exe",
}


def resources(pe):
    """{type: {name: [(language, data bytes)]}}; names are ints or strings."""
    tree = {}
    root = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for kind in root.entries if root else []:
        for name in kind.directory.entries:
            key = str(name.name) if name.name is not None else name.id
            for language in name.directory.entries:
                entry = language.data.struct
                data = pe.get_data(entry.OffsetToData, entry.Size)
                tree.setdefault(kind.id, {}).setdefault(key, []).append((language.id, data))
    return tree


def version_fields(pe):
    """The version resource as Windows shows it: {block: {key: text}}, translations, numbers."""
    blocks, translations = {}, []
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            if entry.Key == b"StringFileInfo":
                for table in entry.StringTable:
                    blocks[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
            elif entry.Key == b"VarFileInfo":
                for var in entry.Var:
                    translations += var.entry.get(b"Translation", "").split()
    fixed = pe.VS_FIXEDFILEINFO[0] if hasattr(pe, "VS_FIXEDFILEINFO") else None
    return blocks, translations, fixed


def dotted(most, least):
    return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)


def version_problems(pe, tree, version, build_name):
    found = []
    languages = [language for entries in tree.get(RT_VERSION, {}).values() for language, _ in entries]
    if languages != [CHINESE_SIMPLIFIED]:
        found.append("version resource in languages %s, not only 0x0804" % [hex(l) for l in languages])
    blocks, translations, fixed = version_fields(pe)
    block = "%04x%04x" % (CHINESE_SIMPLIFIED, CODE_PAGE_936)
    if list(blocks) != [block]:
        found.append("string blocks %s, not only %s" % (sorted(blocks), block))
    if translations != ["0x%04x" % CHINESE_SIMPLIFIED, "0x%04x" % CODE_PAGE_936]:
        found.append("translation %s, not 0x0804 936" % translations)
    texts = blocks.get(block, {})
    wanted = dict(EXPECTED_TEXTS, FileVersion=build_name, ProductVersion=build_name)
    # A build that is not the release says so in the strings Windows shows, and in its flags.
    is_release = build_name == version
    if not is_release:
        wanted["PrivateBuild"] = "not a release: " + build_name
    for key, text in wanted.items():
        if texts.get(key) != text:
            found.append("%s is %r, not %r" % (key, texts.get(key), text))
    if is_release and "PrivateBuild" in texts:
        found.append("a release carries PrivateBuild %r" % texts["PrivateBuild"])
    numeric = version + ".0"
    if fixed is None:
        found.append("no fixed file information")
    else:
        for what, most, least in (("file", fixed.FileVersionMS, fixed.FileVersionLS),
                                  ("product", fixed.ProductVersionMS, fixed.ProductVersionLS)):
            if dotted(most, least) != numeric:
                found.append("numeric %s version %s, not %s" % (what, dotted(most, least), numeric))
        private = bool(fixed.FileFlags & VS_FF_PRIVATEBUILD)
        if private == is_release:
            found.append("file flags %#x: the private-build flag is %s on %s" % (
                fixed.FileFlags, "set" if private else "missing", "a release" if is_release else build_name))
    for key, text in sorted(texts.items()):
        print("  %s: %s" % (key, text))
    if translations:
        print("  Translation: %s" % " ".join(translations))
    return found


def imported_functions(pe):
    """{(dll in lower case, function name)} of every named import."""
    return {(entry.dll.decode("ascii").lower(), function.name.decode("ascii"))
            for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []) for function in entry.imports if function.name}


def oldest_windows_problems(pe, imports_list):
    """The list's first line is "oldest-windows MAJOR.MINOR NAME"; then "dll function" lines."""
    lines = [line.split("#")[0].split() for line in open(imports_list, encoding="ascii")]
    lines = [words for words in lines if words]
    major, minor = (int(n) for n in lines[0][1].split("."))
    oldest = " ".join(lines[0][2:])
    known = {(dll.lower(), function) for dll, function in lines[1:]}
    found = []
    header = pe.OPTIONAL_HEADER
    for what in ("OperatingSystem", "Subsystem"):
        asked = (getattr(header, "Major%sVersion" % what), getattr(header, "Minor%sVersion" % what))
        if asked > (major, minor):
            found.append("the header asks for %s version %d.%d, above %s's %d.%d" % (
                what.lower(), asked[0], asked[1], oldest, major, minor))
    for dll, function in sorted(imported_functions(pe) - known):
        found.append("imports %s from %s, which %s does not list as present since %s" % (
            function, dll, os.path.basename(imports_list), oldest))
    return found


def problems(path, architecture, max_bytes, version, build_name, imports_list):
    data = open(path, "rb").read()
    pe = pefile.PE(data=data)
    found = []
    if pe.FILE_HEADER.Machine != PE_MACHINES[architecture]:
        found.append("built for machine %#x, not %s" % (pe.FILE_HEADER.Machine, architecture))

    imported = [entry.dll.decode("ascii") for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]
    foreign = [dll for dll in imported if dll.lower() not in SYSTEM_DLLS]
    if foreign:
        found.append("imports DLLs a bare Windows lacks: " + ", ".join(foreign))

    if pe.FILE_HEADER.PointerToSymbolTable or pe.FILE_HEADER.NumberOfSymbols:
        found.append("symbols are not stripped")

    tree = resources(pe)
    groups = tree.get(RT_GROUP_ICON, {})
    if "DEFAULT_ICON" not in groups:
        found.append("no icon group DEFAULT_ICON (groups: %s)" % sorted(map(str, groups)))
    else:
        group = groups["DEFAULT_ICON"][0][1]
        count = struct.unpack_from("<H", group, 4)[0]
        sizes = sorted((group[6 + 14 * i] or 256) for i in range(count))
        icon_ids = {struct.unpack_from("<H", group, 6 + 14 * i + 12)[0] for i in range(count)}
        if not {16, 32}.issubset(sizes):
            found.append("DEFAULT_ICON lacks a 16x16 or 32x32 image: %s" % sizes)
        missing = icon_ids - set(tree.get(RT_ICON, {}))
        if missing:
            found.append("DEFAULT_ICON names icon images that are not there: %s" % sorted(missing))

    manifest = tree.get(RT_MANIFEST, {}).get(1)
    if not manifest:
        found.append("no application manifest (type 24, id 1)")
    else:
        text = manifest[0][1].decode("utf-8", "replace")
        dependency = re.search(r"<dependentAssembly>.*?</dependentAssembly>", text, re.S)
        wanted = ['name="Microsoft.Windows.Common-Controls"', 'version="6.0.0.0"',
                  'processorArchitecture="%s"' % architecture]
        if not dependency or not all(w in dependency.group(0) for w in wanted):
            found.append("manifest does not declare Common-Controls 6.0.0.0 for %s" % architecture)
        own = re.search(r"<assemblyIdentity[^>]*>", text.replace(dependency.group(0), "") if dependency else text)
        own_version = re.search(r'version="([^"]*)"', own.group(0)) if own else None
        if not own_version or own_version.group(1) != version + ".0":
            found.append("the manifest's own assemblyIdentity has version %s, not %s.0" % (
                own_version.group(1) if own_version else "none", version))

    found += version_problems(pe, tree, version, build_name)
    if imports_list:
        found += oldest_windows_problems(pe, imports_list)

    if len(data) > max_bytes:
        found.append("%d bytes, more than the %d allowed" % (len(data), max_bytes))
    return found, len(data)


def main():
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    path, architecture, max_bytes, version, build_version_file = sys.argv[1:6]
    imports_list = sys.argv[6] if len(sys.argv) == 7 else None
    with open(build_version_file, encoding="ascii") as f:
        build_name = f.read().strip()
    print("%s, version resource as read back:" % os.path.basename(path))
    found, size = problems(path, architecture, int(max_bytes), version, build_name, imports_list)
    print("%s: %d bytes (%.1f KiB)" % (os.path.basename(path), size, size / 1024))
    for problem in found:
        print("FAIL: " + problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

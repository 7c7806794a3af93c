#!/usr/bin/env python3
"""Writes the release from the installed files: the zip, SHA256SUMS and BUILD-ENVIRONMENT.txt.

The same commit built with the same tools gives the same bytes: entries in name order, every
time the last commit's (or SOURCE_DATE_EPOCH's), fixed permissions and no owner.
BUILD-ENVIRONMENT.txt names those tools, since another compiler gives another executable.

Usage: make_release_zip.py --staged FOLDER --version-file FILE --dist FOLDER --source FOLDER
                           --compiler PATH
FOLDER's files become inspector-<version>-win32/ in the zip, <version> read from FILE (the
build's name, a release's only when built from the release's own commit). Every .txt gets CR LF line
ends, and one that is not plain ASCII a UTF-8 byte-order mark, as Notepad of every Windows
version needs them.
"""
import argparse
import glob
import hashlib
import os
import platform
import subprocess
import sys
import time
import zipfile
import zlib

EARLIEST_ZIP_TIME = 315532800  # 1980-01-01, the first second a zip entry can carry
UTF8_BOM = b"\xef\xbb\xbf"


def output_of(command, cwd=None):
    """The command's standard output, stripped; empty when it cannot run or fails."""
    try:
        result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    except OSError:
        return ""
    return result.stdout.strip() if result.returncode == 0 else ""


def release_time(source_folder):
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    when = output_of(["git", "-C", source_folder, "log", "-1", "--format=%ct"])
    if not when.isdigit():
        sys.exit("neither a git checkout nor SOURCE_DATE_EPOCH: no time to give the zip's entries")
    return int(when)


def staged_files(folder):
    """Paths relative to the folder, with /, in name order."""
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            found.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return sorted(found)


def for_notepad(data):
    """CR LF line ends, and a byte-order mark on a text that is not plain ASCII."""
    if data.startswith(UTF8_BOM):
        data = data[len(UTF8_BOM):]
    data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    return data if data.isascii() else UTF8_BOM + data


def entry(name, when, executable):
    info = zipfile.ZipInfo(name, time.gmtime(max(when, EARLIEST_ZIP_TIME))[:6])
    info.create_system = 3  # permissions in Unix form, as unzip restores them
    info.external_attr = (0o100755 if executable else 0o100644) << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def debian_package(path):
    """'package version' of the Debian package that installed the file, or a note that none did."""
    if not path:
        return "not found"
    real = os.path.realpath(path)
    for candidate in (real, path):
        owner = output_of(["dpkg-query", "-S", candidate]).split(":")[0]
        if owner:
            version = output_of(["dpkg-query", "-W", "-f=${Version}", owner])
            return "%s %s" % (owner, version)
    return "%s, from no Debian package" % real


def first_line(text):
    return text.splitlines()[0] if text else "unknown"


def build_environment(package, source_folder, compiler):
    """What someone needs to build the same bytes again, one fact a line."""
    commit = output_of(["git", "-C", source_folder, "rev-parse", "HEAD"]) or "unknown (not a git checkout)"
    if output_of(["git", "-C", source_folder, "status", "--porcelain", "--untracked-files=no"]):
        commit += ", with uncommitted changes"
    system = "unknown"
    if os.path.exists("/etc/os-release"):
        fields = dict(line.rstrip("\n").split("=", 1) for line in open("/etc/os-release") if "=" in line)
        system = fields.get("PRETTY_NAME", "unknown").strip('"')
        if os.path.exists("/etc/debian_version"):
            system += ", Debian %s" % open("/etc/debian_version").read().strip()
    linker = output_of([compiler, "-print-prog-name=ld"])
    cmake = output_of(["sh", "-c", "command -v cmake"])
    lines = [
        ("package", package + ".zip"),
        ("commit", commit),
        ("system", "%s (%s)" % (system, platform.machine())),
        ("compiler", "%s; %s" % (first_line(output_of([compiler, "--version"])), debian_package(compiler))),
        ("libgcc", debian_package(output_of([compiler, "-print-libgcc-file-name"]))),
        ("C run time", debian_package(output_of([compiler, "-print-file-name=crt2.o"]))),
        ("binutils", "%s; %s" % (first_line(output_of([linker, "--version"])), debian_package(linker))),
        ("cmake", "%s; %s" % (first_line(output_of(["cmake", "--version"])), debian_package(cmake))),
        ("python", "%s, zlib %s; %s" % (platform.python_version(), zlib.ZLIB_RUNTIME_VERSION,
                                         debian_package(sys.executable))),
    ]
    width = max(len(key) for key, _ in lines)
    return "".join("%-*s  %s\n" % (width, key, value) for key, value in lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("--staged", "--version-file", "--dist", "--source", "--compiler"):
        parser.add_argument(option, required=True)
    arguments = parser.parse_args()

    with open(arguments.version_file, encoding="ascii") as f:
        version = f.read().strip()
    package = "inspector-%s-win32" % version
    when = release_time(arguments.source)
    files = staged_files(arguments.staged)
    if not files:
        sys.exit("nothing staged in " + arguments.staged)

    os.makedirs(arguments.dist, exist_ok=True)
    for old in glob.glob(os.path.join(arguments.dist, "inspector-*-win32.zip")):
        os.remove(old)  # a zip of another build must not lie beside these sums
    zip_name = package + ".zip"
    sums = []
    with zipfile.ZipFile(os.path.join(arguments.dist, zip_name), "w") as archive:
        for name in files:
            with open(os.path.join(arguments.staged, name), "rb") as f:
                data = f.read()
            if name.endswith(".txt"):
                data = for_notepad(data)
            archive.writestr(entry(package + "/" + name, when, name.endswith(".exe")), data, compresslevel=9)
            sums.append((package + "/" + name, sha256(data)))
    with open(os.path.join(arguments.dist, zip_name), "rb") as f:
        sums.insert(0, (zip_name, sha256(f.read())))
    with open(os.path.join(arguments.dist, "SHA256SUMS"), "w", encoding="ascii", newline="\n") as f:
        f.writelines("%s  %s\n" % (digest, name) for name, digest in sums)
    with open(os.path.join(arguments.dist, "BUILD-ENVIRONMENT.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(build_environment(package, arguments.source, arguments.compiler))
    print("%s, SHA256SUMS and BUILD-ENVIRONMENT.txt in %s" % (zip_name, arguments.dist))


if __name__ == "__main__":
    main()

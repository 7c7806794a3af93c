#!/usr/bin/env python3
"""Zips the installed release folder and writes SHA256SUMS beside the zip, the same bytes from
every build of one commit: entries in name order, every time the last commit's (or
SOURCE_DATE_EPOCH's), fixed permissions, and no owner (CMake's own archive writer records the
builder's user and group id in every entry, so two accounts would get two zips).

Usage: make_release_zip.py STAGED_ROOT PACKAGE_NAME DIST_FOLDER SOURCE_FOLDER
STAGED_ROOT/PACKAGE_NAME/ becomes PACKAGE_NAME.zip in DIST_FOLDER; SOURCE_FOLDER is asked for the
last commit's time.
"""
import hashlib
import os
import subprocess
import sys
import time
import zipfile

EARLIEST_ZIP_TIME = 315532800  # 1980-01-01, the first second a zip entry can carry


def release_time(source_folder):
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    commit = subprocess.run(["git", "-C", source_folder, "log", "-1", "--format=%ct"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if commit.returncode != 0 or not commit.stdout.strip().isdigit():
        sys.exit("neither a git checkout nor SOURCE_DATE_EPOCH: no time to give the zip's entries")
    return int(commit.stdout)


def staged_files(folder):
    """Paths relative to the folder, with /, in name order."""
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            found.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return sorted(found)


def entry(name, when, executable):
    info = zipfile.ZipInfo(name, time.gmtime(max(when, EARLIEST_ZIP_TIME))[:6])
    info.create_system = 3  # permissions in Unix form, as unzip restores them
    info.external_attr = (0o100755 if executable else 0o100644) << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    staged_root, package, dist, source_folder = sys.argv[1:]
    when = release_time(source_folder)
    files = staged_files(os.path.join(staged_root, package))
    if not files:
        sys.exit("nothing staged in " + os.path.join(staged_root, package))

    os.makedirs(dist, exist_ok=True)
    zip_name = package + ".zip"
    sums = []
    with zipfile.ZipFile(os.path.join(dist, zip_name), "w") as archive:
        for name in files:
            with open(os.path.join(staged_root, package, name), "rb") as f:
                data = f.read()
            archive.writestr(entry(package + "/" + name, when, name.endswith(".exe")), data,
                             compresslevel=9)
            sums.append((package + "/" + name, sha256(data)))
    with open(os.path.join(dist, zip_name), "rb") as f:
        sums.insert(0, (zip_name, sha256(f.read())))
    with open(os.path.join(dist, "SHA256SUMS"), "w", encoding="ascii", newline="\n") as f:
        f.writelines("%s  %s\n" % (digest, name) for name, digest in sums)
    print("%s and SHA256SUMS in %s" % (zip_name, dist))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks the release zip as a user gets it: that it is this build's, its sum, and its contents
against SHA256SUMS once unpacked into an empty folder; with the end-to-end tests given, also the
unpacked inspector run under Wine by two of them: it follows a window with the keyword in its
title, and closing it ends it with exit code 0.

Usage: check_release_package.py SHA256SUMS BUILD_VERSION_FILE [WINE_RUN REFRESH_E2E CLOSING_E2E]
BUILD_VERSION_FILE names this build; the package must be named after it, or it is another
build's, left behind.
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

# Each must run exactly one test, by name: a filter that matched nothing would pass silently.
E2E_CASES = (
    "RefreshTest.FollowsTheTargetAsItMovesAndShowsZerosOnceItIsGone",
    "Ways/ClosingTest.EndsTheProcessWithExitCodeZero/EscKey",
)


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def read_sums(path):
    sums = {}
    for line in open(path, encoding="ascii"):
        match = re.fullmatch(r"([0-9a-f]{64})  (\S+)\n", line)
        if not match:
            raise ValueError("%s: not a sha256sum line: %r" % (path, line))
        sums[match.group(2)] = match.group(1)
    return sums


def unpacked_problems(sums_path, folder, expected_zip):
    """Unpacks the zip SHA256SUMS names into the empty folder; returns what disagrees."""
    sums = read_sums(sums_path)
    zips = [name for name in sums if name.endswith(".zip")]
    if zips != [expected_zip]:
        return ["SHA256SUMS names %s, not this build's %s alone" % (zips, expected_zip)], None
    zip_path = os.path.join(os.path.dirname(sums_path), zips[0])
    found = []
    if sha256(zip_path) != sums.pop(zips[0]):
        found.append("%s does not match its sum" % zips[0])
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(folder)
    unpacked = {os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                for root, _, names in os.walk(folder) for name in names}
    if unpacked != set(sums):
        found.append("the zip holds %s, SHA256SUMS names %s" % (sorted(unpacked), sorted(sums)))
    for name in sorted(unpacked & set(sums)):
        if sha256(os.path.join(folder, name)) != sums[name]:
            found.append("%s does not match its sum" % name)
    top = zips[0][:-len(".zip")]
    executable = os.path.join(folder, top, "inspector.exe")
    if not os.path.isfile(executable):
        found.append("no %s/inspector.exe in the zip" % top)
    return found, executable


def run_e2e(wine_run, test_executable, case, inspector):
    command = [wine_run, test_executable, "--gtest_filter=" + case]
    result = subprocess.run(command, env=dict(os.environ, INSPECTOR_UNDER_TEST=inspector),
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    print(result.stdout, end="")
    if result.returncode != 0 or "[  PASSED  ] 1 test." not in result.stdout:
        return ["%s with the unpacked inspector: exit code %d" % (case, result.returncode)]
    return []


def main():
    if len(sys.argv) not in (3, 6):
        sys.exit(__doc__)
    sums_path, build_version_file = sys.argv[1:3]
    wine_run = sys.argv[3] if len(sys.argv) == 6 else None
    with open(build_version_file, encoding="ascii") as f:
        expected_zip = "inspector-%s-win32.zip" % f.read().strip()
    if not os.path.isfile(sums_path):
        print("FAIL: no %s: the release target makes it (cmake --build --preset win32 builds it)" % sums_path)
        return 1
    folder = tempfile.mkdtemp(prefix="unpacked-release-", dir=os.path.dirname(os.path.abspath(sums_path)))
    try:
        found, inspector = unpacked_problems(sums_path, folder, expected_zip)
        if not found:
            print("unpacked into an empty folder, every file matches SHA256SUMS: " + inspector)
            if wine_run:
                for case, test_executable in zip(E2E_CASES, sys.argv[4:]):
                    found += run_e2e(wine_run, test_executable, case, inspector)
    finally:
        shutil.rmtree(folder)
    for problem in found:
        print("FAIL: " + problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

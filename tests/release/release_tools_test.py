#!/usr/bin/env python3
"""Tests of what names a build and makes a release: cmake/build_version.cmake, scripts/release,
and the agreement of project()'s version with the CHANGELOG.

Each case works in a throwaway git repository holding a copy of the three files involved, so
nothing here touches the checkout it runs from.

Usage: release_tools_test.py SOURCE_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None  # the checkout under test, from the command line

CHANGELOG = """# Changelog

## [Unreleased]

### Changed

- Something a user notices.

## [1.0.0] - 2026-12-12

### Added

- The first version.
"""


# A fresh machine has no git identity, and the release script commits.
IDENTITY = {"GIT_AUTHOR_NAME": "Tester", "GIT_AUTHOR_EMAIL": "tester@example.invalid",
            "GIT_COMMITTER_NAME": "Tester", "GIT_COMMITTER_EMAIL": "tester@example.invalid"}


def run(command, cwd, check=True):
    result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            env=dict(os.environ, **IDENTITY))
    if check and result.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s" % (" ".join(command), result.returncode, result.stdout))
    return result


def project_version(cmake_lists_text):
    return re.search(r"^project\([^)]* VERSION (\d+\.\d+\.\d+)", cmake_lists_text, re.M).group(1)


def changelog_versions(changelog_text):
    """[(version, date)] of the dated headings, newest first."""
    return re.findall(r"^## \[(\d+\.\d+\.\d+)\] - (\d{4}-\d{2}-\d{2})$", changelog_text, re.M)


class Repository:
    """A git repository with the project's release tools and a small history."""

    def __init__(self, changelog=CHANGELOG, version="1.0.0"):
        self.folder = tempfile.mkdtemp(prefix="release-tools-")
        for path in ("cmake/build_version.cmake", "scripts/release"):
            os.makedirs(os.path.join(self.folder, os.path.dirname(path)), exist_ok=True)
            shutil.copy2(os.path.join(SOURCE, path), os.path.join(self.folder, path))
        self.write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\n"
                   "project(window_inspector VERSION %s LANGUAGES C CXX)\n" % version)
        self.write("CHANGELOG.md", changelog)
        self.git("init", "-q", "-b", "main")
        self.git("add", "-A")
        self.commit("First")

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, name):
        with open(self.path(name), encoding="utf-8") as f:
            return f.read()

    def git(self, *arguments):
        return run(["git", *arguments], self.folder).stdout.strip()

    def commit(self, message):
        self.git("commit", "-q", "--allow-empty", "-am", message)
        return self.git("rev-parse", "HEAD")

    def build_name(self, version=None):
        """What cmake/build_version.cmake names a build of this checkout, and whether a release."""
        version = version or project_version(self.read("CMakeLists.txt"))
        output = os.path.join(self.folder, "build")
        run(["cmake", "-DSOURCE_DIR=" + self.folder, "-DVERSION=" + version, "-DOUTPUT_DIR=" + output,
             "-P", self.path("cmake/build_version.cmake")], self.folder)
        with open(os.path.join(output, "build_version.txt")) as f:
            name = f.read().strip()
        with open(os.path.join(output, "build_version.h")) as f:
            header = f.read()
        return name, "#define INSPECTOR_IS_RELEASE 1" in header

    def release(self, *arguments):
        return run([self.path("scripts/release"), *arguments, "--no-package"], self.folder, check=False)

    def remove(self):
        shutil.rmtree(self.folder)


class BuildNameTest(unittest.TestCase):
    def setUp(self):
        self.repository = Repository()
        self.addCleanup(self.repository.remove)

    def test_names_tell_every_build_apart_from_the_release(self):
        repository = self.repository
        first = repository.git("rev-parse", "HEAD")[:12]
        repository.git("tag", "-a", "v1.0.0", "-m", "Version 1.0.0")
        later = repository.commit("Later")[:12]
        cases = [
            # (what is done to the checkout, expected name, is a release)
            (lambda: repository.git("checkout", "-q", "v1.0.0"), "1.0.0", True),
            (lambda: repository.write("CHANGELOG.md", CHANGELOG + "\nchanged\n"), "1.0.0-0-g%s-dirty" % first, False),
            (lambda: repository.git("checkout", "-q", "-f", "main"), "1.0.0-1-g%s" % later, False),
            (lambda: repository.write("untracked.txt", "not in git\n"), "1.0.0-1-g%s" % later, False),
            (lambda: repository.git("tag", "-d", "v1.0.0"), "1.0.0-untagged-g%s" % later, False),
            (lambda: shutil.rmtree(repository.path(".git")), "1.0.0-unknown", False),
        ]
        for step, expected_name, expected_release in cases:
            step()
            with self.subTest(expected_name):
                self.assertEqual(repository.build_name(), (expected_name, expected_release))

    def test_a_tag_of_another_version_does_not_make_a_release(self):
        self.repository.git("tag", "-a", "v1.0.0", "-m", "Version 1.0.0")
        name, is_release = self.repository.build_name(version="1.0.1")
        self.assertFalse(is_release)
        self.assertRegex(name, r"^1\.0\.1-untagged-g[0-9a-f]{12}$")

    def test_an_unchanged_name_leaves_the_files_untouched(self):
        self.repository.build_name()
        header = os.path.join(self.repository.folder, "build", "build_version.h")
        os.utime(header, (1, 1))
        self.repository.build_name()
        self.assertEqual(os.stat(header).st_mtime, 1)


class ReleaseScriptTest(unittest.TestCase):
    def test_release_raises_the_version_dates_the_entries_and_tags_the_commit(self):
        repository = Repository()
        self.addCleanup(repository.remove)
        result = repository.release("1.0.1")
        self.assertEqual(result.returncode, 0, result.stdout)

        self.assertEqual(project_version(repository.read("CMakeLists.txt")), "1.0.1")
        changelog = repository.read("CHANGELOG.md")
        versions = changelog_versions(changelog)
        self.assertEqual([version for version, _ in versions], ["1.0.1", "1.0.0"])
        self.assertEqual(versions[0][1], run(["date", "-u", "+%Y-%m-%d"], repository.folder).stdout.strip())
        # The entry now stands under the release, and [Unreleased] is empty again.
        self.assertRegex(changelog, r"## \[Unreleased\]\n\n## \[1\.0\.1\] - [\d-]+\n\n### Changed\n\n- Something")
        self.assertEqual(repository.git("log", "-1", "--format=%s"), "Release 1.0.1")
        self.assertEqual(repository.git("rev-parse", "v1.0.1^{commit}"), repository.git("rev-parse", "HEAD"))
        self.assertEqual(repository.git("status", "--porcelain"), "")
        self.assertEqual(repository.build_name(), ("1.0.1", True))

    def test_refuses_and_changes_nothing(self):
        cases = [
            # (name, how the repository differs, arguments, reason printed)
            ("same version", {}, ["1.0.0"], "not above the current version"),
            ("lower version", {"version": "1.2.0"}, ["1.1.9"], "not above the current version"),
            ("not X.Y.Z", {}, ["1.1"], "usage"),
            ("no entries", {"changelog": CHANGELOG.replace("- Something a user notices.\n", "")}, ["1.0.1"],
             "no entries under [Unreleased]"),
            ("uncommitted changes", {"dirty": True}, ["1.0.1"], "uncommitted changes"),
            ("tag exists", {"tag": "v1.0.1"}, ["1.0.1"], "the tag v1.0.1 exists already"),
        ]
        for name, setup, arguments, reason in cases:
            with self.subTest(name):
                repository = Repository(**{k: v for k, v in setup.items() if k in ("changelog", "version")})
                self.addCleanup(repository.remove)
                if setup.get("dirty"):
                    repository.write("CMakeLists.txt", repository.read("CMakeLists.txt") + "# edited\n")
                if setup.get("tag"):
                    repository.git("tag", setup["tag"])
                before = (repository.git("rev-parse", "HEAD"), repository.read("CMakeLists.txt"),
                          repository.read("CHANGELOG.md"), repository.git("tag", "-l"))
                result = repository.release(*arguments)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stdout)
                after = (repository.git("rev-parse", "HEAD"), repository.read("CMakeLists.txt"),
                         repository.read("CHANGELOG.md"), repository.git("tag", "-l"))
                self.assertEqual(after, before)


class ThisCheckoutTest(unittest.TestCase):
    def test_project_version_is_the_changelogs_newest_release(self):
        with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
            version = project_version(f.read())
        with open(os.path.join(SOURCE, "CHANGELOG.md"), encoding="utf-8") as f:
            versions = changelog_versions(f.read())
        self.assertTrue(versions, "CHANGELOG.md has no dated release heading")
        self.assertEqual(version, versions[0][0])


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main()

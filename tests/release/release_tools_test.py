#!/usr/bin/env python3
"""Tests of what names a build and makes a release: cmake/build_version.cmake, scripts/release,
and this checkout's version against its CHANGELOG and its record of releases.

Each case of the tools works in a throwaway git repository holding a copy of them, so nothing
here touches the checkout it runs from.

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
"""

RELEASES = """# Releases

Every release, newest first.
"""

# Packages as scripts/package does, with made-up sums: what the release script records
# is what it finds in build/win32/dist.
PACKAGING_STAND_IN = r"""#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
version="$(sed -nE 's/^project\([^)]* VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
cmake -DSOURCE_DIR="$PWD" -DVERSION="$version" -DOUTPUT_DIR=build/win32 -P cmake/build_version.cmake
name="$(cat build/win32/build_version.txt)"
mkdir -p build/win32/dist
printf '%064d  inspector-%s-win32.zip\n%064d  inspector-%s-win32/inspector.exe\n' 1 "$name" 2 "$name" \
  >build/win32/dist/SHA256SUMS
printf 'package     inspector-%s-win32.zip\ncommit      %s\n' "$name" "$(git rev-parse HEAD)" \
  >build/win32/dist/BUILD-ENVIRONMENT.txt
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


def recorded_releases(releases_text):
    """[{version, date, commit, zip, exe}] from docs/releases.md, newest first; a part an entry
    lacks is None."""
    releases = []
    for entry in re.split(r"^(?=## )", releases_text, flags=re.M)[1:]:
        heading = re.match(r"## (\d+\.\d+\.\d+) - (\d{4}-\d{2}-\d{2})\n", entry)
        version = heading.group(1) if heading else None

        def found(pattern):
            match = re.search(pattern, entry, re.M)
            return match.group(1) if match else None

        releases.append({
            "heading": entry.splitlines()[0],
            "version": version,
            "date": heading.group(2) if heading else None,
            "commit": found(r"^Commit `([0-9a-f]{40})`"),
            "zip": found(r"^([0-9a-f]{64})  inspector-%s-win32\.zip$" % re.escape(version or "")),
            "exe": found(r"^([0-9a-f]{64})  inspector-%s-win32/inspector\.exe$" % re.escape(version or "")),
        })
    return releases


def build_name(checkout, tools=None, version=None):
    """What cmake/build_version.cmake (of TOOLS, by default the checkout's own) names a build
    of the checkout, and whether a release; the build's error output instead when it fails."""
    tools = tools or checkout
    if version is None:
        with open(os.path.join(checkout, "CMakeLists.txt"), encoding="utf-8") as f:
            version = project_version(f.read())
    output = tempfile.mkdtemp(prefix="build-name-")
    try:
        result = run(["cmake", "-DSOURCE_DIR=" + checkout, "-DVERSION=" + version, "-DOUTPUT_DIR=" + output,
                      "-P", os.path.join(tools, "cmake", "build_version.cmake")], checkout, check=False)
        if result.returncode != 0:
            return result.stdout
        with open(os.path.join(output, "build_version.txt")) as f:
            name = f.read().strip()
        with open(os.path.join(output, "build_version.h")) as f:
            header = f.read()
        return name, "#define INSPECTOR_IS_RELEASE 1" in header
    finally:
        shutil.rmtree(output)


class Repository:
    """A git repository with the project's release tools and one first commit, version 0.1.0,
    not released."""

    def __init__(self, changelog=CHANGELOG, version="0.1.0"):
        self.folder = tempfile.mkdtemp(prefix="release-tools-")
        for path in ("cmake/build_version.cmake", "scripts/release"):
            os.makedirs(os.path.join(self.folder, os.path.dirname(path)), exist_ok=True)
            shutil.copy2(os.path.join(SOURCE, path), os.path.join(self.folder, path))
        self.write("scripts/package", PACKAGING_STAND_IN)
        os.chmod(self.path("scripts/package"), 0o755)
        self.write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\n"
                   "project(window_inspector VERSION %s LANGUAGES C CXX)\n" % version)
        self.write("CHANGELOG.md", changelog)
        self.write("docs/releases.md", RELEASES)
        self.write(".gitignore", "build/\n")
        self.git("init", "-q", "-b", "main")
        self.git("add", "-A")
        self.commit("First")

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, text):
        os.makedirs(os.path.dirname(self.path(name)), exist_ok=True)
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

    def add_entry(self, text):
        """Commits one more entry under [Unreleased]."""
        self.write("CHANGELOG.md", self.read("CHANGELOG.md").replace(
            "## [Unreleased]\n", "## [Unreleased]\n\n### Changed\n\n- %s\n" % text, 1))
        return self.commit("Change: " + text)

    def release(self, *arguments):
        return run([self.path("scripts/release"), *arguments], self.folder, check=False)

    def released(self, version):
        """Releases VERSION without packaging it; its commit."""
        result = self.release(version, "--no-package")
        assert result.returncode == 0, result.stdout
        return self.git("rev-parse", "HEAD")

    def build_name(self, version=None):
        return build_name(self.folder, version=version)

    def remove(self):
        shutil.rmtree(self.folder)


class BuildNameTest(unittest.TestCase):
    def setUp(self):
        self.repository = Repository()
        self.addCleanup(self.repository.remove)

    def test_the_history_alone_tells_each_build_from_the_releases(self):
        repository = self.repository
        first = repository.git("rev-parse", "HEAD")
        release_1_0_0 = repository.released("1.0.0")
        later = repository.add_entry("After 1.0.0")
        release_1_0_1 = repository.released("1.0.1")
        repository.commit("After 1.0.1")
        latest = repository.commit("Later still")

        def at(commit, *then):
            def prepare():
                repository.git("checkout", "-q", "--detach", commit)
                for step in then:
                    step()
            return prepare

        def tag(name, commit):
            return lambda: repository.git("tag", name, commit)

        def change_tracked():
            repository.write("CMakeLists.txt", repository.read("CMakeLists.txt") + "# edited\n")

        def add_untracked():
            repository.write("untracked.txt", "not in git\n")

        cases = [
            # (case, how the checkout is made, expected name, is a release)
            ("a history without a release", at(first), "0.1.0-unreleased-g" + first[:12], False),
            ("the release commit", at(release_1_0_0), "1.0.0", True),
            ("the release commit, tagged", at(release_1_0_0, tag("v1.0.0", release_1_0_0)), "1.0.0", True),
            ("the release commit, changed", at(release_1_0_0, change_tracked),
             "1.0.0-0-g%s-dirty" % release_1_0_0[:12], False),
            ("the release commit, an untracked file", at(release_1_0_0, add_untracked), "1.0.0", True),
            ("a later commit", at(later), "1.0.0-1-g" + later[:12], False),
            ("a later commit, the release tagged", at(later, tag("v1.0.0", release_1_0_0)),
             "1.0.0-1-g" + later[:12], False),
            ("the second release", at(release_1_0_1), "1.0.1", True),
            ("two commits after the second release", at(latest), "1.0.1-2-g" + latest[:12], False),
            ("no git", at(latest, lambda: shutil.rmtree(repository.path(".git"))), "1.0.1-unknown", False),
        ]
        for case, prepare, expected_name, expected_release in cases:
            with self.subTest(case):
                # Each case starts from main as committed, without tags.
                repository.git("checkout", "-q", "-f", "main")
                repository.git("clean", "-q", "-fdx")
                for name in repository.git("tag", "-l").split():
                    repository.git("tag", "-d", name)
                prepare()
                self.assertEqual(repository.build_name(), (expected_name, expected_release))

    def test_a_shallow_clone_is_never_taken_for_a_release(self):
        release = self.repository.released("1.0.0")
        clone = tempfile.mkdtemp(prefix="shallow-")
        self.addCleanup(shutil.rmtree, clone)
        run(["git", "clone", "-q", "--depth", "1", "file://" + self.repository.folder, clone], clone)
        self.assertEqual(build_name(clone), ("1.0.0-shallow-g" + release[:12], False))

    def test_a_tag_on_another_commit_stops_the_build(self):
        repository = self.repository
        release = repository.released("1.0.0")
        later = repository.commit("Later")
        cases = [
            # (case, the tag's version, expected words of the error)
            ("the release's tag on a later commit", "1.0.0", ["v1.0.0 names " + later, "makes " + release]),
            ("the tag of a version the history never released", "1.0.1", ["holds no release 1.0.1"]),
        ]
        for case, version, words in cases:
            with self.subTest(case):
                repository.git("tag", "v" + version, later)
                self.addCleanup(repository.git, "tag", "-d", "v" + version)
                error = build_name(repository.folder, version=version)
                self.assertIsInstance(error, str, "the build went on: %r" % (error,))
                for word in words:
                    self.assertIn(word, re.sub(r"\s+", " ", error))

    def test_an_unchanged_name_leaves_the_files_untouched(self):
        output = os.path.join(self.repository.folder, "build")
        arguments = ["cmake", "-DSOURCE_DIR=" + self.repository.folder, "-DVERSION=0.1.0", "-DOUTPUT_DIR=" + output,
                     "-P", self.repository.path("cmake/build_version.cmake")]
        run(arguments, self.repository.folder)
        header = os.path.join(output, "build_version.h")
        os.utime(header, (1, 1))
        run(arguments, self.repository.folder)
        self.assertEqual(os.stat(header).st_mtime, 1)
        self.assertEqual(sorted(os.listdir(output)), ["build_version.h", "build_version.txt"])


class ReleaseScriptTest(unittest.TestCase):
    def setUp(self):
        self.repository = Repository(version="1.0.0")
        self.addCleanup(self.repository.remove)

    def test_release_raises_the_version_and_dates_the_entries_in_one_commit(self):
        repository = self.repository
        result = repository.release("1.0.1", "--no-package")
        self.assertEqual(result.returncode, 0, result.stdout)

        self.assertEqual(project_version(repository.read("CMakeLists.txt")), "1.0.1")
        changelog = repository.read("CHANGELOG.md")
        versions = changelog_versions(changelog)
        self.assertEqual([version for version, _ in versions], ["1.0.1"])
        self.assertEqual(versions[0][1], run(["date", "-u", "+%Y-%m-%d"], repository.folder).stdout.strip())
        # The entry now stands under the release, and [Unreleased] is empty again.
        self.assertRegex(changelog, r"## \[Unreleased\]\n\n## \[1\.0\.1\] - [\d-]+\n\n### Changed\n\n- Something")
        self.assertEqual(repository.git("log", "-1", "--format=%s"), "Release 1.0.1")
        self.assertEqual(repository.git("status", "--porcelain"), "")
        self.assertEqual(repository.git("tag", "-l"), "")
        self.assertEqual(repository.build_name(), ("1.0.1", True))

    def test_release_records_its_commit_and_sums_in_the_next_commit(self):
        repository = self.repository
        result = repository.release("1.0.1")
        self.assertEqual(result.returncode, 0, result.stdout)

        release = repository.git("rev-parse", "HEAD~1")
        self.assertEqual(repository.git("log", "-2", "--format=%s"), "Record release 1.0.1: its commit and sums\n"
                                                                     "Release 1.0.1")
        self.assertEqual(repository.git("show", "--name-only", "--format=", "HEAD"), "docs/releases.md")
        releases = recorded_releases(repository.read("docs/releases.md"))
        self.assertEqual(len(releases), 1)
        self.assertEqual((releases[0]["version"], releases[0]["commit"], releases[0]["zip"], releases[0]["exe"]),
                         ("1.0.1", release, "0" * 63 + "1", "0" * 63 + "2"))
        self.assertEqual(releases[0]["date"], changelog_versions(repository.read("CHANGELOG.md"))[0][1])
        self.assertIn("commit      " + release, repository.read("docs/releases.md"))
        self.assertEqual(repository.build_name(), ("1.0.1-1-g" + repository.git("rev-parse", "HEAD")[:12], False))

        # The next release goes above it.
        repository.add_entry("Another")
        self.assertEqual(repository.release("1.0.2").returncode, 0)
        self.assertEqual([r["version"] for r in recorded_releases(repository.read("docs/releases.md"))],
                         ["1.0.2", "1.0.1"])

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
            ("shallow clone", {"shallow": True}, ["1.0.1"], "this clone is shallow"),
        ]
        for name, setup, arguments, reason in cases:
            with self.subTest(name):
                repository = Repository(**dict({"version": "1.0.0"},
                                               **{k: v for k, v in setup.items() if k in ("changelog", "version")}))
                self.addCleanup(repository.remove)
                if setup.get("dirty"):
                    repository.write("CMakeLists.txt", repository.read("CMakeLists.txt") + "# edited\n")
                if setup.get("tag"):
                    repository.git("tag", setup["tag"])
                if setup.get("shallow"):
                    repository.commit("Second")
                    shallow = tempfile.mkdtemp(prefix="shallow-")
                    run(["git", "clone", "-q", "--depth", "1", "file://" + repository.folder, shallow], shallow)
                    repository.remove()
                    repository.folder = shallow
                before = (repository.git("rev-parse", "HEAD"), repository.read("CMakeLists.txt"),
                          repository.read("CHANGELOG.md"), repository.read("docs/releases.md"),
                          repository.git("tag", "-l"))
                result = repository.release(*arguments)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stdout)
                after = (repository.git("rev-parse", "HEAD"), repository.read("CMakeLists.txt"),
                         repository.read("CHANGELOG.md"), repository.read("docs/releases.md"),
                         repository.git("tag", "-l"))
                self.assertEqual(after, before)


class ThisCheckoutTest(unittest.TestCase):
    def setUp(self):
        def read(name):
            with open(os.path.join(SOURCE, name), encoding="utf-8") as f:
                return f.read()
        self.version = project_version(read("CMakeLists.txt"))
        self.changelog = changelog_versions(read("CHANGELOG.md"))
        self.releases = recorded_releases(read("docs/releases.md"))

    def test_project_version_is_the_changelogs_newest_release(self):
        self.assertTrue(self.changelog, "CHANGELOG.md has no dated release heading")
        self.assertEqual(self.version, self.changelog[0][0])

    def test_every_recorded_release_names_its_commit_and_sums(self):
        self.assertTrue(self.releases, "docs/releases.md records no release")
        for release in self.releases:
            with self.subTest(release["heading"]):
                missing = [part for part in ("version", "commit", "zip", "exe") if release[part] is None]
                self.assertEqual(missing, [], "an entry needs '## X.Y.Z - YYYY-MM-DD', 'Commit `<40 hex>`' and "
                                              "the zip's and inspector.exe's lines of its SHA256SUMS")

    def is_git_checkout_with_history(self):
        return (run(["git", "rev-parse", "--is-shallow-repository"], SOURCE, check=False).stdout.strip() == "false")

    def test_the_newest_record_is_the_changelogs_newest_release(self):
        expected = self.changelog
        # The release commit cannot name itself: its record follows in the next commit.
        if self.is_git_checkout_with_history():
            name, _ = build_name(SOURCE)
            if re.fullmatch(r"%s(-0-g[0-9a-f]{12}(-dirty)?)?" % re.escape(self.version), name):
                expected = expected[1:]
        self.assertTrue(expected, "no release before this one to be recorded")
        self.assertEqual((self.releases[0]["version"], self.releases[0]["date"]), expected[0])

    def test_the_newest_recorded_commit_builds_as_that_release(self):
        if not self.is_git_checkout_with_history():
            self.skipTest("not a git checkout with its whole history")
        release = self.releases[0]
        clone = tempfile.mkdtemp(prefix="recorded-release-")
        self.addCleanup(shutil.rmtree, clone)
        run(["git", "clone", "-q", "--no-tags", "--no-checkout", SOURCE, clone], clone)
        run(["git", "checkout", "-q", "--detach", release["commit"]], clone)
        self.assertEqual(build_name(clone, tools=SOURCE), (release["version"], True))


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main()

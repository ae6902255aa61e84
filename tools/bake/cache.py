"""Keeps job results under their keys, shared by every build folder and checkout of one user."""

import contextlib
import os
import pickle
import time
import zlib
from pathlib import Path

UNUSED_LIFETIME_SECONDS = 14 * 24 * 3600


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quorvel-bake"


def write_atomically(path, data):
    """Readers see the old file or the whole new one, whoever else is writing it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


class Cache:
    def __init__(self, folder):
        self.folder = folder / "results"

    def holds(self, job):
        """Asking counts as a use, so that no other bake prunes the result before it is loaded."""
        try:
            os.utime(self.folder / job.key)
        except FileNotFoundError:
            return False
        return True

    def load(self, job):
        return pickle.loads(zlib.decompress((self.folder / job.key).read_bytes()))

    def store(self, job, result):
        write_atomically(self.folder / job.key, zlib.compress(pickle.dumps(result), 1))

    def prune(self):
        oldest = time.time() - UNUSED_LIFETIME_SECONDS
        for entry in self.folder.glob("*"):
            with contextlib.suppress(FileNotFoundError):
                if entry.stat().st_mtime < oldest:
                    entry.unlink()

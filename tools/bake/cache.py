"""Keeps job results under their keys, shared by every build folder and checkout of one user."""

import contextlib
import os
import pickle
import zlib
from pathlib import Path

SIZE_LIMIT_BYTES = 1 << 30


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
        """Drops the results that have gone unused longest, down to the size limit."""
        entries = []
        for path in self.folder.glob("*"):
            with contextlib.suppress(FileNotFoundError):  # Another bake may be pruning too.
                status = path.stat()
                entries.append((status.st_mtime, status.st_size, path))
        total = 0
        for _, size, path in sorted(entries, reverse=True):
            total += size
            if total > SIZE_LIMIT_BYTES:
                path.unlink(missing_ok=True)

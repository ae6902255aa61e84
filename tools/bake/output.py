"""Keeps a folder in step with a plan: writes what changed and removes what is no longer made."""

import contextlib
import fcntl
import io
import json
import struct
from pathlib import PurePosixPath

import numpy as np
import zstandard
from PIL import Image

from .cache import write_atomically
from .jobs import BakeError, Job
from .scheduler import complete

MANIFEST_NAME = ".bake-manifest.json"
JPEG_QUALITY = 90


def file_output(path, job, packed=False):
    """An output is a job that gives {path: bytes}. This one holds another job's result."""
    return folder_output(".", {path: job}, packed)


def folder_output(folder, job, packed=False):
    """The output that holds each entry of another job's {file name: content}. Pictures that the
    game reads are stored in its own form unless `packed` is set, which makes them PNGs."""
    return Job(encode_files, folder, job, packed)


def encode_files(folder, contents, packed=False):
    return {str(PurePosixPath(folder, name)): _encode(name, each, packed)
            for name, each in contents.items()}


def synchronise(folder, outputs, cache):
    """Returns the number of files written. Touches no file that a bake did not write."""
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / MANIFEST_NAME, "a+") as manifest:
        fcntl.flock(manifest, fcntl.LOCK_EX)
        before = _read_manifest(manifest)
        current = {key: paths for key, paths in before.items()
                   if all((folder / path).is_file() for path in paths)}
        due = [job for job in outputs if job.key not in current]
        complete(due, cache)

        fresh = {job.key: cache.load(job) for job in due}
        after = {job.key: list(fresh.get(job.key, current.get(job.key))) for job in outputs}
        if not fresh and after == before:
            return 0
        for path in set(_paths(before)) - _distinct(_paths(after)):
            _remove(folder, path)

        # Should the bake be interrupted here, no half-updated output may pass for current.
        _write_manifest(manifest, {key: after[key] for key in after if key not in fresh})
        written = sum(_update(folder / path, data)
                      for files in fresh.values() for path, data in files.items())
        _write_manifest(manifest, after)
        return written


def _encode(name, content, packed):
    if isinstance(content, bytes):
        return content
    if isinstance(content, str):
        return content.encode()
    if not isinstance(content, Image.Image):
        return (json.dumps(content, indent=1) + "\n").encode()
    if not name.endswith(".jpg") and not packed:
        return baked_picture(content)
    encoded = io.BytesIO()
    if name.endswith(".jpg"):
        content.convert("RGB").save(encoded, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    else:
        content.save(encoded, "PNG")
    return encoded.getvalue()


# A baked picture keeps the name that the game asks for, but holds this header and then one
# Zstandard frame of its RGBA rows, from the top, with straight alpha. The header is the magic, the
# width and the height, and the frame's length in bytes, all little-endian; the frame records the
# pixels' length and a checksum of them. The game's reader lives in BakedPicture.cpp.
BAKED_PICTURE_MAGIC = b"QVPIXELS"
BAKED_PICTURE_HEADER = struct.Struct("<8sIIQ")
# Level 9 makes the world's page 2.4 MB, against 2.7 MB at 3, and reads back as fast; above it the
# bake takes several times as long for a tenth off (see docs/performance.md).
ZSTD_LEVEL = 9


def baked_picture(picture):
    pixels = np.array(picture.convert("RGBA"))
    # A clear pixel's colour is never seen, since the game premultiplies it away; as zeros it packs
    # better.
    pixels[pixels[..., 3] == 0, :3] = 0
    frame = zstandard.ZstdCompressor(level=ZSTD_LEVEL, write_checksum=True,
                                     write_content_size=True).compress(pixels.tobytes())
    width, height = picture.size
    return BAKED_PICTURE_HEADER.pack(BAKED_PICTURE_MAGIC, width, height, len(frame)) + frame


def _read_manifest(manifest):
    manifest.seek(0)
    try:
        return json.load(manifest)
    except ValueError:
        return {}


def _write_manifest(manifest, paths_by_key):
    manifest.truncate(0)
    json.dump(paths_by_key, manifest)
    manifest.flush()


def _paths(paths_by_key):
    return [path for paths in paths_by_key.values() for path in paths]


def _distinct(paths):
    seen = set()
    for path in paths:
        if path in seen:
            raise BakeError(f"{path} is made twice")
        seen.add(path)
    return seen


def _update(path, data):
    if path.is_file() and path.read_bytes() == data:
        return False
    write_atomically(path, data)
    return True


def _remove(folder, path):
    (folder / path).unlink(missing_ok=True)
    # The game lists folders to find its atlases, so an emptied one must go too.
    with contextlib.suppress(OSError):
        for parent in PurePosixPath(path).parents[:-1]:
            (folder / parent).rmdir()

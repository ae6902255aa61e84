"""Jobs: calls of pure functions, identified by their code and their inputs."""

import dataclasses
import functools
import hashlib
import subprocess
from pathlib import Path

PACKAGE = Path(__file__).resolve().parent


class BakeError(Exception):
    """A fault in the sources or the tools, reported without a traceback."""


class Job:
    """A call of a module-level function, made in a worker unless its result is already cached.

    The arguments must name everything that the function reads. They may be plain values, paths
    (a folder stands for all files below it), other jobs (the function gets their results), and
    lists, tuples, dicts or dataclasses of plain values and paths; lists, tuples and dicts may hold
    jobs too. `job[name]` is the job that picks one entry of this job's result.
    """

    def __init__(self, function, *arguments):
        self.function = function
        self.arguments = arguments
        self.prerequisites = []
        identity = (_code_digest(function.__module__), function.__module__, function.__qualname__,
                    self._describe(arguments))
        self.key = _digest(repr(identity).encode())

    def __getitem__(self, name):
        return Job(_pick, self, name)

    __iter__ = None  # Indexing never runs out, so iterating would never end.

    def __str__(self):
        subjects = [str(each) for each in self.arguments if isinstance(each, (Path, str))]
        return f"{self.function.__name__}({', '.join(each[:120] for each in subjects)})"

    def call(self, result_of):
        """Calls the function, asking result_of for the result of each prerequisite."""
        def resolve(value):
            if isinstance(value, Job):
                return result_of(value)
            if type(value) in (list, tuple):
                return type(value)(map(resolve, value))
            if type(value) is dict:
                return {name: resolve(each) for name, each in value.items()}
            return value

        return self.function(*resolve(self.arguments))

    def _describe(self, value):
        """A value whose repr is the same in every checkout. Notes the jobs that it meets."""
        if isinstance(value, Job):
            self.prerequisites.append(value)
            return ("job", value.key)
        if isinstance(value, Path):
            return ("path", value.name, _path_digest(value))
        if isinstance(value, (list, tuple)):
            return [self._describe(each) for each in value]
        if isinstance(value, dict):
            return {name: self._describe(each) for name, each in value.items()}
        if dataclasses.is_dataclass(value):
            return (type(value).__name__, self._describe(vars(value)))
        if value is None or isinstance(value, (bool, int, float, str, bytes)):
            return value
        raise TypeError(f"a {type(value).__name__} cannot be the argument of a job")


def run_tool(*command, stdin=b""):
    """Runs a program and returns its standard output."""
    try:
        done = subprocess.run(list(map(str, command)), input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def read_file(path):
    """The job function that copies a file."""
    return path.read_bytes()


def _pick(result, name):
    return result[name]


def _digest(data):
    return hashlib.sha256(data).hexdigest()


def _path_digest(path):
    if path.is_dir():
        entries = sorted(each for each in path.iterdir() if each.name != "__pycache__")
        return _digest(repr([(each.name, _path_digest(each)) for each in entries]).encode())
    if not path.is_file():
        raise BakeError(f"{path} does not exist")
    return _digest(path.read_bytes())


@functools.cache
def _code_digest(module_name):
    """Covers the shared code and, for a function of a generator, that whole generator."""
    sources = sorted(each for each in PACKAGE.glob("[!._]*") if each.name != "generators")
    parts = module_name.split(".")
    if parts[1:2] == ["generators"]:
        generator = PACKAGE.joinpath(*parts[1:3])
        sources.append(generator if generator.is_dir() else generator.with_suffix(".py"))
    return _digest("".join(map(_path_digest, sources)).encode())

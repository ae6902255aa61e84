"""Checks that no source includes what its layer must not know."""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
INCLUDE = re.compile(r'\s*#\s*include\s*([<"][^>"]+)')


@dataclass(frozen=True)
class Rule:
    """Files whose path under src/ matches `files` may include nothing that matches `includes`."""

    files: str
    includes: str
    reason: str


RULES = (
    Rule(r"platform/", r'"(?!platform/)', "the platform knows nothing of the game"),
    Rule(r"(?!platform/desktop/)", r".(SDL|GL|EGL|AL/|mpg123|openssl/|zstd)",
         "only platform/desktop sees the libraries of the window, drawing, sound, files and cipher"),
    Rule(r"(?!platform/desktop/|main\.cpp)", r'"platform/desktop/',
         "the host is injected; only main.cpp names the desktop one"),
    Rule(r"(run|world)/",
         r'"((ui|view|screens)/|engine/(?!EngineContext\.h$)|platform/(display|text|skeleton)/)',
         "the simulation reaches what draws it through interfaces of its own"),
    Rule(r".*\.h$", r"<nlohmann/json\.hpp", "the JSON library stays out of headers"),
    Rule(r"", r'"\.\./', "includes are written from src/"),
)


def breaches(name, text):
    """The includes of the file src/`name`, whose lines are `text`, that break a rule."""
    rules = [rule for rule in RULES if re.match(rule.files, name)]
    for number, line in enumerate(text.splitlines(), start=1):
        if include := INCLUDE.match(line):
            for rule in rules:
                if re.match(rule.includes, include[1]):
                    yield f"src/{name}:{number}: {line.strip()}: {rule.reason}"


def main():
    paths = sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])
    found = [breach for path in paths
             for breach in breaches(path.relative_to(SOURCES).as_posix(),
                                    path.read_text(encoding="utf-8"))]
    for breach in found:
        print(breach, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

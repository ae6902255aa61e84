"""What generators declare their textures and files to."""

from pathlib import PurePosixPath

from .atlas import build_atlas
from .jobs import Job
from .output import file_output, folder_output

ATLAS_FOLDERS = {
    "ui": "media/textures/elements/scale_100/ui",
    "world": "media/textures/elements/scale_100/world",
    "skeleton": "media/textures/skeleton/scale_100",
}


class Plan:
    def __init__(self, root):
        self.root = root
        self.families = {}  # (atlas, family) -> [{texture name: picture}, ...], as jobs
        self._outputs = []

    def sources(self, pattern):
        """The project's files that match a glob pattern, in a fixed order."""
        return sorted(path for path in self.root.glob(pattern)
                      if path.is_file() and not path.name.startswith("."))

    def file(self, path, job):
        """Writes the job's result: bytes, text, a picture, or a dict or list as JSON."""
        self._outputs.append(file_output(path, job))

    def files(self, folder, job):
        """Writes each entry of the job's {file name: content} into the folder."""
        self._outputs.append(folder_output(folder, job))

    def texture(self, atlas, name, job, family):
        """Packs the job's picture into an atlas, and shows it on its family's contact sheet."""
        self.textures(atlas, {name: job}, family)

    def textures(self, atlas, job, family):
        """The same for each entry of the job's {texture name: picture}."""
        self.families.setdefault((atlas, family), []).append(job)

    def _atlas(self, atlas):
        """The job that gives an atlas's {file name: content}."""
        groups = [group for (owner, _), family in self.families.items() if owner == atlas
                  for group in family]
        stem = PurePosixPath(ATLAS_FOLDERS[atlas]).name
        return Job(build_atlas, atlas, stem, groups)

    def outputs(self):
        return self._outputs + [folder_output(folder, self._atlas(atlas))
                                for atlas, folder in ATLAS_FOLDERS.items()]

"""Entry point: python3 tools/bake OUT_DIR [--gallery DIR]."""

import os
import sys
from pathlib import Path

# Run as a folder, Python searches the package's inside; its modules need its parent instead.
sys.path[0] = str(Path(__file__).resolve().parent.parent)
sys.dont_write_bytecode = True
# The jobs already fill every core; a pool of NumPy threads in each would only get in their way.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from bake.cli import main  # noqa: E402

sys.exit(main())
